/*
 * Drives sign-in from end to end for the real, demonstration and unavailable repositories, and the
 * factory that picks one of them. The real repository talks HTTPS to a fake service, with a fixed
 * device channel in place of the platform's. The outcome tables then compare the returned result,
 * the shared session store and the diagnostic record. Cases that must drop an earlier user first
 * call signedInBefore, so an empty store afterwards proves a clearing and not a mere absence of
 * data.
 */
#include "build_config.h"
#include "core/net/https_exchange.h"
#include "features/auth/data/auth_repository_factory.h"
#include "features/auth/data/demo_auth_repository.h"
#include "features/auth/data/real_auth_repository.h"
#include "features/auth/data/unavailable_auth_repository.h"
#include "support/fake_https_service.h"
#include "support/task_wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

using Code = AuthDiagnosticCode;

const QString serviceNs = QString::fromUtf8(build::serviceNamespace);
const QString s1 = u"5a1e0000-0000-4000-8000-000000000001"_s;
const QString s2 = u"5a1e0000-0000-4000-8000-000000000002"_s;

QString record(const QString &company, const QString &session)
{
    return u"<Session><Empresa>%1</Empresa><Sessao>%2</Sessao><Utilizador>ana</Utilizador><UserID>7</UserID>"
           u"</Session>"_s.arg(company, session);
}

QByteArray reply(const QString &records)
{
    // The payload is a document of its own, carried as escaped text inside the result element, so
    // a reader has to parse the envelope, take the text and parse again.
    const QString payload = u"<Message xmlns=\"%1\">%2</Message>"_s.arg(serviceNs, records);
    // Both values go into one arg call, which replaces the markers in a single pass; a percent
    // marker inside the payload would be left alone.
    return u"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           u"<AccessResponse xmlns=\"%1\"><AccessResult>%2</AccessResult></AccessResponse></soap:Body>"
           u"</soap:Envelope>"_s.arg(serviceNs, payload.toHtmlEscaped())
               .toUtf8();
}

const QByteArray faultReply =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>x</faultstring></soap:Fault>"
    "</soap:Body></soap:Envelope>";

// The platform channel, answering with a fixed identifier or with nothing.
class FixedChannel : public DeviceIdentityChannel {
public:
    explicit FixedChannel(std::optional<QString> answer) : _answer(std::move(answer)) {}
    QCoro::Task<std::optional<QString>> invokeMethod(QString method) override
    {
        // Any other method name counts as not implemented. Since this is a coroutine, the
        // exception is kept in the task and reaches the caller when it awaits, not at the call.
        if (method != u"getAndroidId"_s) {
            throw MissingPluginError(method);
        }
        co_return _answer;
    }

private:
    std::optional<QString> _answer;
};

// Holds the store and the diagnostic record that a repository shares by pointer, so a test can
// still read both after the repository has gone.
struct SignInFixture {
    std::shared_ptr<MemorySessionStore> sessions = std::make_shared<MemorySessionStore>();
    std::shared_ptr<AuthDiagnostic> diagnostic = std::make_shared<AuthDiagnostic>();

    // Assembles the real repository from its production parts. The defaults give a usable device
    // identifier and a generous time limit, so a test overrides just what it is about.
    std::shared_ptr<AuthRepository> real(const QUrl &endpoint,
                                         std::optional<QString> deviceId = u"device-7"_s,
                                         std::chrono::milliseconds timeLimit = std::chrono::seconds(15))
    {
        SoapAccessTransport transport(AccessConfiguration(endpoint.toString(QUrl::FullyEncoded)), serviceNs,
                                      &FakeHttpsService::testCaCertificates, timeLimit);
        return std::make_shared<RealAuthRepository>(
            RealAuthRepository::Parts{std::move(transport),
                                      AndroidDeviceIdentityProvider(std::make_shared<FixedChannel>(deviceId)),
                                      AccessEnvelopeBuilder(serviceNs), AccessResponseParser()},
            sessions, diagnostic);
    }

    // A previous user's state, which every attempt must discard.
    void signedInBefore()
    {
        const auto old = std::make_shared<const AccessContext>(
            u"OLD"_s, s2, 1, u"old"_s, u"Old"_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        sessions->publishCompanies({old});
        sessions->select(old);
    }
};

FakeHttpsResponse answer(int status, QByteArray body)
{
    FakeHttpsResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    response.chunks = {std::move(body)};
    return response;
}

} // namespace

