/*
 * Runs MobClient against a local HTTPS service and checks both what it returns or throws and what
 * it leaves in the diagnostic trace. Each test selects a company in the session store where one is
 * needed, sets the reply, starts a call and waits for it. The client takes the session from the
 * store, builds the job and envelope, sends them and parses the dataset; the failure tests stop it
 * at successive points on that path. The reply must be set before the call is waited for.
 */
#include "core/soap/mob_client.h"
#include "core/soap/mob_client_factory.h"
#include "core/soap/mob_test_support.h"
#include "core/xml/mobile_job_builder.h"
#include "support/fake_https_service.h"
#include "support/task_wait.h"

#include <QTest>
#include <memory>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

// Both have the form of valid identifiers and differ in the last digit, so the request body shows
// which company's session was used.
const QString session1 = u"5a1e0000-0000-4000-8000-000000000001"_s;
const QString session2 = u"5a1e0000-0000-4000-8000-000000000002"_s;

// Only the code, the session and the name derived from the code vary; code A gives the name
// "Empresa A".
std::shared_ptr<const AccessContext> company(const QString &code, const QString &session)
{
    return std::make_shared<const AccessContext>(code, session, 7, u"ana"_s, u"Empresa "_s + code, u"pt-PT"_s,
                                                 std::nullopt, std::nullopt, std::nullopt);
}

// Draws 0, 1, 2, … so the correlation identifier of a call is known in advance.
SecureComIdGenerator countingGenerator()
{
    // The counter is on the heap so that copies of the source share it. One identifier takes 16
    // bytes, and the cast wraps after 255, so the 17th identifier would equal the first.
    auto next = std::make_shared<int>(0);
    return SecureComIdGenerator([next] { return static_cast<quint8>((*next)++); });
}

// The identifier countingGenerator() draws first.
QString firstCountingComId()
{
    // Each new generator starts at 0, so this is the identifier that any client from the fixture
    // uses for its first call: 00010203-0405-4607-8809-0a0b0c0d0e0f.
    return countingGenerator().next();
}

QByteArray reply(const QString &datasetElement)
{
    return mobReply(datasetElement).toUtf8();
}

// The numbers fit together: 11 records at 10 to a page leave one item on page 2, and its Sequence
// is 11. The "ã" in the description shows whether UTF-8 survives the whole path.
QString lerPageElement()
{
    return u"<Message xmlns=\"\">"_s +
           row(u"<RecordType>RESULT</RecordType><Sequence>0</Sequence><Success>true</Success><Code>OK</Code>"
               u"<ItemCount>1</ItemCount><Page>2</Page><PageSize>10</PageSize><TotalRecords>11</TotalRecords>"_s) +
           row(u"<RecordType>LER</RecordType><Sequence>11</Sequence><Success>true</Success><Code>OK</Code>"
               u"<LerCode>17 01 01</LerCode><Description>Betão</Description>"_s) +
           u"</Message>"_s;
}

// Holds the store and the trace by shared pointer, so a test can change the company or read the
// trace while a call is still using them. Tests check isListening() first, because the settings
// take their address from the running service.
struct ClientFixture {
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    std::shared_ptr<AuthDiagnostic> trace = std::make_shared<AuthDiagnostic>();
    FakeHttpsService service;

    MobServiceSettings settings() const
    {
        return {AccessConfiguration(service.url(u"/Servico.asmx"_s).toString(QUrl::FullyEncoded)),
                serviceNamespace(), &FakeHttpsService::testCaCertificates, std::chrono::seconds(10)};
    }

    // Every call makes a new client with a counter starting at 0, but all of them share this
    // fixture's store.
    MobClient client() const { return MobClient(store, SoapMobTransport(settings()), countingGenerator()); }

    // Sends the body as a single chunk and replaces the reply set before.
    void answer(int status, const QByteArray &body)
    {
        FakeHttpsResponse response;
        response.status = status;
        response.chunks = {body};
        service.setResponse(response);
    }
};

} // namespace

// Needed at global scope, outside the unnamed namespace, for the action column of the business
// failure table.
Q_DECLARE_METATYPE(ventora::MobileAction)

class TestMobClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sendsTheJobOfTheSelectedCompany();
    void failsWithoutSelectedCompanyBeforeAnythingElse();
    void failsWhenTheJobBuilderRejects();
    void readsTheCompanyOnceWhenTheCallStarts();
    void turnsNegativeAnswersIntoBusinessFailures_data();
    void turnsNegativeAnswersIntoBusinessFailures();
    void returnsANegativeListOfAuthorizedContexts();
    void passesTransportFailuresThrough_data();
    void passesTransportFailuresThrough();
    void outlivesItsClient();
    void factoryMakesClientsForTheSettingsGiven();
};

