#pragma once

#include "core/access/auth_failure_kind.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/soap/mob_failure_kind.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

namespace ventora {

// The exit status of ventora-cli, one per class of outcome; scripts rely on these numbers.
enum class CliExit : int {
    success = 0,
    usage = 2,   // the invocation itself is wrong
    signIn = 3,  // sign-in refused, or the service is not available in this build
    session = 4, // the session ended, or no valid operational context
    network = 5, // time-out, connection, certificate
    reply = 6,   // the reply was refused: contract, XML, SOAP fault, HTTP status
    other = 7,
};

// Why a run stops: the exit status, what to tell the user (European Portuguese source
// texts, one per line, translated when written) and, when a request was made, what the
// diagnostic record held.
class CliFailure : public std::exception {
public:
    CliFailure(CliExit exit, QStringList messages, std::optional<AuthDiagnosticSnapshot> diagnostic = {});
    CliFailure(CliExit exit, const QString &message, std::optional<AuthDiagnosticSnapshot> diagnostic = {});

    CliExit exit() const { return _exit; }
    const QStringList &messages() const { return _messages; }
    const std::optional<AuthDiagnosticSnapshot> &diagnostic() const { return _diagnostic; }
    const char *what() const noexcept override { return "ventora-cli failure"; }

private:
    CliExit _exit;
    QStringList _messages;
    std::optional<AuthDiagnosticSnapshot> _diagnostic;
};

// "label: value", the shape the translation lookup translates by its label.
QString labelled(const QString &label, const QString &value);

CliExit cliExitFor(AuthFailureKind kind);
CliExit cliExitFor(MobFailureKind kind);

// "diagnostic: MOB_DATASET_CONTRACT itemCountMismatch": the record's external code and,
// when there is one, the dataset diagnostic by its enumerator name.
QString diagnosticLine(const AuthDiagnosticSnapshot &snapshot);

} // namespace ventora
