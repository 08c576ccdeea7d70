#pragma once

#include <QString>

namespace ventora {

// The business codes of a negative guide reply that the guide screens tell apart.
bool isSessionInvalidCode(const QString &code);
bool isContextNotAuthorizedCode(const QString &code);

} // namespace ventora
