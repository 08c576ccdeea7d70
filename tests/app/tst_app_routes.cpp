// Every route of the table, in both authentication modes, against each state of the
// session store: which screen is built, or where its guards send the user and whether
// the recovery marker goes with them.

#include "app/app_routes.h"
#include "app/authorization_redirect.h"
#include "app/route_guard.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "features/authorization/domain/authorized_context_controller.h"
#include "features/authorization/presentation/authorized_context_page.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "features/catalogs/presentation/states_catalog_page.h"
#include "features/dashboard/presentation/profile_panel.h"
#include "features/dashboard/presentation/project_start_page.h"
#include "features/guides/domain/guide_controller_fixture.h"
#include "features/guides/domain/guide_detail_selection.h"
#include "support/task_wait.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

// How far prepare() fills the store: not at all, up to a selected company, or up to an operational
// context of the named profile.
enum class StoreState { signedOut, companyOnly, producer, transporter, recipient };
// Names the route arguments so that a table row can hold a plain enum value; argumentOf() builds
// the std::any when the row runs.
enum class Argument {
    none,
    marker,
    wrongType,
    companies,
    fixedPanel,
    copiedPanel,
    validMenuEntry,
    menuEntryPastTheEnd,
};

const QString contextIdR = u"c0000000-0000-4000-8000-000000000003"_s;

// Brings an empty store to `state` in the order of a sign-in: companies, the chosen company, then
// its contexts and the active one. Company A is selected and B stays at index 1, which
// catalogScreenClosesWhenTheCompanyChanges() relies on for its switch.
void prepare(MemorySessionStore &store, StoreState state)
{
    if (state == StoreState::signedOut) {
        return;
    }
    const auto companyA = accessCompany(u"A"_s, sessionA);
    store.publishCompanies({companyA, accessCompany(u"B"_s, sessionB)});
    store.select(companyA);
    std::shared_ptr<const AuthorizedContext> context;
    switch (state) {
    case StoreState::producer:
        context = operationalContext(AuthorizedProfile::producer, contextIdP);
        break;
    case StoreState::transporter:
        context = operationalContext(AuthorizedProfile::transporter, contextIdT);
        break;
    case StoreState::recipient:
        context = operationalContext(AuthorizedProfile::recipient, contextIdR);
        break;
    // Reached for companyOnly, which stops with a company selected and no context; signedOut has
    // already returned above.
    default:
        return;
    }
    store.publishAuthorizedContexts({context}, companyA);
    // QVERIFY returns from prepare() alone on failure; the test is marked as failed, but its body
    // goes on.
    QVERIFY(store.selectOperationalContext(context));
}

std::any argumentOf(Argument argument)
{
    // A copy has the same contents as the panel it came from but another address. It is static
    // because the argument carries a pointer to it, which must outlive this call.
    static const ProfilePanel copied = ProfilePanel::central();
    switch (argument) {
    case Argument::none:
        return {};
    case Argument::marker:
        return AuthorizedEntry::manualRecovery;
    case Argument::wrongType:
        // An int stands for a value of a type that the routes do not expect.
        return 42;
    case Argument::companies:
        return QList<std::shared_ptr<const AccessContext>>{accessCompany(u"A"_s, sessionA),
                                                           accessCompany(u"B"_s, sessionB)};
    case Argument::fixedPanel:
        return &ProfilePanel::transporterDriver();
    case Argument::copiedPanel:
        return &copied;
    case Argument::validMenuEntry:
        return ProfileMenuSelection{&ProfilePanel::transporterDriver(), 2};
    // The index equals the number of entries, so it is the first one out of range: with four
    // entries, 0 to 3 are valid and 4 is passed.
    case Argument::menuEntryPastTheEnd:
        return ProfileMenuSelection{&ProfilePanel::transporterDriver(),
                                    int(ProfilePanel::transporterDriver().menu.size())};
    }
    return {};
}

