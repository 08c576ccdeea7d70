#include "core/session/memory_session_store.h"
#include "features/authorization/domain/authorized_context_controller.h"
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
using Status = AuthorizedContextStatus;

constexpr std::chrono::milliseconds shortPause{1};

const QString producerId = u"0b9d6f3e-1c2a-4e5b-8f7a-112233445566"_s;
const QString transporterId = u"5a2c7e10-93b4-4d6f-a1e2-aabbccddeeff"_s;

QString contextsReply()
{
    return datasetElement(okResult(2) +
                          itemFields(u"CONTEXT"_s, 1,
                                     {{u"ContextId"_s, producerId},
                                      {u"ProfileCode"_s, u"PRODUCER"_s},
                                      {u"ProfileDescription"_s, u"Produtor"_s},
                                      {u"RoleCode"_s, u"P"_s},
                                      {u"RequiresEntity"_s, u"true"_s}}) +
                          itemFields(u"CONTEXT"_s, 2,
                                     {{u"ContextId"_s, transporterId},
                                      {u"ProfileCode"_s, u"TRANSPORTER"_s},
                                      {u"ProfileDescription"_s, u"Transportador"_s},
                                      {u"RoleCode"_s, u"T"_s},
                                      {u"FunctionCode"_s, u"MANAGER"_s},
                                      {u"RequiresEntity"_s, u"true"_s}}));
}

QString failedContextsReply(const QString &code)
{
    return failedResultElement(code, u"<Message>Falhou.</Message>"_s);
}

} // namespace

class TestAuthorizedContextController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsPublishesAndSelects();
    void reportsEveryFailureWithItsMessage_data();
    void reportsEveryFailureWithItsMessage();
    void refusesContextsItDidNotLoadOrCannotUse_data();
    void refusesContextsItDidNotLoadOrCannotUse();
    void failsALoadWhoseCompanyWasSwitchedAway();
    void refusesASelectionWhoseCompanyWasSwitchedAway();
    void staysSilentWhenDisposedDuringARequest_data();
    void staysSilentWhenDisposedDuringARequest();
    void staysSilentWhenDisposedDuringTheSelectionPause_data();
    void staysSilentWhenDisposedDuringTheSelectionPause();
    void runsOneLoadOrSelectionAtATime();
};

void TestAuthorizedContextController::loadsPublishesAndSelects()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(contextsReply());
    AuthorizedContextController controller(fixture.factory(), true, fixture.store, shortPause);
    QList<Status> seen;
    connect(&controller, &AuthorizedContextController::changed, this,
            [&] { seen.append(controller.status()); });

    wait(controller.load());

    QCOMPARE(seen, (QList<Status>{Status::loading, Status::success}));
    QCOMPARE(controller.contexts().size(), 2);
    QCOMPARE(controller.contexts().at(0)->profile(), AuthorizedProfile::producer);
    QCOMPARE(fixture.store->authorizedContexts(), controller.contexts());
    QCOMPARE(fixture.store->authorizationCompany(), fixture.companyA);
    QVERIFY(!controller.busy());
    QVERIFY(jobOf(fixture.service.requests().first())
                .contains(mobileActionWireName(MobileAction::listAuthorized)));

    const auto manager = controller.contexts().at(1);
    auto selection = controller.selectOperationalContext(manager);
    QVERIFY(controller.selecting());
    QVERIFY(controller.busy());
    QVERIFY(wait(std::move(selection)));
    QVERIFY(controller.selected());
    QVERIFY(!controller.selecting());
    QVERIFY(!controller.selectionFailed());
    QCOMPARE(fixture.store->activeOperationalContext(), manager);
    QCOMPARE(fixture.store->activeTransporterManager(), manager);

    // Once selected, the controller takes no further work.
    wait(controller.load());
    QVERIFY(!wait(controller.selectOperationalContext(manager)));
    QCOMPARE(fixture.service.requests().size(), 1);
    QCOMPARE(fixture.store->activeOperationalContext(), manager);
}

