#include "core/session/memory_session_store.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "support/mob_controller_fixture.h"
#include "support/task_wait.h"

#include <QSignalSpy>
#include <QTest>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;
using Status = StatesCatalogStatus;

} // namespace

Q_DECLARE_METATYPE(ventora::StatesCatalogStatus)

class TestStatesCatalogController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsTheStatesOfTheSelectedCompany();
    void reportsEveryFailureWithItsMessage_data();
    void reportsEveryFailureWithItsMessage();
    void dropsAReplyForACompanyThatWasSwitchedAway();
    void staysSilentWhenDisposedDuringARequest_data();
    void staysSilentWhenDisposedDuringARequest();
    void sendsOneRequestForTwoQuickLoads();
    void startsAFreshRecordAndEmptyListForEveryLoad();
};

void TestStatesCatalogController::loadsTheStatesOfTheSelectedCompany()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(statesDatasetElement());
    StatesCatalogController controller(fixture.factory(), fixture.store);
    QList<Status> seen;
    connect(&controller, &StatesCatalogController::changed, this, [&] { seen.append(controller.status()); });

    wait(controller.load());

    QCOMPARE(seen, (QList<Status>{Status::loading, Status::success}));
    QCOMPARE(controller.states().size(), 2);
    QCOMPARE(controller.states().at(0).code(), u"AB"_s);
    QCOMPARE(controller.states().at(1).isFinal(), true);
    QVERIFY(!controller.failure().has_value());
    QCOMPARE(fixture.service.requests().size(), 1);
    QVERIFY(fixture.service.requests().first().body.contains("<Session>" + sessionA.toUtf8() + "</Session>"));
    QCOMPARE(controller.diagnostic()->code(), Code::mobDatasetOk);
    QCOMPARE(controller.diagnostic()->mobAttempts(), 1);
}

void TestStatesCatalogController::reportsEveryFailureWithItsMessage_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<MobFailureKind>("kind");
    QTest::addColumn<bool>("unavailable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<Category>("category");
    QTest::addColumn<Code>("code");
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("loadingShown");

    using K = MobFailureKind;
    QTest::newRow("disabled") << Scenario::disabled << false << K::unexpected << true
                              << u"O catálogo não está disponível nesta configuração."_s
                              << Stage::mobTransport << Category::context << Code::mobUnexpected << 0
                              << false;
    QTest::newRow("no client") << Scenario::creationFails << true << K::unexpected << true
                               << u"O catálogo não está disponível nesta configuração."_s
                               << Stage::mobTransport << Category::context << Code::mobUnexpected << 0
                               << true;
    QTest::newRow("no company") << Scenario::noCompany << true << K::sessionMissing << false
                                << u"É necessário entrar novamente para consultar os estados."_s
                                << Stage::contextSelection << Category::context << Code::mobContextMissing
                                << 0 << false;
    QTest::newRow("timeout") << Scenario::timeout << true << K::timeout << false
                             << u"A consulta demorou demasiado. Tente novamente."_s << Stage::mobTransport
                             << Category::timeout << Code::mobTimeout << 1 << true;
    QTest::newRow("connection") << Scenario::connection << true << K::connection << false
                                << u"Não foi possível ligar ao serviço de estados."_s << Stage::mobTransport
                                << Category::connection << Code::mobConnection << 0 << true;
    QTest::newRow("certificate") << Scenario::certificate << true << K::certificate << false
                                 << u"Não foi possível validar a ligação segura."_s << Stage::mobTransport
                                 << Category::certificate << Code::mobCertificate << 0 << true;
    QTest::newRow("http") << Scenario::http << true << K::http << false
                          << u"O serviço de estados não respondeu com sucesso."_s << Stage::mobTransport
                          << Category::http << Code::mobHttp << 1 << true;
    QTest::newRow("fault") << Scenario::soapFault << true << K::soapFault << false
                           << u"O serviço não conseguiu processar a consulta de estados."_s
                           << Stage::mobSoapParser << Category::soapFault << Code::mobSoapFault << 1 << true;
    QTest::newRow("xml") << Scenario::xml << true << K::xml << false
                         << u"A resposta dos estados não corresponde ao contrato esperado."_s
                         << Stage::mobSoapParser << Category::xml << Code::mobSoapXml << 1 << true;
    QTest::newRow("contract") << Scenario::contract << true << K::contract << false
                              << u"A resposta dos estados não corresponde ao contrato esperado."_s
                              << Stage::mobSoapParser << Category::contract << Code::mobResultMissing << 1
                              << true;
    QTest::newRow("business") << Scenario::business << true << K::business << false
                              << u"Não foi possível consultar os estados."_s << Stage::datasetParser
                              << Category::business << Code::mobBusinessFailure << 1 << true;
    QTest::newRow("parser fault") << Scenario::parserFault << true << K::unexpected << false
                                  << u"Não foi possível concluir a consulta de estados."_s
                                  << Stage::datasetParser << Category::unexpected << Code::mobUnexpected << 1
                                  << true;
    QTest::newRow("other error") << Scenario::comIdFault << true << K::unexpected << false
                                 << u"Não foi possível concluir a consulta de estados."_s
                                 << Stage::mobTransport << Category::context << Code::mobUnexpected << 0
                                 << true;
}