// What a generated route shows: the screen's class, or "→ target" with "+marker" when
// the recovery marker is passed; "none" when the path is not a route.
QString describe(QWidget *widget)
{
    if (widget == nullptr) {
        return u"none"_s;
    }
    if (auto *guard = qobject_cast<RouteGuard *>(widget)) {
        // A guard is described by what it holds: its screen while there is one, otherwise its
        // redirect. The recursion turns either into text, and a guard holding neither gives
        // "none".
        return describe(guard->screen() != nullptr ? guard->screen() : guard->redirect());
    }
    if (auto *redirect = qobject_cast<AuthorizationRedirect *>(widget)) {
        // The pointer form of any_cast gives null for an empty or differently typed entry instead
        // of throwing, so an unmarked redirect is an ordinary result.
        const bool marked = std::any_cast<AuthorizedEntry>(&redirect->entry()) != nullptr;
        return u"→ "_s + redirect->target() + (marked ? u"+marker"_s : QString());
    }
    if (auto *page = qobject_cast<AuthorizedContextPage *>(widget)) {
        // The two variants share a class, so the automatic load has to be spelled out for the
        // table to tell them apart.
        return page->autoLoad() ? u"AuthorizedContextPage(autoLoad)"_s : u"AuthorizedContextPage"_s;
    }
    // The meta-object gives the qualified name: "ventora::LoginPage" becomes "LoginPage".
    QString name = QString::fromLatin1(widget->metaObject()->className());
    return name.remove(u"ventora::"_s);
}

} // namespace

// The enums travel through test columns as QVariant values, which needs them declared as
// metatypes. The macro has to stand outside any namespace, hence its place after the helpers.
Q_DECLARE_METATYPE(StoreState)
Q_DECLARE_METATYPE(Argument)

class TestAppRoutes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void routeTable_data();
    void routeTable();
    void anArgumentOfAnotherTypeIsAMistake_data();
    void anArgumentOfAnotherTypeIsAMistake();
    void startPathsDropTheOperationalContextOnly_data();
    void startPathsDropTheOperationalContextOnly();
    void startPageOffersSignOutOnlyWithACompany();
    void guideDetailOpensOnceForItsOwnProfile();
    void catalogScreenClosesWhenTheCompanyChanges();
    void dashboardLeavesWhenTheContextIsLost();
    void closingTheWindowBuildsNothing();
    void guidesForFollowsTheContext_data();
    void guidesForFollowsTheContext();

private:
    // Hands the routes the store the test holds at this moment, so `_store` must be set before a
    // page is generated. The pointer is shared: later changes made by the test reach the pages
    // already built.
    RouteServices services(bool demoMode)
    {
        return {std::make_shared<AuthDiagnostic>(), _store, nullptr, demoMode, {}};
    }

    std::shared_ptr<MemorySessionStore> _store;
};