void TestAuthorizedContextController::reportsEveryFailureWithItsMessage_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("businessCode");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<MobFailureKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Code>("code");
    QTest::addColumn<int>("sent");

    using K = MobFailureKind;
    const QString other = u"INTERNAL_ERROR"_s;
    QTest::newRow("session expired") << Scenario::business << u"SESSION_EXPIRED"_s << true << K::business
                                     << u"A sessão não está válida. Entre novamente."_s
                                     << Code::mobBusinessFailure << 1;
    QTest::newRow("session not found")
        << Scenario::business << u"SESSION_NOT_FOUND"_s << true << K::business
        << u"A sessão não está válida. Entre novamente."_s << Code::mobBusinessFailure << 1;
    QTest::newRow("demonstration") << Scenario::disabled << other << false << K::unexpected
                                   << u"A consulta não está disponível nesta configuração."_s
                                   << Code::mobUnexpected << 0;
    QTest::newRow("no client") << Scenario::creationFails << other << true << K::unexpected
                               << u"A consulta não está disponível nesta configuração."_s
                               << Code::mobUnexpected << 0;
    QTest::newRow("other error") << Scenario::comIdFault << other << true << K::unexpected
                                 << u"A consulta não está disponível nesta configuração."_s
                                 << Code::mobUnexpected << 0;
    QTest::newRow("no company") << Scenario::noCompany << other << true << K::sessionMissing
                                << u"É necessário entrar novamente."_s << Code::mobContextMissing << 0;
    QTest::newRow("business") << Scenario::business << u"INTERNAL_ERROR"_s << true << K::business
                              << u"Não foi possível consultar os contextos autorizados."_s
                              << Code::mobBusinessFailure << 1;
    QTest::newRow("inactive company")
        << Scenario::business << u"COMPANY_INACTIVE"_s << true << K::business
        << u"A empresa não está ativa. Escolha outra empresa no menu."_s << Code::mobBusinessFailure << 1;
    QTest::newRow("http") << Scenario::http << other << true << K::http
                          << u"O serviço não respondeu com sucesso."_s << Code::mobHttp << 1;
    QTest::newRow("fault") << Scenario::soapFault << other << true << K::soapFault
                           << u"O serviço não conseguiu processar a consulta."_s << Code::mobSoapFault << 1;
    QTest::newRow("contract")
        << Scenario::contract << other << true << K::contract
        << u"A resposta dos contextos autorizados não corresponde ao contrato esperado."_s
        << Code::mobResultMissing << 1;
    QTest::newRow("xml") << Scenario::xml << other << true << K::xml
                         << u"A resposta dos contextos autorizados não corresponde ao contrato esperado."_s
                         << Code::mobSoapXml << 1;
    QTest::newRow("timeout") << Scenario::timeout << other << true << K::timeout
                             << u"A consulta demorou demasiado."_s << Code::mobTimeout << 1;
    QTest::newRow("connection") << Scenario::connection << other << true << K::connection
                                << u"Não foi possível ligar ao serviço."_s << Code::mobConnection << 0;
    QTest::newRow("certificate") << Scenario::certificate << other << true << K::certificate
                                 << u"Não foi possível validar a ligação segura."_s << Code::mobCertificate
                                 << 0;
    QTest::newRow("parser fault") << Scenario::parserFault << other << true << K::unexpected
                                  << u"Não foi possível concluir a consulta."_s << Code::mobUnexpected << 1;
}

