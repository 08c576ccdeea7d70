#pragma once

#include <QString>

namespace ventora {

// The source text the translation table turns into each language's version line.
QString versionSource();

} // namespace ventora