class TestSignIn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void realSignInSendsTheAccessRequest();
    void realSignInOutcomes_data();
    void realSignInOutcomes();
    void realSignInWithoutDeviceIdentitySendsNothing();
    void realSignInOutlivesItsRepository();
    void realSignInFailuresOfTheExchange_data();
    void realSignInFailuresOfTheExchange();
    void demoSignIn();
    void demoSignInRefusesAfterTheDelay();
    void unavailableSignIn();
    void factoryChoosesByMode();
    void desktopDeviceIdentity();
};

void TestSignIn::realSignInSendsTheAccessRequest()
{
    FakeHttpsService service;
    service.setResponse(answer(200, reply(record(u"A1"_s, s1))));
    SignInFixture fixture;
    // The ampersand and the less-than sign need escaping in XML, and the blanks around the
    // password must reach the service untouched.
    test::wait(fixture.real(service.url(u"/Servico.asmx"_s))->signIn(u"ana & co"_s, u" p<w "_s));

    QCOMPARE(service.requests().size(), 1);
    const FakeHttpsRequest &request = service.requests().front();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/Servico.asmx"));
    QCOMPARE(request.header("Content-Type"), QByteArray("text/xml; charset=utf-8"));
    QCOMPARE(request.header("SOAPAction"), ('"' + serviceNs + u"Access\""_s).toUtf8());
    // build takes the device, then the password, then the user name. Since all three are strings,
    // a swap would compile, and this comparison is what catches it.
    QCOMPARE(request.body,
             AccessEnvelopeBuilder(serviceNs).build(u"device-7"_s, u" p<w "_s, u"ana & co"_s).toUtf8());
    QCOMPARE(fixture.diagnostic->accessAttempts(), 1);
    QCOMPARE(fixture.diagnostic->httpStatus(), 200);
}

void TestSignIn::realSignInOutcomes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");
    QTest::addColumn<std::optional<AuthFailureKind>>("kind");
    QTest::addColumn<QStringList>("companies");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<Code>("code");

    // Row values must have exactly the column's type, so an empty optional is spelled out here and
    // the failure kinds below are wrapped; a bare nullopt or enum value would not match.
    const std::optional<AuthFailureKind> none;
    QTest::newRow("one company") << 200 << reply(record(u"A1"_s, s1)) << true << none << QStringList{u"A1"_s}
                                 << "A1" << Code::accessOk;
    // Success with nothing selected: both companies are stored, but with more than one to choose
    // from there is no session until a choice is made.
    QTest::newRow("two companies") << 200 << reply(record(u"A1"_s, s1) + record(u"B2"_s, s2)) << true << none
                                   << QStringList{u"A1"_s, u"B2"_s} << "" << Code::contextRequired;
    // A refusal arrives with status 200 and a normal envelope; only the payload text tells it from
    // a success.
    QTest::newRow("refused") << 200 << reply(u"<Session><Session>Nop</Session></Session>"_s) << false
                             << std::optional(AuthFailureKind::credentialsRejected) << QStringList() << ""
                             << Code::accessRejected;
    QTest::newRow("500 with a fault")
        << 500 << faultReply << false << std::optional(AuthFailureKind::soapFault) << QStringList() << ""
        << Code::accessSoapFault;
    // Together with the row above this pins the rule for status 500: a fault body gives soapFault,
    // whereas a valid access reply is not believed and stays an http failure.
    QTest::newRow("500 with a success payload")
        << 500 << reply(record(u"A1"_s, s1)) << false << std::optional(AuthFailureKind::http) << QStringList()
        << "" << Code::accessHttp;
    QTest::newRow("302 not followed") << 302 << QByteArray() << false << std::optional(AuthFailureKind::http)
                                      << QStringList() << "" << Code::accessHttp;
    QTest::newRow("404 page") << 404 << QByteArray("<html>Not found</html>") << false
                              << std::optional(AuthFailureKind::http) << QStringList() << ""
                              << Code::accessHttp;
    // The entry names a company but no session identifier, so well-formed XML with status 200
    // still fails the contract.
    QTest::newRow("payload refused") << 200 << reply(u"<Session><Empresa>A1</Empresa></Session>"_s) << false
                                     << std::optional(AuthFailureKind::contract) << QStringList() << ""
                                     << Code::accessLegacyContract;
}

