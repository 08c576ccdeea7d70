#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <QWindow>

// Qt's own entry for input from the window system; its header is not installed. A wheel turned
// through it arrives as a desktop's does, spontaneous, so that Qt's focus-on-wheel runs too.
class QWindowSystemInterface {
public:
    static bool handleWheelEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                 QPoint pixelDelta, QPoint angleDelta, Qt::KeyboardModifiers modifiers,
                                 Qt::ScrollPhase phase, Qt::MouseEventSource source);
};

namespace ventora::test {

// Turns the wheel `notches` notches (negative: towards the user, down the page) with the
// pointer over the centre of `target`, and lets the window take it.
inline void turnWheel(QWidget *target, int notches)
{
    QWidget *window = target->window();
    const QPoint local = target->mapTo(window, target->rect().center());
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), local, window->mapToGlobal(local),
                                             QPoint(), QPoint(0, 120 * notches), Qt::NoModifier,
                                             Qt::NoScrollPhase, Qt::MouseEventNotSynthesized);
    QCoreApplication::processEvents();
}

} // namespace ventora::test
