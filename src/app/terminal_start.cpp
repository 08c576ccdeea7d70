#include "app/terminal_start.h"

#include "core/localization/app_translations.h"
#include "core/localization/terminal_text.h"

#include <QList>
#include <QMessageLogContext>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace ventora {

namespace {

struct HeldMessage {
    QtMsgType type;
    // The context's texts are copied: Qt's point into memory of the call that made them.
    std::string file;
    std::string function;
    std::string category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
QByteArray failureLine;

void holdOrFail(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fwrite(failureLine.constData(), 1, size_t(failureLine.size()), stderr);
        std::fflush(stderr);
        std::_Exit(WindowSystemCheck::status);
    }
    heldMessages.append({type, context.file ? context.file : "", context.function ? context.function : "",
                         context.category ? context.category : "", context.line, text});
}

} // namespace

TerminalRequest terminalRequest(int argc, const char *const *argv)
{
    for (int index = 1; index < argc; ++index) {
        const char *argument = argv[index];
        if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
            return TerminalRequest::help;
        }
        if (std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "--version") == 0) {
            return TerminalRequest::version;
        }
    }
    return TerminalRequest::none;
}

QString terminalAnswer(TerminalRequest request, const QString &languageCode)
{
    if (request != TerminalRequest::help) {
        return versionLine(QStringLiteral("ventora"));
    }
    // clang-format off
    const QList<HelpEntry> options{
        {QStringLiteral("-h, --help"), AppTranslations::mark("Mostrar esta ajuda.")},
        {QStringLiteral("-v, --version"), AppTranslations::mark("Mostrar a versão.")},
        {QStringLiteral("-platform NAME"), AppTranslations::mark("Sistema de janelas em que desenhar: xcb, wayland ou offscreen.")},
        {QStringLiteral("-display DISPLAY"), AppTranslations::mark("Ecrã X a usar com a plataforma xcb.")},
    };
    // clang-format on
    return AppTranslations::text(AppTranslations::mark("Utilização") + QStringLiteral(": ventora"), languageCode) +
           QStringLiteral(" [OPTIONS]\n\n") +
           helpSection(AppTranslations::mark("Opções"), options, languageCode) + u'\n' +
           AppTranslations::text(AppTranslations::mark("As outras opções do Qt são aceites."), languageCode) +
           u'\n';
}

WindowSystemCheck::WindowSystemCheck(const QString &languageCode)
{
    failureLine = (QStringLiteral("ventora: ") +
                   AppTranslations::text(
                       AppTranslations::mark("Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu."),
                       languageCode) +
                   u'\n')
                      .toUtf8();
    previousHandler = qInstallMessageHandler(holdOrFail);
}

WindowSystemCheck::~WindowSystemCheck()
{
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> held = std::exchange(heldMessages, {});
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace ventora