void TestSignIn::realSignInOutcomes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, success);
    QFETCH(std::optional<AuthFailureKind>, kind);
    QFETCH(QStringList, companies);
    QFETCH(QString, selected);
    QFETCH(Code, code);

    FakeHttpsService service;
    service.setResponse(answer(status, body));
    SignInFixture fixture;
    // With an old user in place, the failure rows, whose expected list is empty, also prove that a
    // failed attempt clears the store.
    fixture.signedInBefore();
    const AuthResult result =
        test::wait(fixture.real(service.url(u"/Servico.asmx"_s))->signIn(u"ana"_s, u"pw"_s));

    QCOMPARE(result.success, success);
    QCOMPARE(result.failureKind, kind);
    QCOMPARE(result.message, kind ? std::optional(authFailureMessage(*kind)) : std::nullopt);
    QStringList stored;
    for (const auto &company : fixture.sessions->companies()) {
        stored.append(company->companyCode());
    }
    QCOMPARE(stored, companies);
    const auto &chosen = fixture.sessions->selectedCompany();
    QCOMPARE(chosen ? chosen->companyCode() : QString(), selected);
    QCOMPARE(result.session.has_value(), !selected.isEmpty());
    if (result.session) {
        QCOMPARE(result.session->id(), s1);
        QCOMPARE(fixture.sessions->session()->id(), s1);
    }
    QCOMPARE(fixture.diagnostic->code(), code);
}

void TestSignIn::realSignInWithoutDeviceIdentitySendsNothing()
{
    FakeHttpsService service;
    SignInFixture fixture;
    fixture.signedInBefore();
    // No answer at all and an answer of blanks count alike: both end as a device identity failure.
    for (const std::optional<QString> &answerText : {std::optional<QString>(), std::optional(u"  "_s)}) {
        const AuthResult result =
            test::wait(fixture.real(service.url(), answerText)->signIn(u"ana"_s, u"pw"_s));
        QCOMPARE(result.failureKind, AuthFailureKind::deviceIdentity);
        QCOMPARE(fixture.diagnostic->code(), Code::accessDeviceIdentity);
        QCOMPARE(fixture.diagnostic->category(), AuthDiagnosticCategory::deviceIdentity);
        QVERIFY(fixture.sessions->companies().isEmpty());
    }
    // A request of our own, known to arrive: anything sent before it would be listed first.
    service.setResponse(answer(200, QByteArray()));
    // An empty list alone would prove little, since a request might still be on its way; one entry
    // with the probe's path settles it for both attempts.
    HttpsRequest probe;
    probe.endpoint = service.url(u"/probe"_s);
    probe.extraCaCertificates = FakeHttpsService::testCaCertificates();
    test::wait(exchangeHttps(probe));
    QCOMPARE(service.requests().size(), 1);
    QCOMPARE(service.requests().front().path, QByteArray("/probe"));
}

void TestSignIn::realSignInOutlivesItsRepository()
{
    FakeHttpsService service;
    FakeHttpsResponse slow = answer(200, reply(record(u"A1"_s, s1)));
    slow.chunkDelay = std::chrono::milliseconds(50);
    service.setResponse(slow);
    SignInFixture fixture;
    auto repository = fixture.real(service.url());
    // The attempt must hold its own transport, store and record: a member coroutine that still
    // reached through this after the reset would use a destroyed object.
    auto attempt = repository->signIn(u"ana"_s, u"pw"_s);
    repository.reset(); // whoever asked is gone while the reply is on its way
    const AuthResult result = test::wait(std::move(attempt));
    QVERIFY(result.success);
    QCOMPARE(fixture.sessions->selectedCompany()->companyCode(), u"A1"_s);
}

void TestSignIn::realSignInFailuresOfTheExchange_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<AuthFailureKind>("kind");
    QTest::addColumn<Code>("code");
    QTest::newRow("never answers") << "silent" << AuthFailureKind::timeout << Code::accessTimeout;
    QTest::newRow("untrusted certificate")
        << "untrusted" << AuthFailureKind::certificate << Code::accessCertificate;
    QTest::newRow("nothing listening") << "unused" << AuthFailureKind::transport << Code::accessConnection;
    QTest::newRow("reply too large") << "large" << AuthFailureKind::contract << Code::accessResponseLimit;
    QTest::newRow("reply over the cap once decompressed")
        << "gzip over" << AuthFailureKind::contract << Code::accessResponseLimit;
    QTest::newRow("reply not UTF-8") << "latin1" << AuthFailureKind::xml << Code::accessXml;
}

