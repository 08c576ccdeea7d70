#include "app/app_routes.h"
#include "build_config.h"
#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "features/auth/data/demo_auth_repository.h"
#include "features/auth/data/real_auth_repository.h"
#include "features/auth/data/unavailable_auth_repository.h"
#include "features/auth/presentation/login_controller.h"
#include "features/auth/presentation/login_page.h"
#include "features/auth/presentation/scripted_auth_repository.h"
#include "features/settings/presentation/language_menu_button.h"
#include "support/fake_https_service.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_style.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QClipboard>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

// Shared by the canned reply and the real transport and envelope builder, so that both sides of
// the exchange agree on the namespace.
const QString serviceNs = QString::fromUtf8(build::serviceNamespace);

// Answers whatever method name it is given with the same id, so the real identity provider can run
// without an Android device behind it.
class FixedChannel : public DeviceIdentityChannel {
public:
    QCoro::Task<std::optional<QString>> invokeMethod(QString) override { co_return u"device-7"_s; }
};

// Builds a SOAP answer that carries a single company session. The inner message travels as escaped
// text inside AccessResult, not as child elements, so a reader has to unescape it and parse a
// second time.
QByteArray oneCompanyReply()
{
    const QString payload =
        u"<Message xmlns=\"%1\"><Session><Empresa>A1</Empresa><Sessao>5a1e0000-0000-4000-8000-000000000001"
        u"</Sessao><Utilizador>ana</Utilizador><UserID>7</UserID></Session></Message>"_s.arg(serviceNs);
    // The two-argument arg() fills %1 and %2 in one pass, so a percent sign inside the payload
    // could not be taken for a placeholder. Escaping turns "<Message" into "&lt;Message", which
    // keeps the outer document well formed.
    return u"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           u"<AccessResponse xmlns=\"%1\"><AccessResult>%2</AccessResult></AccessResponse></soap:Body>"
           u"</soap:Envelope>"_s.arg(serviceNs, payload.toHtmlEscaped())
               .toUtf8();
}

// The login route inside a navigator, in a window of its own, as the shell shows it.
struct Screen {
    // Declared before the scripted repository because members are initialised in this order and
    // that one takes the diagnostic. The test and the routes share the object, so a test can read
    // its state after the page is gone.
    std::shared_ptr<AuthDiagnostic> diagnostic = std::make_shared<AuthDiagnostic>();
    std::shared_ptr<MemorySessionStore> sessions = std::make_shared<MemorySessionStore>();
    // Stays in place even when the constructor gets another repository; its call list is then
    // simply empty.
    std::shared_ptr<test::ScriptedAuthRepository> scripted =
        std::make_shared<test::ScriptedAuthRepository>(diagnostic);
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Not owned here: adding it to the layout makes it a child of the window, which deletes it.
    Navigator *navigator = nullptr;

    // An empty repository selects the scripted one. The argument is handed to the root route,
    // which is how a test makes the page arrive with a failure already set.
    explicit Screen(std::shared_ptr<AuthRepository> repository = {}, bool demoMode = false,
                    std::any argument = {})
    {
        const RouteServices services{diagnostic, sessions, repository ? repository : scripted, demoMode, {}};
        // The services are captured by value, so the route factory keeps its own shared references
        // for as long as the navigator may build pages.
        navigator = new Navigator(
            [services](const RouteSettings &route) { return AppRoutes::generate(route, services); },
            &AppRoutes::unknown, window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(navigator);
        window->resize(480, 820);
        window->show();
        navigator->pushNamed(RoutePaths::root, std::move(argument));
    }

    // Null whenever something other than the login page is on top, for example after a push. It is
    // looked up afresh on each call, so no stale page is kept.
    LoginPage *page() const { return qobject_cast<LoginPage *>(navigator->currentPage()); }
    // Aborts the whole run when the widget is missing, so callers need no null check. To test that
    // a widget is absent, use findChild directly instead.
    template<typename T> T *find(const QString &name) const
    {
        T *found = page() != nullptr ? page()->findChild<T *>(name) : nullptr;
        if (found == nullptr) {
            qFatal("no %s on the login page", qPrintable(name));
        }
        return found;
    }
    QLineEdit *username() const { return find<QLineEdit>(u"login_username"_s); }
    QLineEdit *password() const { return find<QLineEdit>(u"login_password"_s); }
    TextButton *submit() const { return find<TextButton>(u"login_submit"_s); }
    Text *message() const { return find<Text>(u"login_message"_s); }

    // Types key by key, as a user would, so the fields' change signals fire. Text is added to what
    // a field already holds; nothing is cleared first.
    void fill(const QString &user, const QString &secret) const
    {
        QTest::keyClicks(username(), user);
        QTest::keyClicks(password(), secret);
    }
    // What the user sees as the message, or nothing when it is hidden.
    QString visibleText(const QString &name) const
    {
        // A label that does not exist aborts in find, so an empty result means a label that is
        // hidden or has no text. Visibility is asked relative to the page, which makes the answer
        // independent of whether the window is on screen yet.
        const Text *label = find<Text>(name);
        return label->isVisibleTo(page()) ? label->text() : QString();
    }
};

} // namespace

