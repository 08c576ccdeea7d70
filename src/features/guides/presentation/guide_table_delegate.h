#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>

namespace ventora {

// Paints a cell of the guide table on one line, cut with an ellipsis where the column is
// narrower than its text. The cut text is laid out once per text, width and font and kept,
// so that resizing the window or one column lays out again only the cells whose width
// changed.
class GuideTableDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    const QStaticText &shown(const QString &text, const QFont &font, int width) const;

    mutable QHash<QString, QStaticText> _shown;
    mutable QFont _font;
};

} // namespace ventora