void TestMobClient::sendsTheJobOfTheSelectedCompany()
{
    ClientFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.store->select(company(u"A"_s, session1));
    fixture.answer(200, reply(lerPageElement()));

    // The temporary client lives until the end of this full expression, so it is still there while
    // wait() runs.
    const ParsedDataset dataset =
        wait(fixture.client().call(MobileAction::listLerCodes,
                                   {.page = 2, .pageSize = 10, .search = u" 17 "_s, .trace = fixture.trace}));

    QCOMPARE(dataset.lerCodes().size(), 1);
    QCOMPARE(dataset.lerCodes().front().description(), u"Betão"_s);
    QCOMPARE(dataset.result().pagination()->totalRecords(), 11);
    QCOMPARE(fixture.service.requests().size(), 1);
    // The expected body comes from the same builders, with the predicted identifier and the
    // selected session. This checks that the client passes its inputs on correctly; the exact XML
    // is pinned by the envelope builder tests.
    const QString job = MobileJobBuilder::build(MobileAction::listLerCodes, firstCountingComId(),
                                                {.page = 2, .pageSize = 10, .search = u" 17 "_s});
    QCOMPARE(fixture.service.requests().first().body, MobEnvelopeBuilder().build(job, session1).toUtf8());
    // After success the trace stays at the last stage reached, the dataset parser, with the HTTP
    // status and the single attempt recorded.
    QCOMPARE(fixture.trace->stage(), Stage::datasetParser);
    QCOMPARE(fixture.trace->code(), Code::mobDatasetOk);
    QCOMPARE(fixture.trace->httpStatus(), 200);
    QCOMPARE(fixture.trace->mobAttempts(), 1);
}

void TestMobClient::failsWithoutSelectedCompanyBeforeAnythingElse()
{
    ClientFixture fixture;
    QVERIFY(fixture.service.isListening());
    // Starting and waiting share one expression inside the try, so it does not matter which of
    // them throws. QFAIL does not raise a MobException, so the handler cannot swallow it.
    try {
        // The paging would be refused by the job builder too; the company is checked first.
        wait(fixture.client().call(MobileAction::listStates, {.page = 1, .trace = fixture.trace}));
        QFAIL("the call went ahead without a company");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), MobFailureKind::sessionMissing);
    }
    QCOMPARE(fixture.trace->stage(), Stage::sessionValidation);
    QCOMPARE(fixture.trace->category(), Category::context);
    QCOMPARE(fixture.trace->code(), Code::mobContextMissing);
    // Zero attempts and an empty request list together show that the failure came before any
    // network traffic.
    QCOMPARE(fixture.trace->mobAttempts(), 0);
    QVERIFY(fixture.service.requests().isEmpty());
}

void TestMobClient::failsWhenTheJobBuilderRejects()
{
    ClientFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.store->select(company(u"A"_s, session1));
    try {
        // Paging does not belong to listStates, so the job builder refuses it even though a
        // company is selected.
        wait(fixture.client().call(MobileAction::listStates, {.page = 1, .trace = fixture.trace}));
        QFAIL("paging for states was accepted");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), MobFailureKind::contract);
    }
    QCOMPARE(fixture.trace->stage(), Stage::sessionValidation);
    // The exception says contract while the trace says unexpected. A contract failure in a
    // received dataset is traced differently, as mobDatasetContract.
    QCOMPARE(fixture.trace->category(), Category::unexpected);
    QCOMPARE(fixture.trace->code(), Code::mobUnexpected);
    QVERIFY(fixture.service.requests().isEmpty());
}

void TestMobClient::readsTheCompanyOnceWhenTheCallStarts()
{
    ClientFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.store->select(company(u"A"_s, session1));
    fixture.answer(200, reply(statesDatasetElement()));

    // The company changes after call() has returned but before anything is waited for. If the
    // client read the store later, the request would carry session2.
    auto call = fixture.client().call(MobileAction::listStates, {.trace = fixture.trace});
    fixture.store->select(company(u"B"_s, session2));
    QCOMPARE(wait(std::move(call)).states().size(), 2);
    QCOMPARE(fixture.service.requests().size(), 1);
    QVERIFY(fixture.service.requests().first().body.contains("<Session>" + session1.toUtf8() + "</Session>"));
}

// Well-formed datasets whose result row has Success false. With these actions the client throws;
// listAuthorized, tested separately, returns such a dataset instead.
void TestMobClient::turnsNegativeAnswersIntoBusinessFailures_data()
{
    QTest::addColumn<MobileAction>("action");
    QTest::addColumn<QString>("dataset");

    QTest::newRow("validateSession") << MobileAction::validateSession
                                     << failedResultElement(
                                            u"SESSION_EXPIRED"_s,
                                            u"<LegacyExpiryRuleHours>8</LegacyExpiryRuleHours>"_s);
    QTest::newRow("listStates") << MobileAction::listStates << failedResultElement(u"INTERNAL_ERROR"_s);
    QTest::newRow("listCompanies") << MobileAction::listCompanies << failedResultElement(u"USER_INACTIVE"_s);
}

