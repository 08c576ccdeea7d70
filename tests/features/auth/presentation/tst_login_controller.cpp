/*
 * Checks the login controller from submission to shown result: which submissions start an attempt,
 * what state and notifications an attempt leaves behind, and what happens when the controller is
 * disposed or deleted while one is running. Where a test must hold an attempt open, a scripted
 * repository keeps it waiting at a gate. The controller and that repository share one diagnostic
 * record: the repository writes the outcome, and the controller finishes it. An empty optional
 * from submit means that no result was delivered; a refused sign-in is still a result.
 */
#include "build_config.h"
#include "features/auth/data/demo_auth_repository.h"
#include "features/auth/data/real_auth_repository.h"
#include "features/auth/data/unavailable_auth_repository.h"
#include "features/auth/presentation/login_controller.h"
#include "features/auth/presentation/scripted_auth_repository.h"
#include "support/fake_https_service.h"
#include "support/task_wait.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

using Status = LoginController::Status;

const QString serviceNs = QString::fromUtf8(build::serviceNamespace);

// The platform channel of a test machine.
class FixedChannel : public DeviceIdentityChannel {
public:
    // Answers the same whatever method is asked, so device identity cannot be why a sign-in fails
    // here.
    QCoro::Task<std::optional<QString>> invokeMethod(QString) override { co_return u"device-7"_s; }
};

QByteArray oneCompanyReply()
{
    const QString payload =
        u"<Message xmlns=\"%1\"><Session><Empresa>A1</Empresa><Sessao>5a1e0000-0000-4000-8000-000000000001"
        u"</Sessao><Utilizador>ana</Utilizador><UserID>7</UserID></Session></Message>"_s.arg(serviceNs);
    return u"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           u"<AccessResponse xmlns=\"%1\"><AccessResult>%2</AccessResult></AccessResponse></soap:Body>"
           u"</soap:Envelope>"_s.arg(serviceNs, payload.toHtmlEscaped())
               .toUtf8();
}

struct Fixture {
    // Members are initialised in this order, and each later one uses the earlier: the repository
    // needs the record, and the controller needs both.
    std::shared_ptr<AuthDiagnostic> diagnostic = std::make_shared<AuthDiagnostic>();
    std::shared_ptr<test::ScriptedAuthRepository> repository =
        std::make_shared<test::ScriptedAuthRepository>(diagnostic);
    std::unique_ptr<LoginController> controller = std::make_unique<LoginController>(repository, diagnostic);

    // A record left over from an earlier attempt, which the next one must start afresh.
    void staleDiagnostic()
    {
        // Recorded and then finished, so a test can see both marks of a used record go away.
        diagnostic->record(AuthDiagnosticStage::accessTransport, AuthDiagnosticCategory::timeout,
                           AuthDiagnosticCode::accessTimeout);
        diagnostic->finish();
    }
};

} // namespace

// The macro must stand outside any namespace, which is why the names are written in full.
Q_DECLARE_METATYPE(ventora::AuthResult)
Q_DECLARE_METATYPE(std::shared_ptr<ventora::AuthRepository>)
Q_DECLARE_METATYPE(std::optional<ventora::AuthFailureKind>)

class TestLoginController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blankFieldsAreRefusedWithoutAnAttempt_data();
    void blankFieldsAreRefusedWithoutAnAttempt();
    void sendsTheUsernameTrimmedAndThePasswordAsTyped();
    void runsOneAttemptAtATime();
    void attemptOutcomes_data();
    void attemptOutcomes();
    void initialResult_data();
    void initialResult();
    void clearingAFieldErrorDropsTheShownResult();
    void rememberUsernameNotifies();
    void disposedControllerIgnoresTheLateAnswer();
    void deletedWhileASignInIsInFlight_data();
    void deletedWhileASignInIsInFlight();
};

