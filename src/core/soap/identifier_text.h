#pragma once

#include <QStringView>

namespace ventora {

// Exactly 8-4-4-4-12 hexadecimal digits of either letter case joined by "-", nothing
// around them (no white space, no trailing line break).
bool isUuidText(QStringView text);

// The identifier text form of sessions and contexts: a UUID text that is not
// "00000000-0000-0000-0000-000000000000". Callers that trim do so first.
bool isIdentifierText(QStringView text);

// A correlation identifier as the Mob client accepts it: a UUID text whose third group
// starts with "4" (version 4) and whose fourth group starts with 8, 9, a or b (either
// case; the RFC 4122 variant).
bool isVersion4CorrelationId(QStringView text);

} // namespace ventora
