#include "core/session/memory_session_store.h"
#include "features/catalogs/domain/manual_catalog_controller.h"
#include "support/mob_controller_fixture.h"
#include "support/task_wait.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;
using Status = ManualCatalogStatus;

// Page `page` of `total` LER codes in pages of `pageSize`, consistent in itself.
QString lerPage(qint64 page, qint64 pageSize, qint64 total)
{
    const qint64 start = (page - 1) * pageSize;
    const qint64 count = std::clamp(total - start, qint64{0}, pageSize);
    QString rows = okResult(count, {{u"Page"_s, QString::number(page)},
                                    {u"PageSize"_s, QString::number(pageSize)},
                                    {u"TotalRecords"_s, QString::number(total)}});
    for (qint64 sequence = start + 1; sequence <= start + count; ++sequence) {
        rows += itemFields(u"LER"_s, sequence,
                           {{u"LerCode"_s, u"17 01 %1"_s.arg(sequence)}, {u"Description"_s, u"Resíduo"_s}});
    }
    return datasetElement(rows);
}

QString goodReply(ManualCatalog catalog)
{
    switch (catalog) {
    case ManualCatalog::operations:
        return datasetElement(
            okResult(1) + itemFields(u"OPERATION"_s, 1,
                                     {{u"OperationCode"_s, u"R13"_s}, {u"Description"_s, u"Armazenagem"_s}}));
    case ManualCatalog::groupsAndFlows:
        return datasetElement(okResult(2) +
                              itemFields(u"CATALOG"_s, 1,
                                         {{u"CatalogType"_s, u"FLOW"_s},
                                          {u"CatalogCode"_s, u"F1"_s},
                                          {u"Description"_s, u"Fluxo"_s}}) +
                              itemFields(u"CATALOG"_s, 2,
                                         {{u"CatalogType"_s, u"GROUP"_s},
                                          {u"CatalogCode"_s, u"G1"_s},
                                          {u"Description"_s, u"Grupo"_s}}));
    case ManualCatalog::ler:
        break;
    }
    return lerPage(1, 25, 60);
}

QString failedReply(ManualCatalog catalog)
{
    return failedResultElement(u"INTERNAL_ERROR"_s, catalog == ManualCatalog::ler
                                                        ? u"<Page>1</Page><PageSize>25</PageSize>"
                                                          u"<TotalRecords>0</TotalRecords>"_s
                                                        : QString());
}

qint64 shownPage(const ManualCatalogController &controller)
{
    return controller.dataset()->result().pagination()->page();
}

const QRegularExpression emptySearch(u"<Search\\s*/>|<Search></Search>"_s);

} // namespace

Q_DECLARE_METATYPE(ventora::ManualCatalog)

class TestManualCatalogController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titlesAndActions();
    void loadsEachCatalog_data();
    void loadsEachCatalog();
    void reportsEveryFailureWithItsMessage_data();
    void reportsEveryFailureWithItsMessage();
    void refusesAPageOtherThanTheOneAsked_data();
    void refusesAPageOtherThanTheOneAsked();
    void pagesThroughTheLerCodes();
    void checksTheSearchBeforeSendingIt_data();
    void checksTheSearchBeforeSendingIt();
    void searchesThePageAskedFor_data();
    void searchesThePageAskedFor();
    void ignoresSearchAndPagingWhileLoadingAndOutsideLer();
    void dropsAReplyForACompanyThatWasSwitchedAway();
    void staysSilentWhenDisposedDuringARequest_data();
    void staysSilentWhenDisposedDuringARequest();
    void sendsOneRequestForTwoQuickLoads();
};

void TestManualCatalogController::titlesAndActions()
{
    QCOMPARE(manualCatalogTitle(ManualCatalog::operations), u"Operações"_s);
    QCOMPARE(manualCatalogTitle(ManualCatalog::groupsAndFlows), u"Grupos e fluxos"_s);
    QCOMPARE(manualCatalogTitle(ManualCatalog::ler), u"Códigos LER"_s);
    QCOMPARE(manualCatalogAction(ManualCatalog::operations), MobileAction::listOperations);
    QCOMPARE(manualCatalogAction(ManualCatalog::groupsAndFlows), MobileAction::listGroupsAndFlows);
    QCOMPARE(manualCatalogAction(ManualCatalog::ler), MobileAction::listLerCodes);
}

