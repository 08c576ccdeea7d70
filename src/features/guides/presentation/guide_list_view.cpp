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

void GuideListView::keyPressEvent(QKeyEvent *event)
{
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
