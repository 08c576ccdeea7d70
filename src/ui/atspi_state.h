#pragma once

class QAccessibleInterface;
class QString;

namespace ventora {

// Tells assistive technology that `state` (an AT-SPI state name: "expanded") of `target`
// became `on`, a change that Qt 6.4's AT-SPI bridge drops: it passes on only checked,
// active, enabled and focused changes. The signal goes out as the bridge sends its own, on
// its connection to the accessibility bus and from the path it gives `target`, so that a
// screen reader takes it for the object it knows, from the same application. Does nothing
// while no bridge is connected.
void tellStateChange(QAccessibleInterface *target, const QString &state, bool on);

} // namespace ventora
