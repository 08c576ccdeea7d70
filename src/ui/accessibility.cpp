/*
 * Sends two accessibility events for the same label, first an alert and then a change of its name.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QWidget>

namespace ventora {

void announce(QWidget *label)
{
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent nameChanged(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

} // namespace ventora
