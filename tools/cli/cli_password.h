#pragma once

#include <QString>

namespace ventora {

// The first line of standard input, without its line ending.
QString readPasswordFromStandardInput();
// Asks on the controlling terminal with `prompt` and reads one line with echo switched
// off; the terminal is restored afterwards, also when the user interrupts. Throws
// CliFailure (usage) when the process has no terminal.
QString readPasswordFromTerminal(const QString &prompt);

} // namespace ventora