void TestSignIn::realSignInFailuresOfTheExchange()
{
    QFETCH(QString, situation);
    QFETCH(AuthFailureKind, kind);
    QFETCH(Code, code);

    FakeHttpsService service(situation == u"untrusted"_s ? FakeHttpsService::Certificate::untrusted
                                                         : FakeHttpsService::Certificate::trusted);
    // Starts from a reply that would sign in, so each situation alters one thing and the failure
    // has that one cause.
    FakeHttpsResponse response = answer(200, reply(record(u"A1"_s, s1)));
    if (situation == u"silent"_s) {
        response.behaviour = FakeHttpsResponse::Behaviour::neverAnswer;
    } else if (situation == u"large"_s) {
        // One byte over the cap of 2'097'152, the smallest body that must be refused.
        response.chunks = {QByteArray(2'097'153, ' ')};
    } else if (situation == u"gzip over"_s) {
        // Some 32 KB on the wire, sixteen times the cap once decompressed.
        response.chunks = {FakeHttpsService::gzip(QByteArray(16 * 2'097'152, ' '))};
        response.headers.append(std::pair<QByteArray, QByteArray>("Content-Encoding", "gzip"));
    } else if (situation == u"latin1"_s) {
        // The byte E9 opens a three-byte sequence in UTF-8, but the next byte is a less-than sign,
        // so the text cannot be decoded even though the header says utf-8.
        response.chunks = {QByteArray("<a>\xE9</a>")};
    }
    service.setResponse(response);
    const QUrl endpoint = situation == u"unused"_s ? FakeHttpsService::unusedUrl() : service.url();

    SignInFixture fixture;
    fixture.signedInBefore();
    // The short limit makes the silent case end after about 300 ms instead of the fixture's 15
    // seconds.
    const AuthResult result = test::wait(
        fixture.real(endpoint, u"device-7"_s, std::chrono::milliseconds(300))->signIn(u"ana"_s, u"pw"_s));
    QCOMPARE(result.failureKind, kind);
    QVERIFY(!result.success);
    // All these failures are recorded at the transport stage, even the reply that cannot be
    // decoded, which shows that it is stopped before the parser stage.
    QCOMPARE(fixture.diagnostic->stage(), AuthDiagnosticStage::accessTransport);
    QCOMPARE(fixture.diagnostic->code(), code);
    QVERIFY(fixture.sessions->companies().isEmpty());
    QVERIFY(!fixture.sessions->selectedCompany());
}

void TestSignIn::demoSignIn()
{
    SignInFixture fixture;
    DemoAuthRepository demo(fixture.sessions, {u"tavi"_s, u"lupo847"_s}, std::chrono::milliseconds(10));
    const AuthResult result = test::wait(demo.signIn(u"tavi"_s, u"lupo847"_s));

    QVERIFY(result.success);
    QCOMPARE(result.accessResult->contexts().size(), 1);
    QCOMPARE(result.session->id(), u"de000000-0000-4000-8000-000000000001"_s);
    QCOMPARE(fixture.sessions->companies().size(), 2);
    QCOMPARE(fixture.sessions->companies().at(1)->companyName(), u"Segunda Empresa Demonstrativa"_s);
    QCOMPARE(fixture.sessions->companies().at(1)->sessionId(), u"de000000-0000-4000-8000-000000000002"_s);
    // Shared pointers compare by address, so store and result must hold the same object and not
    // two equal ones.
    QCOMPARE(fixture.sessions->selectedCompany(), result.accessResult->contexts().front());
    QCOMPARE(fixture.sessions->selectedCompany()->userId(), 2147483000);
    QVERIFY(!fixture.diagnostic->stage()); // the demonstration writes no trace
}

