#pragma once

#include <QStyledItemDelegate>

namespace ventora {

// The state selector's entries: code, " — " and description on at most two lines.
class StateEntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int paddingX = 12;
    static constexpr int paddingY = 8;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    static int textWidth(const QStyleOptionViewItem &option);
};

} // namespace ventora
