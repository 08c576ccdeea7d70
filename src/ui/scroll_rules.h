#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace ventora {

// How a scrolled page answers the mouse wheel and the focus, for every window of the
// application: a drop-down, spin box or slider takes the wheel only while it has the focus,
// and the user gave it (a click, Tab or its mnemonic: not the focus a screen puts on its first
// control), otherwise the wheel scrolls the page around it, so that a notch over a setting
// never changes it;
// and a control reached by Tab, Shift+Tab or its mnemonic is scrolled into view.
class ScrollRules : public QObject {
    Q_OBJECT

public:
    // Installs the rules on the application once; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    // The control that the user focused last, while it has the focus.
    QPointer<QWidget> _wheelControl;
};

// Scrolls the scroll areas around `widget` so that it shows: whole when it fits, else its top,
// unless part of it shows already. Nothing moves when it shows already.
void scrollIntoView(QWidget *widget);

} // namespace ventora