void TestAuthorizedContextController::reportsEveryFailureWithItsMessage()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, businessCode);
    QFETCH(bool, enabled);
    QFETCH(MobFailureKind, kind);
    QFETCH(QString, message);
    QFETCH(Code, code);
    QFETCH(int, sent);

    MobControllerFixture fixture(certificateFor(scenario));
    QVERIFY(fixture.service.isListening());
    const ClientFault fault = fixture.prepare(scenario, contextsReply(), failedContextsReply(businessCode));
    AuthorizedContextController controller(fixture.factory(fault), enabled, fixture.store, shortPause);

    wait(controller.load());

    QCOMPARE(controller.status(), Status::failure);
    QCOMPARE(controller.failure(), kind);
    QCOMPARE(controller.message(), message);
    QVERIFY(controller.contexts().isEmpty());
    QCOMPARE(controller.diagnostic()->code(), code);
    QCOMPARE(fixture.service.requests().size(), sent);
    QVERIFY(fixture.store->authorizedContexts().isEmpty());
    QVERIFY(!fixture.store->authorizationCompany());
    QVERIFY(!fixture.store->activeOperationalContext());
    QVERIFY(!controller.busy());
}

void TestAuthorizedContextController::refusesContextsItDidNotLoadOrCannotUse_data()
{
    QTest::addColumn<bool>("unsupported");
    QTest::newRow("equal copy of a loaded context") << false;
    QTest::newRow("transporter without MANAGER") << true;
}

void TestAuthorizedContextController::refusesContextsItDidNotLoadOrCannotUse()
{
    QFETCH(bool, unsupported);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(contextsReply());
    // A reply the dataset parser would refuse, to reach the controller's own check.
    const auto driver = std::make_shared<const AuthorizedContext>(
        3, transporterId, AuthorizedProfile::transporter, u"Motorista"_s, u"DRIVER"_s);
    auto parser =
        unsupported ? std::make_shared<FunctionDatasetParser>([driver](const QString &, MobileAction) {
            return ParsedDataset(ActionResult(true, u"OK"_s), {.authorizedContexts = {driver}});
        })
                    : nullptr;
    AuthorizedContextController controller(fixture.factory(ClientFault::none, parser), true, fixture.store,
                                           shortPause);
    wait(controller.load());
    QCOMPARE(controller.status(), Status::success);
    const auto loaded = controller.contexts().first();
    const auto candidate = unsupported ? loaded
                                       : std::make_shared<const AuthorizedContext>(
                                             loaded->sequence(), loaded->contextId(), loaded->profile(),
                                             loaded->profileDescription(), loaded->functionCode());

    QVERIFY(!wait(controller.selectOperationalContext(candidate)));

    QVERIFY(controller.selectionFailed());
    QVERIFY(!controller.selected());
    QVERIFY(fixture.store->authorizedContexts().isEmpty());
    QVERIFY(!fixture.store->activeOperationalContext());
}

void TestAuthorizedContextController::failsALoadWhoseCompanyWasSwitchedAway()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(contextsReply(), std::chrono::milliseconds(200));
    AuthorizedContextController controller(fixture.factory(), true, fixture.store, shortPause);

    auto load = controller.load();
    QTRY_COMPARE(fixture.service.requests().size(), 1);
    fixture.store->select(fixture.companyB);
    wait(std::move(load));

    QCOMPARE(controller.failure(), MobFailureKind::sessionMissing);
    QCOMPARE(controller.message(), u"É necessário entrar novamente."_s);
    QCOMPARE(controller.diagnostic()->stage(), Stage::contextSelection);
    QCOMPARE(controller.diagnostic()->category(), Category::context);
    QCOMPARE(controller.diagnostic()->code(), Code::mobContextMismatch);
    QVERIFY(fixture.store->authorizedContexts().isEmpty());
    QCOMPARE(fixture.store->selectedCompany(), fixture.companyB);
}

void TestAuthorizedContextController::refusesASelectionWhoseCompanyWasSwitchedAway()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(contextsReply());
    AuthorizedContextController controller(fixture.factory(), true, fixture.store,
                                           std::chrono::milliseconds(100));
    wait(controller.load());

    auto selection = controller.selectOperationalContext(controller.contexts().first());
    fixture.store->select(fixture.companyB);

    QVERIFY(!wait(std::move(selection)));
    QVERIFY(controller.selectionFailed());
    QVERIFY(!fixture.store->activeOperationalContext());
}