// Lets std::any serve as a test data column, since addColumn and QFETCH go through the meta type
// system.
Q_DECLARE_METATYPE(std::any)

class TestLoginPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void blankFieldsShowTheirErrors_data();
    void blankFieldsShowTheirErrors();
    void keyboardOrderAndNames();
    void runsOneAttemptAtATime();
    void failedAttemptKeepsTheUsername_data();
    void failedAttemptKeepsTheUsername();
    void typingRemovesTheShownFailure();
    void routeArgumentFailureShowsOnArrival_data();
    void routeArgumentFailureShowsOnArrival();
    void successMovesOn_data();
    void successMovesOn();
    void passwordVisibilityToggles();
    void settingsButtonOpensTheSettings();
    void languageMenuRetranslatesAtOnce();
    void pageDeletedWhileASignInIsInFlight();

private:
    QTemporaryDir _settingsFolder;
};

void TestLoginPage::initTestCase()
{
    // The language menu stores its choice and the page the remembered user name: keep them
    // away from the user's own settings, and from the other tests that run beside this one.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(_settingsFolder.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, _settingsFolder.path());
    AppStyle::install();
}

void TestLoginPage::init()
{
    SettingsController &settings = SettingsController::instance();
    settings.languageCode = u"pt-PT"_s;
    settings.notify();
    settings.setRememberedUserName(std::nullopt);
}

void TestLoginPage::blankFieldsShowTheirErrors_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("usernameError");
    QTest::addColumn<QString>("passwordError");

    const QString user = u"Introduza o utilizador."_s;
    const QString secret = u"Introduza a palavra-passe."_s;
    QTest::newRow("both blank, button") << QString() << QString() << false << user << secret;
    // Spaces alone count as blank. The rows also alternate between button and Enter, so both ways
    // of submitting reach the same validation.
    QTest::newRow("both blank, Enter") << u"  "_s << u"  "_s << true << user << secret;
    QTest::newRow("user name blank") << u"   "_s << u"pw"_s << false << user << QString();
    QTest::newRow("password blank") << u"ana"_s << u" "_s << true << QString() << secret;
}

void TestLoginPage::blankFieldsShowTheirErrors()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(bool, byEnter);
    QFETCH(QString, usernameError);
    QFETCH(QString, passwordError);

    Screen screen;
    screen.fill(username, password);
    if (byEnter) {
        QTest::keyClick(screen.password(), Qt::Key_Return);
    } else {
        QTest::mouseClick(screen.submit(), Qt::LeftButton);
    }

    // An empty expectation stands for a hidden message. In the row "password blank" the user name
    // label must give nothing while the password label shows its text.
    QCOMPARE(screen.visibleText(u"login_username_error"_s), usernameError);
    QCOMPARE(screen.visibleText(u"login_password_error"_s), passwordError);
    // The error is also exposed to assistive technology, and the password field carries an
    // "invalid" property that must agree with its message.
    QCOMPARE(screen.username()->accessibleDescription(), usernameError);
    QCOMPARE(screen.password()->property("invalid").toBool(), !passwordError.isEmpty());
    // Validation stops the attempt before the repository is asked, and the page never stays busy,
    // so the user can correct the fields and submit again.
    QVERIFY(screen.scripted->calls.isEmpty());
    QVERIFY(!screen.page()->controller()->busy());
    QVERIFY(screen.submit()->isEnabled());
    // Nothing of the form was touched.
    QCOMPARE(screen.username()->text(), username);
    QCOMPARE(screen.password()->text(), password);
}