void TestManualCatalogController::loadsEachCatalog_data()
{
    QTest::addColumn<ManualCatalog>("catalog");
    QTest::addColumn<int>("items");
    for (const ManualCatalog catalog : allManualCatalogs) {
        QTest::newRow(qPrintable(manualCatalogTitle(catalog)))
            << catalog
            << (catalog == ManualCatalog::ler          ? 25
                : catalog == ManualCatalog::operations ? 1
                                                       : 2);
    }
}

void TestManualCatalogController::loadsEachCatalog()
{
    QFETCH(ManualCatalog, catalog);
    QFETCH(int, items);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(goodReply(catalog));
    ManualCatalogController controller(catalog, fixture.factory(), true, fixture.store);

    wait(controller.load());

    QCOMPARE(controller.status(), Status::success);
    const ParsedDataset &dataset = *controller.dataset();
    QCOMPARE(dataset.operations().size() + dataset.catalogItems().size() + dataset.lerCodes().size(), items);
    QCOMPARE(fixture.service.requests().size(), 1);
    const QString job = jobOf(fixture.service.requests().first());
    QVERIFY(job.contains(mobileActionWireName(manualCatalogAction(catalog))));
    const bool ler = catalog == ManualCatalog::ler;
    QCOMPARE(job.contains(u"<Page>1</Page>"_s), ler);
    QCOMPARE(job.contains(u"<PageSize>25</PageSize>"_s), ler);
    // The first LER request sends the empty search as an empty element.
    QCOMPARE(job.contains(emptySearch), ler);
    QCOMPARE(controller.diagnostic()->code(), Code::mobDatasetOk);
}

