#include "features/guides/presentation/guide_table_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace ventora {

namespace {

// Enough for the cells of several pages of 100 at a few widths each.
constexpr qsizetype keptTexts = 8192;

} // namespace

const QStaticText &GuideTableDelegate::shown(const QString &text, const QFont &font, int width) const
{
    if (font != _font || _shown.size() >= keptTexts) {
        _shown.clear();
        _font = font;
    }
    const QString key = QString::number(width) + QLatin1Char('\n') + text;
    auto found = _shown.find(key);
    if (found == _shown.end()) {
        QStaticText laidOut(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = _shown.insert(key, laidOut);
    }
    return *found;
}

void GuideTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    const Qt::Alignment alignment = cell.displayAlignment;
    // The style paints the cell's background, selection and focus; the text is ours.
    cell.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (text.isEmpty()) {
        return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
    if (area.width() <= 0) {
        return;
    }
    const QStaticText &laidOut = shown(text, cell.font, area.width());
    const QSizeF size = laidOut.size();
    const qreal x = alignment.testFlag(Qt::AlignRight) ? area.right() + 1 - size.width() : area.left();
    const qreal y = area.top() + (area.height() - size.height()) / 2.0;
    const QPalette::ColorGroup group = !cell.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                       : cell.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                                   : QPalette::Inactive;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(
        group, cell.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(area);
    painter->drawStaticText(QPointF(x, y), laidOut);
    painter->restore();
}

} // namespace ventora
