/*
 * Holds what a stopped run reports and maps failure kinds to exit statuses. Two enumerations, one
 * for access and one for service calls, are folded into the same few classes, so a script sees a
 * time-out as 5 whichever side raised it. runCli later reads the stored messages, status and
 * diagnostic.
 */
#include "cli_failure.h"

namespace ventora {

CliFailure::CliFailure(CliExit exit, QStringList messages, std::optional<AuthDiagnosticSnapshot> diagnostic)
    : _exit(exit), _messages(std::move(messages)), _diagnostic(std::move(diagnostic))
{}

// Wraps the single message in a list, so that runCli can loop over lines in either case.
CliFailure::CliFailure(CliExit exit, const QString &message, std::optional<AuthDiagnosticSnapshot> diagnostic)
    : CliFailure(exit, QStringList{message}, std::move(diagnostic))
{}

QString labelled(const QString &label, const QString &value)
{
    return label + QStringLiteral(": ") + value;
}

CliExit cliExitFor(AuthFailureKind kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a new kind;
    // until it is placed it ends as 7.
    switch (kind) {
    case AuthFailureKind::demoReleaseBlocked:
    case AuthFailureKind::configurationInvalid:
    case AuthFailureKind::credentialsRejected:
        return CliExit::signIn;
    case AuthFailureKind::timeout:
    case AuthFailureKind::certificate:
    case AuthFailureKind::transport:
        return CliExit::network;
    case AuthFailureKind::http:
    case AuthFailureKind::soapFault:
    case AuthFailureKind::xml:
    case AuthFailureKind::contract:
        return CliExit::reply;
    case AuthFailureKind::deviceIdentity:
        break;
    }
    return CliExit::other;
}

CliExit cliExitFor(MobFailureKind kind)
{
    switch (kind) {
    case MobFailureKind::sessionMissing:
        return CliExit::session;
    case MobFailureKind::timeout:
    case MobFailureKind::connection:
    case MobFailureKind::certificate:
        return CliExit::network;
    case MobFailureKind::http:
    case MobFailureKind::soapFault:
    case MobFailureKind::xml:
    case MobFailureKind::contract:
        return CliExit::reply;
    case MobFailureKind::business:
    case MobFailureKind::unexpected:
        break;
    }
    return CliExit::other;
}

QString diagnosticLine(const AuthDiagnosticSnapshot &snapshot)
{
    QString line = QStringLiteral("diagnostic: ") + authDiagnosticCodeText(snapshot.code);
    // The second word appears only when a dataset diagnostic was recorded.
    if (snapshot.datasetDiagnostic) {
        line += QLatin1Char(' ') + datasetDiagnosticCodeName(snapshot.datasetDiagnostic->code());
    }
    return line;
}

} // namespace ventora
