#pragma once

#include <QFont>
#include <QSize>
#include <QStyledItemDelegate>

namespace ventora {

struct GuideCardContent;

// Paints each guide of a GuideListModel as a neutral card: the title, the state badge,
// the lines present, and "Ver detalhes" with a forward arrow. Heights follow the width
// the view gives, so long data takes more lines, never more width; in a ColumnListView
// they are the list's, which measures each card once.
class GuideCardDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Space under each card, inside its row.
    static constexpr int gap = 12;

    explicit GuideCardDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The height of a row showing `card` at `width`, gap included.
    static int rowHeight(const GuideCardContent &card, const QFont &font, int width);
};

} // namespace ventora
