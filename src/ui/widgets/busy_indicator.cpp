/*
 * Draws a three-quarter arc that turns while the widget is visible. A timer advances the angle and
 * asks for a repaint, and painting reads the angle and the colour; showing and hiding start and
 * stop the timer, so a hidden indicator costs nothing.
 */
#include "ui/widgets/busy_indicator.h"

#include "ui/theme/app_theme.h"

#include <QEvent>
#include <QPainter>

namespace ventora {

BusyIndicator::BusyIndicator(QWidget *parent, int size) : QProgressBar(parent)
{
    setObjectName(QStringLiteral("busy_indicator"));
    // An equal minimum and maximum of 0 is Qt's busy state, with no percentage to report.
    setRange(0, 0);
    setTextVisible(false);
    // The application's style sheet draws progress bars as thin lines.
    setStyleSheet(QStringLiteral("QProgressBar { min-height: %1px; max-height: %1px; min-width: %1px; "
                                 "max-width: %1px; background: transparent; border: none; }")
                      .arg(size));
    _timer.setInterval(40);
    connect(&_timer, &QTimer::timeout, this, [this] {
        // 24 degrees every 40 ms make a full turn in 15 ticks, or 600 ms.
        _angle = (_angle + 24) % 360;
        update();
    });
}

// Overrides the theme from now on; until the first call the arc follows the theme's primary
// colour.
void BusyIndicator::setColor(const QColor &color)
{
    _color = color;
    update();
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = _color.value_or(AppTheme::of(this).scheme().primary);
    painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Half of the 2.5 pixel pen falls outside the arc's rectangle; the inset of 2 keeps it from
    // being cut off at the edge.
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    // drawArc counts in sixteenths of a degree, anticlockwise, so the minus sign makes the arc
    // turn clockwise.
    painter.drawArc(area, -_angle * 16, 270 * 16);
}

void BusyIndicator::showEvent(QShowEvent *event)
{
    QProgressBar::showEvent(event);
    _timer.start();
}

void BusyIndicator::hideEvent(QHideEvent *event)
{
    QProgressBar::hideEvent(event);
    _timer.stop();
}

void BusyIndicator::changeEvent(QEvent *event)
{
    QProgressBar::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
}

} // namespace ventora
