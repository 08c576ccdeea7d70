#include "cli_options.h"

#include "cli_failure.h"
#include "core/access/access_configuration.h"
#include "core/access/auth_failure_kind.h"
#include "core/localization/app_translations.h"
#include "core/settings/app_language.h"
#include "core/settings/settings_choices.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace ventora {

namespace {

// Upper limit for --page in ler as well as in the guide commands: 2147483647 is accepted and
// 2147483648 refused.
constexpr qint64 maxGuidePage = 2'147'483'647;

// The words typed for the commands. A new command needs a row here with the array size raised, a
// case in accepts() if it takes options of its own, and an entry in the help.
const std::array<std::pair<CliCommand, const char *>, 9> commandNames{{
    {CliCommand::companies, "companies"},
    {CliCommand::contexts, "contexts"},
    {CliCommand::states, "states"},
    {CliCommand::operations, "operations"},
    {CliCommand::groupsFlows, "groups-flows"},
    {CliCommand::ler, "ler"},
    {CliCommand::guides, "guides"},
    {CliCommand::guide, "guide"},
    {CliCommand::printTest, "print-test"},
}};

const std::array<std::pair<CliFormat, const char *>, 3> formatNames{{
    {CliFormat::table, "table"},
    {CliFormat::json, "json"},
    {CliFormat::csv, "csv"},
}};

enum class Option {
    help,
    version,
    user,
    passwordStdin,
    company,
    context,
    profile,
    format,
    language,
    diagnostic,
    endpoint,
    caFile,
    search,
    page,
    all,
    state,
    from,
    to,
};

// A global option goes with whatever command is given; the others are held back and tested with
// accepts(). The name includes its dashes.
struct OptionSpec {
    Option option;
    const char *name;
    bool takesValue;
    bool global;
};

constexpr std::array<OptionSpec, 18> optionSpecs{{
    {Option::help, "--help", false, true},
    {Option::version, "--version", false, true},
    {Option::user, "--user", true, true},
    {Option::passwordStdin, "--password-stdin", false, true},
    {Option::company, "--company", true, true},
    {Option::context, "--context", true, true},
    {Option::profile, "--profile", true, true},
    {Option::format, "--format", true, true},
    {Option::language, "--language", true, true},
    {Option::diagnostic, "--diagnostic", false, true},
    {Option::endpoint, "--endpoint", true, true},
    {Option::caFile, "--ca-file", true, true},
    {Option::search, "--search", true, false},
    {Option::page, "--page", true, false},
    {Option::all, "--all", false, false},
    {Option::state, "--state", true, false},
    {Option::from, "--from", true, false},
    {Option::to, "--to", true, false},
}};

// Names must match exactly, with no abbreviations. The result points into the constant table and
// stays valid; null means unknown. The short form -h has no row and is handled in run().
const OptionSpec *findOption(const QString &name)
{
    for (const OptionSpec &spec : optionSpecs) {
        if (name == QLatin1String(spec.name)) {
            return &spec;
        }
    }
    return nullptr;
}

// The command options each command accepts.
bool accepts(CliCommand command, Option option)
{
    switch (command) {
    case CliCommand::ler:
        return option == Option::search || option == Option::page;
    case CliCommand::guides:
        return option == Option::page || option == Option::all || option == Option::state ||
               option == Option::from || option == Option::to;
    case CliCommand::guide:
        return option == Option::page;
    case CliCommand::companies:
    case CliCommand::contexts:
    case CliCommand::states:
    case CliCommand::operations:
    case CliCommand::groupsFlows:
    case CliCommand::printTest:
        break;
    }
    return false;
}

// An address the service may be reached at, as the build's own must be.
bool isServiceEndpoint(const QString &text)
{
    try {
        AccessConfiguration{text};
        return true;
    } catch (const AccessProtocolException &) {
        return false;
    }
}

// A whole decimal number from 1 to `maximum`, written plainly (no sign, no spaces).
std::optional<qint64> positiveNumber(const QString &text, qint64 maximum)
{
    // The largest qint64 has 19 digits, so longer text is refused before conversion.
    if (text.isEmpty() || text.size() > 19) {
        return std::nullopt;
    }
    // toLongLong by itself would take a sign or surrounding spaces; this loop leaves only the
    // digits 0 to 9.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Nineteen nines pass the tests above but overflow, which clears ok. "0" fails the lower
    // bound, and "007" is read as 7.
    if (!ok || value < 1 || value > maximum) {
        return std::nullopt;
    }
    return value;
}

// Fills the CliOptions it was given by reference, which must outlive it. An instance serves one
// run, since the sets of options seen are not cleared.
class Parser {
public:
    explicit Parser(CliOptions &options) : _options(options) {}

    void run(const QStringList &arguments);

private:
    void fail(QStringList lines);
    void fail(const QString &line) { fail(QStringList{line}); }
    void take(const OptionSpec &spec, const QString &value);
    void positional(const QString &argument);
    void checkCombinations();

