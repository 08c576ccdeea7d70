#include "features/guides/domain/guide_controller_fixture.h"
#include "support/task_wait.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

const QString filterMessage =
    u"Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999."_s;

struct ListFixture : GuideFixture {
    std::shared_ptr<FixedStatesCatalog> states = std::make_shared<FixedStatesCatalog>();
    std::unique_ptr<GuideListController> list;

    explicit ListFixture(AuthorizedProfile profile = AuthorizedProfile::producer) : GuideFixture(profile)
    {
        list = std::make_unique<GuideListController>(listRepositories(), store, states);
    }

    void loadPage(qint64 page, qint64 total = 70)
    {
        answer(listPageReply(page, 25, total));
        wait(list->load(page));
    }
};

} // namespace

class TestGuideListController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesForwardAndBack();
    void refusesAReplyForAnotherPage_data();
    void refusesAReplyForAnotherPage();
    void pagesOfTheSizeChosen();
    void appliesFiltersThatPass();
    void refusesFiltersWithoutAnyRequest_data();
    void refusesFiltersWithoutAnyRequest();
    void clearsFilters();
    void tellsFailuresApart_data();
    void tellsFailuresApart();
    void profileLabelFollowsTheBoundContext_data();
    void profileLabelFollowsTheBoundContext();
    void emptiesForGoodOnAContextSwitchWhileLoading();
    void refusesToLoadWithoutAnOperationalContext();
    void issuesOneTicketAtATime();
    void disposalCallsTheDetailSideAndEndsTheStates();
    void survivesDisposalAndDeletionDuringARequest();
};

void TestGuideListController::pagesForwardAndBack()
{
    ListFixture fixture;
    QVERIFY(fixture.service.isListening());
    QVERIFY(fixture.list->valid());
    QSignalSpy changes(fixture.list.get(), &GuideListController::changed);

    fixture.answer(listPageReply(1, 25, 70));
    QCoro::Task<> loading = fixture.list->load();
    QCOMPARE(fixture.list->status(), GuideListStatus::loading);
    QVERIFY(fixture.list->loading());
    QVERIFY(!fixture.list->hasNext());
    wait(std::move(loading));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(fixture.list->status(), GuideListStatus::success);
    QCOMPARE(fixture.list->guides().size(), 25);
    QCOMPARE(*fixture.list->pagination(), CatalogPagination(1, 25, 70));
    QVERIFY(fixture.lastRequest().contains(u"<ContextId>"_s + contextIdP + u"</ContextId>"_s));
    QVERIFY(fixture.lastRequest().contains(u"<Page>1</Page><PageSize>25</PageSize>"_s));
    QVERIFY(fixture.list->hasNext());
    QVERIFY(!fixture.list->hasPrevious());

    for (const qint64 page : {2, 3}) {
        fixture.answer(listPageReply(page, 25, 70));
        wait(fixture.list->next());
        QCOMPARE(fixture.list->pagination()->page(), page);
        QVERIFY(fixture.lastRequest().contains(u"<Page>%1</Page>"_s.arg(page)));
    }
    QCOMPARE(fixture.list->guides().size(), 20);
    QCOMPARE(fixture.list->guides().front()->sequence(), 51);
    // 3 × 25 ≥ 70: nothing further, and nothing is sent.
    QVERIFY(!fixture.list->hasNext());
    wait(fixture.list->next());
    QCOMPARE(fixture.service.requests().size(), 3);

    fixture.answer(listPageReply(2, 25, 70));
    wait(fixture.list->previous());
    QCOMPARE(fixture.list->pagination()->page(), 2);
    QVERIFY(fixture.lastRequest().contains(u"<Page>2</Page>"_s));

    // A reload without a page asks again for the page shown.
    fixture.answer(listPageReply(2, 25, 70));
    wait(fixture.list->load());
    QCOMPARE(fixture.list->requestedPage(), 2);
    QCOMPARE(fixture.service.requests().size(), 5);
    QCOMPARE(fixture.list->diagnostic()->code(), Code::mobDatasetOk);
}