void TestLoginController::blankFieldsAreRefusedWithoutAnAttempt_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("usernameMissing");
    QTest::addColumn<bool>("passwordMissing");

    QTest::newRow("both empty") << QString() << QString() << true << true;
    QTest::newRow("both blank") << u"  \t"_s << u"   "_s << true << true;
    QTest::newRow("user name blank") << u"   "_s << u"pw"_s << true << false;
    // A blank password is refused although a password is otherwise sent exactly as typed, blanks
    // included.
    QTest::newRow("password blank") << u"ana"_s << u" \t "_s << false << true;
    // Blanks around a name do not make it missing; only what remains after trimming counts.
    QTest::newRow("password empty") << u" ana "_s << QString() << false << true;
}

void TestLoginController::blankFieldsAreRefusedWithoutAnAttempt()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(bool, usernameMissing);
    QFETCH(bool, passwordMissing);

    // The controller opens on a failure, which a new submission replaces.
    Fixture fixture;
    fixture.controller =
        std::make_unique<LoginController>(fixture.repository, fixture.diagnostic, AuthFailureKind::timeout);
    fixture.staleDiagnostic();
    QList<bool> busyWhenNotified;
    // Reads busy at the moment of each notification. One entry holding false then proves both that
    // there was a single notification and that the controller did not announce a busy state.
    connect(fixture.controller.get(), &LoginController::changed, this,
            [&] { busyWhenNotified.append(fixture.controller->busy()); });

    const std::optional<AuthResult> result = test::wait(fixture.controller->submit(username, password));

    QVERIFY(!result);
    QVERIFY(fixture.repository->calls.isEmpty());
    QCOMPARE(busyWhenNotified, QList<bool>{false});
    QCOMPARE(fixture.controller->usernameError(),
             usernameMissing ? std::optional(u"Informe o utilizador."_s) : std::nullopt);
    QCOMPARE(fixture.controller->passwordError(),
             passwordMissing ? std::optional(u"Informe a senha."_s) : std::nullopt);
    QVERIFY(!fixture.controller->result());
    QCOMPARE(fixture.controller->status(), Status::initial);
    // No repository was called, so it is the controller itself that cleared the stale record.
    QVERIFY(!fixture.diagnostic->code());
    QVERIFY(!fixture.diagnostic->finished());
}

void TestLoginController::sendsTheUsernameTrimmedAndThePasswordAsTyped()
{
    Fixture fixture;
    fixture.repository->answer = test::successWith(1);
    // Only the user name is trimmed: blanks may be a genuine part of a password.
    test::wait(fixture.controller->submit(u"  ana.silva \t"_s, u"  p4ss word "_s));
    QCOMPARE(fixture.repository->calls.size(), 1);
    QCOMPARE(fixture.repository->calls.front().username, u"ana.silva"_s);
    QCOMPARE(fixture.repository->calls.front().password, u"  p4ss word "_s);
}

void TestLoginController::runsOneAttemptAtATime()
{
    Fixture fixture;
    fixture.repository->closed = true;
    LoginController &controller = *fixture.controller;

    // The task starts running at the call and comes back suspended at the closed gate, so the busy
    // state can be checked at once. It is kept to be awaited later.
    QCoro::Task<std::optional<AuthResult>> first = controller.submit(u"ana"_s, u"pw"_s);
    QVERIFY(controller.busy());
    QCOMPARE(controller.status(), Status::loading);
    // An empty optional means refused, without a wait for the running attempt; with the gate still
    // closed, waiting for it would hang here.
    QVERIFY(!test::wait(controller.submit(u"ana"_s, u"pw"_s)));
    // Blank fields would set two errors on an idle controller. While one attempt runs, that check
    // must not be reached.
    QVERIFY(!test::wait(controller.submit(QString(), QString())));
    QCOMPARE(fixture.repository->calls.size(), 1);
    // The refused second submission left the running one's state alone.
    QVERIFY(!controller.usernameError());
    QVERIFY(controller.busy());

    fixture.repository->open();
    const std::optional<AuthResult> result = test::wait(std::move(first));
    QVERIFY(result);
    QVERIFY(!controller.busy());
    QCOMPARE(result->failureKind, AuthFailureKind::credentialsRejected);

    // Once it has ended, the next attempt runs.
    fixture.repository->closed = false;
    // The optional is true for any delivered result, even the refusal scripted here, so this shows
    // that the attempt ran and not that it succeeded.
    QVERIFY(test::wait(controller.submit(u"ana"_s, u"pw"_s)));
    QCOMPARE(fixture.repository->calls.size(), 2);
}

