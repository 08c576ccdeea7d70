/*
 * Builds the text for --help in one language: the usage line, the global options, the language
 * codes, the commands and the exit statuses. Each table is a list of pairs that section() aligns
 * and translates; the syntax on the left stays as typed, while the meaning goes through the
 * translation lookup. The pairs are written by hand, so a change to the parser's options and
 * commands or to the CliExit numbers has to be repeated here.
 */
#include "cli_help.h"

#include "cli_failure.h"
#include "core/localization/app_translations.h"
#include "core/settings/app_language.h"

#include <QList>
#include <algorithm>
#include <utility>

namespace ventora {

namespace {

using Entry = std::pair<QString, QString>; // what is typed, what it does

QString section(const QString &title, const QList<Entry> &entries, const QString &languageCode)
{
    // A long syntax puts its meaning on the next line instead of widening the column.
    constexpr qsizetype widest = 30;
    // Only entries of up to 30 characters set the width. Among the global options the longest is
    // "--context SEQUENCE" with 18, so meanings start after 2 + 18 + 2 = 22 characters.
    qsizetype width = 0;
    for (const auto &[syntax, meaning] : entries) {
        if (syntax.size() <= widest) {
            width = std::max(width, syntax.size());
        }
    }
    QString text = AppTranslations::text(title, languageCode) + QStringLiteral(":\n");
    for (const auto &[syntax, meaning] : entries) {
        // A short entry is padded to the column: "--help" has 6 characters and gets 18 - 6 + 2 =
        // 12 + 2 = 14 spaces. A long one breaks the line and indents by width + 4, which is the
        // same column, since 4 covers the left margin of 2 and the gap of 2. The size test also
        // keeps the first count from going negative.
        const QString gap = syntax.size() <= widest ? QString(width - syntax.size() + 2, u' ')
                                                    : u'\n' + QString(width + 4, u' ');
        text += QStringLiteral("  ") + syntax + gap + AppTranslations::text(meaning, languageCode) + u'\n';
    }
    return text;
}

} // namespace

QString cliHelpText(const QString &languageCode)
{
    // Taken from the list the parser checks --language against, so the codes shown are the ones
    // accepted.
    QStringList languages;
    for (const AppLanguage &language : AppLanguage::all()) {
        languages.append(language.code);
    }
    // clang-format off
    const QList<Entry> options{
        {QStringLiteral("--user NAME"), AppTranslations::mark("Utilizador com que entrar.")},
        {QStringLiteral("--password-stdin"), AppTranslations::mark("Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.")},
        {QStringLiteral("--company CODE"), AppTranslations::mark("Empresa a usar quando o acesso oferece várias.")},
        {QStringLiteral("--context SEQUENCE"), AppTranslations::mark("Contexto autorizado a usar, pela sua sequência.")},
        {QStringLiteral("--profile PROFILE"), AppTranslations::mark("Primeiro contexto suportado do perfil: producer, transporter ou recipient.")},
        {QStringLiteral("--format FORMAT"), AppTranslations::mark("Formato da saída: table, json ou csv (table num terminal, json nos outros casos).")},
        {QStringLiteral("--language CODE"), AppTranslations::mark("Idioma das mensagens; por omissão, o idioma guardado nas definições.")},
        {QStringLiteral("--diagnostic"), AppTranslations::mark("Em caso de falha, escrever também o código de diagnóstico.")},
        {QStringLiteral("--endpoint URL"), AppTranslations::mark("Endereço HTTPS do serviço; por omissão, o da compilação.")},
        {QStringLiteral("--ca-file FILE"), AppTranslations::mark("Certificado (PEM) de uma autoridade adicional em que confiar.")},
        {QStringLiteral("--help"), AppTranslations::mark("Mostrar esta ajuda.")},
    };
    // "ler [--search TEXT] [--page N]" is exactly 30 characters long and still counts as short, so
    // it sets this column to 34. The guides syntax is longer and has its meaning on the next line;
    // one more character in the ler entry would move that one down too and narrow the column to
    // fit the guide entry.
    const QList<Entry> commands{
        {QStringLiteral("companies"), AppTranslations::mark("Empresas disponíveis neste acesso.")},
        {QStringLiteral("contexts"), AppTranslations::mark("Contextos autorizados da empresa.")},
        {QStringLiteral("states"), AppTranslations::mark("Estados das guias.")},
        {QStringLiteral("operations"), AppTranslations::mark("Operações de tratamento.")},
        {QStringLiteral("groups-flows"), AppTranslations::mark("Grupos e fluxos de resíduos.")},
        {QStringLiteral("ler [--search TEXT] [--page N]"), AppTranslations::mark("Códigos LER, com pesquisa e página.")},
        {QStringLiteral("guides [--page N | --all] [--state CODE] [--from YYYY-MM-DD] [--to YYYY-MM-DD]"), AppTranslations::mark("Guias do contexto: uma página (por omissão, a 1) ou todas.")},
        {QStringLiteral("guide GUIDE_ID [--page N]"), AppTranslations::mark("Detalhe de uma guia que esteja na página indicada da lista.")},
        {QStringLiteral("print-test"), AppTranslations::mark("Teste de impressão com as definições guardadas.")},
    };
    // These strings repeat the values of CliExit.
    const QList<Entry> statuses{
        {QStringLiteral("0"), AppTranslations::mark("Sucesso.")},
        {QStringLiteral("2"), AppTranslations::mark("Utilização incorreta, incluindo filtros inválidos e guia fora da página.")},
        {QStringLiteral("3"), AppTranslations::mark("Entrada recusada ou configuração indisponível.")},
        {QStringLiteral("4"), AppTranslations::mark("Sessão terminada ou sem contexto válido.")},
        {QStringLiteral("5"), AppTranslations::mark("Falha de rede: tempo esgotado, ligação ou certificado.")},
        {QStringLiteral("6"), AppTranslations::mark("Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.")},
        {QStringLiteral("7"), AppTranslations::mark("Outra falha.")},
    };
    // clang-format on
    return AppTranslations::text(labelled(AppTranslations::mark("Utilização"), QStringLiteral("ventora-cli")),
                                 languageCode) +
           QStringLiteral(" [--user NAME] [OPTIONS] COMMAND [COMMAND OPTIONS]\n\n") +
           section(AppTranslations::mark("Opções globais"), options, languageCode) + u'\n' +
           AppTranslations::text(
               labelled(AppTranslations::mark("Idiomas"), languages.join(QStringLiteral(", "))),
               languageCode) +
           QStringLiteral("\n\n") + section(AppTranslations::mark("Comandos"), commands, languageCode) +
           u'\n' + section(AppTranslations::mark("Estado de saída"), statuses, languageCode);
}

} // namespace ventora