void TestManualCatalogController::reportsEveryFailureWithItsMessage_data()
{
    QTest::addColumn<ManualCatalog>("catalog");
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<MobFailureKind>("kind");
    QTest::addColumn<bool>("unavailable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<Category>("category");
    QTest::addColumn<Code>("code");
    QTest::addColumn<int>("sent");

    using K = MobFailureKind;
    const auto ler = ManualCatalog::ler;
    QTest::newRow("disabled") << ler << Scenario::disabled << false << K::unexpected << true
                              << u"O catálogo não está disponível nesta configuração."_s
                              << Stage::mobTransport << Category::unexpected << Code::mobUnexpected << 0;
    QTest::newRow("no client") << ManualCatalog::operations << Scenario::creationFails << true
                               << K::unexpected << true
                               << u"O catálogo não está disponível nesta configuração."_s
                               << Stage::mobTransport << Category::unexpected << Code::mobUnexpected << 0;
    QTest::newRow("no company") << ler << Scenario::noCompany << true << K::sessionMissing << false
                                << u"É necessário entrar novamente para consultar este catálogo."_s
                                << Stage::contextSelection << Category::context << Code::mobContextMissing
                                << 0;
    QTest::newRow("timeout") << ler << Scenario::timeout << true << K::timeout << false
                             << u"A consulta demorou demasiado. Tente novamente."_s << Stage::mobTransport
                             << Category::timeout << Code::mobTimeout << 1;
    QTest::newRow("connection") << ler << Scenario::connection << true << K::connection << false
                                << u"Não foi possível ligar ao serviço."_s << Stage::mobTransport
                                << Category::connection << Code::mobConnection << 0;
    QTest::newRow("certificate") << ler << Scenario::certificate << true << K::certificate << false
                                 << u"Não foi possível validar a ligação segura."_s << Stage::mobTransport
                                 << Category::certificate << Code::mobCertificate << 0;
    QTest::newRow("http") << ler << Scenario::http << true << K::http << false
                          << u"O serviço não respondeu com sucesso."_s << Stage::mobTransport
                          << Category::http << Code::mobHttp << 1;
    QTest::newRow("fault") << ler << Scenario::soapFault << true << K::soapFault << false
                           << u"O serviço não conseguiu processar a consulta."_s << Stage::mobSoapParser
                           << Category::soapFault << Code::mobSoapFault << 1;
    QTest::newRow("xml") << ManualCatalog::groupsAndFlows << Scenario::xml << true << K::xml << false
                         << u"A resposta de grupos e fluxos não corresponde ao contrato esperado."_s
                         << Stage::mobSoapParser << Category::xml << Code::mobSoapXml << 1;
    QTest::newRow("contract operations")
        << ManualCatalog::operations << Scenario::contract << true << K::contract << false
        << u"A resposta de operações não corresponde ao contrato esperado."_s << Stage::mobSoapParser
        << Category::contract << Code::mobResultMissing << 1;
    QTest::newRow("contract ler") << ler << Scenario::contract << true << K::contract << false
                                  << u"A resposta de códigos ler não corresponde ao contrato esperado."_s
                                  << Stage::mobSoapParser << Category::contract << Code::mobResultMissing
                                  << 1;
    QTest::newRow("business") << ler << Scenario::business << true << K::business << false
                              << u"Não foi possível consultar este catálogo."_s << Stage::datasetParser
                              << Category::business << Code::mobBusinessFailure << 1;
    QTest::newRow("parser fault") << ManualCatalog::operations << Scenario::parserFault << true
                                  << K::unexpected << false << u"Não foi possível concluir a consulta."_s
                                  << Stage::datasetParser << Category::unexpected << Code::mobUnexpected << 1;
    QTest::newRow("other error") << ler << Scenario::comIdFault << true << K::unexpected << false
                                 << u"Não foi possível concluir a consulta."_s << Stage::mobTransport
                                 << Category::unexpected << Code::mobUnexpected << 0;
}

void TestManualCatalogController::reportsEveryFailureWithItsMessage()
{
    QFETCH(ManualCatalog, catalog);
    QFETCH(Scenario, scenario);
    QFETCH(bool, enabled);
    QFETCH(MobFailureKind, kind);
    QFETCH(bool, unavailable);
    QFETCH(QString, message);
    QFETCH(Stage, stage);
    QFETCH(Category, category);
    QFETCH(Code, code);
    QFETCH(int, sent);

    MobControllerFixture fixture(certificateFor(scenario));
    QVERIFY(fixture.service.isListening());
    const ClientFault fault = fixture.prepare(scenario, goodReply(catalog), failedReply(catalog));
    ManualCatalogController controller(catalog, fixture.factory(fault), enabled, fixture.store);

    wait(controller.load());

    QCOMPARE(controller.status(), Status::failure);
    QCOMPARE(controller.failure(), kind);
    QCOMPARE(controller.unavailable(), unavailable);
    QCOMPARE(controller.message(), message);
    QVERIFY(!controller.dataset().has_value());
    QCOMPARE(controller.diagnostic()->stage(), stage);
    QCOMPARE(controller.diagnostic()->category(), category);
    QCOMPARE(controller.diagnostic()->code(), code);
    QCOMPARE(fixture.service.requests().size(), sent);
}

void TestManualCatalogController::refusesAPageOtherThanTheOneAsked_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("page 2 for page 1") << lerPage(2, 25, 60);
    QTest::newRow("page size 50") << lerPage(1, 50, 60);
}

void TestManualCatalogController::refusesAPageOtherThanTheOneAsked()
{
    QFETCH(QString, reply);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(reply);
    ManualCatalogController controller(ManualCatalog::ler, fixture.factory(), true, fixture.store);

    wait(controller.load());

    QCOMPARE(controller.failure(), MobFailureKind::contract);
    QCOMPARE(controller.message(), u"A resposta de códigos ler não corresponde ao contrato esperado."_s);
    QVERIFY(!controller.dataset().has_value());
    QCOMPARE(controller.diagnostic()->stage(), Stage::datasetParser);
    QCOMPARE(controller.diagnostic()->category(), Category::contract);
    QCOMPARE(controller.diagnostic()->code(), Code::mobDatasetContract);
    QCOMPARE(controller.diagnostic()->datasetDiagnostic(),
             DatasetDiagnostic(DatasetDiagnosticCode::paginationRequestMismatch));
}