void TestLoginController::attemptOutcomes_data()
{
    QTest::addColumn<AuthResult>("answer");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("finished");

    const AuthResult refusal = AuthResult::failed(AuthFailureKind::credentialsRejected);
    QTest::newRow("refusal") << refusal << false << int(Status::failure)
                             << u"Não foi possível iniciar sessão. Verifique os dados informados."_s << true;
    QTest::newRow("http failure") << AuthResult::failed(AuthFailureKind::http) << false
                                  << int(Status::failure)
                                  << u"O serviço de acesso não respondeu com sucesso."_s << true;
    QTest::newRow("one company") << test::successWith(1) << false << int(Status::success) << QString()
                                 << true;
    // The company choice records the outcome and finishes the record.
    QTest::newRow("two companies") << test::successWith(2) << false << int(Status::success) << QString()
                                   << false;
    // The refusal is passed only to fill the column: the throw comes before it could be returned.
    QTest::newRow("the call itself fails")
        << refusal << true << int(Status::failure)
        << u"Não foi possível entrar na demonstração. Tente novamente."_s << false;
}

void TestLoginController::attemptOutcomes()
{
    QFETCH(AuthResult, answer);
    QFETCH(bool, throws);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, finished);

    Fixture fixture;
    fixture.repository->answer = answer;
    fixture.repository->throws = throws;
    QSignalSpy changed(fixture.controller.get(), &LoginController::changed);

    const std::optional<AuthResult> result = test::wait(fixture.controller->submit(u"ana"_s, u"pw"_s));

    QVERIFY(result);
    const LoginController &controller = *fixture.controller;
    QCOMPARE(changed.size(), 2); // busy, then the result
    QVERIFY(!controller.busy());
    QCOMPARE(int(controller.status()), status);
    // A success has no message, which value_or turns into the empty string of the rows.
    QCOMPARE(controller.message().value_or(QString()), message);
    QCOMPARE(result->message.value_or(QString()), message);
    // A throw overrides the scripted answer: it counts as a failure and has no kind, although the
    // answer carried credentialsRejected.
    QCOMPARE(controller.result()->success, answer.success && !throws);
    QCOMPARE(controller.result()->failureKind, throws ? std::nullopt : answer.failureKind);
    // Finishing falls to the controller, as the scripted repository only records. With several
    // companies to choose from, or after a throw, the record stays open.
    QCOMPARE(fixture.diagnostic->finished(), finished);
    if (throws) {
        // The attempt's own message, without a failure kind.
        QVERIFY(!result->failureKind);
    }
}

void TestLoginController::initialResult_data()
{
    QTest::addColumn<std::shared_ptr<AuthRepository>>("repository");
    QTest::addColumn<std::optional<AuthFailureKind>>("initialFailure");
    QTest::addColumn<QString>("message");

    const auto sessions = std::make_shared<MemorySessionStore>();
    const std::shared_ptr<AuthRepository> demo =
        std::make_shared<DemoAuthRepository>(sessions, DemoCredentials::fromBuild());
    const std::shared_ptr<AuthRepository> unavailable =
        std::make_shared<UnavailableAuthRepository>(AuthFailureKind::configurationInvalid);
    const QString invalid = u"Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida."_s;

    QTest::newRow("nothing") << demo << std::optional<AuthFailureKind>() << QString();
    QTest::newRow("failure of the route") << demo << std::optional(AuthFailureKind::timeout)
                                          << u"O acesso demorou demasiado. Tente novamente."_s;
    QTest::newRow("unavailable configuration") << unavailable << std::optional<AuthFailureKind>() << invalid;
    // Both sources name a failure here, and the one given to the constructor wins over the
    // repository's own.
    QTest::newRow("the route's failure first") << unavailable << std::optional(AuthFailureKind::certificate)
                                               << u"Não foi possível validar a ligação segura."_s;
}

