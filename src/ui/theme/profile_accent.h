#pragma once

#include "core/session/authorized_context.h"

#include <QColor>

namespace ventora {

// Each operational profile's accent: green for the producer, orange for the transporter,
// blue for the recipient; the dark shade (800) on light backgrounds, the light shade
// (300) on dark ones.
QColor profileAccent(AuthorizedProfile profile, bool dark);

} // namespace ventora
