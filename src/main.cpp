#include "app/app_shell.h"
#include "features/auth/data/auth_mode_configuration.h"
#include "features/auth/domain/auth_diagnostic.h"
#include "features/session/domain/memory_session_store.h"
#include "features/settings/data/settings_controller.h"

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
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QApplication::setApplicationName(QStringLiteral("Ventora"));

    std::unique_ptr<ventora::AppShell> shell;
    QCoro::connect(loadSettings(), &application, [&shell] {
        ventora::AppShellObjects objects{std::make_shared<ventora::AuthDiagnostic>(),
                                         std::make_shared<ventora::MemorySessionStore>(),
                                         ventora::AuthModeConfiguration::resolve(),
                                         {}};
        shell = std::make_unique<ventora::AppShell>(std::move(objects));
        shell->show();
    });
    return QApplication::exec();
}
