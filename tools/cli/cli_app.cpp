#include "cli_app.h"

#include "cli_commands.h"
#include "cli_failure.h"
#include "cli_help.h"
#include "cli_options.h"
#include "cli_password.h"
#include "cli_report.h"
#include "cli_session.h"
#include "core/export/record_table.h"
#include "core/localization/app_translations.h"
#include "core/localization/terminal_text.h"
#include "core/settings/settings_controller.h"

#include <cstdio>
#include <unistd.h>

namespace ventora {

namespace {

void write(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

QByteArray rendered(const CliReport &report, CliFormat format, const QString &languageCode)
{
    switch (format) {
    case CliFormat::json:
        return reportJson(report);
    case CliFormat::csv:
        return csvDocument(report);
    case CliFormat::table:
        break;
    }
    // Only the table format gets here. Page 2 of 40 records gives "Página 2 · Total: 40"; with
    // --all the report carries no page and the line is just "Total: 40".
    QString paging;
    if (report.paging) {
        const QString total = QStringLiteral("Total: ") + QString::number(report.paging->totalRecords);
        paging =
            report.paging->page ? QStringLiteral("Página %1 · ").arg(*report.paging->page) + total : total;
    }
    return reportTable(
        report, AppTranslations::text(paging, languageCode),
        AppTranslations::text(AppTranslations::mark("Nenhum registo encontrado."), languageCode));
}

QCoro::Task<CliReport> answer(CliOptions options, const SettingsController &settings, QString languageCode)
{
    const CliCommand command = options.command.value();
    if (!commandSignsIn(command)) {
        co_return co_await runPrintTest(settings);
    }
    const QString user = options.user.value_or(QString()).trimmed();
    if (user.isEmpty()) {
        throw CliFailure(CliExit::usage, AppTranslations::mark("Informe o utilizador."));
    }
    QString password = options.passwordStdin
                           ? readPasswordFromStandardInput()
                           : readPasswordFromTerminal(AppTranslations::text(
                                 labelled(AppTranslations::mark("Senha"), QString()), languageCode));
    // Trimming serves this test only: signIn receives the password as the reader returned it.
    if (password.trimmed().isEmpty()) {
        throw CliFailure(CliExit::usage, AppTranslations::mark("Informe a senha."));
    }
    CliSession session(CliService::resolve(options.endpoint, options.caFile));
    co_await session.signIn(user, std::move(password));
    // The session lives in this coroutine and is passed by reference, so the command has to be
    // awaited here, not handed back unfinished. The endpoint and CA file were read above, before
    // options is moved away.
    co_return co_await runSessionCommand(std::move(options), session);
}

} // namespace

QCoro::Task<int> runCli(QStringList arguments)
{
    SettingsController &settings = SettingsController::instance();
    try {
        co_await settings.load();
    } catch (...) {
        // Unreadable stored settings leave the defaults, as in the application.
    }
    const CliOptions options = parseCliArguments(arguments);
    const QString languageCode = options.language.value_or(settings.languageCode);
    std::optional<CliFailure> failure;
    try {
        if (!options.usageError.isEmpty()) {
            throw CliFailure(CliExit::usage, options.usageError);
        }
        if (options.help) {
            write(stdout, cliHelpText(languageCode).toUtf8());
            co_return 0;
        }
        if (options.version) {
            write(stdout, versionLine(QStringLiteral("ventora-cli")).toUtf8());
            co_return 0;
        }
        const CliFormat format =
            options.format.value_or(::isatty(STDOUT_FILENO) ? CliFormat::table : CliFormat::json);
        const CliReport report = co_await answer(options, settings, languageCode);
        write(stdout, rendered(report, format, languageCode));
        co_return 0;
    } catch (const CliFailure &error) {
        failure = error;
    } catch (...) {
        failure = CliFailure(CliExit::other, AppTranslations::mark("Não foi possível concluir a consulta."));
    }
    QString text;
    for (const QString &line : failure->messages()) {
        text += QStringLiteral("ventora-cli: ") + AppTranslations::text(line, languageCode) + u'\n';
    }
    if (options.diagnostic && failure->diagnostic()) {
        text += diagnosticLine(*failure->diagnostic()) + u'\n';
    }
    write(stderr, text.toUtf8());
    co_return int(failure->exit());
}

} // namespace ventora