void TestManualCatalogController::pagesThroughTheLerCodes()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    ManualCatalogController controller(ManualCatalog::ler, fixture.factory(), true, fixture.store);
    QVERIFY(!controller.canNext());
    QVERIFY(!controller.canPrevious());

    fixture.answer(lerPage(1, 25, 60));
    wait(controller.search(u"  betão "_s));
    QCOMPARE(controller.searchText(), u"betão"_s);
    QVERIFY(controller.canNext());
    QVERIFY(!controller.canPrevious());

    fixture.answer(lerPage(2, 25, 60));
    wait(controller.next());
    QCOMPARE(shownPage(controller), 2);
    fixture.answer(lerPage(3, 25, 60));
    wait(controller.next());
    QCOMPARE(shownPage(controller), 3);
    QCOMPARE(controller.dataset()->lerCodes().size(), 10);
    QVERIFY(!controller.canNext());
    QVERIFY(controller.canPrevious());
    wait(controller.next());
    QCOMPARE(fixture.service.requests().size(), 3);

    fixture.answer(lerPage(2, 25, 60));
    wait(controller.previous());
    QCOMPARE(shownPage(controller), 2);

    const auto &requests = fixture.service.requests();
    QCOMPARE(requests.size(), 4);
    const QList<int> pages{1, 2, 3, 2};
    for (qsizetype index = 0; index < requests.size(); ++index) {
        const QString job = jobOf(requests.at(index));
        QVERIFY2(job.contains(u"<Page>%1</Page>"_s.arg(pages.at(index))), qPrintable(job));
        // The search in force survives paging.
        QVERIFY2(job.contains(u"<Search>betão</Search>"_s), qPrintable(job));
    }
}

void TestManualCatalogController::checksTheSearchBeforeSendingIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("searchText");

    QTest::newRow("201 characters") << QString(201, u'a') << false << u"anterior"_s;
    QTest::newRow("200 characters") << QString(200, u'a') << true << QString(200, u'a');
    QTest::newRow("200 characters within spaces")
        << u"  "_s + QString(200, u'a') + u" "_s << true << QString(200, u'a');
    QTest::newRow("only spaces") << u"   "_s << true << QString();
}

void TestManualCatalogController::checksTheSearchBeforeSendingIt()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, searchText);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(lerPage(1, 25, 60));
    ManualCatalogController controller(ManualCatalog::ler, fixture.factory(), true, fixture.store);
    wait(controller.search(u"anterior"_s));
    fixture.answer(lerPage(1, 25, 3));

    wait(controller.search(text));

    QCOMPARE(controller.searchText(), searchText);
    QCOMPARE(controller.status(), Status::success);
    if (accepted) {
        QVERIFY(!controller.searchError().has_value());
        QCOMPARE(fixture.service.requests().size(), 2);
        QCOMPARE(controller.dataset()->result().pagination()->totalRecords(), 3);
        const QString job = jobOf(fixture.service.requests().last());
        QCOMPARE(job.contains(emptySearch), searchText.isEmpty());
    } else {
        QCOMPARE(
            controller.searchError(),
            u"Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e "
            u"200."_s);
        QCOMPARE(fixture.service.requests().size(), 1);
        // The previous page stays shown.
        QCOMPARE(controller.dataset()->result().pagination()->totalRecords(), 60);
        // The next request clears the error.
        wait(controller.load());
        QVERIFY(!controller.searchError().has_value());
    }
}

void TestManualCatalogController::searchesThePageAskedFor_data()
{
    QTest::addColumn<qint64>("page");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("page 3") << qint64(3) << true;
    QTest::newRow("last page") << qint64(1'000'000) << true;
    QTest::newRow("page 0") << qint64(0) << false;
    QTest::newRow("after the last page") << qint64(1'000'001) << false;
}