void TestLoginPage::keyboardOrderAndNames()
{
    Screen screen;
    QVERIFY(QTest::qWaitForWindowExposed(screen.window.get()));
    QList<QWidget *> order;
    QWidget *widget = screen.username();
    for (int step = 0; step < 6; ++step) {
        order.append(widget);
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(screen.page()));
    }
    const QList<QWidget *> expected{screen.username(),
                                    screen.password(),
                                    screen.find<QToolButton>(u"login_password_visibility"_s),
                                    screen.find<QCheckBox>(u"login_remember"_s),
                                    screen.submit(),
                                    screen.page()->findChild<LanguageMenuButton *>()};
    QCOMPARE(order, expected);

    // The keyboard's next action of the user name goes on to the password.
    screen.username()->setFocus();
    QTest::keyClick(screen.username(), Qt::Key_Return);
    QTRY_VERIFY(screen.password()->hasFocus());
    QVERIFY(screen.scripted->calls.isEmpty());

    QCOMPARE(screen.username()->accessibleName(), u"Utilizador"_s);
    QCOMPARE(screen.password()->accessibleName(), u"Palavra-passe"_s);
    QCOMPARE(screen.password()->echoMode(), QLineEdit::Password);
    // What is typed shows as bullets.
    QTest::keyClicks(screen.password(), u"abc"_s);
    QCOMPARE(screen.password()->displayText(), QString(3, QChar(0x2022)));
    screen.password()->clear();
    QCOMPARE(screen.find<QToolButton>(u"login_settings"_s)->toolTip(), u"Configuração"_s);
    QCOMPARE(screen.visibleText(u"login_environment"_s), u"Ambiente de teste"_s);
    QCOMPARE(screen.visibleText(u"login_version"_s), u"Versão 1.1.2+4"_s);
    QVERIFY(screen.find<QWidget>(u"login_column"_s)->width() <= LoginPage::maximumContentWidth);

    Screen demo({}, true);
    QVERIFY(demo.page()->findChild<Text *>(u"login_environment"_s) == nullptr);
}

void TestLoginPage::runsOneAttemptAtATime()
{
    Screen screen;
    // Holds the attempt open until open() is called, so the busy state can be examined without
    // racing against the answer.
    screen.scripted->closed = true;
    screen.fill(u"ana"_s, u"pw"_s);
    QTest::mouseClick(screen.submit(), Qt::LeftButton);
    QVERIFY(screen.page()->controller()->busy());

    // A second press of the button and the keyboard's done action start nothing more.
    QTest::mouseClick(screen.submit(), Qt::LeftButton);
    QTest::keyClick(screen.password(), Qt::Key_Return);
    // The field is disabled by now, so the key click above may not get through to it. Emitting the
    // signal directly reaches the page's handler anyway and proves that the handler itself refuses
    // a second attempt.
    Q_EMIT screen.password()->returnPressed();
    QCOMPARE(screen.scripted->calls.size(), 1);

    // Every input of the form is locked during the attempt, so what was submitted cannot change
    // before the outcome is known.
    for (const QString &name : {u"login_username"_s, u"login_password"_s, u"login_password_visibility"_s,
                                u"login_remember"_s, u"login_submit"_s}) {
        QVERIFY2(!screen.find<QWidget>(name)->isEnabled(), qPrintable(name));
    }
    QCOMPARE(screen.visibleText(u"login_submit_busy_text"_s), u"A entrar…"_s);
    auto *progress = screen.find<QProgressBar>(u"login_progress"_s);
    QVERIFY(progress->isVisibleTo(screen.page()));
    QCOMPARE(progress->accessibleName(), u"A iniciar sessão"_s);

    // Lets the pending attempt finish. The page is still there afterwards, so the button must be
    // usable again and show its normal caption, and the call count must still be one.
    screen.scripted->open();
    QTRY_VERIFY(!screen.page()->controller()->busy());
    QVERIFY(screen.submit()->isEnabled());
    QCOMPARE(screen.submit()->text(), u"Entrar"_s);
    QVERIFY(!progress->isVisibleTo(screen.page()));
    QCOMPARE(screen.scripted->calls.size(), 1);
}