void TestAuthorizedContextController::staysSilentWhenDisposedDuringARequest_data()
{
    QTest::addColumn<bool>("deleteToo");
    QTest::newRow("disposed") << false;
    QTest::newRow("disposed and deleted") << true;
}

void TestAuthorizedContextController::staysSilentWhenDisposedDuringARequest()
{
    QFETCH(bool, deleteToo);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(contextsReply(), std::chrono::milliseconds(200));
    auto *controller = new AuthorizedContextController(fixture.factory(), true, fixture.store, shortPause);
    QSignalSpy changes(controller, &AuthorizedContextController::changed);
    QSignalSpy storeChanges(fixture.store.get(), &MemorySessionStore::changed);

    auto load = controller->load();
    QTRY_COMPARE(fixture.service.requests().size(), 1);
    const std::shared_ptr<AuthDiagnostic> diagnostic = controller->diagnostic();
    const qsizetype storeChangesBefore = storeChanges.size();
    controller->dispose();
    if (deleteToo) {
        delete controller;
        controller = nullptr;
    }
    wait(std::move(load));

    QVERIFY(diagnostic->closed());
    QVERIFY(!diagnostic->code().has_value());
    QCOMPARE(changes.size(), 1);
    // A late reply publishes nothing.
    QCOMPARE(storeChanges.size(), storeChangesBefore);
    QVERIFY(fixture.store->authorizedContexts().isEmpty());
    if (controller) {
        QCOMPARE(controller->status(), Status::loading);
        QVERIFY(controller->contexts().isEmpty());
        delete controller;
    }
}

void TestAuthorizedContextController::staysSilentWhenDisposedDuringTheSelectionPause_data()
{
    QTest::addColumn<bool>("deleteToo");
    QTest::newRow("disposed") << false;
    QTest::newRow("disposed and deleted") << true;
}

void TestAuthorizedContextController::staysSilentWhenDisposedDuringTheSelectionPause()
{
    QFETCH(bool, deleteToo);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(contextsReply());
    auto *controller = new AuthorizedContextController(fixture.factory(), true, fixture.store,
                                                       std::chrono::milliseconds(50));
    wait(controller->load());
    QSignalSpy changes(controller, &AuthorizedContextController::changed);

    auto selection = controller->selectOperationalContext(controller->contexts().first());
    controller->dispose();
    if (deleteToo) {
        delete controller;
        controller = nullptr;
    }

    QVERIFY(!wait(std::move(selection)));
    QCOMPARE(changes.size(), 1);
    QVERIFY(!fixture.store->activeOperationalContext());
    delete controller;
}

void TestAuthorizedContextController::runsOneLoadOrSelectionAtATime()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(contextsReply(), std::chrono::milliseconds(50));
    const auto factory = fixture.factory();
    AuthorizedContextController controller(factory, true, fixture.store, std::chrono::milliseconds(50));

    auto first = controller.load();
    auto second = controller.load();
    QVERIFY(!wait(controller.selectOperationalContext(nullptr)));
    wait(std::move(second));
    wait(std::move(first));
    QCOMPARE(controller.status(), Status::success);
    QCOMPARE(factory->created(), 1);
    QCOMPARE(fixture.service.requests().size(), 1);

    auto selection = controller.selectOperationalContext(controller.contexts().first());
    wait(controller.load());
    QVERIFY(!wait(controller.selectOperationalContext(controller.contexts().last())));
    QVERIFY(wait(std::move(selection)));
    QCOMPARE(fixture.service.requests().size(), 1);
    QCOMPARE(fixture.store->activeOperationalContext(), controller.contexts().first());
}

QTEST_GUILESS_MAIN(TestAuthorizedContextController)
#include "tst_authorized_context_controller.moc"
