#include "features/guides/domain/guide_detail_controller.h"
#include "features/guides/domain/guide_controller_fixture.h"
#include "support/task_wait.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

using Code = AuthDiagnosticCode;

// A list showing page 1 and a claimed ticket for its fourth guide (guide 1004).
struct DetailFixture : GuideFixture {
    std::unique_ptr<GuideListController> list;
    std::shared_ptr<GuideDetailSelection> ticket;

    explicit DetailFixture(AuthorizedProfile profile = AuthorizedProfile::producer) : GuideFixture(profile)
    {
        list = std::make_unique<GuideListController>(listRepositories(), store,
                                                     std::make_shared<FixedStatesCatalog>());
        answer(listPageReply(1, 25, 70));
        wait(list->load());
        ticket = list->selectForDetail(list->guides().at(3));
        QVERIFY(ticket && ticket->claim(store.get()));
    }

    std::unique_ptr<GuideDetailController> controller() const
    {
        return std::make_unique<GuideDetailController>(detailRepositories(), ticket);
    }
};

} // namespace

class TestGuideDetailController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsTheDetailOfTheTicket();
    void tellsFailuresApart_data();
    void tellsFailuresApart();
    void claimsATicketOnceAndOnlyWithItsStore();
    void forgetsTheDetailWhenAReloadInvalidatesTheTicket();
    void dropsAReplyAfterAContextSwitch();
    void namesTheListsProfileForAnInvalidTicket_data();
    void namesTheListsProfileForAnInvalidTicket();
    void forgetsWhenTheListIsDisposed();
    void releasesTheTicketWhenDisposedAndDeletedDuringARequest();
};

void TestGuideDetailController::loadsTheDetailOfTheTicket()
{
    DetailFixture fixture;
    QVERIFY(fixture.service.isListening());
    auto detail = fixture.controller();
    QVERIFY(detail->valid());
    QVERIFY(fixture.ticket->hasOnClearMemory());
    QSignalSpy changes(detail.get(), &GuideDetailController::changed);

    fixture.answer(detailReply(1004));
    QCoro::Task<> loading = detail->load();
    QCOMPARE(detail->status(), GuideDetailStatus::loading);
    wait(std::move(loading));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(detail->status(), GuideDetailStatus::success);
    QVERIFY(detail->detail());
    QCOMPARE(detail->message(), QString());
    QCOMPARE(detail->diagnostic()->code(), Code::mobDatasetOk);
    const QString request = fixture.lastRequest();
    QVERIFY(request.contains(u"<Action>Vta.Guide.Get</Action>"_s));
    QVERIFY(request.contains(u"<ContextId>"_s + contextIdP + u"</ContextId><GuideId>1004</GuideId>"_s));
}

void TestGuideDetailController::tellsFailuresApart_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<MobFailureKind>("failure");
    QTest::addColumn<QString>("message");

    const auto failed = [](const QString &code) {
        return guideReply(GuideDatasetText::document({GuideDatasetText::detailResult(false, code)}));
    };
    QTest::newRow("guide not found") << 200 << failed(u"GUIDE_NOT_FOUND"_s) << MobFailureKind::business
                                     << u"A guia não está disponível para este contexto."_s;
    QTest::newRow("session inactive") << 200 << failed(u"SESSION_INACTIVE"_s) << MobFailureKind::business
                                      << u"A sessão não está válida. Entre novamente."_s;
    QTest::newRow("context not authorized")
        << 200 << failed(u"CONTEXT_NOT_AUTHORIZED"_s) << MobFailureKind::business
        << u"O contexto não está autorizado. Escolha novamente o perfil."_s;
    QTest::newRow("another business code") << 200 << failed(u"DB_BUSY"_s) << MobFailureKind::business
                                           << u"Não foi possível consultar o detalhe local da guia."_s;
    QTest::newRow("a reply about another guide")
        << 200 << detailReply(1005) << MobFailureKind::contract
        << u"A resposta do detalhe da guia não corresponde ao contrato esperado."_s;
    QTest::newRow("soap fault") << 500 << soapFault().toUtf8() << MobFailureKind::soapFault
                                << u"O serviço não conseguiu processar o detalhe da guia."_s;
}

void TestGuideDetailController::tellsFailuresApart()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(MobFailureKind, failure);
    QFETCH(QString, message);

    DetailFixture fixture;
    auto detail = fixture.controller();
    fixture.answer(reply, status);
    wait(detail->load());
    QCOMPARE(detail->status(), GuideDetailStatus::failure);
    QCOMPARE(detail->failure(), failure);
    QCOMPARE(detail->message(), message);
    QVERIFY(!detail->detail());
    QVERIFY(!detail->loading());
}

void TestGuideDetailController::claimsATicketOnceAndOnlyWithItsStore()
{
    DetailFixture fixture;
    QVERIFY(fixture.ticket->claimed());
    QVERIFY(!fixture.ticket->claim(fixture.store.get()));

    fixture.ticket->release();
    const auto fresh = fixture.list->selectForDetail(fixture.list->guides().at(3));
    QVERIFY(fresh);
    const MemorySessionStore otherStore;
    QVERIFY(!fresh->claim(&otherStore));
    QVERIFY(fresh->claim(fixture.store.get()));
}

