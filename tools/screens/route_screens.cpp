// The screens after sign-in, each reached through its real route inside the window:
// the company screens, the authorized contexts (answered by the in-process test
// service, so that loading, failure and success can all be shown), the dashboards
// and the demonstration pages.

#include "app/app_shell.h"
#include "build_config.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "features/authorization/domain/authorized_context_controller.h"
#include "features/authorization/presentation/authorized_context_page.h"
#include "support/mob_controller_fixture.h"
#include "features/companies/presentation/company_switch_page.h"
#include "features/dashboard/presentation/profile_panel.h"
#include "features/settings/presentation/app_menu_button.h"
#include "screens_support.h"
#include "support/fake_https_service.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/widgets/profile_menu_card.h"

#include <QAbstractButton>
#include <QCoroTimer>
#include <QMenu>

namespace ventora::screens {

namespace {

using Companies = MemorySessionStore::Companies;

// Builds an offered company. The last character completes the identifier's final group, eleven
// zeros and 'a' giving 00000000000a, so it should be a hexadecimal digit and differ between
// companies.
std::shared_ptr<const AccessContext> company(const QString &code, const QString &name, char last)
{
    return std::make_shared<const AccessContext>(
        code, QStringLiteral("5a1e0000-0000-4000-8000-00000000000") + QLatin1Char(last), 7,
        QStringLiteral("ana"), name, QStringLiteral("pt-PT"), std::nullopt, std::nullopt, std::nullopt);
}

// The order matters: SignedInWindow selects the first, which leaves the other two to switch to.
// The codes also end up in the names of the buttons clicked below, such as
// switch_company_TRANSNORTE.
Companies sampleCompanies()
{
    return {company(QStringLiteral("RECIVALE"),
                    QStringLiteral("Recivale — Reciclagem do Vale do Sousa, Lda."), 'a'),
            company(QStringLiteral("TRANSNORTE"), QStringLiteral("Transnorte Logística"), 'b'),
            company(QStringLiteral("METALUSA"), QStringLiteral("Metalusa"), 'c')};
}

// As with the companies, the last character completes the identifier. Only the transporter carries
// a function, MANAGER; for the other profiles it is absent rather than empty.
std::shared_ptr<const AuthorizedContext> context(AuthorizedProfile profile, char last)
{
    return std::make_shared<const AuthorizedContext>(
        1, QStringLiteral("c0000000-0000-4000-8000-00000000000") + QLatin1Char(last), profile,
        QStringLiteral("Perfil"),
        profile == AuthorizedProfile::transporter ? std::optional(QStringLiteral("MANAGER")) : std::nullopt);
}

// The service's reply with four contexts. The count given to okResult has to follow the number of
// rows put after it; the reply without contexts further down pairs 0 with no rows in the same way.
QString contextsReply()
{
    const auto row = [](qint64 sequence, const QString &id, const QString &profile, const QString &role,
                        const QString &function) {
        QList<std::pair<QString, QString>> fields{
            {QStringLiteral("ContextId"), id},
            {QStringLiteral("ProfileCode"), profile},
            {QStringLiteral("ProfileDescription"), QStringLiteral("Perfil")},
            {QStringLiteral("RoleCode"), role},
            {QStringLiteral("RequiresEntity"), QStringLiteral("true")}};
        // The field is left out altogether when there is no function, so of the four rows only the
        // transporter's has a FunctionCode.
        if (!function.isEmpty()) {
            fields.append({QStringLiteral("FunctionCode"), function});
        }
        return test::itemFields(QStringLiteral("CONTEXT"), sequence, fields);
    };
    return test::datasetElement(test::okResult(4) +
                                row(1, QStringLiteral("0b9d6f3e-1c2a-4e5b-8f7a-112233445566"),
                                    QStringLiteral("PRODUCER"), QStringLiteral("P"), {}) +
                                row(2, QStringLiteral("5a2c7e10-93b4-4d6f-a1e2-aabbccddeeff"),
                                    QStringLiteral("TRANSPORTER"), QStringLiteral("T"),
                                    QStringLiteral("MANAGER")) +
                                row(3, QStringLiteral("6c3d8f21-a4c5-4e70-b2f3-bbccddeeff00"),
                                    QStringLiteral("PRODUCER"), QStringLiteral("P"), {}) +
                                row(4, QStringLiteral("7d4e9032-b5d6-4f81-83a4-ccddeeff0011"),
                                    QStringLiteral("RECIPIENT"), QStringLiteral("D"), {}));
}

// A signed-in window: the sample companies offered, the first one selected.
struct SignedInWindow {
    // Reaches the signed-in state without a login: the session store is filled directly and then
    // handed to the shell. The members below have their initializers, so the store and the
    // diagnostic already exist when this body runs.
    explicit SignedInWindow(AuthMode mode, MobServiceSource service = MobServiceSource::fromBuild(),
                            QSize size = QSize(900, 760))
    {
        AuthModeConfiguration configuration;
        configuration.mode = mode;
        // The offer is published first, because the selection is taken from the companies the
        // store then holds.
        sessions->publishCompanies(sampleCompanies());
        sessions->select(sessions->companies().first());
        window = shell(AppShellObjects{diagnostic,
                                       sessions,
                                       configuration,
                                       {},
                                       [](std::shared_ptr<const AccessContext>) -> QCoro::Task<bool> {
                                           // Stands in for the server's check when a company is
                                           // switched to: it accepts any company, but only after
                                           // 600 ms, which leaves time to picture the busy state.
                                           co_await QCoro::sleepFor(std::chrono::milliseconds(600));
                                           co_return true;
                                       },
                                       std::move(service)},
                       size);
    }