void TestMobClient::turnsNegativeAnswersIntoBusinessFailures()
{
    QFETCH(MobileAction, action);
    QFETCH(QString, dataset);

    ClientFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.store->select(company(u"A"_s, session1));
    fixture.answer(200, reply(dataset));
    try {
        wait(fixture.client().call(action, {.trace = fixture.trace}));
        QFAIL("a negative answer was returned");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), MobFailureKind::business);
    }
    // HTTP and parsing succeeded, so the status stays 200, yet the stage is sessionValidation and
    // not datasetParser.
    QCOMPARE(fixture.trace->stage(), Stage::sessionValidation);
    QCOMPARE(fixture.trace->category(), Category::business);
    QCOMPARE(fixture.trace->code(), Code::mobBusinessFailure);
    QCOMPARE(fixture.trace->httpStatus(), 200);
}

void TestMobClient::returnsANegativeListOfAuthorizedContexts()
{
    ClientFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.store->select(company(u"A"_s, session1));
    // The inner Message is a field of the result row and only shares its name with the element
    // that wraps the dataset.
    fixture.answer(
        200, reply(failedResultElement(u"SESSION_EXPIRED"_s, u"<Message>Sessão expirada.</Message>"_s)));

    const ParsedDataset dataset =
        wait(fixture.client().call(MobileAction::listAuthorized, {.trace = fixture.trace}));
    QVERIFY(!dataset.result().success());
    QCOMPARE(dataset.result().code(), u"SESSION_EXPIRED"_s);
    QVERIFY(dataset.authorizedContexts().isEmpty());
    // For this action a negative answer counts as a good dataset in the trace, so callers must
    // look at success() themselves.
    QCOMPARE(fixture.trace->code(), Code::mobDatasetOk);
}

void TestMobClient::passesTransportFailuresThrough_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<MobFailureKind>("kind");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<Code>("code");

    // The first two rows share status 500. An empty body is reported as an HTTP failure, while a
    // body holding a SOAP fault is reported as that fault, one stage later.
    QTest::newRow("500 empty") << 500 << QByteArray() << MobFailureKind::http << Stage::mobTransport
                               << Code::mobHttp;
    QTest::newRow("fault") << 500 << soapFault().toUtf8() << MobFailureKind::soapFault << Stage::mobSoapParser
                           << Code::mobSoapFault;
    QTest::newRow("not XML") << 200 << QByteArray("<oops") << MobFailureKind::xml << Stage::mobSoapParser
                             << Code::mobSoapXml;
    // The page of LER codes is valid in itself; it fails because the call asked for states, so the
    // parser has to know the action.
    QTest::newRow("dataset of another action") << 200 << reply(lerPageElement()) << MobFailureKind::contract
                                               << Stage::datasetParser << Code::mobDatasetContract;
}

void TestMobClient::passesTransportFailuresThrough()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(MobFailureKind, kind);
    QFETCH(Stage, stage);
    QFETCH(Code, code);

    ClientFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.store->select(company(u"A"_s, session1));
    fixture.answer(status, body);
    try {
        wait(fixture.client().call(MobileAction::listStates, {.trace = fixture.trace}));
        QFAIL("the failure was not reported");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), kind);
    }
    QCOMPARE(fixture.trace->stage(), stage);
    QCOMPARE(fixture.trace->code(), code);
    // Whatever layer failed, the trace must be complete enough to give a snapshot.
    QVERIFY(fixture.trace->snapshot().has_value());
}

void TestMobClient::outlivesItsClient()
{
    ClientFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.store->select(company(u"A"_s, session1));
    fixture.answer(200, reply(statesDatasetElement()));

    // On the heap so that the client can be destroyed at a chosen moment, between starting the
    // call and waiting for it. The pending call must therefore own what it needs; a reference to a
    // member of the client would dangle.
    auto client = std::make_unique<MobClient>(fixture.client());
    auto call = client->call(MobileAction::listStates);
    client.reset();
    QCOMPARE(wait(std::move(call)).states().size(), 2);
}

void TestMobClient::factoryMakesClientsForTheSettingsGiven()
{
    ClientFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.store->select(company(u"A"_s, session1));
    fixture.answer(200, reply(statesDatasetElement()));

    const SoapMobClientFactory factory(fixture.store, fixture.settings());
    // Calls go through the base class and a const reference, so create() has to work from the
    // interface alone.
    const MobClientFactory &clients = factory;
    QCOMPARE(wait(clients.create().call(MobileAction::listStates, {.trace = fixture.trace})).states().size(),
             2);
    // The second client, made without a trace, shows that the factory can be used again and that a
    // trace is optional.
    QCOMPARE(wait(clients.create().call(MobileAction::listStates)).states().size(), 2);
    QCOMPARE(fixture.service.requests().size(), 2);
    QCOMPARE(fixture.service.requests().first().path, "/Servico.asmx");
    // Two requests reached the service, but only the first call was given this trace, so it counts
    // one attempt.
    QCOMPARE(fixture.trace->mobAttempts(), 1);
}

QTEST_GUILESS_MAIN(TestMobClient)
#include "tst_mob_client.moc"
