// ventora-screens: renders every screen built so far, in the states that matter, in
// the light and dark themes, in the languages asked for (all eleven unless told), to PNG
// files for review.
//
//   ventora-screens OUTPUT_FOLDER [--platform offscreen|xcb] [--language CODE|all]...
//                   [--check] [--no-images]
//
// `--check` inspects every screen for interface texts left in European Portuguese and
// for texts cut short, prints each finding and fails when there is one; `--no-images`
// writes no pictures. Runs on the offscreen platform unless told; `--platform xcb` draws on a real display
// server (under Xvfb: `xvfb-run -a ventora-screens out --platform xcb`), where fonts are
// resolved as on a desktop. Scale 1 and scale 2 are rendered by two runs of this program
// with QT_SCALE_FACTOR set, since the factor is fixed when Qt starts.

#include "app/app_routes.h"
#include "app/app_shell.h"
#include "app/app_start.h"
#include "app/authorization_redirect.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/settings/settings_controller.h"
#include "features/auth/data/demo_auth_repository.h"
#include "features/auth/data/unavailable_auth_repository.h"
#include "features/auth/presentation/login_controller.h"
#include "features/auth/presentation/login_page.h"
#include "features/settings/presentation/language_menu_button.h"
#include "features/settings/presentation/settings_page.h"
#include "screens_support.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/provisional_logo.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"
#include "ui/widgets/title_bar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>

using namespace ventora;
using namespace ventora::screens;

