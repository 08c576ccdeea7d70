#pragma once

#include <QStringView>

namespace ventora {

// The identifier text form shared by sessions, authorized contexts and correlation
// identifiers: 8-4-4-4-12 hexadecimal digits in either letter case, joined by hyphens,
// with nothing before or after (callers trim first where their rule says so). The
// all-zero identifier is never valid.
bool isValidUuidText(QStringView text);

// A valid identifier that is further version 4 with the variant digit 8, 9, a or b,
// as every correlation identifier must be.
bool isVersion4UuidText(QStringView text);

} // namespace ventora
