#include "features/guides/presentation/date_filter_button.h"

#include "features/guides/presentation/wrapped_text.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ventora {

namespace {

// A code point the shared icon table does not carry.
constexpr char32_t calendarIcon = 0xE935;

} // namespace

DateFilterButton::DateFilterButton(QWidget *parent)
    : PanelButton(QString(), PanelButton::Kind::outlined, calendarIcon, PanelButton::IconPlacement::leading,
                  parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize DateFilterButton::sizeHint() const
{
    const int width =
        2 * paddingX + iconSize().width() + iconSpacing + wrappedText::naturalWidth(text(), font());
    return {width, heightForWidth(width)};
}

QSize DateFilterButton::minimumSizeHint() const
{
    return {2 * paddingX + iconSize().width() + iconSpacing + fontMetrics().averageCharWidth() * 8,
            PanelButton::sizeHint().height()};
}

int DateFilterButton::heightForWidth(int width) const
{
    const int lines = wrappedText::height(text(), font(), textWidth(width));
    return std::max(PanelButton::sizeHint().height(), lines + 2 * paddingY);
}

void DateFilterButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect();
    const QSize glyph = iconSize();
    painter.drawPixmap(
        QPoint(area.left() + paddingX, area.center().y() - glyph.height() / 2 + 1),
        icon().pixmap(glyph, devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    const int width = textWidth(area.width());
    const int height = wrappedText::height(text(), font(), width);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    wrappedText::draw(painter,
                      QPointF(area.left() + paddingX + glyph.width() + iconSpacing,
                              area.top() + (area.height() - height) / 2.0),
                      text(), font(), width);
}

int DateFilterButton::textWidth(int width) const
{
    return std::max(1, width - 2 * paddingX - iconSize().width() - iconSpacing);
}

} // namespace ventora