namespace {

// Keeps the order of AppLanguage::all(), which becomes the order of rendering. It serves both
// `--language all` and a command line that names no language.
QStringList allLanguages()
{
    QStringList codes;
    for (const AppLanguage &language : AppLanguage::all()) {
        codes.append(language.code);
    }
    return codes;
}

// Takes the shots of the bare shell. Each block has its own scope, so one window is destroyed
// before the next is built and no route or menu carries over.
void shellScreens(Run &run)
{
    {
        auto window = shell();
        shoot(run, window.get(), QStringLiteral("root"));
        // An address without a route, pushed on top of the root page so that the navigator answers
        // with its not-found page.
        window->navigator()->pushNamed(QStringLiteral("/nowhere"));
        shoot(run, window.get(), QStringLiteral("not_found"));
        // The failure travels as the route's argument. Removing the whole stack also drops the
        // not-found page pushed above.
        window->navigator()->pushNamedAndRemoveAll(RoutePaths::root, AuthFailureKind::configurationInvalid);
        shoot(run, window.get(), QStringLiteral("root_with_failure"));
        auto *language = window->findChild<LanguageMenuButton *>();
        // popup() returns at once, where exec() would block here until the menu closed. Being a
        // window of its own, the menu is placed in global coordinates, 240 pixels in from the
        // right edge and 56 below the top, and is then passed to shoot by itself.
        language->menu()->popup(window->mapToGlobal(QPoint(window->width() - 240, 56)));
        settle();
        shoot(run, language->menu(), QStringLiteral("language_menu"));
        language->menu()->hide();
    }
    {
        // Only the failure is set; the mode keeps its default, so the shot shows what the failure
        // alone does to the shell.
        AuthModeConfiguration blocked;
        blocked.failureKind = AuthFailureKind::demoReleaseBlocked;
        auto window = shell(blocked);
        shoot(run, window.get(), QStringLiteral("blocked"));
    }
    {
        // Shown by itself rather than inside a shell, so it has to be given a size and made
        // visible here.
        AuthorizationRedirect redirect(QStringLiteral("/authorization/contexts"), {});
        redirect.resize(480, 320);
        redirect.show();
        shoot(run, &redirect, QStringLiteral("redirect"));
    }
}

// Drives the login form as a user would, through its named fields and button. All three windows
// run in real mode but get their repository from here, so no server is contacted.
void loginScreens(Run &run)
{
    AuthModeConfiguration real;
    real.mode = AuthMode::real;
    // A short wait, so that the busy state can be caught and then run out.
    const auto demo = [] {
        // Every call builds a new repository over an empty session store, so one window's attempts
        // leave nothing behind for another.
        return std::make_shared<DemoAuthRepository>(
            std::make_shared<MemorySessionStore>(),
            DemoCredentials{QStringLiteral("tavi"), QStringLiteral("x")}, std::chrono::milliseconds(400));
    };
    // Gives null when the current page is not the login page. The callers use the result
    // unchecked, so it may only be called while that page is shown.
    const auto page = [](const std::unique_ptr<AppShell> &window) {
        return qobject_cast<LoginPage *>(window->navigator()->currentPage());
    };
    // The fields are found by object name. Renaming them in the login page means changing the
    // names here too, since findChild would then return null.
    const auto fill = [](LoginPage *login, const QString &username, const QString &password) {
        login->findChild<QLineEdit *>(QStringLiteral("login_username"))->setText(username);
        login->findChild<QLineEdit *>(QStringLiteral("login_password"))->setText(password);
    };
    const auto submit = [](LoginPage *login) {
        login->findChild<QPushButton *>(QStringLiteral("login_submit"))->click();
    };
    {
        auto window = shell(real, demo(), QSize(900, 760));
        shoot(run, window.get(), QStringLiteral("login_empty"));
        LoginPage *login = page(window);
        // Submitting the untouched form brings up the messages of both empty fields without an
        // attempt to sign in.
        submit(login);
        shoot(run, window.get(), QStringLiteral("login_field_errors"));
        // These differ from the credentials the demo repository was given, so the attempt runs
        // through its 400 ms wait and ends refused, with the login page still in place.
        fill(login, QStringLiteral("ana.silva"), QStringLiteral("wrong"));
        submit(login);
        // Posted and pending events are handled once, enough for the click to take effect and the
        // form to repaint, but without waiting. The picture is then taken well inside the 400 ms,
        // before the answer replaces the busy state.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        shootNow(run, window.get(), QStringLiteral("login_busy"));
        // Waits on the controller itself rather than for a fixed time. The plain pointer is valid
        // because a refused attempt does not leave the page.
        settle([login] { return !login->controller()->busy(); });
        shoot(run, window.get(), QStringLiteral("login_refused"));
    }
    {
        auto window =
            shell(real, std::make_shared<UnavailableAuthRepository>(AuthFailureKind::configurationInvalid),
                  QSize(900, 760));
        shoot(run, window.get(), QStringLiteral("login_unavailable"));
    }
    {
        // The field errors add height to the form, so the narrow window is shot in its fullest
        // state.
        auto window = shell(real, demo(), QSize(360, 640));
        LoginPage *login = page(window);
        submit(login);
        shoot(run, window.get(), QStringLiteral("login_small_window"));
    }
}

void settingsScreens(Run &run)
{
    const SettingsController &current = SettingsController::instance();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("preferences.ini"));
    const auto page = [&](QSize size, PrinterConnection printer) {
        auto settings =
            std::make_unique<SettingsController>([path] { return std::make_unique<PreferenceStore>(path); });
        settings->languageCode = current.languageCode;
        settings->themeMode = current.themeMode;
        settings->printer = printer;
        auto screen = std::make_unique<SettingsPage>(*settings);
        screen->resize(size);
        screen->show();
        return std::pair{std::move(settings), std::move(screen)};
    };
    {
        auto [settings, screen] = page(QSize(720, 1000), PrinterConnection::network);
        shoot(run, screen.get(), QStringLiteral("settings"));
        auto *host = screen->findChild<QLineEdit *>(QStringLiteral("settings_host"));
        auto *port = screen->findChild<QLineEdit *>(QStringLiteral("settings_port"));
        host->setText(QStringLiteral("   "));
        port->setText(QStringLiteral("abc"));
        // The printer test, which needs an address as well as a port.
        screen->findChild<QPushButton *>(QStringLiteral("settings_test"))->click();
        shoot(run, screen.get(), QStringLiteral("settings_invalid"));
        host->setText(QStringLiteral("192.168.1.40"));
        port->setText(QStringLiteral("9100"));
        screen->findChild<QPushButton *>(QStringLiteral("settings_save"))->click();
        QCoreApplication::sendPostedEvents();
        shootNow(run, screen.get(), QStringLiteral("settings_busy"));
        settle([&screen] { return !screen->busy(); });
        shoot(run, screen.get(), QStringLiteral("settings_saved"));
    }
    {
        auto [settings, screen] = page(QSize(720, 900), PrinterConnection::bluetooth);
        shoot(run, screen.get(), QStringLiteral("settings_bluetooth"));
    }
    {
        auto [settings, screen] = page(QSize(360, 480), PrinterConnection::network);
        shoot(run, screen.get(), QStringLiteral("settings_small_window"));
    }
    {
        // "Guardar" clicked at the foot of the smallest window: the message has room of its own.
        auto [settings, screen] = page(QSize(360, 480), PrinterConnection::network);
        auto window = shell(AuthModeConfiguration{}, {}, QSize(360, 480));
        SettingsPage *pushed = screen.release();
        window->navigator()->push(pushed);
        settle();
        window->activateWindow();
        auto *save = pushed->findChild<QPushButton *>(QStringLiteral("settings_save"));
        save->setFocus(Qt::MouseFocusReason);
        save->click();
        settle([pushed] { return !pushed->busy(); });
        shoot(run, window.get(), QStringLiteral("settings_saved_small_window"));
    }
}