void TestAppRoutes::routeTable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<StoreState>("state");
    QTest::addColumn<Argument>("argument");
    QTest::addColumn<QString>("shown");

    using S = StoreState;
    using A = Argument;
    const auto row = [](const char *name, const QString &path, bool demo, S state, A argument,
                        const char *shown) {
        QTest::newRow(name) << path << demo << state << argument << QString::fromUtf8(shown);
    };
    // The real mode.
    row("login", u"/"_s, false, S::signedOut, A::none, "LoginPage");
    row("login with a context", u"/"_s, false, S::producer, A::none, "LoginPage");
    row("demo page, signed out", u"/demo"_s, false, S::signedOut, A::none, "→ /");
    row("demo page, company", u"/demo"_s, false, S::companyOnly, A::none, "→ /authorization/contexts");
    row("demo dashboard, company", u"/dashboard"_s, false, S::companyOnly, A::fixedPanel,
        "→ /authorization/contexts");
    row("demo overview, producer", u"/profiles"_s, false, S::producer, A::none, "→ /authorization/contexts");
    row("central, signed out", u"/central"_s, false, S::signedOut, A::none, "→ /");
    row("contexts, signed out", u"/authorization/contexts"_s, false, S::signedOut, A::none, "→ /");
    row("contexts after sign-in", u"/authorization/contexts"_s, false, S::companyOnly, A::none,
        "AuthorizedContextPage(autoLoad)");
    row("contexts to recover", u"/authorization/contexts"_s, false, S::producer, A::marker,
        "AuthorizedContextPage");
    row("companies", u"/companies"_s, false, S::signedOut, A::companies, "CompanySelectionPage");
    row("companies without a list", u"/companies"_s, false, S::signedOut, A::none, "NotFoundPage");
    row("fixed tables, signed out", u"/catalogs"_s, false, S::signedOut, A::none, "→ /");
    row("fixed tables", u"/catalogs"_s, false, S::companyOnly, A::none, "FixedTablesPage");
    row("states, signed out", u"/catalogs/states"_s, false, S::signedOut, A::none, "→ /");
    row("states", u"/catalogs/states"_s, false, S::producer, A::none, "StatesCatalogPage");
    row("LER, signed out", u"/catalogs/ler"_s, false, S::signedOut, A::none, "→ /");
    row("operations", u"/catalogs/operations"_s, false, S::companyOnly, A::none, "ManualCatalogPage");
    row("producer dashboard", u"/producer"_s, false, S::producer, A::none, "ProfileDashboardPage");
    row("producer dashboard, no context", u"/producer"_s, false, S::companyOnly, A::none,
        "→ /authorization/contexts");
    row("producer dashboard, signed out", u"/producer"_s, false, S::signedOut, A::none, "→ /");
    row("recipient dashboard, no context", u"/recipient"_s, false, S::companyOnly, A::none,
        "→ /authorization/contexts+marker");
    row("transporter dashboard, producer", u"/transporter/manager"_s, false, S::producer, A::none,
        "→ /authorization/contexts+marker");
    row("transporter dashboard", u"/transporter/manager"_s, false, S::transporter, A::none,
        "ProfileDashboardPage");
    row("recipient dashboard", u"/recipient"_s, false, S::recipient, A::none, "ProfileDashboardPage");
    row("producer guides", u"/producer/guides"_s, false, S::producer, A::none, "GuideListPage");
    row("recipient guides, producer", u"/recipient/guides"_s, false, S::producer, A::none,
        "→ /authorization/contexts+marker");
    row("transporter guides", u"/transporter/manager/guides"_s, false, S::transporter, A::none,
        "GuideListPage");
    row("guides, no context", u"/producer/guides"_s, false, S::companyOnly, A::none,
        "→ /authorization/contexts+marker");
    row("guides, signed out", u"/producer/guides"_s, false, S::signedOut, A::none, "→ /");
    row("detail without a ticket", u"/producer/guides/detail"_s, false, S::producer, A::none,
        "→ /producer/guides");
    row("detail, transporter", u"/producer/guides/detail"_s, false, S::transporter, A::none,
        "→ /transporter/manager/guides");
    row("detail, recipient", u"/recipient/guides/detail"_s, false, S::recipient, A::none,
        "→ /recipient/guides");
    row("detail, no context", u"/producer/guides/detail"_s, false, S::companyOnly, A::none,
        "→ /authorization/contexts+marker");
    row("detail, signed out", u"/recipient/guides/detail"_s, false, S::signedOut, A::none, "→ /");
    row("unknown path", u"/nowhere"_s, false, S::producer, A::none, "none");
    // The demonstration mode.
    row("demo: login", u"/"_s, true, S::signedOut, A::none, "LoginPage");
    row("demo: start", u"/demo"_s, true, S::companyOnly, A::none, "ProjectStartPage");
    row("demo: start, signed out", u"/demo"_s, true, S::signedOut, A::none, "ProjectStartPage");
    row("demo: overview", u"/profiles"_s, true, S::companyOnly, A::none, "ProfileOverviewPage");
    row("demo: transporter roles", u"/profiles/transport"_s, true, S::companyOnly, A::none,
        "TransportRolePage");
    row("demo: dashboard", u"/dashboard"_s, true, S::companyOnly, A::fixedPanel, "ProfileDashboardPage");
    row("demo: dashboard of a copied panel", u"/dashboard"_s, true, S::companyOnly, A::copiedPanel,
        "NotFoundPage");
    row("demo: dashboard without a panel", u"/dashboard"_s, true, S::companyOnly, A::none, "NotFoundPage");
    row("demo: menu entry", u"/dashboard/option"_s, true, S::companyOnly, A::validMenuEntry,
        "ProfileMenuPage");
    row("demo: menu entry past the end", u"/dashboard/option"_s, true, S::companyOnly, A::menuEntryPastTheEnd,
        "NotFoundPage");
    row("demo: central", u"/central"_s, true, S::companyOnly, A::none, "none");
    row("demo: contexts, signed out", u"/authorization/contexts"_s, true, S::signedOut, A::none,
        "AuthorizedContextPage");
    row("demo: fixed tables, signed out", u"/catalogs"_s, true, S::signedOut, A::none, "→ /");
    row("demo: fixed tables", u"/catalogs"_s, true, S::companyOnly, A::none, "FixedTablesPage");
    row("demo: states, signed out", u"/catalogs/states"_s, true, S::signedOut, A::none, "StatesCatalogPage");
    row("demo: LER, signed out", u"/catalogs/ler"_s, true, S::signedOut, A::none, "ManualCatalogPage");
    row("demo: groups and flows", u"/catalogs/groups-flows"_s, true, S::companyOnly, A::none,
        "ManualCatalogPage");
    row("demo: guides", u"/producer/guides"_s, true, S::companyOnly, A::none, "→ /");
    row("demo: guides, signed out", u"/recipient/guides"_s, true, S::signedOut, A::none, "→ /");
    row("demo: detail, signed out", u"/producer/guides/detail"_s, true, S::signedOut, A::none, "→ /");
    row("demo: producer dashboard", u"/producer"_s, true, S::companyOnly, A::none,
        "→ /authorization/contexts");
}

