#include "app/app_shell.h"

#include "app/app_routes.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/settings/settings_controller.h"
#include "ui/accessibility.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QApplication>
#include <QVBoxLayout>

namespace ventora {

namespace {

QWidget *blockedPage(SettingsController &settings)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("blocked_page"));
    auto *message = new Text(
        QStringLiteral("O modo de demonstração não está disponível nesta versão release."), settings, page);
    message->setObjectName(QStringLiteral("blocked_message"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->addWidget(message, 0, Qt::AlignCenter);
    return page;
}

} // namespace

AppShell::AppShell(AppShellObjects objects, QWidget *parent)
    : AppShell(std::move(objects), SettingsController::instance(), parent)
{}

AppShell::AppShell(AppShellObjects objects, SettingsController &settings, QWidget *parent)
    : QMainWindow(parent), _objects(std::move(objects)), _settings(&settings)
{
    setObjectName(QStringLiteral("app_shell"));
    resize(1024, 720);
    setMinimumSize(360, 480);
    // Read before the first palette of ours replaces the platform's.
    AppTheme::systemPrefersDark();

    const bool isBlocked = _objects.configuration.failureKind == AuthFailureKind::demoReleaseBlocked;
    if (isBlocked) {
        setCentralWidget(blockedPage(settings));
    } else {
        const bool demoMode = _objects.configuration.mode == AuthMode::demo;
        const RouteServices services{_objects.diagnostic, _objects.sessions, _objects.repository, demoMode,
                                     _objects.service};
        _navigator = new Navigator(
            [services](const RouteSettings &route) { return AppRoutes::generate(route, services); },
            &AppRoutes::unknown, this);
        _scope = new AppSessionScope(_objects.sessions.get(), demoMode, _objects.validateCompany, _navigator);
        setCentralWidget(_navigator);
        connect(_navigator, &Navigator::currentChanged, this, &AppShell::showScreen);
        _navigator->pushNamed(RoutePaths::root);
    }
    connect(&settings, &SettingsController::languageChanged, this, &AppShell::applySettings);
    connect(&settings, &SettingsController::themeChanged, this, &AppShell::applySettings);
    applySettings();
}

AppShell::~AppShell() = default;

QList<QLocale> AppShell::supportedLocales()
{
    QList<QLocale> locales;
    for (const AppLanguage &language : AppLanguage::all()) {
        locales.append(language.locale());
    }
    return locales;
}

const AppTheme &AppShell::theme() const
{
    return _theme != nullptr ? *_theme : AppTheme::light();
}

bool AppShell::toolkitTranslationsLoaded() const
{
    return _qtCatalogs.qtCatalogueFound();
}

void AppShell::applySettings()
{
    if (!_settings) {
        return;
    }
    applyTheme();
    if (!blocked()) {
        applyLanguage();
    }
    applyWindowTitle();
}

void AppShell::applyWindowTitle()
{
    setWindowTitle(TitleBar::windowTitleOf(_navigator != nullptr ? _navigator->currentPage() : nullptr));
}

void AppShell::showScreen()
{
    applyWindowTitle();
    // Once the focus has its place on the new screen, so that moving it does not cut
    // the title short; this also ends what was last said on the screen before.
    announce(this, windowTitle());
}

bool AppShell::event(QEvent *event)
{
    // The platform tells of a new desktop theme; "system" follows it at once.
    if (event->type() == QEvent::ThemeChange && _settings && _settings->themeMode == ThemeMode::system) {
        applyTheme();
    }
    return QMainWindow::event(event);
}

void AppShell::applyTheme()
{
    const AppTheme &theme = AppTheme::forMode(_settings->themeMode);
    if (_theme == &theme) {
        return;
    }
    _theme = &theme;
    AppStyle::apply(theme);
}

void AppShell::applyLanguage()
{
    if (_languageCode == _settings->languageCode) {
        return;
    }
    _languageCode = _settings->languageCode;
    const QLocale locale = _settings->language().locale();
    QLocale::setDefault(locale);
    setLocale(locale);

    _qtCatalogs.install(locale);
}

} // namespace ventora
