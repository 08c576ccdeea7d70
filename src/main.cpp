#include "app/app_shell.h"
#include "app/app_start.h"
#include "app/ventora_app.h"
#include "build_config.h"
#include "core/settings/preference_store.h"
#include "core/settings/settings_controller.h"
#include "features/auth/data/company_validation.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QCoroTask>
#include <memory>

namespace {

// Stored settings that cannot be read never stop start-up: the defaults stay.
QCoro::Task<void> loadSettings()
{
    try {
        co_await ventora::SettingsController::instance().load();
    } catch (...) {
    }
}

} // namespace

int main(int argc, char *argv[])
{
    ventora::preferDesktopFileChooser();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QApplication::setApplicationName(QStringLiteral("Ventora"));
    // The installed launcher entry, by which a desktop finds the window's icon and name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(ventora::build::appId));
    ventora::prepareApplication();

    std::unique_ptr<ventora::VentoraApp> root;
    std::unique_ptr<ventora::AppShell> shell;
    ventora::PreferenceStore preferences;
    QCoro::connect(loadSettings(), &application, [&root, &shell, &preferences] {
        root = std::make_unique<ventora::VentoraApp>();
        shell = std::make_unique<ventora::AppShell>(
            ventora::AppShellObjects{root->diagnostic(), root->sessions(), root->configuration(),
                                     root->repository(), ventora::companyValidator(root->configuration())});
        ventora::WindowPlacement::restore(*shell, preferences);
        shell->show();
    });
    QObject::connect(&application, &QApplication::aboutToQuit, [&shell, &preferences] {
        if (shell) {
            ventora::WindowPlacement::save(*shell, preferences);
        }
    });
    return QApplication::exec();
}
