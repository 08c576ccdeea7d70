#pragma once

#include "cli_options.h"
#include "cli_report.h"

#include <QCoroTask>

namespace ventora {

class CliSession;
class SettingsController;

// Runs a command that signs in, on a session that has signed in, and returns what it
// answers. Throws CliFailure.
QCoro::Task<CliReport> runSessionCommand(CliOptions options, CliSession &session);
// Sends the test ticket to the printer of the saved settings. Throws CliFailure.
QCoro::Task<CliReport> runPrintTest(const SettingsController &settings);

} // namespace ventora
