#include "features/settings/presentation/app_menu_button.h"

#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/settings/settings_controller.h"
#include "features/companies/presentation/company_switch_page.h"
#include "features/settings/presentation/settings_page.h"
#include "features/support/presentation/about_dialog.h"
#include "features/support/presentation/diagnostics_dialog.h"
#include "ui/app_session_scope.h"
#include "ui/literal_text.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>

namespace ventora {

AppMenuButton::AppMenuButton(QWidget *parent) : QToolButton(parent), _menu(new QMenu(this))
{
    setObjectName(QStringLiteral("app_menu"));
    setPopupMode(QToolButton::InstantPopup);
    setIconSize(QSize(24, 24));
    setIcon(materialIcon(icons::moreVert));
    setMenu(_menu);
    _menu->setObjectName(QStringLiteral("app_menu_entries"));
    connect(_menu, &QMenu::aboutToShow, this, &AppMenuButton::refreshMenu);
    // The icon's colour follows the theme, the texts the language.
    const SettingsController &settings = SettingsController::instance();
    connect(&settings, &SettingsController::languageChanged, this, &AppMenuButton::retranslate);
    connect(&settings, &SettingsController::themeChanged, this, &AppMenuButton::retranslate);
    retranslate();
    refreshMenu();
}

void AppMenuButton::retranslate()
{
    const QString label = AppTranslations::text(QStringLiteral("Menu"));
    setToolTip(label);
    setAccessibleName(label);
    _menu->setAccessibleName(label);
    refreshMenu();
}

std::shared_ptr<const AccessContext> AppMenuButton::selectedCompany() const
{
    const AppSessionScope *scope = AppSessionScope::maybeOf(this);
    const MemorySessionStore *sessions = scope != nullptr ? scope->sessions() : nullptr;
    return sessions != nullptr ? sessions->selectedCompany() : nullptr;
}

void AppMenuButton::refreshMenu()
{
    _menu->clear();
    const auto company = selectedCompany();

    const auto add = [this](const QString &source, const QString &value) {
        QAction *action = _menu->addAction(AppTranslations::text(source));
        action->setObjectName(value);
        action->setData(value);
        return action;
    };
    if (company) {
        // The service's name as sent ("&" is no mnemonic here either).
        QAction *name = _menu->addAction(literalActionText(company->companyName()));
        name->setObjectName(QStringLiteral("app_menu_company_name"));
        name->setProperty("serviceData", true);
        name->setEnabled(false);
    }
    connect(add(QStringLiteral("Configurações"), QStringLiteral("settings")), &QAction::triggered, this,
            &AppMenuButton::openSettings);
    if (company) {
        connect(add(QStringLiteral("Trocar empresa"), QStringLiteral("company")), &QAction::triggered, this,
                &AppMenuButton::switchCompany);
    }
    _menu->addSeparator();
    connect(add(AppTranslations::mark("Diagnóstico"), QStringLiteral("diagnostics")), &QAction::triggered,
            this, &AppMenuButton::openDiagnostics);
    connect(add(AppTranslations::mark("Sobre"), QStringLiteral("about")), &QAction::triggered, this,
            &AppMenuButton::openAbout);
    if (company) {
        _menu->addSeparator();
        connect(add(QStringLiteral("Sair"), QStringLiteral("logout")), &QAction::triggered, this,
                &AppMenuButton::logout);
    }
}

void AppMenuButton::openDiagnostics()
{
    const auto company = selectedCompany();
    showDialog(new DiagnosticsDialog(company ? company->sessionId() : QString(), window()));
}

void AppMenuButton::openAbout()
{
    showDialog(new AboutDialog(window()));
}

// Takes a dialog made with new. It deletes itself when closed, and open() returns at once, so
// callers must not keep the pointer.
void AppMenuButton::showDialog(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void AppMenuButton::openSettings()
{
    if (Navigator *navigator = Navigator::of(this)) {
        navigator->push(new SettingsPage);
    }
}

void AppMenuButton::switchCompany()
{
    AppSessionScope *scope = AppSessionScope::maybeOf(this);
    Navigator *navigator = Navigator::of(this);
    // The entry was built when the menu opened, so the selection is tested again at the time of
    // the click.
    if (scope == nullptr || navigator == nullptr || scope->sessions() == nullptr ||
        !scope->sessions()->selectedCompany()) {
        return;
    }
    navigator->push(new CompanySwitchPage(scope->sessions(), scope->validateCompany(), scope->demoMode()));
}

void AppMenuButton::logout()
{
    AppSessionScope *scope = AppSessionScope::maybeOf(this);
    if (scope == nullptr || scope->sessions() == nullptr) {
        return;
    }
    // Must be set up before clear(), which can end in the deletion of this button; afterwards only
    // `self` tells whether `this` may still be used.
    QPointer<AppMenuButton> self(this);
    scope->sessions()->clear();
    // Clearing notifies, and the screen under the button may have gone with it.
    if (!self) {
        return;
    }
    if (Navigator *navigator = Navigator::of(this)) {
        navigator->pushNamedAndRemoveAll(RoutePaths::root);
    }
}

} // namespace ventora
