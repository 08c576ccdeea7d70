#include "app/app_shell.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "core/settings/settings_controller.h"
#include "features/settings/presentation/app_menu_button.h"
#include "features/settings/presentation/language_menu_button.h"
#include "features/settings/presentation/settings_page.h"
#include "ui/app_session_scope.h"
#include "ui/navigator.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/message_bar.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ventora;

namespace {

std::shared_ptr<const AccessContext> company()
{
    return std::make_shared<const AccessContext>(QStringLiteral("C1"),
                                                 QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301"), 7,
                                                 QStringLiteral("ana"), QStringLiteral("Empresa Norte"),
                                                 std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// Flattens a menu into strings that can be compared in order. An enabled action gives its object
// name and a disabled one its text in parentheses, so a heading such as "(Empresa Norte)" cannot
// pass for a choice.
QStringList entryValues(QMenu *menu)
{
    QStringList values;
    for (const QAction *action : menu->actions()) {
        values.append(action->isEnabled() ? action->objectName()
                                          : QStringLiteral("(%1)").arg(action->text()));
    }
    return values;
}

} // namespace

class TestAppShell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsAtTheRootUnderTheSessionScope();
    void offersTheElevenLocales();
    void languageAndThemeApplyAtOnceKeepingTheStack();
    void rootRouteDropsTheOperationalContext();
    void blockedFormShowsOnlyItsMessage();
    void appMenuBeforeSignInOffersSettingsAndSupport();
    void appMenuAfterSignInNamesTheCompany();
    void appMenuLogoutEmptiesStoreAndHistory();
    void languageMenuMarksAndReportsAFailedSave();
    void systemThemeRereadsTheDesktopWhenItChanges();

private:
    std::unique_ptr<AppShell> makeShell(AuthModeConfiguration configuration = {});

    // Shared with the shell under test, so selecting a company here acts as a sign-in without any
    // service.
    std::shared_ptr<MemorySessionStore> _sessions;
};

void TestAppShell::init()
{
    SettingsController &settings = SettingsController::instance();
    // The singleton outlives each test, so a language or theme left by an earlier one would carry
    // over. No changed() is emitted, because the shells are built after this point.
    settings.languageCode = QStringLiteral("pt-PT");
    settings.themeMode = ThemeMode::system;
    _sessions = std::make_shared<MemorySessionStore>();
}

void TestAppShell::cleanup()
{
    _sessions.reset();
}

std::unique_ptr<AppShell> TestAppShell::makeShell(AuthModeConfiguration configuration)
{
    // The last two members stay empty, so these tests never sign in through a repository; they
    // select a company in the store instead.
    auto shell = std::make_unique<AppShell>(
        AppShellObjects{std::make_shared<AuthDiagnostic>(), _sessions, std::move(configuration), {}, {}});
    shell->show();
    // QVERIFY leaves its function with a plain return, which a function returning a pointer does
    // not allow, hence the void lambda. If the window is never exposed, the failure is recorded
    // but the shell is still returned.
    [&] {
        QVERIFY(QTest::qWaitForWindowExposed(shell.get()));
    }();
    return shell;
}

void TestAppShell::startsAtTheRootUnderTheSessionScope()
{
    auto shell = makeShell();
    QVERIFY(!shell->blocked());
    // The window names the screen shown, then the product.
    QCOMPARE(shell->windowTitle(), QStringLiteral("Acesso ao sistema — Ventora"));
    Navigator *navigator = shell->navigator();
    QCOMPARE(navigator->depth(), 1);
    QWidget *page = navigator->currentPage();
    QCOMPARE(navigator->routeOf(page)->name, QStringLiteral("/"));
    QCOMPARE(page->objectName(), QStringLiteral("login_page"));
    const AppSessionScope *scope = AppSessionScope::maybeOf(page->findChild<QWidget *>());
    QVERIFY(scope != nullptr);
    QCOMPARE(scope->sessions(), _sessions.get());
    QVERIFY(!scope->demoMode());
    QCOMPARE(shell->locale(), QLocale(QStringLiteral("pt_PT")));
}

void TestAppShell::offersTheElevenLocales()
{
    const QList<QLocale> locales = AppShell::supportedLocales();
    QStringList names;
    for (const QLocale &locale : locales) {
        names.append(locale.name());
    }
    // The order counts too: German is at index 9 here, and the language menu test expects
    // "Deutsch" at the same index.
    QCOMPARE(names, (QStringList{"pt_PT", "pt_BR", "gl_ES", "eu_ES", "ca_ES", "es_ES", "fr_FR", "en_US",
                                 "it_IT", "de_DE", "nl_NL"}));
}

void TestAppShell::languageAndThemeApplyAtOnceKeepingTheStack()
{
    auto shell = makeShell();
    Navigator *navigator = shell->navigator();
    navigator->pushNamed(QStringLiteral("/nowhere"));
    QWidget *current = navigator->currentPage();
    SettingsController &settings = SettingsController::instance();

    settings.languageCode = QStringLiteral("de");
    settings.themeMode = ThemeMode::dark;
    settings.notify();
    QCOMPARE(shell->locale().language(), QLocale::German);
    QCOMPARE(QLocale().language(), QLocale::German);
    QVERIFY(shell->toolkitTranslationsLoaded());
    QCOMPARE(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Abbrechen"));
    QVERIFY(shell->theme().isDark());
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor::fromRgb(0x101D1B));
    QCOMPARE(navigator->depth(), 2);
    QCOMPARE(navigator->currentPage(), current);
    QCOMPARE(shell->windowTitle(), QStringLiteral("Seite nicht gefunden — Ventora"));

    settings.languageCode = QStringLiteral("pt-PT");
    settings.themeMode = ThemeMode::light;
    settings.notify();
    QCOMPARE(shell->locale(), QLocale(QStringLiteral("pt_PT")));
    // Qt ships no European Portuguese catalogue: ours has its dialogs' texts.
    QCOMPARE(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Cancelar"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor::fromRgb(0xF3F8F6));
    QCOMPARE(navigator->currentPage(), current);
    QCOMPARE(shell->windowTitle(), QStringLiteral("Página não encontrada — Ventora"));
    navigator->pop();
    QCOMPARE(shell->windowTitle(), QStringLiteral("Acesso ao sistema — Ventora"));
}

void TestAppShell::rootRouteDropsTheOperationalContext()
{
    auto shell = makeShell();
    _sessions->select(company());
    // Created after the selection, so the selection's own signal is not counted and the single
    // change belongs to the push.
    QSignalSpy changed(_sessions.get(), &MemorySessionStore::changed);
    shell->navigator()->pushNamed(QStringLiteral("/"));
    QCOMPARE(changed.count(), 1);
    // The session and the company stay.
    QVERIFY(_sessions->selectedCompany());
    QVERIFY(_sessions->session());
}

void TestAppShell::blockedFormShowsOnlyItsMessage()
{
    AuthModeConfiguration blocked;
    // The failure kind alone blocks the shell. It then has neither navigator nor session scope, so
    // blocked() must be checked before either is used.
    blocked.failureKind = AuthFailureKind::demoReleaseBlocked;
    auto shell = makeShell(blocked);
    QVERIFY(shell->blocked());
    QCOMPARE(shell->navigator(), nullptr);
    QCOMPARE(shell->sessionScope(), nullptr);
    auto *message = shell->findChild<QLabel *>(QStringLiteral("blocked_message"));
    QVERIFY(message != nullptr);
    QCOMPARE(message->text(),
             QStringLiteral("O modo de demonstração não está disponível nesta versão release."));
}

void TestAppShell::appMenuBeforeSignInOffersSettingsAndSupport()
{
    auto shell = makeShell();
    // As a child of the current page, the button sits under the session scope and is deleted with
    // the page.
    auto *button = new AppMenuButton(shell->navigator()->currentPage());
    button->refreshMenu();
    // Separators show as empty names.
    QCOMPARE(entryValues(button->menu()), (QStringList{"settings", "", "diagnostics", "about"}));
    QCOMPARE(button->accessibleName(), QStringLiteral("Menu"));

    button->menu()->actions().first()->trigger();
    QCOMPARE(shell->navigator()->depth(), 2);
    QVERIFY(qobject_cast<SettingsPage *>(shell->navigator()->currentPage()));

    // Outside any session scope the menu is the signed-out one.
    AppMenuButton stray;
    // The store now has a company, but a button without a parent has no scope through which to see
    // it.
    _sessions->select(company());
    stray.refreshMenu();
    QCOMPARE(entryValues(stray.menu()), (QStringList{"settings", "", "diagnostics", "about"}));
}

void TestAppShell::appMenuAfterSignInNamesTheCompany()
{
    auto shell = makeShell();
    _sessions->select(company());
    auto *button = new AppMenuButton(shell->navigator()->currentPage());
    button->refreshMenu();
    QCOMPARE(entryValues(button->menu()), (QStringList{"(Empresa Norte)", "settings", "company", "",
                                                       "diagnostics", "about", "", "logout"}));
}

void TestAppShell::appMenuLogoutEmptiesStoreAndHistory()
{
    auto shell = makeShell();
    _sessions->select(company());
    Navigator *navigator = shell->navigator();
    navigator->pushNamed(QStringLiteral("/nowhere"));
    // Two pushes bring the depth to 3, so a depth of 1 after the logout means the history was
    // emptied, not that one page was popped.
    navigator->pushNamed(QStringLiteral("/elsewhere"));
    auto *button = new AppMenuButton(navigator->currentPage());
    button->refreshMenu();
    button->menu()->findChild<QAction *>(QStringLiteral("logout"))->trigger();
    QVERIFY(!_sessions->selectedCompany());
    QVERIFY(!_sessions->session());
    QCOMPARE(navigator->depth(), 1);
    QCOMPARE(navigator->routeOf(navigator->currentPage())->name, QStringLiteral("/"));
}

void TestAppShell::languageMenuMarksAndReportsAFailedSave()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The path treats a regular file as a directory, so the preferences file can never be created
    // and the save must fail.
    const QString path = blocker + QStringLiteral("/preferences.ini");
    SettingsController failing([path] { return std::make_unique<PreferenceStore>(path); });
    QWidget window;
    auto *button = new LanguageMenuButton(failing, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto checked = [button] {
        QStringList codes;
        for (const QAction *action : button->menu()->actions()) {
            if (action->isChecked()) {
                codes.append(action->data().toString());
            }
        }
        return codes;
    };
    QCOMPARE(button->menu()->actions().size(), 11);
    QCOMPARE(button->menu()->actions().at(9)->text(), QStringLiteral("Deutsch"));
    QCOMPARE(checked(), QStringList{"pt-PT"});

    button->menu()->findChild<QAction *>(QStringLiteral("language_menu_de"))->trigger();
    // The choice and its mark change at once, whatever happens to the save. The last check repeats
    // this after the message, to show that the failure does not undo the choice.
    QCOMPARE(failing.languageCode, QStringLiteral("de"));
    QCOMPARE(checked(), QStringList{"de"});
    // The bar appears only once the failure is reported, so each poll has to allow for there being
    // none yet.
    QTRY_COMPARE(MessageBar::of(&window) ? MessageBar::of(&window)->source() : QString(),
                 QStringLiteral("Não foi possível guardar as configurações."));
    QCOMPARE(failing.languageCode, QStringLiteral("de"));
}

void TestAppShell::systemThemeRereadsTheDesktopWhenItChanges()
{
    auto shell = makeShell();
    SettingsController &settings = SettingsController::instance();
    // The platform here hands out a light palette; ours, dark, is set over it.
    settings.themeMode = ThemeMode::dark;
    settings.notify();
    QVERIFY(!AppTheme::systemPrefersDark());
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             AppTheme::dark().palette().color(QPalette::Window));

    // "Sistema", then the platform says the desktop theme changed: the platform is read
    // again, and the theme that follows from it is the one drawn, not the platform's own.
    settings.themeMode = ThemeMode::system;
    settings.notify();
    QEvent themeChange(QEvent::ThemeChange);
    QApplication::sendEvent(shell.get(), &themeChange);
    QCOMPARE(shell->theme().isDark(), AppTheme::systemPrefersDark());
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             shell->theme().palette().color(QPalette::Window));
    QVERIFY(QApplication::palette().color(QPalette::Window) != QColor::fromRgb(0xEFEFEF));
}

QTEST_MAIN(TestAppShell)
#include "tst_app_shell.moc"