void TestAppRoutes::routeTable()
{
    QFETCH(QString, path);
    QFETCH(bool, demo);
    QFETCH(StoreState, state);
    QFETCH(Argument, argument);
    QFETCH(QString, shown);

    // A new store for each row keeps one row's session out of the next.
    _store = std::make_shared<MemorySessionStore>();
    prepare(*_store, state);
    // The store is filled first because the guards decide while the page is being built; the
    // result is compared at once, without running the event loop. The test owns the page and
    // deletes it when the row ends.
    std::unique_ptr<QWidget> page(AppRoutes::generate({path, argumentOf(argument)}, services(demo)));
    QCOMPARE(describe(page.get()), shown);
}

void TestAppRoutes::anArgumentOfAnotherTypeIsAMistake_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<Argument>("argument");
    QTest::newRow("companies") << u"/companies"_s << false << Argument::wrongType;
    QTest::newRow("dashboard") << u"/dashboard"_s << true << Argument::wrongType;
    QTest::newRow("menu entry") << u"/dashboard/option"_s << true << Argument::fixedPanel;
    QTest::newRow("guide detail") << u"/producer/guides/detail"_s << false << Argument::companies;
    QTest::newRow("login") << u"/"_s << false << Argument::marker;
    // Even where the guards would send the user away first.
    QTest::newRow("contexts, signed out") << u"/authorization/contexts"_s << false << Argument::wrongType;
    QTest::newRow("a route without one") << u"/producer"_s << false << Argument::marker;
}

void TestAppRoutes::anArgumentOfAnotherTypeIsAMistake()
{
    QFETCH(QString, path);
    QFETCH(bool, demo);
    QFETCH(Argument, argument);
    _store = std::make_shared<MemorySessionStore>();
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             AppRoutes::generate({path, argumentOf(argument)}, services(demo)));
    // A path that is no route has no argument to check.
    std::unique_ptr<QWidget> none(AppRoutes::generate({u"/nowhere"_s, argumentOf(argument)}, services(demo)));
    QVERIFY(!none);
}

// `dropped` tells whether building the page must clear the active context. The overview, roles and
// dashboard rows run in the demonstration mode because the real mode redirects away from those
// paths.
void TestAppRoutes::startPathsDropTheOperationalContextOnly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("login") << u"/"_s << false << true;
    QTest::newRow("overview") << u"/profiles"_s << true << true;
    QTest::newRow("transporter roles") << u"/profiles/transport"_s << true << true;
    QTest::newRow("dashboard") << u"/dashboard"_s << true << true;
    QTest::newRow("contexts") << u"/authorization/contexts"_s << false << true;
    QTest::newRow("fixed tables") << u"/catalogs"_s << false << false;
    QTest::newRow("producer dashboard") << u"/producer"_s << false << false;
}

