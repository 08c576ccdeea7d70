#pragma once

#include <QCoroTask>
#include <QStringList>

namespace ventora {

// One run of ventora-cli with the arguments after the program name: writes the answer to
// standard output and every message to standard error, and returns the exit status.
// Never throws.
QCoro::Task<int> runCli(QStringList arguments);

} // namespace ventora
