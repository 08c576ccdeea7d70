#include "app/app_shell.h"
#include "app/app_start.h"
#include "app/ventora_app.h"
#include "core/settings/settings_controller.h"
#include "features/auth/data/company_validation.h"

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
    ventora::prepareApplication();

    std::unique_ptr<ventora::VentoraApp> root;
    std::unique_ptr<ventora::AppShell> shell;
    QCoro::connect(loadSettings(), &application, [&root, &shell] {
        root = std::make_unique<ventora::VentoraApp>();
        shell = std::make_unique<ventora::AppShell>(
            ventora::AppShellObjects{root->diagnostic(), root->sessions(), root->configuration(),
                                     root->repository(), ventora::companyValidator(root->configuration())});
        shell->show();
    });
    return QApplication::exec();
}
