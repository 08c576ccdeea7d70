#include "cli_help.h"

#include "cli_failure.h"
#include "core/localization/app_translations.h"
#include "core/localization/terminal_text.h"
#include "core/settings/app_language.h"

#include <QList>

namespace ventora {

QString cliHelpText(const QString &languageCode)
{
    QStringList languages;
    for (const AppLanguage &language : AppLanguage::all()) {
        languages.append(language.code);
    }
    // clang-format off
    const QList<HelpEntry> options{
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
        {QStringLiteral("-h, --help"), AppTranslations::mark("Mostrar esta ajuda.")},
        {QStringLiteral("-v, --version"), AppTranslations::mark("Mostrar a versão.")},
    };
    const QList<HelpEntry> commands{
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
    const QList<HelpEntry> statuses{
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
           helpSection(AppTranslations::mark("Opções globais"), options, languageCode) + u'\n' +
           AppTranslations::text(
               labelled(AppTranslations::mark("Idiomas"), languages.join(QStringLiteral(", "))),
               languageCode) +
           QStringLiteral("\n\n") + helpSection(AppTranslations::mark("Comandos"), commands, languageCode) +
           u'\n' + helpSection(AppTranslations::mark("Estado de saída"), statuses, languageCode);
}

} // namespace ventora