void sharedComponents(Run &run)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto *headerTitle = new Text(QStringLiteral("Estados das guias"));
    QFont font = headerTitle->font();
    font.setBold(true);
    font.setPixelSize(18);
    headerTitle->setFont(font);
    column->addWidget(new NeutralPageHeader(
        icons::infoOutline, QStringLiteral("Consulte as situações disponíveis para as guias."), headerTitle));
    column->addWidget(new ProvisionalLogo);
    column->addWidget(new ProfileMenuCard(QStringLiteral("Tabelas fixas"), icons::dashboard, {}));
    column->addWidget(new ProfileMenuCard(
        QStringLiteral("Produtor"), icons::recycling, {},
        {QStringLiteral("Consulte as guias relacionadas à produção."), std::nullopt, false}));
    column->addWidget(
        new ProfileMenuCard(QStringLiteral("Transportador — Gestor"), icons::localShipping, {},
                            {QStringLiteral("Organiza o transporte e acompanha as operações de recolha e "
                                            "entrega."),
                             AuthorizedProfile::transporter, true}));
    auto *badges = new QHBoxLayout;
    badges->addWidget(new NeutralBadge(QStringLiteral("Dados demonstrativos")));
    badges->addWidget(new NeutralBadge(QStringLiteral("Aberto")));
    badges->addStretch();
    column->addLayout(badges);
    auto *panelText = new Text(
        QStringLiteral("Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes."));
    panelText->setWordWrap(true);
    column->addWidget(new NeutralPanel(panelText));
    auto *button = new TextButton(QStringLiteral("Carregar estados"));
    auto *outlined = new TextButton(QStringLiteral("Limpar filtros"));
    outlined->setProperty("variant", QStringLiteral("outlined"));
    auto *textVariant = new TextButton(QStringLiteral("Voltar"));
    textVariant->setProperty("variant", QStringLiteral("text"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(button);
    buttons->addWidget(outlined);
    buttons->addWidget(textVariant);
    column->addLayout(buttons);
    auto *field = new QLineEdit;
    field->setPlaceholderText(AppTranslations::text(QStringLiteral("Pesquisar")));
    column->addWidget(field);
    auto *check = new QCheckBox(AppTranslations::text(QStringLiteral("Lembrar utilizador")));
    column->addWidget(check);
    column->addStretch();
    NeutralScaffold scaffold(new TitleBar(QStringLiteral("Componentes partilhados")), body);
    scaffold.resize(600, 960);
    scaffold.show();
    MessageBar::showMessage(&scaffold, QStringLiteral("Pedido de impressão enviado."));
    shoot(run, &scaffold, QStringLiteral("shared_components"));

    // The focus on each kind of control, as the keyboard leaves it.
    scaffold.activateWindow();
    auto *card = body->findChild<ProfileMenuCard *>();
    const QList<std::pair<QWidget *, QString>> focusable{{button, QStringLiteral("filled")},
                                                         {outlined, QStringLiteral("outlined")},
                                                         {textVariant, QStringLiteral("text")},
                                                         {field, QStringLiteral("field")},
                                                         {check, QStringLiteral("check_box")},
                                                         {card, QStringLiteral("card")}};
    for (const auto &[control, kind] : focusable) {
        control->setFocus(Qt::TabFocusReason);
        shoot(run, &scaffold, QStringLiteral("shared_components_focus_") + kind);
    }
}

struct Options {
    // Empty means that no language was asked for. The caller replaces that with the full list,
    // because renderAll would otherwise render nothing.
    QStringList languages;
    bool check = false;
    bool images = true;
};

int renderAll(const QString &folder, const QString &scale, const Options &options)
{
    int written = 0;
    QStringList findings;
    for (const auto &[themeName, theme] : {std::pair{QStringLiteral("light"), ThemeMode::light},
                                           std::pair{QStringLiteral("dark"), ThemeMode::dark}}) {
        for (const QString &language : options.languages) {
            SettingsController &settings = SettingsController::instance();
            settings.languageCode = language;
            settings.themeMode = theme;
            settings.notify();
            Run run{QDir(folder), scale, language, themeName};
            run.check = options.check;
            run.images = options.images;
            shellScreens(run);
            loginScreens(run);
            settingsScreens(run);
            sharedComponents(run);
            for (const ScreenFamily family : screenFamilies()) {
                family(run);
            }
            written += run.written;
            findings += run.findings;
        }
    }
    std::printf("%d screens at scale %s in %s\n", written, qPrintable(scale), qPrintable(folder));
    for (const QString &finding : std::as_const(findings)) {
        std::fprintf(stderr, "%s\n", qPrintable(finding));
    }
    if (options.check) {
        std::printf("%lld findings at scale %s\n", static_cast<long long>(findings.size()),
                    qPrintable(scale));
    }
    return written > 0 && findings.isEmpty() ? 0 : 1;
}

} // namespace