void TestSignIn::demoSignInRefusesAfterTheDelay()
{
    SignInFixture fixture;
    fixture.signedInBefore();
    const std::chrono::milliseconds delay(150);
    DemoAuthRepository demo(fixture.sessions, {u"tavi"_s, u"lupo847"_s}, delay);
    QElapsedTimer clock;
    // Started before the call, so the measured time covers the entire delay, which a refusal must
    // sit out as well.
    clock.start();
    // Only the letter case of the password differs, which is enough for a refusal.
    auto attempt = demo.signIn(u"tavi"_s, u"LUPO847"_s);
    QVERIFY(fixture.sessions->companies().isEmpty()); // cleared before the wait
    const AuthResult result = test::wait(std::move(attempt));
    QVERIFY(clock.elapsed() >= delay.count());
    QCOMPARE(result.failureKind, AuthFailureKind::credentialsRejected);
    QVERIFY(!fixture.sessions->selectedCompany());
}

void TestSignIn::unavailableSignIn()
{
    SignInFixture fixture;
    fixture.signedInBefore();
    UnavailableAuthRepository unavailable(AuthFailureKind::configurationInvalid);
    auto attempt = unavailable.signIn(u"ana"_s, u"pw"_s);
    QVERIFY(attempt.isReady()); // at once, no network
    const AuthResult result = test::wait(std::move(attempt));
    QCOMPARE(result.message, authFailureMessage(AuthFailureKind::configurationInvalid));
    QCOMPARE(unavailable.result().failureKind, AuthFailureKind::configurationInvalid);
    // Unlike the other two repositories, this one makes no attempt and so leaves the earlier
    // user's company in the store.
    QCOMPARE(fixture.sessions->companies().size(), 1); // untouched
}

void TestSignIn::factoryChoosesByMode()
{
    SignInFixture fixture;
    const auto make = [&](const AuthBuildSettings &settings) {
        return AuthRepositoryFactory::create(AuthModeConfiguration::resolve(settings), fixture.diagnostic,
                                             fixture.sessions);
    };
    QVERIFY(dynamic_cast<RealAuthRepository *>(
        make({u"https://guias.example.com/S.asmx"_s, false, false}).get()));
    QVERIFY(dynamic_cast<DemoAuthRepository *>(make({QString(), true, false}).get()));
    // With both flags set the demonstration is refused, and the caller gets an unavailable
    // repository instead of an error. The pointer cast keeps it alive for the check of its reason.
    const auto blocked = std::dynamic_pointer_cast<UnavailableAuthRepository>(make({QString(), true, true}));
    QVERIFY(blocked);
    QCOMPARE(blocked->result().failureKind, AuthFailureKind::demoReleaseBlocked);
    // Plain http is not accepted, so this address counts as an invalid configuration and does not
    // fall back to the demonstration.
    const auto invalid =
        std::dynamic_pointer_cast<UnavailableAuthRepository>(make({u"http://x"_s, false, false}));
    QVERIFY(invalid);
    QCOMPARE(invalid->result().failureKind, AuthFailureKind::configurationInvalid);
}

void TestSignIn::desktopDeviceIdentity()
{
    const QByteArray machineId = "0123456789abcdef0123456789abcdef";
    DesktopDeviceIdentityChannel channel([&] { return machineId; });
    const auto first = test::wait(channel.invokeMethod(u"getAndroidId"_s));
    // The identifier is derived from the machine id: 64 characters long, not containing the id
    // itself, and the same on a second call, so one machine stays one device.
    QVERIFY(first && first->size() == 64);
    QVERIFY(!first->contains(QString::fromLatin1(machineId)));
    QCOMPARE(test::wait(channel.invokeMethod(u"getAndroidId"_s)), first);
    // A method the channel does not know must throw, not return an empty answer that would pass
    // for a machine without an id.
    QVERIFY_THROWS_EXCEPTION(MissingPluginError, test::wait(channel.invokeMethod(u"getSerial"_s)));

    // An empty machine id must end as an error in the provider, not as an identifier derived from
    // nothing that many machines would share.
    AndroidDeviceIdentityProvider provider(
        std::make_shared<DesktopDeviceIdentityChannel>([] { return QByteArray(); }));
    try {
        test::wait(provider.getCellularId());
        QFAIL("a machine without an id gave a device identifier");
    } catch (const AccessProtocolException &error) {
        QCOMPARE(error.kind(), AuthFailureKind::deviceIdentity);
    }
}

QTEST_GUILESS_MAIN(TestSignIn)
#include "tst_sign_in.moc"
