#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <array>
#include <memory>

namespace ventora {

class GuideSummary;
struct GuideCardContent;

// Paints each guide of a GuideListModel as a neutral card: the title, the state badge,
// the lines present, and "Ver detalhes" with a forward arrow. Heights follow the width
// the view gives, so long data takes more lines, never more width.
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

private:
    // The heights measured for one guide, for the last two widths asked (the view's and
    // the one it would have beside a scroll bar). Laying out a card's texts is the costly
    // part of showing a page, and the layouts ask for each height several times.
    struct Measured {
        std::weak_ptr<const GuideSummary> guide;
        QFont font;
        QString languageCode;
        std::array<QSize, 2> sizes{};
        std::size_t next = 0;
    };

    int heightOf(const std::shared_ptr<const GuideSummary> &guide, const QFont &font, int width) const;

    mutable QHash<const GuideSummary *, Measured> _measured;
};

} // namespace ventora