void TestGuideListController::refusesAReplyForAnotherPage_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("page 2 for page 1") << listPageReply(2, 25, 70);
    QTest::newRow("page size 50") << listPageReply(1, 50, 70);
}

void TestGuideListController::refusesAReplyForAnotherPage()
{
    QFETCH(QByteArray, reply);
    ListFixture fixture;
    fixture.answer(reply);
    wait(fixture.list->load(1));
    const std::shared_ptr<AuthDiagnostic> previous = fixture.list->diagnostic();

    fixture.answer(reply);
    wait(fixture.list->load(1));
    QVERIFY(previous->closed());
    QCOMPARE(fixture.list->status(), GuideListStatus::failure);
    QCOMPARE(fixture.list->failure(), MobFailureKind::contract);
    QVERIFY(fixture.list->guides().isEmpty());
    QVERIFY(!fixture.list->pagination());
    QCOMPARE(fixture.list->message(), u"A resposta das guias não corresponde ao contrato esperado."_s);
    const std::shared_ptr<AuthDiagnostic> &diagnostic = fixture.list->diagnostic();
    QCOMPARE(diagnostic->stage(), Stage::datasetParser);
    QCOMPARE(diagnostic->category(), Category::contract);
    QCOMPARE(diagnostic->code(), Code::mobDatasetContract);
    QCOMPARE(diagnostic->datasetDiagnostic(),
             DatasetDiagnostic(DatasetDiagnosticCode::paginationRequestMismatch));
}

void TestGuideListController::pagesOfTheSizeChosen()
{
    ListFixture fixture;
    QSignalSpy changes(fixture.list.get(), &GuideListController::changed);
    // Before any load the size is kept, and nothing is asked.
    wait(fixture.list->setPageSize(50));
    QCOMPARE(fixture.list->pageSize(), 50);
    QCOMPARE(fixture.service.requests().size(), 0);
    QCOMPARE(changes.size(), 1);
    // A size not offered changes nothing.
    wait(fixture.list->setPageSize(30));
    QCOMPARE(fixture.list->pageSize(), 50);

    fixture.answer(listPageReply(2, 50, 120));
    wait(fixture.list->load(2));
    QVERIFY(fixture.lastRequest().contains(u"<Page>2</Page><PageSize>50</PageSize>"_s));
    QCOMPARE(fixture.list->status(), GuideListStatus::success);
    QCOMPARE(fixture.list->guides().size(), 50);
    QVERIFY(fixture.list->hasNext());

    // Once a page was asked for, a new size brings page 1 of it.
    fixture.answer(listPageReply(1, 100, 120));
    wait(fixture.list->setPageSize(100));
    QVERIFY(fixture.lastRequest().contains(u"<Page>1</Page><PageSize>100</PageSize>"_s));
    QCOMPARE(fixture.list->guides().size(), 100);
    QVERIFY(fixture.list->hasNext());
    // A reply of the size asked before is not the page asked for.
    fixture.answer(listPageReply(2, 50, 120));
    wait(fixture.list->next());
    QCOMPARE(fixture.list->failure(), MobFailureKind::contract);

    // The export's reader reads pages of the same size.
    const std::unique_ptr<GuideListController> reader = fixture.list->withFiltersInForce();
    QCOMPARE(reader->pageSize(), 100);
}

