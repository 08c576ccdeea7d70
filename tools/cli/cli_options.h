#pragma once

#include "core/session/authorized_context.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <utility>

namespace ventora {

enum class CliCommand { companies, contexts, states, operations, groupsFlows, ler, guides, guide, printTest };
enum class CliFormat { table, json, csv };

// How profiles are written on the command line and in the answers.
inline constexpr std::array<std::pair<AuthorizedProfile, const char *>, 3> cliProfileNames{{
    {AuthorizedProfile::producer, "producer"},
    {AuthorizedProfile::transporter, "transporter"},
    {AuthorizedProfile::recipient, "recipient"},
}};

// One invocation, as written: `ventora-cli [global options] COMMAND [options]`.
struct CliOptions {
    bool help = false;
    bool version = false;
    std::optional<CliCommand> command;

    // Global options.
    std::optional<QString> user;
    bool passwordStdin = false;
    std::optional<QString> company;
    std::optional<qint64> contextSequence;
    std::optional<AuthorizedProfile> profile;
    std::optional<CliFormat> format;
    std::optional<QString> language;
    bool diagnostic = false;
    std::optional<QString> endpoint;
    std::optional<QString> caFile;

    // Command options.
    std::optional<QString> search;
    std::optional<qint64> page;
    bool all = false;
    std::optional<QString> stateCode;
    std::optional<QString> dateFrom;
    std::optional<QString> dateTo;
    std::optional<qint64> guideId;

    // The first thing wrong with the invocation (European Portuguese source texts, one
    // per line); empty when it is well formed. Parsing goes on past it, so that the
    // language asked for still applies to the message.
    QStringList usageError;
};

// Reads the arguments after the program name. Never throws.
CliOptions parseCliArguments(const QStringList &arguments);

// Every command signs in, except the printer test.
bool commandSignsIn(CliCommand command);

} // namespace ventora