void TestLoginPage::failedAttemptKeepsTheUsername_data()
{
    QTest::addColumn<int>("kind"); // -1: the call itself fails
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("passwordEmptied");

    // The kind is stored as an int so that one column can hold both the real failure kinds and the
    // -1 marker.
    QTest::newRow("refusal") << int(AuthFailureKind::credentialsRejected)
                             << u"Não foi possível iniciar sessão. Verifique os dados informados."_s << true;
    QTest::newRow("no connection") << int(AuthFailureKind::transport)
                                   << u"Não foi possível estabelecer ligação ao serviço de acesso."_s << true;
    // When the call throws instead of answering, the typed password is kept for another try. A
    // failure that comes back as a result empties it.
    QTest::newRow("the call itself fails")
        << -1 << u"Não foi possível entrar na demonstração. Tente novamente."_s << false;
}

void TestLoginPage::failedAttemptKeepsTheUsername()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, passwordEmptied);

    Screen screen;
    if (kind < 0) {
        screen.scripted->throws = true;
    } else {
        screen.scripted->answer = AuthResult::failed(static_cast<AuthFailureKind>(kind));
    }
    // The spaces around both values tell trimming apart: the repository receives "ana" for " ana
    // ", but " secret " exactly as typed, since spaces may belong to a password. The user name
    // field itself keeps its spaces.
    screen.fill(u" ana "_s, u" secret "_s);
    QTest::mouseClick(screen.submit(), Qt::LeftButton);
    QTRY_COMPARE(screen.visibleText(u"login_message"_s), message);

    QCOMPARE(screen.scripted->calls.front().username, u"ana"_s);
    QCOMPARE(screen.scripted->calls.front().password, u" secret "_s);
    QCOMPARE(screen.username()->text(), u" ana "_s);
    QCOMPARE(screen.password()->text(), passwordEmptied ? QString() : u" secret "_s);
    // A failed attempt leaves the login page as the only route.
    QCOMPARE(screen.navigator->depth(), 1);
    QVERIFY(screen.page() != nullptr);
}

void TestLoginPage::typingRemovesTheShownFailure()
{
    // The failure comes in as the route argument, so there is a message to remove without any
    // attempt having run.
    Screen screen({}, false, AuthFailureKind::timeout);
    QVERIFY(!screen.visibleText(u"login_message"_s).isEmpty());
    QTest::keyClicks(screen.username(), u"a"_s);
    QCOMPARE(screen.visibleText(u"login_message"_s), QString());

    // Not used by the next click, which stops at the blank password. It is the answer to the
    // attempt further down, once "a" and "p" have been typed.
    screen.scripted->answer = AuthResult::failed(AuthFailureKind::credentialsRejected);
    QTest::mouseClick(screen.submit(), Qt::LeftButton); // password blank
    QVERIFY(!screen.visibleText(u"login_password_error"_s).isEmpty());
    QTest::keyClicks(screen.password(), u"p"_s);
    QCOMPARE(screen.visibleText(u"login_password_error"_s), QString());

    QTest::mouseClick(screen.submit(), Qt::LeftButton);
    QTRY_VERIFY(!screen.visibleText(u"login_message"_s).isEmpty());
    // The failed attempt has emptied the password, so this is the first character of a new one;
    // typing in either field removes the message.
    QTest::keyClicks(screen.password(), u"q"_s);
    QCOMPARE(screen.visibleText(u"login_message"_s), QString());
}

void TestLoginPage::routeArgumentFailureShowsOnArrival_data()
{
    QTest::addColumn<bool>("unavailable");
    QTest::addColumn<std::any>("argument");
    QTest::addColumn<QString>("message");

    QTest::newRow("no argument") << false << std::any() << QString();
    QTest::newRow("a failure kind") << false << std::any(AuthFailureKind::timeout)
                                    << u"O acesso demorou demasiado. Tente novamente."_s;
    QTest::newRow("unavailable configuration")
        << true << std::any() << u"Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida."_s;
}

