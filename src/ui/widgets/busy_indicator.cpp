#include "ui/widgets/busy_indicator.h"

#include <QPainter>

namespace ventora {

BusyIndicator::BusyIndicator(QWidget *parent, int size) : QProgressBar(parent)
{
    setObjectName(QStringLiteral("busy_indicator"));
    setRange(0, 0);
    setTextVisible(false);
    setFixedSize(size, size);
    _timer.setInterval(40);
    connect(&_timer, &QTimer::timeout, this, [this] {
        _angle = (_angle + 24) % 360;
        update();
    });
}

void BusyIndicator::setColorRole(QPalette::ColorRole role)
{
    _role = role;
    update();
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, _role);
    painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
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

} // namespace ventora
