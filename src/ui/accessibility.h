#pragma once

class QWidget;

namespace ventora {

// Tells assistive technology that `label` now shows a message the user must hear,
// as an alert, whether or not it has the focus.
void announce(QWidget *label);

} // namespace ventora