void TestLoginPage::routeArgumentFailureShowsOnArrival()
{
    QFETCH(bool, unavailable);
    QFETCH(std::any, argument);
    QFETCH(QString, message);

    std::shared_ptr<AuthRepository> repository;
    if (unavailable) {
        repository = std::make_shared<UnavailableAuthRepository>(AuthFailureKind::configurationInvalid);
    }
    Screen screen(repository, false, argument);
    // Shown from the first frame: no event has run yet.
    QCOMPARE(screen.visibleText(u"login_message"_s), message);
    // Showing the failure on arrival takes no sign-in attempt.
    QVERIFY(screen.scripted->calls.isEmpty());

    if (unavailable) {
        // Typing drops it; every further attempt shows it again.
        screen.fill(u"ana"_s, u"pw"_s);
        QCOMPARE(screen.visibleText(u"login_message"_s), QString());
        QTest::mouseClick(screen.submit(), Qt::LeftButton);
        QTRY_COMPARE(screen.visibleText(u"login_message"_s), message);
        QCOMPARE(screen.password()->text(), QString());
    }
}

void TestLoginPage::successMovesOn_data()
{
    QTest::addColumn<bool>("demoMode");
    QTest::addColumn<int>("companies");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("route");

    // The target depends on the demonstration flag and the number of companies: one goes to the
    // contexts, two or more to the company choice, and the demonstration to its own route.
    // Remembering the user name must not influence it.
    QTest::newRow("one company") << false << 1 << false << u"/authorization/contexts"_s;
    QTest::newRow("one company, user name remembered") << false << 1 << true << u"/authorization/contexts"_s;
    QTest::newRow("several companies") << false << 3 << false << u"/companies"_s;
    QTest::newRow("several companies, remembered") << false << 2 << true << u"/companies"_s;
    QTest::newRow("demonstration") << true << 1 << false << u"/demo"_s;
}