void TestManualCatalogController::searchesThePageAskedFor()
{
    QFETCH(qint64, page);
    QFETCH(bool, accepted);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(lerPage(page, 25, page * 25));
    ManualCatalogController controller(ManualCatalog::ler, fixture.factory(), true, fixture.store);

    wait(controller.search(u"betão"_s, page));

    QCOMPARE(controller.searchError().has_value(), !accepted);
    QCOMPARE(fixture.service.requests().size(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(controller.status(), Status::success);
        QCOMPARE(shownPage(controller), page);
        const QString job = jobOf(fixture.service.requests().first());
        QVERIFY2(job.contains(u"<Page>%1</Page>"_s.arg(page)), qPrintable(job));
        QVERIFY2(job.contains(u"<Search>betão</Search>"_s), qPrintable(job));
    }
}

void TestManualCatalogController::ignoresSearchAndPagingWhileLoadingAndOutsideLer()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(lerPage(2, 25, 60));
    ManualCatalogController ler(ManualCatalog::ler, fixture.factory(), true, fixture.store);
    wait(ler.search(u"x"_s));
    QCOMPARE(ler.status(), Status::failure);
    fixture.answer(lerPage(1, 25, 60), std::chrono::milliseconds(100));
    wait(ler.load());
    QVERIFY(ler.canNext());

    auto running = ler.load();
    QCOMPARE(ler.status(), Status::loading);
    QVERIFY(!ler.canNext());
    QVERIFY(!ler.canPrevious());
    wait(ler.search(u"y"_s));
    wait(ler.next());
    wait(ler.previous());
    wait(std::move(running));
    QCOMPARE(fixture.service.requests().size(), 3);
    QCOMPARE(ler.searchText(), u"x"_s);

    fixture.answer(goodReply(ManualCatalog::operations));
    ManualCatalogController operations(ManualCatalog::operations, fixture.factory(), true, fixture.store);
    wait(operations.load());
    QCOMPARE(operations.status(), Status::success);
    wait(operations.search(u"R13"_s));
    wait(operations.next());
    wait(operations.previous());
    QVERIFY(!operations.canNext());
    QVERIFY(!operations.canPrevious());
    QCOMPARE(fixture.service.requests().size(), 4);
    QVERIFY(operations.searchText().isEmpty());
}

void TestManualCatalogController::dropsAReplyForACompanyThatWasSwitchedAway()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(lerPage(1, 25, 60), std::chrono::milliseconds(200));
    ManualCatalogController controller(ManualCatalog::ler, fixture.factory(), true, fixture.store);

    auto load = controller.load();
    QTRY_COMPARE(fixture.service.requests().size(), 1);
    fixture.store->select(fixture.companyB);
    wait(std::move(load));

    QCOMPARE(controller.failure(), MobFailureKind::sessionMissing);
    QCOMPARE(controller.message(), u"É necessário entrar novamente para consultar este catálogo."_s);
    QVERIFY(!controller.dataset().has_value());
    QCOMPARE(controller.diagnostic()->stage(), Stage::contextSelection);
    QCOMPARE(controller.diagnostic()->category(), Category::context);
    QCOMPARE(controller.diagnostic()->code(), Code::mobContextMismatch);
}

void TestManualCatalogController::staysSilentWhenDisposedDuringARequest_data()
{
    QTest::addColumn<bool>("deleteToo");
    QTest::newRow("disposed") << false;
    QTest::newRow("disposed and deleted") << true;
}

void TestManualCatalogController::staysSilentWhenDisposedDuringARequest()
{
    QFETCH(bool, deleteToo);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(lerPage(1, 25, 60), std::chrono::milliseconds(200));
    auto *controller =
        new ManualCatalogController(ManualCatalog::ler, fixture.factory(), true, fixture.store);
    QSignalSpy changes(controller, &ManualCatalogController::changed);

    auto load = controller->search(u"betão"_s);
    QTRY_COMPARE(fixture.service.requests().size(), 1);
    const std::shared_ptr<AuthDiagnostic> diagnostic = controller->diagnostic();
    controller->dispose();
    if (deleteToo) {
        delete controller;
        controller = nullptr;
    }
    wait(std::move(load));

    QVERIFY(diagnostic->closed());
    QVERIFY(!diagnostic->code().has_value());
    QCOMPARE(changes.size(), 1);
    if (controller) {
        QCOMPARE(controller->status(), Status::loading);
        QVERIFY(!controller->dataset().has_value());
        QVERIFY(controller->searchText().isEmpty());
        delete controller;
    }
}

void TestManualCatalogController::sendsOneRequestForTwoQuickLoads()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(goodReply(ManualCatalog::groupsAndFlows), std::chrono::milliseconds(50));
    const auto factory = fixture.factory();
    ManualCatalogController controller(ManualCatalog::groupsAndFlows, factory, true, fixture.store);

    auto first = controller.load();
    auto second = controller.load();
    wait(std::move(second));
    wait(std::move(first));

    QCOMPARE(controller.status(), Status::success);
    QCOMPARE(controller.dataset()->groups().size(), 1);
    QCOMPARE(controller.dataset()->flows().size(), 1);
    QCOMPARE(factory->created(), 1);
    QCOMPARE(fixture.service.requests().size(), 1);
}

QTEST_GUILESS_MAIN(TestManualCatalogController)
#include "tst_manual_catalog_controller.moc"