void TestStatesCatalogController::reportsEveryFailureWithItsMessage()
{
    QFETCH(Scenario, scenario);
    QFETCH(bool, enabled);
    QFETCH(MobFailureKind, kind);
    QFETCH(bool, unavailable);
    QFETCH(QString, message);
    QFETCH(Stage, stage);
    QFETCH(Category, category);
    QFETCH(Code, code);
    QFETCH(int, sent);
    QFETCH(bool, loadingShown);

    MobControllerFixture fixture(certificateFor(scenario));
    QVERIFY(fixture.service.isListening());
    const ClientFault fault =
        fixture.prepare(scenario, statesDatasetElement(), failedResultElement(u"INTERNAL_ERROR"_s));
    StatesCatalogController controller(fixture.factory(fault), fixture.store, enabled);
    QList<Status> seen;
    connect(&controller, &StatesCatalogController::changed, this, [&] { seen.append(controller.status()); });

    wait(controller.load());

    QCOMPARE(controller.status(), Status::failure);
    QCOMPARE(controller.failure(), kind);
    QCOMPARE(controller.unavailable(), unavailable);
    QCOMPARE(controller.message(), message);
    QVERIFY(controller.states().isEmpty());
    QCOMPARE(controller.diagnostic()->stage(), stage);
    QCOMPARE(controller.diagnostic()->category(), category);
    QCOMPARE(controller.diagnostic()->code(), code);
    QCOMPARE(fixture.service.requests().size(), sent);
    QCOMPARE(seen.contains(Status::loading), loadingShown);
    QCOMPARE(seen.last(), Status::failure);
}

void TestStatesCatalogController::dropsAReplyForACompanyThatWasSwitchedAway()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(statesDatasetElement(), std::chrono::milliseconds(200));
    StatesCatalogController controller(fixture.factory(), fixture.store);

    auto load = controller.load();
    QTRY_COMPARE(fixture.service.requests().size(), 1);
    fixture.store->select(fixture.companyB);
    wait(std::move(load));

    QCOMPARE(controller.status(), Status::failure);
    QCOMPARE(controller.failure(), MobFailureKind::sessionMissing);
    QCOMPARE(controller.message(), u"É necessário entrar novamente para consultar os estados."_s);
    QVERIFY(controller.states().isEmpty());
    QCOMPARE(controller.diagnostic()->stage(), Stage::contextSelection);
    QCOMPARE(controller.diagnostic()->category(), Category::context);
    QCOMPARE(controller.diagnostic()->code(), Code::mobContextMismatch);
}

void TestStatesCatalogController::staysSilentWhenDisposedDuringARequest_data()
{
    QTest::addColumn<bool>("deleteToo");
    QTest::newRow("disposed") << false;
    QTest::newRow("disposed and deleted") << true;
}

void TestStatesCatalogController::staysSilentWhenDisposedDuringARequest()
{
    QFETCH(bool, deleteToo);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(statesDatasetElement(), std::chrono::milliseconds(200));
    auto *controller = new StatesCatalogController(fixture.factory(), fixture.store);
    QSignalSpy changes(controller, &StatesCatalogController::changed);

    auto load = controller->load();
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
        QVERIFY(controller->disposed());
        QCOMPARE(controller->status(), Status::loading);
        QVERIFY(controller->states().isEmpty());
        wait(controller->load());
        QCOMPARE(fixture.service.requests().size(), 1);
        delete controller;
    }
}

void TestStatesCatalogController::sendsOneRequestForTwoQuickLoads()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(statesDatasetElement(), std::chrono::milliseconds(50));
    const auto factory = fixture.factory();
    StatesCatalogController controller(factory, fixture.store);

    auto first = controller.load();
    auto second = controller.load();
    wait(std::move(second));
    wait(std::move(first));

    QCOMPARE(controller.status(), Status::success);
    QCOMPARE(factory->created(), 1);
    QCOMPARE(fixture.service.requests().size(), 1);
}

void TestStatesCatalogController::startsAFreshRecordAndEmptyListForEveryLoad()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(statesDatasetElement());
    const auto factory = fixture.factory();
    StatesCatalogController controller(factory, fixture.store);
    wait(controller.load());
    const std::shared_ptr<AuthDiagnostic> first = controller.diagnostic();
    QCOMPARE(controller.states().size(), 2);

    fixture.answerRaw(503, QByteArray());
    wait(controller.load());

    QVERIFY(controller.diagnostic() != first);
    QVERIFY(first->closed());
    QCOMPARE(controller.diagnostic()->code(), Code::mobHttp);
    QVERIFY(controller.states().isEmpty());
    QCOMPARE(controller.failure(), MobFailureKind::http);
    QCOMPARE(factory->created(), 2);
}

QTEST_GUILESS_MAIN(TestStatesCatalogController)
#include "tst_states_catalog_controller.moc"
