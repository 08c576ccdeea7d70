#include "app/app_shell.h"
#include "app/app_start.h"
#include "app/terminal_start.h"
#include "app/ventora_app.h"
#include "core/net/exchange_tls.h"
#include "core/settings/preference_store.h"
#include "core/settings/settings_controller.h"
#include "features/auth/data/company_validation.h"
#include "ui/first_frame.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QCoroTask>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Stored settings that cannot be read never stop start-up: the defaults stay.
QCoro::Task<void> loadSettings()
{
    // Catching inside the coroutine lets the task end normally, so the callback that builds the
    // window still runs.
    try {
        co_await ventora::SettingsController::instance().load();
    } catch (...) {
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The names the settings are kept under, known before the application object: the
    // settings come first, so that what is said on the terminal is in their language.
    QApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QApplication::setApplicationName(QStringLiteral("Ventora"));
    QCoro::Task<void> settingsLoaded = loadSettings();
    const QString languageCode = ventora::SettingsController::instance().languageCode;

    // --help and --version are answered without reaching a window system.
    if (const auto request = ventora::terminalRequest(argc, argv); request != ventora::TerminalRequest::none) {
        const QByteArray answer = ventora::terminalAnswer(request, languageCode).toUtf8();
        std::fwrite(answer.constData(), 1, size_t(answer.size()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    ventora::preferDesktopFileChooser();
    std::optional<ventora::WindowSystemCheck> windowSystemCheck(std::in_place, languageCode);
    QApplication application(argc, argv);
    windowSystemCheck.reset();
    ventora::prepareApplication();

    std::unique_ptr<ventora::VentoraApp> root;
    std::unique_ptr<ventora::AppShell> shell;
    ventora::PreferenceStore preferences;
    QCoro::connect(std::move(settingsLoaded), &application, [&root, &shell, &preferences] {
        root = std::make_unique<ventora::VentoraApp>();
        shell = std::make_unique<ventora::AppShell>(
            ventora::AppShellObjects{root->diagnostic(), root->sessions(), root->configuration(),
                                     root->repository(), ventora::companyValidator(root->configuration())});
        ventora::WindowPlacement::restore(*shell, preferences);
        shell->show();
        // Ready before the first click, but after the first frame: the TLS backend.
        ventora::afterFirstFrame(*shell, [] { ventora::prepareTls(); });
    });
    QObject::connect(&application, &QApplication::aboutToQuit, [&shell, &preferences] {
        if (shell) {
            ventora::WindowPlacement::save(*shell, preferences);
        }
    });
    return QApplication::exec();
}