void TestGuideListController::appliesFiltersThatPass()
{
    ListFixture fixture;
    wait(fixture.list->loadStates());
    QCOMPARE(fixture.states->loads, 1);

    fixture.list->editFilters(u"FE"_s, u"2024-01-01"_s, u"2024-01-31"_s);
    QCOMPARE(fixture.list->pendingStateCode(), u"FE"_s);
    QVERIFY(!fixture.list->appliedStateCode());
    QCOMPARE(fixture.list->filterSummary(), QString());

    fixture.answer(listPageReply(1, 25, 3));
    wait(fixture.list->applyFilters());
    QCOMPARE(fixture.list->status(), GuideListStatus::success);
    QCOMPARE(fixture.list->appliedDateTo(), u"2024-01-31"_s);
    QVERIFY(!fixture.list->filterError());
    QCOMPARE(fixture.list->filterSummary(), u"Estado: FE · De: 2024-01-01 · Até: 2024-01-31"_s);
    QVERIFY(fixture.lastRequest().contains(
        u"<StateCode>FE</StateCode><DateFrom>2024-01-01</DateFrom><DateTo>2024-01-31</DateTo>"
        u"<Page>1</Page>"_s));

    // Only the end date: the summary names only it.
    fixture.list->editFilters(std::nullopt, std::nullopt, u"2024-02-01"_s);
    fixture.answer(listPageReply(1, 25, 3));
    wait(fixture.list->applyFilters());
    QCOMPARE(fixture.list->filterSummary(), u"Até: 2024-02-01"_s);

    // Applied straight onto another page.
    fixture.answer(listPageReply(3, 25, 60));
    wait(fixture.list->applyFilters(3));
    QCOMPARE(fixture.list->status(), GuideListStatus::success);
    QCOMPARE(fixture.list->pagination()->page(), 3);
    QVERIFY(fixture.lastRequest().contains(u"<DateTo>2024-02-01</DateTo><Page>3</Page>"_s));
}

void TestGuideListController::refusesFiltersWithoutAnyRequest_data()
{
    QTest::addColumn<std::optional<QString>>("stateCode");
    QTest::addColumn<std::optional<QString>>("dateFrom");
    QTest::addColumn<std::optional<QString>>("dateTo");
    QTest::addColumn<bool>("reloadStatesWithoutIt");

    const std::optional<QString> none;
    QTest::newRow("start after end") << none << std::optional(u"2024-02-02"_s)
                                     << std::optional(u"2024-02-01"_s) << false;
    QTest::newRow("end 9999-12-31") << none << none << std::optional(u"9999-12-31"_s) << false;
    QTest::newRow("a date in 1752") << none << std::optional(u"1752-12-31"_s) << none << false;
    QTest::newRow("not a calendar day") << none << std::optional(u"2023-02-29"_s) << none << false;
    QTest::newRow("blank state") << std::optional(u"  "_s) << none << none << false;
    QTest::newRow("state of three letters") << std::optional(u"ABC"_s) << none << none << false;
    QTest::newRow("state not among those loaded") << std::optional(u"ZZ"_s) << none << none << false;
    QTest::newRow("state gone from the reloaded catalog") << std::optional(u"FE"_s) << none << none << true;
}

void TestGuideListController::refusesFiltersWithoutAnyRequest()
{
    QFETCH(std::optional<QString>, stateCode);
    QFETCH(std::optional<QString>, dateFrom);
    QFETCH(std::optional<QString>, dateTo);
    QFETCH(bool, reloadStatesWithoutIt);

    ListFixture fixture;
    wait(fixture.list->loadStates());
    fixture.list->editFilters(u"AB"_s, std::nullopt, std::nullopt);
    fixture.loadPage(1);
    fixture.answer(listPageReply(1, 25, 70));
    wait(fixture.list->applyFilters());
    QCOMPARE(fixture.list->appliedStateCode(), u"AB"_s);
    if (reloadStatesWithoutIt) {
        fixture.states->next = {RecyclingState(u"AB"_s, u"Aberta"_s, true, false)};
        wait(fixture.list->loadStates());
    }
    const auto requests = fixture.service.requests().size();
    const auto guides = fixture.list->guides();
    QSignalSpy changes(fixture.list.get(), &GuideListController::changed);

    fixture.list->editFilters(stateCode, dateFrom, dateTo);
    wait(fixture.list->applyFilters());

    QCOMPARE(fixture.list->filterError(), filterMessage);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(fixture.service.requests().size(), requests);
    QCOMPARE(fixture.list->appliedStateCode(), u"AB"_s);
    QVERIFY(!fixture.list->appliedDateFrom());
    QCOMPARE(fixture.list->guides(), guides);
    QCOMPARE(fixture.list->status(), GuideListStatus::success);

    // Editing again clears the message.
    fixture.list->editFilters(std::nullopt, std::nullopt, std::nullopt);
    QVERIFY(!fixture.list->filterError());
}