void TestGuideDetailController::forgetsTheDetailWhenAReloadInvalidatesTheTicket()
{
    DetailFixture fixture;
    auto detail = fixture.controller();
    fixture.answer(detailReply(1004));
    wait(detail->load());
    QCOMPARE(detail->status(), GuideDetailStatus::success);
    const std::shared_ptr<AuthDiagnostic> diagnostic = detail->diagnostic();
    QSignalSpy changes(detail.get(), &GuideDetailController::changed);

    // Even a reload of the very same page.
    fixture.answer(listPageReply(1, 25, 70));
    wait(fixture.list->load());
    QVERIFY(!detail->valid());
    QVERIFY(changes.size() >= 1);
    QVERIFY(!detail->detail());
    QCOMPARE(detail->status(), GuideDetailStatus::initial);
    QVERIFY(diagnostic->closed());

    const auto requests = fixture.service.requests().size();
    wait(detail->load());
    QCOMPARE(fixture.service.requests().size(), requests);
    QCOMPARE(detail->failure(), MobFailureKind::sessionMissing);
    QCOMPARE(detail->message(), u"Selecione uma guia da lista válida do Produtor."_s);
    QCOMPARE(detail->diagnostic()->code(), Code::mobContextMissing);
}

void TestGuideDetailController::dropsAReplyAfterAContextSwitch()
{
    DetailFixture fixture;
    auto detail = fixture.controller();
    fixture.answer(detailReply(1004), 200, std::chrono::milliseconds(200));
    QCoro::Task<> loading = detail->load();
    QSignalSpy received(&fixture.service, &FakeHttpsService::requestReceived);
    QVERIFY(received.wait());

    fixture.selectContext(operationalContext(AuthorizedProfile::recipient, contextIdT));
    QVERIFY(!detail->valid());
    QCOMPARE(detail->status(), GuideDetailStatus::initial);
    QVERIFY(detail->loading());

    wait(std::move(loading));
    QVERIFY(!detail->loading());
    QCOMPARE(detail->status(), GuideDetailStatus::initial);
    QVERIFY(!detail->detail());
    QVERIFY(!detail->failure());
}

void TestGuideDetailController::namesTheListsProfileForAnInvalidTicket_data()
{
    QTest::addColumn<AuthorizedProfile>("profile");
    QTest::addColumn<QString>("message");
    QTest::newRow("producer") << AuthorizedProfile::producer
                              << u"Selecione uma guia da lista válida do Produtor."_s;
    QTest::newRow("transporter") << AuthorizedProfile::transporter
                                 << u"Selecione uma guia da lista válida do Transportador — Gestor."_s;
    QTest::newRow("recipient") << AuthorizedProfile::recipient
                               << u"Selecione uma guia da lista válida do Destinatário."_s;
}

void TestGuideDetailController::namesTheListsProfileForAnInvalidTicket()
{
    QFETCH(AuthorizedProfile, profile);
    QFETCH(QString, message);
    DetailFixture fixture(profile);
    auto detail = fixture.controller();
    fixture.ticket->release();
    QVERIFY(fixture.list->valid());
    wait(detail->load());
    QCOMPARE(detail->status(), GuideDetailStatus::failure);
    QCOMPARE(detail->message(), message);
    QCOMPARE(fixture.service.requests().size(), 1);
}

void TestGuideDetailController::forgetsWhenTheListIsDisposed()
{
    DetailFixture fixture;
    auto detail = fixture.controller();
    fixture.answer(detailReply(1004));
    wait(detail->load());
    QSignalSpy changes(detail.get(), &GuideDetailController::changed);
    fixture.list->dispose();
    QCOMPARE(changes.size(), 1);
    QVERIFY(!detail->detail());
    QCOMPARE(detail->status(), GuideDetailStatus::initial);
    QVERIFY(!detail->valid());
    // Deleting the list leaves the detail controller without it, not dangling.
    fixture.list.reset();
    QVERIFY(!fixture.ticket->controller());
    wait(detail->load());
    QCOMPARE(detail->failure(), MobFailureKind::sessionMissing);
    QCOMPARE(detail->message(), u"Selecione uma guia da lista válida do Produtor."_s);
}

void TestGuideDetailController::releasesTheTicketWhenDisposedAndDeletedDuringARequest()
{
    DetailFixture fixture;
    auto detail = fixture.controller();
    fixture.answer(detailReply(1004), 200, std::chrono::milliseconds(200));
    QCoro::Task<> loading = detail->load();
    QSignalSpy received(&fixture.service, &FakeHttpsService::requestReceived);
    QVERIFY(received.wait());
    const std::shared_ptr<AuthDiagnostic> diagnostic = detail->diagnostic();

    detail->dispose();
    QVERIFY(!fixture.list->pendingSelection());
    QVERIFY(!fixture.ticket->hasOnClearMemory());
    detail.reset();
    wait(std::move(loading));
    QVERIFY(diagnostic->closed());

    // The list may issue a new ticket for the same guide.
    QVERIFY(fixture.list->selectForDetail(fixture.list->guides().at(3)));
}

QTEST_GUILESS_MAIN(TestGuideDetailController)
#include "tst_guide_detail_controller.moc"