void TestLoginController::initialResult()
{
    QFETCH(std::shared_ptr<AuthRepository>, repository);
    QFETCH(std::optional<AuthFailureKind>, initialFailure);
    QFETCH(QString, message);

    LoginController controller(repository, std::make_shared<AuthDiagnostic>(), initialFailure);
    QCOMPARE(controller.message().value_or(QString()), message);
    QCOMPARE(controller.status(), message.isEmpty() ? Status::initial : Status::failure);
    QVERIFY(!controller.busy());
    QVERIFY(!controller.rememberUsername());
}

void TestLoginController::clearingAFieldErrorDropsTheShownResult()
{
    Fixture fixture;
    LoginController &controller = *fixture.controller;
    test::wait(controller.submit(u" "_s, u" "_s));
    QSignalSpy changed(&controller, &LoginController::changed);

    controller.clearUsernameError();
    QVERIFY(!controller.usernameError());
    QVERIFY(controller.passwordError());
    controller.clearPasswordError();
    QVERIFY(!controller.passwordError());
    QCOMPARE(changed.size(), 2);

    test::wait(controller.submit(u"ana"_s, u"pw"_s));
    QVERIFY(controller.message());
    // The attempt passed the field checks, so there is no password error to clear; the call still
    // has to remove the refusal shown, since it belongs to input that is being changed.
    controller.clearPasswordError();
    QVERIFY(!controller.result());
    QCOMPARE(controller.status(), Status::initial);

    // An unavailable configuration shows again on every further attempt.
    LoginController unavailable(
        std::make_shared<UnavailableAuthRepository>(AuthFailureKind::configurationInvalid),
        fixture.diagnostic);
    // Clearing hides even a failure that comes from the configuration, until the next submission
    // asks the repository again.
    unavailable.clearUsernameError();
    QVERIFY(!unavailable.message());
    test::wait(unavailable.submit(u"ana"_s, u"pw"_s));
    QCOMPARE(unavailable.result()->failureKind, AuthFailureKind::configurationInvalid);
}

void TestLoginController::rememberUsernameNotifies()
{
    Fixture fixture;
    QSignalSpy changed(fixture.controller.get(), &LoginController::changed);
    // Both calls change the value, so each of them must notify.
    fixture.controller->setRememberUsername(true);
    QVERIFY(fixture.controller->rememberUsername());
    fixture.controller->setRememberUsername(false);
    QVERIFY(!fixture.controller->rememberUsername());
    QCOMPARE(changed.size(), 2);
}

void TestLoginController::disposedControllerIgnoresTheLateAnswer()
{
    Fixture fixture;
    fixture.repository->closed = true;
    fixture.repository->answer = test::successWith(1);
    LoginController &controller = *fixture.controller;
    int notified = 0;
    connect(&controller, &LoginController::changed, this, [&notified] { ++notified; });

    // submit notifies once when it becomes busy; the count must stay at one from here on.
    QCoro::Task<std::optional<AuthResult>> attempt = controller.submit(u"ana"_s, u"pw"_s);
    QCOMPARE(notified, 1);
    // Disposed before the gate opens, so the success arrives at a controller that has already been
    // given up.
    controller.dispose();
    fixture.repository->open();

    QVERIFY(!test::wait(std::move(attempt)));
    QVERIFY(controller.disposed());
    QCOMPARE(notified, 1);
    QVERIFY(!controller.result());
    // The repository has recorded its outcome by now, but a disposed controller must not finish
    // the record.
    QVERIFY(!fixture.diagnostic->finished());
    // A disposed controller attempts nothing more.
    QVERIFY(!test::wait(controller.submit(u"ana"_s, u"pw"_s)));
    QCOMPARE(fixture.repository->calls.size(), 1);
}

