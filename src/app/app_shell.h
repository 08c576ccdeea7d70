#pragma once

#include "core/soap/mob_service_settings.h"
#include "features/auth/data/auth_mode_configuration.h"
#include "features/auth/domain/auth_repository.h"
#include "ui/app_session_scope.h"
#include "ui/qt_catalogs.h"

#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <memory>

namespace ventora {

class AppTheme;
class AuthDiagnostic;
class MemorySessionStore;
class Navigator;
class SettingsController;

// The long-lived objects of the root, handed to the shell once.
struct AppShellObjects {
    std::shared_ptr<AuthDiagnostic> diagnostic;
    std::shared_ptr<MemorySessionStore> sessions;
    AuthModeConfiguration configuration;
    std::shared_ptr<AuthRepository> repository;
    // The company validation that the session scope offers the company switch page.
    AppSessionScope::CompanyValidator validateCompany;
    // Where the screens' requests go.
    MobServiceSource service = MobServiceSource::fromBuild();
};

// The main window around every page: title, theme, language and Qt's own texts follow
// the settings at once, keeping the navigation stack. In its normal form it holds the
// navigator, starting at "/", under one session scope; in the blocked form (the
// demonstration mode refused in a release build) only the blocking message.
class AppShell : public QMainWindow {
    Q_OBJECT

public:
    explicit AppShell(AppShellObjects objects, QWidget *parent = nullptr);
    AppShell(AppShellObjects objects, SettingsController &settings, QWidget *parent = nullptr);
    ~AppShell() override;

    // The eleven locales the interface is offered in, in menu order.
    static QList<QLocale> supportedLocales();

    bool blocked() const { return _navigator == nullptr; }
    // Null in the blocked form.
    Navigator *navigator() const { return _navigator; }
    AppSessionScope *sessionScope() const { return _scope; }
    const AppTheme &theme() const;
    // Whether Qt's own texts for the current language were found and installed.
    bool toolkitTranslationsLoaded() const;

protected:
    bool event(QEvent *event) override;

private:
    void applySettings();
    void applyTheme();
    void applyLanguage();
    // "<screen title> — Ventora", following the page on top and the language.
    void applyWindowTitle();
    void showScreen();

    AppShellObjects _objects;
    QPointer<SettingsController> _settings;
    Navigator *_navigator = nullptr;
    AppSessionScope *_scope = nullptr;
    const AppTheme *_theme = nullptr;
    QString _languageCode;
    QtCatalogs _qtCatalogs;
};

} // namespace ventora