    Navigator *navigator() const { return window->navigator(); }
    QWidget *page() const { return navigator()->currentPage(); }
    // Replaces the whole stack, so that each screen starts without a page left below it by the one
    // before. The argument travels as std::any, which gives a value back only as the exact type
    // stored; the caller has to pass the type the route reads.
    void open(const QString &path, std::any argument = {}) const
    {
        navigator()->pushNamedAndRemoveAll(path, std::move(argument));
        settle();
    }
    // Offers one context for the selected company and then selects that same object. Publishing
    // comes first, so that the selected context is among those on offer.
    void selectContext(AuthorizedProfile profile, char last) const
    {
        const auto chosen = context(profile, last);
        sessions->publishAuthorizedContexts({chosen}, sessions->selectedCompany());
        sessions->selectOperationalContext(chosen);
    }

    std::shared_ptr<AuthDiagnostic> diagnostic = std::make_shared<AuthDiagnostic>();
    std::shared_ptr<MemorySessionStore> sessions = std::make_shared<MemorySessionStore>();
    // Declared last and so destroyed first, while this struct still holds the store and the
    // diagnostic that the shell was given.
    std::unique_ptr<AppShell> window;
};

// Does nothing when the page has no button of that name; the shot that follows then shows the page
// as it was. A renamed button therefore shows up in the pictures, not as a crash.
void click(QWidget *page, const QString &name)
{
    if (auto *button = page->findChild<QAbstractButton *>(name)) {
        button->click();
    }
}

// Covers choosing a company and then switching: once with the window's own validation, which
// succeeds after its delay, and once with a page whose switch is turned down at the start.
void companyScreens(Run &run)
{
    SignedInWindow signedIn(AuthMode::real);
    signedIn.sessions->clearAuthorization();
    // The offered companies are also the route's argument, passed as the Companies type itself.
    signedIn.open(RoutePaths::companies, sampleCompanies());
    shoot(run, signedIn.window.get(), QStringLiteral("company_selection"));

    signedIn.open(RoutePaths::authorizedContexts, AuthorizedEntry::manualRecovery);
    // Built by hand rather than through a route, so that the validation can be chosen. Here it is
    // the shell's own, the coroutine that takes 600 ms; the page pushed later gets an empty one,
    // which its refused switch does not come to need.
    auto *page = new CompanySwitchPage(signedIn.sessions.get(),
                                       signedIn.window->sessionScope()->validateCompany(), false);
    signedIn.navigator()->push(page);
    shoot(run, signedIn.window.get(), QStringLiteral("company_switch"));
    click(page, QStringLiteral("switch_company_TRANSNORTE"));
    // A short wait against the 600 ms of the validation: the page has had time to show that it is
    // busy, and the switch is still under way.
    settle({}, 100);
    shootNow(run, signedIn.window.get(), QStringLiteral("company_switch_busy"));
    // A finished switch may take the page away, so the condition holds a QPointer, which becomes
    // null when the page is deleted. The wait ends when the page is gone or no longer busy.
    settle([page = QPointer<CompanySwitchPage>(page)] { return !page || !page->busy(); });

    auto *refusing = new CompanySwitchPage(signedIn.sessions.get(), {}, false);
    signedIn.navigator()->push(refusing);
    settle();
    // Withdrawn from the offer behind the page's back: the switch cannot start.
    signedIn.sessions->publishCompanies({signedIn.sessions->selectedCompany()});
    click(refusing, QStringLiteral("switch_company_METALUSA"));
    shoot(run, signedIn.window.get(), QStringLiteral("company_switch_error"));
}

// Walks the contexts page through loading, success, failure and an empty result by changing what
// one local service answers. An answer has to be set before the page is opened, since opening it
// is what sends the request. The service is declared first and so outlives the windows that call
// it.
void contextScreens(Run &run)
{
    FakeHttpsService service;
    // Points the shell at the local service. Its certificate is vouched for by the test authority
    // passed here, without which the HTTPS connection would be refused; the namespace is the one
    // of the build, as in a normal run.
    const MobServiceSource source{service.url(QStringLiteral("/Servico.asmx")).toString(QUrl::FullyEncoded),
                                  QString::fromUtf8(build::serviceNamespace),
                                  &FakeHttpsService::testCaCertificates, std::chrono::seconds(15)};
    // Sets the reply for the requests that follow. The reply is a single chunk, so a delay holds
    // back all of it and not just a part.
    const auto answer = [&service](const QString &dataset, std::chrono::milliseconds delay = {}) {
        FakeHttpsResponse response;
        response.chunks = {test::mobReply(dataset).toUtf8()};
        response.chunkDelay = delay;
        service.setResponse(response);
    };
    // Makes the condition that ends a wait for loading. The page is looked up when this is called,
    // so it has to come after open(). If no such page is found, or it is deleted meanwhile, the
    // pointer is null and the wait ends at once.
    const auto loaded = [](const SignedInWindow &window) {
        auto *page = window.page()->findChild<AuthorizedContextPage *>();
        return [page = QPointer<AuthorizedContextPage>(page)] {
            return !page || !page->controller()->busy();
        };
    };

    SignedInWindow signedIn(AuthMode::real, source);
    // The reply is held back for 1500 ms, so that the loading state is still there after open()
    // has settled and the further 200 below. The 5000 given to the next wait leaves ample room for
    // the rest.
    answer(contextsReply(), std::chrono::milliseconds(1500));
    signedIn.open(RoutePaths::authorizedContexts);
    settle({}, 200);
    shootNow(run, signedIn.window.get(), QStringLiteral("contexts_loading"));
    settle(loaded(signedIn), 5000);
    shoot(run, signedIn.window.get(), QStringLiteral("contexts"));
    click(signedIn.page(), QStringLiteral("select_authorized_2"));
    // Selecting a context passes quickly, so only a very short wait comes before the picture. The
    // plain settle() after it lets the selection finish before the next answer is set.
    settle({}, 40);
    shootNow(run, signedIn.window.get(), QStringLiteral("contexts_selecting"));
    settle();

    // The request itself succeeds here; the failure is in the result it carries. That shows the
    // page's answer to an expired session, not to a broken connection.
    answer(test::failedResultElement(QStringLiteral("SESSION_EXPIRED"),
                                     QStringLiteral("<Message>Falhou.</Message>")));
    signedIn.open(RoutePaths::authorizedContexts);
    settle(loaded(signedIn), 5000);
    shoot(run, signedIn.window.get(), QStringLiteral("contexts_session_failure"));

    // A successful result with no rows, which the page has to tell apart from the failure above.
    answer(test::datasetElement(test::okResult(0)));
    signedIn.open(RoutePaths::authorizedContexts);
    settle(loaded(signedIn), 5000);
    shoot(run, signedIn.window.get(), QStringLiteral("contexts_none"));

    // The entry kind is the route's argument. No wait for loading comes before this shot, unlike
    // those above.
    signedIn.open(RoutePaths::authorizedContexts, AuthorizedEntry::manualRecovery);
    shoot(run, signedIn.window.get(), QStringLiteral("contexts_recovery"));

    // A second window, since the mode is fixed when the shell is built. It is not given the local
    // service, so the click on the load button shows how demo mode responds.
    SignedInWindow demo(AuthMode::demo);
    demo.open(RoutePaths::authorizedContexts);
    click(demo.page(), QStringLiteral("load_authorized_contexts"));
    shoot(run, demo.window.get(), QStringLiteral("contexts_demo_unavailable"));
}

// Shows the three dashboards in one window and then goes on from the last of them by clicking. The
// pictures after the loop depend on its order, because the clicks act on the recipient's page.
void dashboardScreens(Run &run)
{
    SignedInWindow signedIn(AuthMode::real);
    const std::array<std::tuple<AuthorizedProfile, QString, char>, 3> profiles{{
        {AuthorizedProfile::producer, RoutePaths::producer, '1'},
        {AuthorizedProfile::transporter, RoutePaths::transporterManager, '2'},
        {AuthorizedProfile::recipient, RoutePaths::recipient, '3'},
    }};
    for (const auto &[profile, path, last] : profiles) {
        // The context is selected before its dashboard is opened, so the page finds the matching
        // profile in the session.
        signedIn.selectContext(profile, last);
        signedIn.open(path);
        // The name is completed by the path's first segment: section 0 is the empty text before
        // the leading slash, so `/a/b` adds `a`. The paths must differ in that segment, or two
        // shots would share a name.
        shoot(run, signedIn.window.get(), QStringLiteral("dashboard") + path.section(QLatin1Char('/'), 1, 1));
    }
    click(signedIn.page(), QStringLiteral("create_guide"));
    shoot(run, signedIn.window.get(), QStringLiteral("dashboard_create_guide"));
    // page() is asked again for every click, because the one before may have put another page on
    // top.
    click(signedIn.page(), QStringLiteral("my_guides"));
    shoot(run, signedIn.window.get(), QStringLiteral("guides_from_dashboard"));

    auto *menuButton = signedIn.page()->findChild<AppMenuButton *>();
    // The menu is opened by popup() and not by pressing its button, so its entries are brought up
    // to date by hand first.
    menuButton->refreshMenu();
    // With the default width of 900 the menu opens at x 640 and y 56 of the window, turned into
    // screen coordinates.
    menuButton->menu()->popup(signedIn.window->mapToGlobal(QPoint(signedIn.window->width() - 260, 56)));
    settle();
    shoot(run, menuButton->menu(), QStringLiteral("app_menu_signed_in"));
    menuButton->menu()->hide();
}

// Goes through the demonstration pages in demo mode, in a window taller than the default, 980
// instead of 760.
void demonstrationScreens(Run &run)
{
    SignedInWindow demo(AuthMode::demo, MobServiceSource::fromBuild(), QSize(900, 980));
    demo.open(RoutePaths::demo);
    shoot(run, demo.window.get(), QStringLiteral("demo_start"));
    demo.open(RoutePaths::profiles);
    shoot(run, demo.window.get(), QStringLiteral("demo_profiles"));
    demo.open(RoutePaths::transportRoles);
    shoot(run, demo.window.get(), QStringLiteral("demo_transport_roles"));
    // Paired by position with the fixed panels below. A panel added or moved there needs the same
    // change here: at() does not accept an index past the end, and a different order would put the
    // wrong name on a picture.
    const QStringList names{QStringLiteral("producer"), QStringLiteral("transporter_manager"),
                            QStringLiteral("transporter_driver"), QStringLiteral("recipient"),
                            QStringLiteral("central")};
    const QList<const ProfilePanel *> panels = ProfilePanel::fixedPanels();
    for (qsizetype index = 0; index < panels.size(); ++index) {
        // Stored in the argument as a `const ProfilePanel *`, the type the list holds. The route
        // has to ask for exactly that, const included.
        demo.open(RoutePaths::dashboard, panels.at(index));
        shoot(run, demo.window.get(), QStringLiteral("demo_dashboard_") + names.at(index));
    }
    demo.open(RoutePaths::dashboardOption, ProfileMenuSelection{&ProfilePanel::transporterDriver(), 2});
    shoot(run, demo.window.get(), QStringLiteral("demo_menu_entry_map"));
    demo.open(RoutePaths::dashboardOption, ProfileMenuSelection{&ProfilePanel::producer(), 3});
    shoot(run, demo.window.get(), QStringLiteral("demo_menu_entry"));
    // Written out because it is meant to lead nowhere: the central panel is reached through the
    // dashboard route, as in the loop above, and has no address of its own.
    demo.open(QStringLiteral("/central"));
    shoot(run, demo.window.get(), QStringLiteral("demo_central_not_found"));
}

// These objects are constructed before main runs and put their functions on the list that
// renderAll goes through, in the order written here. Nothing refers to them by name, so this file
// has to be linked into the program directly; from a static library the linker could leave it out,
// and its screens would be missing without an error.
const ScreenFamilyRegistration companies(&companyScreens);
const ScreenFamilyRegistration contexts(&contextScreens);
const ScreenFamilyRegistration dashboards(&dashboardScreens);
const ScreenFamilyRegistration demonstration(&demonstrationScreens);

} // namespace

} // namespace ventora::screens