void TestAppRoutes::startPathsDropTheOperationalContextOnly()
{
    QFETCH(QString, path);
    QFETCH(bool, demo);
    QFETCH(bool, dropped);
    _store = std::make_shared<MemorySessionStore>();
    prepare(*_store, StoreState::producer);
    const auto company = _store->selectedCompany();
    const Argument argument = path == RoutePaths::dashboard ? Argument::fixedPanel : Argument::none;
    std::unique_ptr<QWidget> page(AppRoutes::generate({path, argumentOf(argument)}, services(demo)));
    QCOMPARE(_store->activeOperationalContext() == nullptr, dropped);
    QCOMPARE(_store->selectedCompany(), company);
    QVERIFY(_store->session().has_value());
}

void TestAppRoutes::startPageOffersSignOutOnlyWithACompany()
{
    for (const StoreState state : {StoreState::signedOut, StoreState::companyOnly}) {
        _store = std::make_shared<MemorySessionStore>();
        prepare(*_store, state);
        std::unique_ptr<QWidget> page(AppRoutes::generate({RoutePaths::demo, {}}, services(true)));
        QVERIFY(qobject_cast<ProjectStartPage *>(page.get()));
        auto *logout = page->findChild<QPushButton *>(u"logout"_s);
        // One comparison covers both directions: the button must be absent when signed out and
        // present with a company.
        QCOMPARE(logout != nullptr, state == StoreState::companyOnly);
    }
}

void TestAppRoutes::guideDetailOpensOnceForItsOwnProfile()
{
    GuideFixture fixture;
    QVERIFY(fixture.service.isListening());
    _store = fixture.store;
    fixture.answer(listPageReply(1, 25, 3));
    auto states = std::make_shared<FixedStatesCatalog>();
    GuideListController list(fixture.listRepositories(), fixture.store, states);
    wait(list.load());
    QCOMPARE(list.guides().size(), 3);

    // A ticket of the producer's list does not open the recipient's detail.
    const auto foreign = list.selectForDetail(list.guides().first());
    std::unique_ptr<QWidget> refused(
        AppRoutes::generate({RoutePaths::recipientGuideDetail, foreign}, services(false)));
    QCOMPARE(describe(refused.get()), u"→ /producer/guides"_s);
    // Refused unclaimed, the ticket is back with its list at once.
    QVERIFY(!list.pendingSelection());

    const auto selection = list.selectForDetail(list.guides().at(1));
    QVERIFY(selection);
    std::unique_ptr<QWidget> opened(
        AppRoutes::generate({RoutePaths::producerGuideDetail, selection}, services(false)));
    QCOMPARE(describe(opened.get()), u"GuideDetailPage"_s);
    QVERIFY(selection->claimed());
    // The same ticket again: refused by the claim, back to the list of the context.
    std::unique_ptr<QWidget> again(
        AppRoutes::generate({RoutePaths::producerGuideDetail, selection}, services(false)));
    QCOMPARE(describe(again.get()), u"→ /producer/guides"_s);

    // Closing the detail gives the ticket back: the list can hand out a new one.
    opened.reset();
    const auto next = list.selectForDetail(list.guides().at(1));
    QVERIFY(next);
    QVERIFY(next != selection);

    // A new load makes an open detail's ticket stale: its host leaves for the list.
    std::unique_ptr<QWidget> stale(
        AppRoutes::generate({RoutePaths::producerGuideDetail, next}, services(false)));
    QCOMPARE(describe(stale.get()), u"GuideDetailPage"_s);
    wait(list.load());
    QTRY_COMPARE(describe(stale.get()), u"→ /producer/guides+marker"_s);
}