void TestGuideListController::clearsFilters()
{
    ListFixture fixture;
    fixture.list->editFilters(std::nullopt, u"2024-01-01"_s, std::nullopt);
    QSignalSpy changes(fixture.list.get(), &GuideListController::changed);
    wait(fixture.list->clearFilters());
    QCOMPARE(changes.size(), 1);
    QVERIFY(!fixture.list->pendingDateFrom());
    QCOMPARE(fixture.service.requests().size(), 0);
    QCOMPARE(fixture.list->status(), GuideListStatus::initial);

    fixture.loadPage(3);
    fixture.list->editFilters(std::nullopt, u"2024-01-01"_s, std::nullopt);
    fixture.answer(listPageReply(1, 25, 70));
    wait(fixture.list->applyFilters());
    fixture.answer(listPageReply(1, 25, 70));
    wait(fixture.list->clearFilters());
    QCOMPARE(fixture.service.requests().size(), 3);
    QVERIFY(!fixture.list->appliedDateFrom());
    QVERIFY(!fixture.lastRequest().contains(u"DateFrom"_s));
    QCOMPARE(fixture.list->pagination()->page(), 1);
}

void TestGuideListController::tellsFailuresApart_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<MobFailureKind>("failure");
    QTest::addColumn<QString>("message");

    QTest::newRow("context not authorized")
        << 200 << failedListReply(u"CONTEXT_NOT_AUTHORIZED"_s) << MobFailureKind::business
        << u"O contexto não está autorizado. Escolha novamente o perfil."_s;
    QTest::newRow("context required")
        << 200 << failedListReply(u"CONTEXT_REQUIRED"_s) << MobFailureKind::business
        << u"O contexto não está autorizado. Escolha novamente o perfil."_s;
    QTest::newRow("session expired") << 200 << failedListReply(u"SESSION_EXPIRED"_s)
                                     << MobFailureKind::business
                                     << u"A sessão não está válida. Entre novamente."_s;
    QTest::newRow("another business code") << 200 << failedListReply(u"DB_BUSY"_s) << MobFailureKind::business
                                           << u"Não foi possível consultar as guias locais."_s;
    QTest::newRow("soap fault") << 500 << soapFault().toUtf8() << MobFailureKind::soapFault
                                << u"O serviço não conseguiu processar a consulta de guias."_s;
    QTest::newRow("http status") << 503 << QByteArray("busy") << MobFailureKind::http
                                 << u"O serviço não respondeu com sucesso."_s;
    QTest::newRow("dataset of another contract")
        << 200 << guideReply(u"<Message><Empresa/></Message>"_s) << MobFailureKind::contract
        << u"A resposta das guias não corresponde ao contrato esperado."_s;
}

void TestGuideListController::tellsFailuresApart()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(MobFailureKind, failure);
    QFETCH(QString, message);

    ListFixture fixture;
    fixture.answer(reply, status);
    wait(fixture.list->load());
    QCOMPARE(fixture.list->status(), GuideListStatus::failure);
    QCOMPARE(fixture.list->failure(), failure);
    QCOMPARE(fixture.list->message(), message);
    QVERIFY(!fixture.list->loading());
    if (failure == MobFailureKind::business) {
        QCOMPARE(fixture.list->diagnostic()->code(), Code::mobBusinessFailure);
        QCOMPARE(fixture.list->diagnostic()->stage(), Stage::datasetParser);
    }
}

