#include "ui/keyboard_rules.h"

#include "ui/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace ventora {

namespace {

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void KeyboardRules::install()
{
    static QObject *rules = nullptr;
    if (rules == nullptr && qApp != nullptr) {
        rules = new KeyboardRules(qApp);
        qApp->installEventFilter(rules);
    }
}

bool KeyboardRules::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    auto *button = qobject_cast<QAbstractButton *>(watched);
    auto *key = static_cast<QKeyEvent *>(event);
    if (button != nullptr && isEnter(key)) {
        // Space is what every kind of button already answers: a push button clicks, a
        // check box toggles, a tool button with a menu opens it.
        if (!button->isEnabled() || key->isAutoRepeat()) {
            return true;
        }
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &space);
        return true;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (type == QEvent::KeyPress && widget != nullptr && !widget->isEnabled() && widget->hasFocus() &&
        (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        if (Navigator *navigator = Navigator::of(widget)) {
            navigator->moveFocus(key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier);
            return true;
        }
    }
    return false;
}

} // namespace ventora
