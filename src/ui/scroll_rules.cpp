#include "ui/scroll_rules.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace ventora {

namespace {

// Room left between a control brought into view and the edge of the page.
constexpr int viewMargin = 16;

// A control that changes its value by the wheel; the page's own scroll bars do not count.
QWidget *valueControl(QObject *object)
{
    if (qobject_cast<QComboBox *>(object) != nullptr || qobject_cast<QAbstractSpinBox *>(object) != nullptr) {
        return static_cast<QWidget *>(object);
    }
    if (qobject_cast<QAbstractSlider *>(object) != nullptr && qobject_cast<QScrollBar *>(object) == nullptr) {
        return static_cast<QWidget *>(object);
    }
    return nullptr;
}

// The control whose focus `widget` holds: itself, or the drop-down or spin box that its editor
// stands for.
QWidget *valueControlOf(QWidget *widget)
{
    if (QWidget *control = valueControl(widget)) {
        return control;
    }
    return widget->parentWidget() != nullptr ? valueControl(widget->parentWidget()) : nullptr;
}

bool chosenByTheUser(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
}

QAbstractScrollArea *scrollAreaAround(const QWidget *widget)
{
    for (QWidget *ancestor = widget->parentWidget(); ancestor != nullptr && !ancestor->isWindow();
         ancestor = ancestor->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(ancestor)) {
            return area;
        }
    }
    return nullptr;
}

// The wheel that a control without the focus does not take goes to the page around it.
void scrollPage(QWidget *control, const QWheelEvent &wheel)
{
    QAbstractScrollArea *area = scrollAreaAround(control);
    if (area == nullptr) {
        return;
    }
    QWidget *viewport = area->viewport();
    const QPointF position = viewport->mapFromGlobal(wheel.globalPosition());
    QWheelEvent forwarded(position, wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(),
                          wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(),
                          wheel.pointingDevice());
    QCoreApplication::sendEvent(viewport, &forwarded);
}

} // namespace

void ScrollRules::install()
{
    static QObject *rules = nullptr;
    if (rules == nullptr && qApp != nullptr) {
        rules = new ScrollRules(qApp);
        qApp->installEventFilter(rules);
    }
}

bool ScrollRules::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // Qt gives such controls the focus at the first notch over them, which would let the
        // wheel through at once; a click or Tab still focuses them.
        if (QWidget *control = valueControl(watched);
            control != nullptr && (control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
            control->setFocusPolicy(Qt::StrongFocus);
        }
        break;
    case QEvent::Wheel:
        if (QWidget *control = valueControl(watched);
            control != nullptr && (!control->hasFocus() || control != _wheelControl)) {
            scrollPage(control, *static_cast<QWheelEvent *>(event));
            return true;
        }
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *focused = qobject_cast<QWidget *>(watched);
        // A popup of its own (the drop-down's list) or another window coming and going leaves
        // the control as it was.
        if (focused != nullptr && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            QWidget *control = valueControlOf(focused);
            _wheelControl = control != nullptr && chosenByTheUser(reason) ? control : nullptr;
        }
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason) {
            if (auto *widget = qobject_cast<QWidget *>(watched)) {
                scrollIntoView(widget);
            }
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void scrollIntoView(QWidget *widget)
{
    if (widget == nullptr) {
        return;
    }
    // From the innermost area outwards: a list inside a page first brings its row into the
    // list, then the list into the page.
    for (QWidget *shown = widget; shown != nullptr;) {
        auto *area = qobject_cast<QScrollArea *>(scrollAreaAround(shown));
        if (area == nullptr) {
            return;
        }
        QWidget *content = area->widget();
        if (content != nullptr && content->isAncestorOf(shown)) {
            const QRect wanted(shown->mapTo(content, QPoint(0, 0)), shown->size());
            const QRect visible(-content->pos(), area->viewport()->size());
            QScrollBar *bar = area->verticalScrollBar();
            const bool partlyShown = wanted.intersects(visible);
            if (wanted.height() + 2 * viewMargin > visible.height()) {
                // Taller than the page: its top, unless the user already reads part of it.
                if (!partlyShown) {
                    bar->setValue(wanted.top() - viewMargin);
                }
            } else if (wanted.top() < visible.top()) {
                bar->setValue(wanted.top() - viewMargin);
            } else if (wanted.bottom() > visible.bottom()) {
                bar->setValue(wanted.bottom() + viewMargin - visible.height() + 1);
            }
        }
        shown = area;
    }
}

} // namespace ventora