void TestAppRoutes::catalogScreenClosesWhenTheCompanyChanges()
{
    _store = std::make_shared<MemorySessionStore>();
    prepare(*_store, StoreState::producer);
    std::unique_ptr<QWidget> states(AppRoutes::generate({RoutePaths::statesCatalog, {}}, services(false)));
    std::unique_ptr<QWidget> tables(AppRoutes::generate({RoutePaths::catalogs, {}}, services(false)));
    QCOMPARE(describe(states.get()), u"StatesCatalogPage"_s);
    QPointer<QWidget> screen = qobject_cast<RouteGuard *>(states.get())->screen();
    QPointer<StatesCatalogController> controller = qobject_cast<StatesCatalogPage *>(screen)->controller();

    // The store's notification may come from inside a call of the controller: the screen
    // and its controller stay untouched until that call has returned to the event loop.
    _store->select(_store->companies().at(1));
    QCOMPARE(describe(states.get()), u"StatesCatalogPage"_s);
    QVERIFY(!controller->disposed());
    QTRY_COMPARE(describe(tables.get()), u"→ /authorization/contexts+marker"_s);
    QTRY_COMPARE(describe(states.get()), u"→ /authorization/contexts+marker"_s);
    QVERIFY(controller->disposed());
    QTRY_VERIFY(screen.isNull());

    // In the demonstration mode the states need no session at all.
    std::unique_ptr<QWidget> demo(AppRoutes::generate({RoutePaths::statesCatalog, {}}, services(true)));
    _store->clear();
    QCOMPARE(describe(demo.get()), u"StatesCatalogPage"_s);
}

void TestAppRoutes::dashboardLeavesWhenTheContextIsLost()
{
    _store = std::make_shared<MemorySessionStore>();
    prepare(*_store, StoreState::recipient);
    std::unique_ptr<QWidget> dashboard(AppRoutes::generate({RoutePaths::recipient, {}}, services(false)));
    QCOMPARE(describe(dashboard.get()), u"ProfileDashboardPage"_s);
    // The guard decides on the state that notified: the context coming back before the
    // redirect is shown does not keep the screen, and a redirect acts once.
    _store->clearAuthorization();
    prepare(*_store, StoreState::recipient);
    QTRY_COMPARE(describe(dashboard.get()), u"→ /authorization/contexts+marker"_s);
    prepare(*_store, StoreState::recipient);
    QCoreApplication::processEvents();
    QCOMPARE(describe(dashboard.get()), u"→ /authorization/contexts+marker"_s);
}

void TestAppRoutes::closingTheWindowBuildsNothing()
{
    _store = std::make_shared<MemorySessionStore>();
    prepare(*_store, StoreState::producer);
    auto window = std::make_unique<QWidget>();
    auto *navigator = new Navigator(
        [this](const RouteSettings &route) { return AppRoutes::generate(route, services(false)); },
        &AppRoutes::unknown, window.get());
    // The dashboard goes in first so that its guard lies below the company choice and is still
    // watching the store when the window is destroyed.
    navigator->pushNamed(RoutePaths::producer);
    navigator->pushNamed(RoutePaths::companies, argumentOf(Argument::companies));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The company choice signs out as it goes; the dashboard's guard below sees it while
    // the window is being destroyed and must not build a redirect into it.
    window.reset();
    // Proves that the company choice did sign out during destruction, so the guard really had a
    // change to react to; building a page at that point would show as a crash or a failure.
    QVERIFY(!_store->selectedCompany());
}

void TestAppRoutes::guidesForFollowsTheContext_data()
{
    QTest::addColumn<StoreState>("state");
    QTest::addColumn<QString>("path");
    QTest::newRow("producer") << StoreState::producer << u"/producer/guides"_s;
    QTest::newRow("transporter") << StoreState::transporter << u"/transporter/manager/guides"_s;
    QTest::newRow("recipient") << StoreState::recipient << u"/recipient/guides"_s;
    // Without a context the producer's list is the fallback.
    QTest::newRow("no context") << StoreState::companyOnly << u"/producer/guides"_s;
}

void TestAppRoutes::guidesForFollowsTheContext()
{
    QFETCH(StoreState, state);
    QFETCH(QString, path);
    MemorySessionStore store;
    prepare(store, state);
    // guidesFor() reads the store alone, so a local one is enough and no page or services are
    // needed.
    QCOMPARE(AppRoutes::guidesFor(store), path);
}

// Supplies main() with the application object that the widgets in these tests need before they can
// be created.
QTEST_MAIN(TestAppRoutes)
#include "tst_app_routes.moc"
