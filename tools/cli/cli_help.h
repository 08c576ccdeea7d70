#pragma once

#include <QString>

namespace ventora {

// What --help prints, in the language with `languageCode`.
QString cliHelpText(const QString &languageCode);

} // namespace ventora