void TestLoginController::deletedWhileASignInIsInFlight_data()
{
    QTest::addColumn<QString>("repositoryKind");
    QTest::newRow("real sign-in over HTTPS") << u"real"_s;
    QTest::newRow("demonstration sign-in") << u"demo"_s;
    QTest::newRow("scripted sign-in") << u"scripted"_s;
}

void TestLoginController::deletedWhileASignInIsInFlight()
{
    QFETCH(QString, repositoryKind);

    // Runs for every row, but only the real repository is given its address.
    FakeHttpsService service;
    QVERIFY(service.isListening());
    FakeHttpsResponse response;
    response.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    response.chunks = {oneCompanyReply()};
    // Leaves time between the arrival of the request and the reply, in which the controller is
    // deleted.
    response.chunkDelay = std::chrono::milliseconds(100);
    service.setResponse(response);

    const auto sessions = std::make_shared<MemorySessionStore>();
    const auto diagnostic = std::make_shared<AuthDiagnostic>();
    std::shared_ptr<AuthRepository> repository;
    auto scripted = std::make_shared<test::ScriptedAuthRepository>(diagnostic);
    if (repositoryKind == u"real"_s) {
        SoapAccessTransport transport(AccessConfiguration(service.url(u"/Servico.asmx"_s).toString()),
                                      serviceNs, &FakeHttpsService::testCaCertificates);
        repository = std::make_shared<RealAuthRepository>(
            RealAuthRepository::Parts{std::move(transport),
                                      AndroidDeviceIdentityProvider(std::make_shared<FixedChannel>()),
                                      AccessEnvelopeBuilder(serviceNs), AccessResponseParser()},
            sessions, diagnostic);
    } else if (repositoryKind == u"demo"_s) {
        // The 50 ms keep this attempt pending while the controller goes.
        repository = std::make_shared<DemoAuthRepository>(sessions, DemoCredentials::fromBuild(),
                                                          std::chrono::milliseconds(50));
    } else {
        scripted->closed = true;
        scripted->answer = test::successWith(1);
        repository = scripted;
    }
    const DemoCredentials demo = DemoCredentials::fromBuild();
    const bool isDemo = repositoryKind == u"demo"_s;

    auto controller = std::make_unique<LoginController>(repository, diagnostic);
    // Turns null when the controller is destroyed, which shows below that the pending attempt does
    // not keep it alive.
    QPointer<LoginController> watched = controller.get();
    // The demonstration accepts only its own credentials, and this test needs the sign-in to
    // succeed so it can look for its effect in the store.
    QCoro::Task<std::optional<AuthResult>> attempt =
        controller->submit(isDemo ? demo.username : u"ana"_s, isDemo ? demo.password : u"pw"_s);
    QVERIFY(controller->busy());
    // Only here must the request have reached the service first; otherwise the deletion might come
    // before anything was sent.
    if (repositoryKind == u"real"_s) {
        QSignalSpy received(&service, &FakeHttpsService::requestReceived);
        QVERIFY(received.wait());
    }
    controller->dispose();
    controller.reset();
    // The gate opens after the deletion, so the answer can only arrive late.
    if (repositoryKind == u"scripted"_s) {
        scripted->open();
    }
    repository.reset(); // the attempt keeps what it needs alive by itself
    // In the scripted row both pointers lead to the same object, so both must go before the
    // attempt is the sole holder of what it uses.
    scripted.reset();
    QVERIFY(!watched);

    // The task outlives the controller and must end normally with an empty optional, without
    // touching the destroyed object.
    QVERIFY(!test::wait(std::move(attempt)));
    // The scripted repository never writes to the store, so there is nothing to look for in that
    // row.
    if (repositoryKind != u"scripted"_s) {
        // The sign-in itself went through; only the controller is gone.
        QVERIFY(sessions->selectedCompany());
    }
}

QTEST_MAIN(TestLoginController)
#include "tst_login_controller.moc"
