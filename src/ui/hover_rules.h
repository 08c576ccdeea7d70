#pragma once

#include <QObject>

namespace ventora {

// The pointer's look on controls, for every window of the application: while a popup menu is
// open it holds the pointer, so a control that the pointer left meanwhile (the button that
// opened the menu, most often) is not told so, and would keep its hover look after the menu
// closes, where it reads as the focus. When a popup closes, every control the pointer is not
// over any more loses that look.
class HoverRules : public QObject {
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