// Plays two parts, told apart by VTA_SCREENS_SCALE. Started without it, the program only launches
// itself once for each scale and joins the exit codes; started with it, it creates the application
// and renders. Both parts parse the arguments the same way. Wrong usage gives 2, which keeps it
// apart from the 1 of a failed run.
int main(int argc, char *argv[])
{
    const auto usage = [] {
        std::fprintf(
            stderr,
            "usage: ventora-screens OUTPUT_FOLDER [--platform offscreen|xcb] [--language CODE|all]... "
            "[--check] [--no-images]\n");
        return 2;
    };
    if (argc < 2) {
        return usage();
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QString platform = QStringLiteral("offscreen");
    Options options;
    // Arguments for the child runs, starting with the folder because a child expects it first. The
    // platform is not among them, since it travels in the environment: `out --platform xcb
    // --check` is passed on as `out --check` with QT_QPA_PLATFORM=xcb.
    QStringList forwarded{folder};
    for (int index = 2; index < argc; ++index) {
        const QString option = QString::fromLocal8Bit(argv[index]);
        if (option == QLatin1String("--check")) {
            options.check = true;
        } else if (option == QLatin1String("--no-images")) {
            options.images = false;
        } else if (index + 1 < argc && option == QLatin1String("--platform")) {
            // The increment consumes the value. An option at the very end of the line has no
            // value, fails the `index + 1 < argc` test and falls through to the usage message.
            platform = QString::fromLocal8Bit(argv[++index]);
            if (platform != QLatin1String("offscreen") && platform != QLatin1String("xcb")) {
                return usage();
            }
            // Skips the line at the end of the loop that would pass the option on.
            continue;
        } else if (index + 1 < argc && option == QLatin1String("--language")) {
            const QString value = QString::fromLocal8Bit(argv[++index]);
            if (value == QLatin1String("all")) {
                options.languages.append(allLanguages());
            } else if (AppLanguage::fromCode(value).code == value) {
                // A code counts as known only when looking it up gives back the very same code;
                // anything else ends in the usage message. Repeated options add up, in the order
                // given.
                options.languages.append(value);
            } else {
                return usage();
            }
            // Option and value are passed on together, as written: `all` is expanded again by the
            // child itself.
            forwarded << option << value;
            continue;
        } else {
            return usage();
        }
        forwarded << option;
    }
    if (options.languages.isEmpty()) {
        options.languages = allLanguages();
    }
    // Creates missing parent folders as well, and succeeds when the folder already exists.
    QDir().mkpath(folder);
    const QByteArray scale = qgetenv("VTA_SCREENS_SCALE");
    if (scale.isEmpty()) {
        // One child run per scale factor.
        int status = 0;
        for (const char *factor : {"1", "2"}) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Marks the child as a rendering run, which keeps it from launching further ones, and
            // tells it which scale to name. Qt itself reads only QT_SCALE_FACTOR, set beside it to
            // the same number; insert replaces a value inherited from the caller.
            environment.insert(QStringLiteral("VTA_SCREENS_SCALE"), QString::fromLatin1(factor));
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(factor));
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
            QProcess child;
            child.setProcessEnvironment(environment);
            // The child writes straight to this program's output streams, so nothing has to be
            // read from it or buffered here.
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QString::fromLocal8Bit(argv[0]), forwarded);
            // Blocks without an event loop, which this process does not have, and -1 sets no time
            // limit. The two scales therefore run one after the other.
            child.waitForFinished(-1);
            // The codes are joined by bits, so a failure at scale 1 survives a success at scale 2:
            // 1 | 0 is 1. A child that crashed has no meaningful exit code and counts as 1.
            status |= child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
        }
        return status;
    }
    // Reached only in a child, where the platform and the scale factor are already in the
    // environment. Qt reads them while this object is built.
    QApplication application(argc, argv);
    // The names are set ahead of prepareApplication, so that whatever it sets up by application
    // name finds them in place.
    QApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QApplication::setApplicationName(QStringLiteral("ventora-screens"));
    prepareApplication();
    return renderAll(folder, QString::fromLatin1(scale), options);
}