void TestGuideListController::profileLabelFollowsTheBoundContext_data()
{
    QTest::addColumn<AuthorizedProfile>("profile");
    QTest::addColumn<QString>("label");
    QTest::newRow("producer") << AuthorizedProfile::producer << u"Produtor"_s;
    QTest::newRow("transporter manager") << AuthorizedProfile::transporter << u"Transportador — Gestor"_s;
    QTest::newRow("recipient") << AuthorizedProfile::recipient << u"Destinatário"_s;
}

void TestGuideListController::profileLabelFollowsTheBoundContext()
{
    QFETCH(AuthorizedProfile, profile);
    QFETCH(QString, label);
    ListFixture fixture(profile);
    QCOMPARE(fixture.list->profileLabel(), label);
    fixture.store->clearAuthorization();
    QCOMPARE(fixture.list->profileLabel(), QString());
}

void TestGuideListController::emptiesForGoodOnAContextSwitchWhileLoading()
{
    ListFixture fixture;
    wait(fixture.list->loadStates());
    fixture.list->editFilters(u"AB"_s, std::nullopt, std::nullopt);
    fixture.answer(listPageReply(1, 25, 70));
    wait(fixture.list->applyFilters());
    const std::shared_ptr<const AuthorizedContext> first = fixture.context;

    fixture.answer(listPageReply(1, 25, 70), 200, std::chrono::milliseconds(300));
    QCoro::Task<> loading = fixture.list->load(1);
    const std::shared_ptr<AuthDiagnostic> diagnostic = fixture.list->diagnostic();
    QSignalSpy received(&fixture.service, &FakeHttpsService::requestReceived);
    QVERIFY(received.wait());
    const qint64 generation = fixture.list->generation();
    QSignalSpy changes(fixture.list.get(), &GuideListController::changed);

    fixture.selectContext(operationalContext(AuthorizedProfile::transporter, contextIdT));
    QVERIFY(!fixture.list->valid());
    QVERIFY(changes.size() >= 1);
    QVERIFY(fixture.list->generation() > generation);
    QCOMPARE(fixture.list->status(), GuideListStatus::initial);
    QVERIFY(fixture.list->loading());
    QVERIFY(!fixture.list->appliedStateCode());
    QVERIFY(!fixture.list->pendingStateCode());
    QVERIFY(!fixture.list->boundCompany());
    QVERIFY(diagnostic->closed());
    QCOMPARE(fixture.states->disposals, 1);

    wait(std::move(loading));
    QVERIFY(!fixture.list->loading());
    QCOMPARE(fixture.list->status(), GuideListStatus::initial);
    QVERIFY(fixture.list->guides().isEmpty());
    QVERIFY(!fixture.list->pagination());

    // The very same company and context chosen again do not bring it back.
    fixture.selectContext(first);
    QVERIFY(!fixture.list->valid());
    QCOMPARE(fixture.list->profileLabel(), QString());
    const auto requests = fixture.service.requests().size();
    wait(fixture.list->load());
    QCOMPARE(fixture.service.requests().size(), requests);
    QCOMPARE(fixture.list->failure(), MobFailureKind::sessionMissing);
    QCOMPARE(fixture.list->message(), u"É necessário selecionar um contexto Produtor válido."_s);
    QCOMPARE(fixture.states->disposals, 1);
}

