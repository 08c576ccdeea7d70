#pragma once

#include <QObject>

namespace ventora {

// The keys a desktop user's hands expect, for every window of the application:
// Enter presses the focused button, card or check box as Space does (Qt leaves Enter
// to a dialog's default button), and Tab goes on from a control that is busy.
class KeyboardRules : public QObject {
    Q_OBJECT

public:
    // Installs the rules on the application once; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace ventora