void TestLoginPage::successMovesOn()
{
    QFETCH(bool, demoMode);
    QFETCH(int, companies);
    QFETCH(bool, remember);
    QFETCH(QString, route);

    // The scripted repository serves the demonstration row as well, so that route follows from the
    // flag and not from the kind of repository.
    Screen screen({}, demoMode);
    screen.scripted->answer = test::successWith(companies);
    screen.fill(u"ana"_s, u"pw"_s);
    if (remember) {
        // Clicks near the top left corner, where the box is. The default is the centre of the
        // widget, which can lie beyond the caption when the layout stretches the check box, and a
        // click there does not toggle it.
        QTest::mouseClick(screen.find<QCheckBox>(u"login_remember"_s), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(screen.page()->controller()->rememberUsername());
    }
    // The form as it stands when the next screen replaces this one.
    QString usernameThen = u"(not replaced)"_s;
    QString passwordThen = usernameThen;
    QPointer<QLineEdit> username = screen.username();
    QPointer<QLineEdit> password = screen.password();
    // Reads the fields at the moment of replacement, because the old page is deleted soon after.
    // The guarded pointers skip later changes, when the fields are gone.
    connect(screen.navigator, &Navigator::currentChanged, this, [&] {
        if (username && password) {
            usernameThen = username->text();
            passwordThen = password->text();
        }
    });

    QTest::mouseClick(screen.submit(), Qt::LeftButton);
    QTRY_COMPARE(screen.navigator->routeOf(screen.navigator->currentPage())->name, route);

    // The next screen replaces the login page instead of being pushed over it, so there is no way
    // back to the form.
    QCOMPARE(screen.navigator->depth(), 1);
    // The password is wiped in each case; the user name survives only when it is to be remembered.
    QCOMPARE(usernameThen, remember ? u"ana"_s : QString());
    QCOMPARE(passwordThen, QString());
    const RouteSettings *settings = screen.navigator->routeOf(screen.navigator->currentPage());
    if (companies >= 2) {
        // The very companies of the attempt, for the company choice.
        const auto *list = std::any_cast<AccessResult::Contexts>(&settings->arguments);
        QVERIFY(list != nullptr);
        QCOMPARE(*list, screen.scripted->answer.accessResult->contexts());
        // With several companies the access is not complete until one is chosen, so the diagnostic
        // stays open. With a single company or in the demonstration it is closed on arrival.
        QVERIFY(!screen.diagnostic->finished());
    } else {
        QVERIFY(!settings->arguments.has_value());
        QVERIFY(screen.diagnostic->finished());
    }
    // The old page may be deleted a little after the route change, hence the wait.
    QTRY_VERIFY(!username);
}

void TestLoginPage::passwordVisibilityToggles()
{
    Screen screen;
    auto *visibility = screen.find<QToolButton>(u"login_password_visibility"_s);
    QCOMPARE(visibility->toolTip(), u"Mostrar palavra-passe"_s);
    QVERIFY(screen.page()->passwordHidden());
    // A toggle: its name stays, its checked state says whether the password shows.
    QVERIFY(visibility->isCheckable());
    QTest::mouseClick(visibility, Qt::LeftButton);
    QCOMPARE(screen.password()->echoMode(), QLineEdit::Normal);
    QVERIFY(visibility->isChecked());
    QCOMPARE(visibility->accessibleName(), u"Mostrar palavra-passe"_s);
    // Shown, the password is still kept off the clipboard.
    QGuiApplication::clipboard()->setText(u"before"_s);
    screen.password()->setText(u"Segredo#1"_s);
    screen.password()->setFocus();
    screen.password()->selectAll();
    QTest::keySequence(screen.password(), QKeySequence::Copy);
    QVERIFY(QGuiApplication::clipboard()->text() != u"Segredo#1"_s);
    QTest::mouseClick(visibility, Qt::LeftButton);
    QCOMPARE(screen.password()->echoMode(), QLineEdit::Password);
    QVERIFY(!visibility->isChecked());
    QCOMPARE(visibility->toolTip(), u"Mostrar palavra-passe"_s);
    // It sits at the end of the field.
    QVERIFY(visibility->geometry().right() <= screen.password()->width());
    QVERIFY(visibility->x() > screen.password()->width() / 2);
}

void TestLoginPage::settingsButtonOpensTheSettings()
{
    Screen screen;
    QTest::mouseClick(screen.find<QToolButton>(u"login_settings"_s), Qt::LeftButton);
    QCOMPARE(screen.navigator->depth(), 2);
    // The login lookups cannot be used here: page() is null while the settings are on top. It
    // finds the login page again after the pop.
    QCOMPARE(screen.navigator->currentPage()->objectName(), u"settings_page"_s);
    QVERIFY(screen.navigator->pop());
    QVERIFY(screen.page() != nullptr);
}

void TestLoginPage::languageMenuRetranslatesAtOnce()
{
    // Arrives with a failure and then gets both field errors, so the page has texts on show when
    // the language changes.
    Screen screen({}, false, AuthFailureKind::http);
    QTest::mouseClick(screen.submit(), Qt::LeftButton); // both fields blank
    QCOMPARE(screen.visibleText(u"login_username_error"_s), u"Introduza o utilizador."_s);

    auto *menuButton = screen.page()->findChild<LanguageMenuButton *>();
    QAction *german = nullptr;
    for (QAction *action : menuButton->menu()->actions()) {
        // Picks the entry by its data, the language code, which does not depend on how the menu
        // words its captions.
        if (action->data().toString() == u"de"_s) {
            german = action;
        }
    }
    QVERIFY(german != nullptr);
    german->trigger();

    // Looks a text up by its source wording, which is not what the pt-PT page shows: the source
    // "Informe o utilizador." appears there as "Introduza o utilizador.".
    const auto de = [](const QString &source) {
        return AppTranslations::text(source, u"de"_s);
    };
    QCOMPARE(SettingsController::instance().languageCode, u"de"_s);
    QCOMPARE(screen.submit()->text(), de(u"Entrar"_s));
    // Guards the comparison above, which would also pass if the lookup merely returned the source
    // text.
    QVERIFY(screen.submit()->text() != u"Entrar"_s);
    QCOMPARE(screen.visibleText(u"login_username_error"_s), de(u"Informe o utilizador."_s));
    QCOMPARE(screen.visibleText(u"login_password_error"_s), de(u"Informe a senha."_s));
    QCOMPARE(screen.find<QCheckBox>(u"login_remember"_s)->text(), de(u"Lembrar utilizador"_s));
    QCOMPARE(screen.find<QToolButton>(u"login_password_visibility"_s)->toolTip(), de(u"Mostrar senha"_s));
    QCOMPARE(screen.find<QToolButton>(u"login_settings"_s)->toolTip(), de(u"Configurações"_s));
    QCOMPARE(screen.password()->accessibleName(), de(u"Senha"_s));
    QCOMPARE(screen.visibleText(u"login_subtitle"_s), de(u"Acesso ao sistema"_s));
    QCOMPARE(screen.visibleText(u"login_version"_s), u"Version 1.1.2+4"_s);
    QTRY_VERIFY(german->isChecked());
    // Opened again, the menu starts on the language in force.
    menuButton->menu()->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
    QCOMPARE(menuButton->menu()->activeAction(), german);
    // Closes the popup so that it does not stay open when the screen is torn down.
    menuButton->menu()->hide();
}

void TestLoginPage::pageDeletedWhileASignInIsInFlight()
{
    FakeHttpsService service;
    QVERIFY(service.isListening());
    FakeHttpsResponse response;
    response.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    response.chunks = {oneCompanyReply()};
    // Spreads the answer over time, leaving room between the arrival of the request and the end of
    // the reply in which the page can be removed.
    response.chunkDelay = std::chrono::milliseconds(150);
    service.setResponse(response);

    // Separate from the store and diagnostic that Screen creates for the routes. The repository
    // writes to these, so the final checks read these.
    const auto sessions = std::make_shared<MemorySessionStore>();
    const auto diagnostic = std::make_shared<AuthDiagnostic>();
    // The test certificates are passed in so that the transport accepts the local service's own
    // certificate.
    SoapAccessTransport transport(AccessConfiguration(service.url(u"/Servico.asmx"_s).toString()), serviceNs,
                                  &FakeHttpsService::testCaCertificates);
    auto repository = std::make_shared<RealAuthRepository>(
        RealAuthRepository::Parts{std::move(transport),
                                  AndroidDeviceIdentityProvider(std::make_shared<FixedChannel>()),
                                  AccessEnvelopeBuilder(serviceNs), AccessResponseParser()},
        sessions, diagnostic);

    Screen screen(repository);
    screen.fill(u"ana"_s, u"pw"_s);
    // Both spies are set up before the click, so no signal can slip by. The recorded texts also
    // remain readable after the field is deleted.
    QSignalSpy received(&service, &FakeHttpsService::requestReceived);
    QSignalSpy passwordChanged(screen.password(), &QLineEdit::textChanged);
    QTest::mouseClick(screen.submit(), Qt::LeftButton);
    QVERIFY(received.wait());
    // Guarded pointers turn null on deletion, which is how the test sees that page and controller
    // are really gone.
    QPointer<LoginPage> page = screen.page();
    QPointer<LoginController> controller = page->controller();

    // Sign-out elsewhere removes the login route while its attempt runs.
    screen.navigator->pushNamedAndRemoveAll(u"/elsewhere"_s);
    QTRY_VERIFY(!page);
    QVERIFY(!controller);
    // Going away emptied the form.
    QVERIFY(!passwordChanged.isEmpty());
    QCOMPARE(passwordChanged.last().first().toString(), QString());

    // The sign-in ends on its own; its changes to the store stand, the screen stays.
    QTRY_VERIFY(sessions->selectedCompany());
    QCOMPARE(screen.navigator->depth(), 1);
    QCOMPARE(screen.navigator->routeOf(screen.navigator->currentPage())->name, u"/elsewhere"_s);
    // A single company closes the diagnostic when the page is there to move on; here the page is
    // gone, so it stays open.
    QVERIFY(!diagnostic->finished());
}

// Needs the full application object because widgets are created. The moc include has to follow,
// since the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLoginPage)
#include "tst_login_page.moc"