void TestGuideListController::refusesToLoadWithoutAnOperationalContext()
{
    GuideFixture fixture;
    fixture.store->clearAuthorization();
    GuideListController list(fixture.listRepositories(), fixture.store,
                             std::make_shared<FixedStatesCatalog>());
    QSignalSpy changes(&list, &GuideListController::changed);
    wait(list.load());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(list.status(), GuideListStatus::failure);
    QCOMPARE(list.failure(), MobFailureKind::sessionMissing);
    QVERIFY(!list.loadRequested());
    QCOMPARE(list.diagnostic()->code(), Code::mobContextMissing);
    QCOMPARE(list.diagnostic()->stage(), Stage::contextSelection);
    QCOMPARE(fixture.service.requests().size(), 0);
}

void TestGuideListController::issuesOneTicketAtATime()
{
    ListFixture fixture;
    fixture.loadPage(1);
    const auto summary = fixture.list->guides().at(3);
    const auto copy = std::make_shared<const GuideSummary>(*summary);
    QVERIFY(!fixture.list->selectForDetail(copy));

    const std::shared_ptr<GuideDetailSelection> ticket = fixture.list->selectForDetail(summary);
    QVERIFY(ticket);
    QCOMPARE(fixture.list->pendingSelection(), ticket.get());
    QVERIFY(ticket->valid());
    QCOMPARE(ticket->profileLabel(), u"Produtor"_s);
    QVERIFY(!fixture.list->selectForDetail(fixture.list->guides().at(4)));

    ticket->release();
    QVERIFY(!ticket->valid());
    const std::shared_ptr<GuideDetailSelection> again = fixture.list->selectForDetail(summary);
    QVERIFY(again);
    QVERIFY(again != ticket);

    // A load drops the ticket at once, and none is issued while it runs.
    fixture.answer(listPageReply(1, 25, 70), 200, std::chrono::milliseconds(100));
    QCoro::Task<> loading = fixture.list->load();
    QVERIFY(!again->valid());
    QVERIFY(!fixture.list->pendingSelection());
    QVERIFY(!fixture.list->selectForDetail(summary));
    wait(std::move(loading));
    // The old summary object is no longer on the page.
    QVERIFY(!fixture.list->selectForDetail(summary));
    QVERIFY(fixture.list->selectForDetail(fixture.list->guides().at(3)));
}

void TestGuideListController::disposalCallsTheDetailSideAndEndsTheStates()
{
    ListFixture fixture;
    fixture.loadPage(1);
    const std::shared_ptr<GuideDetailSelection> ticket =
        fixture.list->selectForDetail(fixture.list->guides().at(0));
    int cleared = 0;
    ticket->setOnClearMemory([&cleared] { ++cleared; });
    QSignalSpy changes(fixture.list.get(), &GuideListController::changed);

    fixture.list->dispose();
    QCOMPARE(cleared, 1);
    QCOMPARE(fixture.states->disposals, 1);
    QVERIFY(!ticket->valid());
    QVERIFY(fixture.list->guides().isEmpty());
    QVERIFY(fixture.list->diagnostic()->closed());
    fixture.store->clearAuthorization();
    wait(fixture.list->load());
    fixture.list->dispose();
    QCOMPARE(changes.size(), 0);
    QCOMPARE(fixture.states->disposals, 1);
    QCOMPARE(fixture.service.requests().size(), 1);
}

void TestGuideListController::survivesDisposalAndDeletionDuringARequest()
{
    ListFixture fixture;
    fixture.answer(listPageReply(1, 25, 70), 200, std::chrono::milliseconds(200));
    QCoro::Task<> loading = fixture.list->load();
    QSignalSpy received(&fixture.service, &FakeHttpsService::requestReceived);
    QVERIFY(received.wait());
    const std::shared_ptr<AuthDiagnostic> diagnostic = fixture.list->diagnostic();
    QPointer<GuideListController> watched(fixture.list.get());
    fixture.list->dispose();
    fixture.list.reset();
    QVERIFY(watched.isNull());

    wait(std::move(loading));
    QVERIFY(diagnostic->closed());
    QVERIFY(!diagnostic->code());
}

QTEST_GUILESS_MAIN(TestGuideListController)
#include "tst_guide_list_controller.moc"
