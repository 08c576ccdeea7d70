/*
 * Shows a list at its full height and turns clicks and keys into signals. heightForWidth() adds up
 * the delegate's row heights, and the hooks for relayout, reset and resize tell the surrounding
 * layout when that sum may have changed. event() and keyPressEvent() share pageKey(), so the keys
 * claimed from shortcuts are exactly those that turn a page.
 */
#include "features/guides/presentation/guide_list_view.h"

#include <QKeyEvent>
#include <QResizeEvent>

namespace ventora {

GuideListView::GuideListView(QWidget *parent) : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    // heightForWidth() adds up the rows with no gaps between them, so a spacing above 0 would
    // leave the view shorter than its cards.
    setSpacing(0);
    setMouseTracking(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QAbstractItemView::clicked, this, &GuideListView::openRequested);
}

int GuideListView::heightForWidth(int width) const
{
    const QAbstractItemModel *items = model();
    if (items == nullptr) {
        return 0;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QMargins frame = contentsMargins();
    // The delegate gets the inner width through the rect, and height 0 because that is what is
    // being asked. With no margins, two rows hinting 80 and 100 give a view 180 tall.
    option.rect = QRect(0, 0, std::max(0, width - frame.left() - frame.right()), 0);
    int height = frame.top() + frame.bottom();
    const int rows = items->rowCount(rootIndex());
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = items->index(row, 0, rootIndex());
        height += itemDelegateForIndex(index)->sizeHint(option, index).height();
    }
    return height;
}

QSize GuideListView::sizeHint() const
{
    // A view only 200 wide still measures its cards at 320, so a narrow moment doesn't inflate the
    // preferred height.
    const int width = std::max(320, this->width());
    return {width, heightForWidth(width)};
}

QSize GuideListView::minimumSizeHint() const
{
    return {120, 0};
}

void GuideListView::relayout()
{
    scheduleDelayedItemsLayout();
    updateGeometry();
    viewport()->update();
}

void GuideListView::reset()
{
    QListView::reset();
    updateGeometry();
}

GuideListView::PageKey GuideListView::pageKey(const QKeyEvent *event)
{
    // Page Up on the numeric keypad carries KeypadModifier; without this mask it would match
    // neither case. Ctrl+Page Up still gives none.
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
        // Accepting the override keeps Qt from firing the shortcut; the key then arrives as an
        // ordinary press, and keyPressEvent() emits the request.
        event->accept();
        return true;
    }
    return QListView::event(event);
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
        // Accepted even with no current card, so the key goes no further.
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void GuideListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // A change of height alone is skipped: it is often the layout's answer to updateGeometry(),
    // and need not trigger another round.
    if (event->size().width() != event->oldSize().width()) {
        // The cards' heights follow the width.
        updateGeometry();
    }
}

} // namespace ventora