    CliOptions &_options;
    QSet<Option> _seen;
    // Command options in the order typed, kept until the end because the command may come after
    // them.
    QList<Option> _commandOptions;
};

void Parser::fail(QStringList lines)
{
    // Only the first mistake is kept; later ones are often its consequences.
    if (_options.usageError.isEmpty()) {
        _options.usageError = std::move(lines);
    }
}

void Parser::run(const QStringList &arguments)
{
    bool optionsEnded = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            positional(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QLatin1String("-h")) {
            _options.help = true;
            continue;
        }
        if (argument == QLatin1String("-v")) {
            _options.version = true;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.first(equals);
        const OptionSpec *spec = findOption(name);
        if (!spec) {
            fail(labelled(AppTranslations::mark("Parâmetro desconhecido"), name));
            continue;
        }
        std::optional<QString> value;
        if (equals >= 0) {
            value = argument.sliced(equals + 1);
        }
        if (!spec->takesValue && value) {
            fail(labelled(AppTranslations::mark("Este parâmetro não leva valor"), name));
            continue;
        }
        if (spec->takesValue && !value) {
            if (index + 1 >= arguments.size()) {
                fail(labelled(AppTranslations::mark("Falta o valor do parâmetro"), name));
                continue;
            }
            value = arguments.at(++index);
        }
        if (_seen.contains(spec->option)) {
            fail(labelled(AppTranslations::mark("Parâmetro repetido"), name));
            continue;
        }
        _seen.insert(spec->option);
        if (!spec->global) {
            _commandOptions.append(spec->option);
        }
        take(*spec, value.value_or(QString()));
    }
    checkCombinations();
}

void Parser::take(const OptionSpec &spec, const QString &value)
{
    switch (spec.option) {
    case Option::help:
        _options.help = true;
        break;
    case Option::version:
        _options.version = true;
        break;
    case Option::user:
        _options.user = value;
        break;
    case Option::passwordStdin:
        _options.passwordStdin = true;
        break;
    case Option::company:
        _options.company = value.trimmed();
        break;
    case Option::context:
        _options.contextSequence = positiveNumber(value, std::numeric_limits<qint64>::max());
        if (!_options.contextSequence) {
            fail(labelled(AppTranslations::mark("Sequência de contexto inválida"), value));
        }
        break;
    case Option::profile:
        _options.profile = choiceFromName(cliProfileNames, value);
        if (!_options.profile) {
            fail(labelled(AppTranslations::mark("Perfil desconhecido"), value));
        }
        break;
    case Option::format:
        _options.format = choiceFromName(formatNames, value);
        if (!_options.format) {
            fail(labelled(AppTranslations::mark("Formato desconhecido"), value));
        }
        break;
    case Option::language: {
        const auto &languages = AppLanguage::all();
        const bool known =
            std::any_of(languages.cbegin(), languages.cend(),
                        [&value](const AppLanguage &language) { return language.code == value; });
        if (known) {
            _options.language = value;
        } else {
            fail(labelled(AppTranslations::mark("Idioma desconhecido"), value));
        }
        break;
    }
    case Option::diagnostic:
        _options.diagnostic = true;
        break;
    case Option::endpoint:
        // Told here, as a wrong option, and not later as the build's configuration.
        if (!isServiceEndpoint(value)) {
            fail(labelled(AppTranslations::mark("--endpoint não é um endereço HTTPS canónico"), value));
        }
        _options.endpoint = value;
        break;
    case Option::caFile:
        _options.caFile = value;
        break;
    case Option::search:
        _options.search = value;
        break;
    case Option::page:
        _options.page = positiveNumber(value, maxGuidePage);
        if (!_options.page) {
            fail(labelled(AppTranslations::mark("Número de página inválido"), value));
        }
        break;
    case Option::all:
        _options.all = true;
        break;
    case Option::state:
        _options.stateCode = value;
        break;
    case Option::from:
        _options.dateFrom = value;
        break;
    case Option::to:
        _options.dateTo = value;
        break;
    }
}

void Parser::positional(const QString &argument)
{
    // An unknown command leaves the field empty, so the next positional word is tried as the
    // command. The first mistake still stands and stops the run.
    if (!_options.command) {
        _options.command = choiceFromName(commandNames, argument);
        if (!_options.command) {
            fail(labelled(AppTranslations::mark("Comando desconhecido"), argument));
        }
        return;
    }
    // Only guide takes a second word; for other commands, or once an identifier is stored, it is
    // one too many.
    if (*_options.command == CliCommand::guide && !_options.guideId) {
        _options.guideId = positiveNumber(argument, std::numeric_limits<qint64>::max());
        if (!_options.guideId) {
            fail(labelled(AppTranslations::mark("Identificador de guia inválido"), argument));
        }
        return;
    }
    fail(labelled(AppTranslations::mark("Argumento a mais"), argument));
}

void Parser::checkCombinations()
{
    if (_options.help || _options.version) {
        return;
    }
    if (!_options.command) {
        fail(AppTranslations::mark("Indique um comando. Use --help para ver os comandos."));
        return;
    }
    for (const Option option : std::as_const(_commandOptions)) {
        if (!accepts(*_options.command, option)) {
            for (const OptionSpec &spec : optionSpecs) {
                if (spec.option == option) {
                    fail(labelled(AppTranslations::mark("Parâmetro não aceite por este comando"),
                                  QLatin1String(spec.name)));
                }
            }
        }
    }
    if (*_options.command == CliCommand::guide && !_options.guideId) {
        fail(AppTranslations::mark("Indique o identificador da guia."));
    }
    if (_options.page && _options.all) {
        fail(AppTranslations::mark("Use --page ou --all, não ambos."));
    }
    if (_options.contextSequence && _options.profile) {
        fail(AppTranslations::mark("Use --context ou --profile, não ambos."));
    }
}

} // namespace

CliOptions parseCliArguments(const QStringList &arguments)
{
    CliOptions options;
    // Callers must look at usageError before using the fields: command, for one, may be empty.
    Parser(options).run(arguments);
    return options;
}

bool commandSignsIn(CliCommand command)
{
    // answer() relies on this to run print-test without asking for a user or a password.
    return command != CliCommand::printTest;
}

} // namespace ventora
