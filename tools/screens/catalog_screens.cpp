// The catalog screens: the index of the fixed tables, the states catalog and the manual
// catalogs (operations, groups and flows, LER codes), answered by the in-process test
// service so that the initial, loading, failure and success states can all be shown.

#include "app/app_shell.h"
#include "build_config.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_client_factory.h"
#include "features/catalogs/domain/manual_catalog_controller.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "support/mob_controller_fixture.h"
#include "features/catalogs/presentation/catalog_list_view.h"
#include "features/catalogs/presentation/fixed_tables_page.h"
#include "features/catalogs/presentation/manual_catalog_page.h"
#include "features/catalogs/presentation/states_catalog_page.h"
#include "screens_support.h"
#include "support/fake_https_service.h"
#include "ui/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <memory>

namespace ventora::screens {

namespace {

using Fields = QList<std::pair<QString, QString>>;

// Makes a new object at each call. CatalogWindow publishes it once and then selects the instance
// the store holds, so that one company serves the whole window.
std::shared_ptr<const AccessContext> sampleCompany()
{
    return std::make_shared<const AccessContext>(
        QStringLiteral("RECIVALE"), QStringLiteral("5a1e0000-0000-4000-8000-00000000000a"), 7,
        QStringLiteral("ana"), QStringLiteral("Recivale — Reciclagem do Vale do Sousa, Lda."),
        QStringLiteral("pt-PT"), std::nullopt, std::nullopt, std::nullopt);
}

// Gives the bare dataset of a states answer, which CatalogWindow::answer wraps into a reply. With
// empty set, the result still reports success, with a count of 0 and no rows, so the page sees an
// answered request and not a failure.
QString statesReply(bool empty)
{
    // The texts are held as UTF-8 bytes and converted with fromUtf8 when the rows are written,
    // which keeps the accented letters right.
    struct State {
        const char *code;
        const char *description;
        bool open;
        bool final;
    };
    const QList<State> states{{"EMI", "Emitida", true, false},
                              {"TRA", "Em transporte", true, false},
                              {"REC", "Recebida pelo destinatário", true, false},
                              {"CON", "Concluída", false, true},
                              {"ANU", "Anulada", false, true}};
    // The one count goes both to the result and to the loop, so the number announced and the rows
    // sent cannot differ.
    const qsizetype count = empty ? 0 : states.size();
    QString rows = test::okResult(count);
    for (qsizetype index = 0; index < count; ++index) {
        const State &state = states.at(index);
        rows += test::itemFields(
            QStringLiteral("STATE"), index + 1,
            {{QStringLiteral("StateCode"), QString::fromUtf8(state.code)},
             {QStringLiteral("Description"), QString::fromUtf8(state.description)},
             {QStringLiteral("IsOpen"), state.open ? QStringLiteral("true") : QStringLiteral("false")},
             {QStringLiteral("IsFinal"), state.final ? QStringLiteral("true") : QStringLiteral("false")}});
    }
    return test::datasetElement(rows);
}

// Gives a dataset to be passed to CatalogWindow::answer, like statesReply. The count in the result
// comes from the list itself, so an operation can be added or taken out without touching anything
// else.
QString operationsReply()
{
    const QList<std::pair<const char *, const char *>> operations{
        {"R3", "Reciclagem/recuperação de compostos orgânicos que não são utilizados como solventes"},
        {"R4", "Reciclagem/recuperação de metais e compostos metálicos"},
        {"R12", "Troca de resíduos com vista a submetê-los a uma das operações enumeradas de R 1 a R 11"},
        {"R13", "Armazenagem de resíduos destinados a uma das operações enumeradas de R 1 a R 12"},
        {"D15", "Armazenagem antes de uma das operações enumeradas de D 1 a D 14"}};
    QString rows = test::okResult(operations.size());
    // Incremented before use, so the rows are numbered from 1: R3 is 1 and D15 is 5.
    qint64 sequence = 0;
    for (const auto &[code, description] : operations) {
        rows += test::itemFields(QStringLiteral("OPERATION"), ++sequence,
                                 {{QStringLiteral("OperationCode"), QString::fromUtf8(code)},
                                  {QStringLiteral("Description"), QString::fromUtf8(description)}});
    }
    return test::datasetElement(rows);
}

// Flows only: the groups section shows its empty text.
QString flowsOnlyReply()
{
    // The rows all carry the type FLOW. A row of another type added here would end the case that
    // flowsOnlyReply stands for, and the picture catalogs_groups_flows_no_groups with it.
    const QList<std::pair<const char *, const char *>> flows{
        {"EMB", "Embalagens e resíduos de embalagens"},
        {"PA", "Pilhas e acumuladores"},
        {"OU", "Óleos usados"},
        {"REEE", "Resíduos de equipamentos elétricos e eletrónicos"}};
    QString rows = test::okResult(flows.size());
    qint64 sequence = 0;
    for (const auto &[code, description] : flows) {
        rows += test::itemFields(QStringLiteral("CATALOG"), ++sequence,
                                 {{QStringLiteral("CatalogType"), QStringLiteral("FLOW")},
                                  {QStringLiteral("CatalogCode"), QString::fromUtf8(code)},
                                  {QStringLiteral("Description"), QString::fromUtf8(description)}});
    }
    return test::datasetElement(rows);
}

// 842 LER codes, paged and searched as the request asks.
FakeHttpsResponse lerAnswer(const FakeHttpsRequest &request, std::chrono::milliseconds delay)
{
    // The descriptions are dealt out in turn by number % 7. As 842 is 7 * 120 + 2, the first two
    // appear 121 times and the other five 120 times, so a search by description finds several
    // pages.
    static const QStringList descriptions{
        QStringLiteral("Betão"),
        QStringLiteral("Tijolos"),
        QStringLiteral("Ladrilhos, telhas e materiais cerâmicos"),
        QStringLiteral("Misturas de resíduos de construção e demolição não abrangidas em 17 09 01, 17 09 02 "
                       "e 17 09 03"),
        QStringLiteral("Embalagens de papel e de cartão"),
        QStringLiteral("Embalagens de plástico"),
        QStringLiteral("Pneus usados"),
    };
    static const QRegularExpression page(QStringLiteral("<Page>(\\d+)</Page>"));
    static const QRegularExpression search(QStringLiteral("<Search>([^<]*)</Search>"));
    const QString job = test::jobOf(request);
    // A job without a page number gives an empty capture, which toLongLong turns into 0 and max
    // raises to 1, so it gets the first page.
    const qint64 asked = std::max<qint64>(1, page.match(job).captured(1).toLongLong());
    // Without a search field the text is empty. Every string contains the empty one, so the test
    // in the loop then keeps all 842 codes.
    const QString text = search.match(job).captured(1);
    QList<std::pair<QString, QString>> found;
    for (int number = 0; number < 842; ++number) {
        // The number is split into three parts, each counted from 1: 0 gives 01 01 01, 137 gives
        // 03 04 08 and the last, 841, gives 17 05 02. No two numbers share a code, and the codes
        // come out in ascending order.
        const QString code = QStringLiteral("%1 %2 %3")
                                 .arg(number / 50 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(number / 10 % 5 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(number % 10 + 1, 2, 10, QLatin1Char('0'));
        const QString &description = descriptions.at(number % descriptions.size());
        if (code.contains(text) || description.contains(text, Qt::CaseInsensitive)) {
            found.append({code, description});
        }
    }
    // The page is cut from the matches, not from the whole catalog. With no search, page 34 starts
    // at 825 and has the last 17 rows. Page 35 would start at 850, where the difference is -8;
    // clamp makes it 0 and the loop below does not run.
    const qint64 start = (asked - 1) * 25;
    const qint64 count = std::clamp<qint64>(found.size() - start, 0, 25);
    // The result counts the rows of this page alone, while TotalRecords counts all the matches, as
    // a pager needs both.
    QString rows = test::okResult(count, {{QStringLiteral("Page"), QString::number(asked)},
                                          {QStringLiteral("PageSize"), QStringLiteral("25")},
                                          {QStringLiteral("TotalRecords"), QString::number(found.size())}});
    for (qint64 at = start; at < start + count; ++at) {
        // The numbering runs on from page to page: the first row of page 2 is 26.
        rows += test::itemFields(QStringLiteral("LER"), at + 1,
                                 {{QStringLiteral("LerCode"), found.at(at).first},
                                  {QStringLiteral("Description"), found.at(at).second}});
    }
    FakeHttpsResponse response;
    response.chunks = {test::mobReply(test::datasetElement(rows)).toUtf8()};
    response.chunkDelay = delay;
    return response;
}

// A signed-in window on the test service, where the catalog pages are opened directly.
struct CatalogWindow {
    // The steps depend on each other: the source needs the address of the service, the selection
    // needs a published company, and the window is built last from the finished source and a store
    // that already has its company.
    CatalogWindow()
    {
        // The test service answers over HTTPS with test certificates, so the source has to bring
        // the matching CA certificates along with the address.
        source = MobServiceSource{service.url(QStringLiteral("/Servico.asmx")).toString(QUrl::FullyEncoded),
                                  QString::fromUtf8(build::serviceNamespace),
                                  &FakeHttpsService::testCaCertificates, std::chrono::seconds(15)};
        sessions->publishCompanies({sampleCompany()});
        sessions->select(sessions->companies().first());
        AuthModeConfiguration configuration;
        configuration.mode = AuthMode::real;
        window = shell(AppShellObjects{diagnostic, sessions, configuration, {}, {}, source}, QSize(900, 760));
    }
    // Sets one fixed reply for the requests that follow, whatever they ask. The responder is
    // cleared first, because answerLer may have left one that works out its own replies. Call it
    // before the press that sends the request.
    void answer(const QString &dataset, std::chrono::milliseconds delay = {})
    {
        service.setResponder({});
        FakeHttpsResponse response;
        response.chunks = {test::mobReply(dataset).toUtf8()};
        response.chunkDelay = delay;
        service.setResponse(response);
    }
    void answerLer(std::chrono::milliseconds delay = {})
    {
        // The reply is worked out for each request, so that paging and searching have an effect.
        // The delay is captured by value because the responder outlives this call.
        service.setResponder([delay](const FakeHttpsRequest &request) { return lerAnswer(request, delay); });
    }
    // Answers with the HTTP status alone and no body. Like answer, it first takes away the
    // responder of answerLer.
    void failWith(int status)
    {
        service.setResponder({});
        FakeHttpsResponse response;
        response.status = status;
        service.setResponse(response);
    }
    // Without a store the window's own sessions are used. A controller and its factory must be
    // given the same store, which is why openStates passes its choice to both.
    std::shared_ptr<const MobClientFactory> factory(std::shared_ptr<MemorySessionStore> store = {}) const
    {
        return std::make_shared<FreshMobClientFactory>(store ? store : sessions, source);
    }
    // Pushes the page on top of those already open and lets the window settle before returning.
    // Nothing is popped, so earlier pages stay beneath it, and their controllers must stay alive
    // too.
    template<typename Page> Page *open(Page *page)
    {
        window->navigator()->push(page);
        settle();
        return page;
    }
    // A store passed in replaces the window's sessions for this page only. The new controller goes
    // to the end of the list, where the caller's done test looks for it.
    StatesCatalogPage *openStates(std::shared_ptr<MemorySessionStore> store = {})
    {
        const auto &chosen = store ? store : sessions;
        statesControllers.push_back(std::make_unique<StatesCatalogController>(factory(chosen), chosen));
        return open(new StatesCatalogPage(statesControllers.back().get(), [] {}));
    }
    // Adds a controller at the end of manualControllers for each page, so back() is the one that
    // belongs to the page opened last.
    ManualCatalogPage *openManual(ManualCatalog catalog)
    {
        manualControllers.push_back(
            std::make_unique<ManualCatalogController>(catalog, factory(), true, sessions));
        return open(new ManualCatalogPage(manualControllers.back().get(), [] {}));
    }

    // Declared first, so it is built before anything that needs its address and destroyed after
    // the window and the controllers that send requests to it.
    FakeHttpsService service;
    MobServiceSource source;
    std::shared_ptr<AuthDiagnostic> diagnostic = std::make_shared<AuthDiagnostic>();
    std::shared_ptr<MemorySessionStore> sessions = std::make_shared<MemorySessionStore>();
    // The pages hold plain pointers to the controllers. Keeping each one in a unique_ptr leaves
    // its address unchanged when the vector grows.
    std::vector<std::unique_ptr<StatesCatalogController>> statesControllers;
    std::vector<std::unique_ptr<ManualCatalogController>> manualControllers;
    // Last, so that its pages go before the controllers they dispose.
    std::unique_ptr<AppShell> window;
};

// Looks the button up by object name at any depth. If there is none, nothing happens, and a
// disabled button ignores the click too.
void press(QWidget *page, const QString &name)
{
    if (auto *button = page->findChild<QAbstractButton *>(name)) {
        button->click();
    }
}

void catalogIndexScreens(Run &run)
{
    CatalogWindow catalogs;
    catalogs.open(new FixedTablesPage);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_fixed_tables"));
}

// Takes one page through its states in a fixed order, changing the service's answer before each
// load. The later pictures build on the earlier ones, so a step cannot be moved alone.
void statesScreens(Run &run)
{
    CatalogWindow catalogs;
    // Looks up the last controller each time it is called, so the same test goes on working after
    // openStates adds another one.
    const auto done = [&catalogs] {
        const StatesCatalogStatus status = catalogs.statesControllers.back()->status();
        return status == StatesCatalogStatus::success || status == StatesCatalogStatus::failure;
    };
    StatesCatalogPage *page = catalogs.openStates();
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_states_initial"));

    // The delay of 1500 ms leaves room for the loading picture taken after 200 ms, and the limit
    // of 5000 ms leaves room for the reply to arrive afterwards.
    catalogs.answer(statesReply(false), std::chrono::milliseconds(1500));
    press(page, QStringLiteral("load_states"));
    settle({}, 200);
    shootNow(run, catalogs.window.get(), QStringLiteral("catalogs_states_loading"));
    settle(done, 5000);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_states"));

    // The page is the same one, and its status still says success from the load before, so the
    // press has to start the new load before the wait begins.
    catalogs.answer(statesReply(true));
    press(page, QStringLiteral("load_states"));
    settle(done, 5000);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_states_empty"));

    // A store without a company: the way back to the login.
    page = catalogs.openStates(std::make_shared<MemorySessionStore>());
    // The service still has the empty states answer in place; what differs from the load before is
    // the store, which has no company selected.
    press(page, QStringLiteral("load_states"));
    settle(done, 5000);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_states_session_failure"));
}

void manualCatalogScreens(Run &run)
{
    CatalogWindow catalogs;
    const auto done = [&catalogs] {
        const ManualCatalogStatus status = catalogs.manualControllers.back()->status();
        return status == ManualCatalogStatus::success || status == ManualCatalogStatus::failure;
    };

    // Set before the page is even opened, so the initial picture shows a page that has not been
    // asked to load, not one without an answer.
    catalogs.answer(operationsReply());
    ManualCatalogPage *page = catalogs.openManual(ManualCatalog::operations);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_operations_initial"));
    press(page, QStringLiteral("load_catalog"));
    settle(done, 5000);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_operations"));

    // The second page is pushed over the first, and done now reads the controller of this one.
    catalogs.answer(flowsOnlyReply());
    page = catalogs.openManual(ManualCatalog::groupsAndFlows);
    press(page, QStringLiteral("load_catalog"));
    settle(done, 5000);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_groups_flows_no_groups"));
}

void lerScreens(Run &run)
{
    CatalogWindow catalogs;
    const auto done = [&catalogs] {
        const ManualCatalogStatus status = catalogs.manualControllers.back()->status();
        return status == ManualCatalogStatus::success || status == ManualCatalogStatus::failure;
    };
    ManualCatalogPage *page = catalogs.openManual(ManualCatalog::ler);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_ler_initial"));

    catalogs.answerLer();
    press(page, QStringLiteral("load_catalog"));
    settle(done, 5000);
    // The first page came without delay; only the move to the next one is slowed, so that it can
    // be caught while loading. A request for page 2 gets rows 26 to 50.
    catalogs.answerLer(std::chrono::milliseconds(1500));
    press(page, QStringLiteral("next_catalog"));
    settle({}, 200);
    shootNow(run, catalogs.window.get(), QStringLiteral("catalogs_ler_loading"));
    settle(done, 5000);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_ler"));

    // Two rows chosen, the keyboard on the list.
    QApplication::setActiveWindow(catalogs.window.get());
    auto *list = page->findChild<CatalogListView *>(QStringLiteral("ler_list"));
    list->setFocus(Qt::TabFocusReason);
    // ClearAndSelect leaves only the second row chosen, and Select then adds the third without
    // dropping it. The current row, where the keyboard is, ends on the third.
    list->selectionModel()->setCurrentIndex(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    list->selectionModel()->setCurrentIndex(list->model()->index(2, 0), QItemSelectionModel::Select);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_ler_selected"));

    auto *field = page->findChild<QLineEdit *>(QStringLiteral("catalog_search"));
    // The picture follows the press with no wait for done, unlike the loads before it, as it is
    // meant to show the page's response to a text of 201 letters.
    field->setText(QString(201, QLatin1Char('a')));
    press(page, QStringLiteral("load_catalog"));
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_ler_search_error"));

    // Both changes are needed: the service now fails, and the long text gives way to a short one,
    // since the next load would otherwise carry the 201 letters again.
    catalogs.failWith(503);
    field->setText(QStringLiteral("betão"));
    press(page, QStringLiteral("load_catalog"));
    settle(done, 5000);
    shoot(run, catalogs.window.get(), QStringLiteral("catalogs_ler_failure"));
}

// Each object is built when the program starts and hands its function over for registration. No
// other code here calls these functions, so a family without such a line would not be drawn.
// Within the file they are built in the order written.
const ScreenFamilyRegistration catalogIndex(&catalogIndexScreens);
const ScreenFamilyRegistration states(&statesScreens);
const ScreenFamilyRegistration manualCatalogs(&manualCatalogScreens);
const ScreenFamilyRegistration lerCodes(&lerScreens);

} // namespace

} // namespace ventora::screens
