#include "features/guides/presentation/guide_list_view.h"

#include "features/guides/presentation/guide_card_delegate.h"
#include "features/guides/presentation/guide_list_model.h"

#include <QKeyEvent>

namespace ventora {

GuideListView::GuideListView(QWidget *parent) : ColumnListView(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    connect(this, &QAbstractItemView::clicked, this, &GuideListView::openRequested);
}

int GuideListView::measure(const QModelIndex &index, int width) const
{
    const auto *guides = qobject_cast<const GuideListModel *>(model());
    const std::shared_ptr<const GuideSummary> guide =
        guides != nullptr ? guides->guideAt(index.row()) : nullptr;
    return guide ? GuideCardDelegate::rowHeight(GuideCardContent::of(*guide), font(), width) : 0;
}

GuideListView::PageKey GuideListView::pageKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        if (event->key() == Qt::Key_PageUp) {
            return PageKey::previous;
        }
        if (event->key() == Qt::Key_PageDown) {
            return PageKey::next;
        }
    }
    if (modifiers == Qt::AltModifier) {
        if (event->key() == Qt::Key_Left) {
            return PageKey::previous;
        }
        if (event->key() == Qt::Key_Right) {
            return PageKey::next;
        }
    }
    return PageKey::none;
}

bool GuideListView::event(QEvent *event)
{
    // Alt+Left is also the window's back action; on the cards it turns the page instead.
    if (event->type() == QEvent::ShortcutOverride &&
        pageKey(static_cast<QKeyEvent *>(event)) != PageKey::none) {
        event->accept();
        return true;
    }
    return ColumnListView::event(event);
}

void GuideListView::keyPressEvent(QKeyEvent *event)
{
    switch (pageKey(event)) {
    case PageKey::previous:
        Q_EMIT previousPageRequested();
        event->accept();
        return;
    case PageKey::next:
        Q_EMIT nextPageRequested();
        event->accept();
        return;
    case PageKey::none:
        break;
    }
    const bool opens =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (opens && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (currentIndex().isValid()) {
            Q_EMIT openRequested(currentIndex());
        }
        event->accept();
        return;
    }
    ColumnListView::keyPressEvent(event);
}

} // namespace ventora
