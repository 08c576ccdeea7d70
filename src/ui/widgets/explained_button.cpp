#include "ui/widgets/explained_button.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStyleOptionButton>

namespace ventora {

void ExplainedButton::setUnavailable(const QString &reason)
{
    const bool availabilityChanges = reason.isEmpty() != _reason.isEmpty();
    _reason = reason;
    setToolTip(reason);
    setAccessibleDescription(reason);
    if (!availabilityChanges) {
        return;
    }
    if (isAvailable()) {
        setCursor(Qt::PointingHandCursor);
    } else {
        setDown(false);
        setCursor(Qt::ArrowCursor);
    }
    update();
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool ExplainedButton::event(QEvent *event)
{
    if (isAvailable()) {
        return PanelButton::event(event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return true;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return PanelButton::event(event);
}

void ExplainedButton::initStyleOption(QStyleOptionButton *option) const
{
    PanelButton::initStyleOption(option);
    if (!isAvailable()) {
        option->state &= ~(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken);
        option->palette.setCurrentColorGroup(QPalette::Disabled);
    }
}

} // namespace ventora
