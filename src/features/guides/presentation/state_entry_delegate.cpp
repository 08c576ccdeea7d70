#include "features/guides/presentation/state_entry_delegate.h"

#include "features/guides/presentation/wrapped_text.h"

#include <QAbstractItemView>
#include <QPainter>

namespace ventora {

QSize StateEntryDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = textWidth(option);
    const int height =
        std::max(option.fontMetrics.height(),
                 wrappedText::height(index.data(Qt::DisplayRole).toString(), option.font, width, 2));
    return {width + 2 * paddingX, height + 2 * paddingY};
}

void StateEntryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget != nullptr ? widget->style() : nullptr;
    if (style != nullptr) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    }
    painter->save();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    wrappedText::draw(*painter, QPointF(option.rect.left() + paddingX, option.rect.top() + paddingY), text,
                      option.font, std::max(1, option.rect.width() - 2 * paddingX), 2);
    painter->restore();
}

int StateEntryDelegate::textWidth(const QStyleOptionViewItem &option)
{
    int width = option.rect.width();
    if (width <= 0) {
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        width = view != nullptr ? view->viewport()->width() : 320;
    }
    return std::max(1, width - 2 * paddingX);
}

} // namespace ventora
