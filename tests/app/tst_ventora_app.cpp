/*
 * Builds the application object from different build settings and checks what it hands out: the
 * configuration mode, the sign-in repository that goes with it, the session store and the
 * diagnostic record. Most of the objects are reached through shared pointers, so a test can keep
 * one after the application is gone. Each test builds its own application, and none of them sends
 * a sign-in to a real service.
 */
#include "app/ventora_app.h"
#include "features/auth/data/demo_auth_repository.h"
#include "features/auth/data/real_auth_repository.h"
#include "features/auth/data/unavailable_auth_repository.h"
#include "support/task_wait.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

class TestVentoraApp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void composesTheLongLivedObjects();
    void invalidEndpointNeverReachesTheNetwork();
    void detachedClosesTheDiagnosticRecord();
    void disposingLeavesTheStoreEmpty();
};

void TestVentoraApp::composesTheLongLivedObjects()
{
    VentoraApp app(AuthBuildSettings{u"https://guias.example.com/S.asmx"_s, false, false});
    QVERIFY(!app.diagnostic()->stage());
    QVERIFY(!app.diagnostic()->closed());
    QVERIFY(app.sessions()->companies().isEmpty());
    QVERIFY(!app.sessions()->selectedCompany());
    QCOMPARE(app.configuration().mode, AuthMode::real);
    // The accessor returns a base pointer, so the cast is what ties the reported mode to the
    // repository really built.
    QVERIFY(dynamic_cast<RealAuthRepository *>(app.repository().get()));

    VentoraApp demo(AuthBuildSettings{QString(), true, false});
    QCOMPARE(demo.configuration().mode, AuthMode::demo);
    QVERIFY(dynamic_cast<DemoAuthRepository *>(demo.repository().get()));
}

void TestVentoraApp::invalidEndpointNeverReachesTheNetwork()
{
    // This address differs from the accepted one in the test above only by the explicit :443, and
    // that alone makes the mode unavailable.
    VentoraApp app(AuthBuildSettings{u"https://guias.example.com:443/S.asmx"_s, false, false});
    QCOMPARE(app.configuration().mode, AuthMode::unavailable);
    const auto unavailable = std::dynamic_pointer_cast<UnavailableAuthRepository>(app.repository());
    QVERIFY(unavailable);
    const AuthResult result = test::wait(app.repository()->signIn(u"ana"_s, u"pw"_s));
    QCOMPARE(result.failureKind, AuthFailureKind::configurationInvalid);
    // The sign-in is answered with a failure while the counter stays at 0, so no access dispatch
    // was recorded for it.
    QCOMPARE(app.diagnostic()->accessAttempts(), 0);
}

void TestVentoraApp::detachedClosesTheDiagnosticRecord()
{
    VentoraApp app(AuthBuildSettings{u"https://guias.example.com/S.asmx"_s, false, false});
    // Losing focus or being paused must leave the record open, because the application can still
    // come back from these states.
    for (const auto state : {AppLifecycleState::resumed, AppLifecycleState::inactive,
                             AppLifecycleState::hidden, AppLifecycleState::paused}) {
        app.didChangeAppLifecycleState(state);
        QVERIFY(!app.diagnostic()->closed());
    }
    app.didChangeAppLifecycleState(AppLifecycleState::detached);
    // Both calls name a stage, yet the record stays empty because it was closed before them.
    app.diagnostic()->record(AuthDiagnosticStage::accessParser, AuthDiagnosticCategory::success,
                             AuthDiagnosticCode::accessOk);
    app.diagnostic()->enter(AuthDiagnosticStage::accessTransport);
    QVERIFY(app.diagnostic()->closed());
    QVERIFY(!app.diagnostic()->stage());

    // Quitting the application is the desktop's "detached".
    VentoraApp quitting(AuthBuildSettings{u"https://guias.example.com/S.asmx"_s, false, false});
    // Invoking the signal by name runs whatever is connected to it without ending the test
    // process.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
    QVERIFY(quitting.diagnostic()->closed());
}

void TestVentoraApp::disposingLeavesTheStoreEmpty()
{
    // Declared outside the block so that both objects outlive the application; the checks then see
    // what its destruction did to them.
    std::shared_ptr<MemorySessionStore> sessions;
    std::shared_ptr<AuthDiagnostic> diagnostic;
    {
        VentoraApp app(AuthBuildSettings{QString(), true, false});
        sessions = app.sessions();
        diagnostic = app.diagnostic();
        const auto company = std::make_shared<const AccessContext>(
            u"A1"_s, u"5a1e0000-0000-4000-8000-000000000001"_s, 1, u"ana"_s, u"A"_s, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt);
        sessions->publishCompanies({company});
        sessions->select(company);
    }
    QVERIFY(sessions->companies().isEmpty());
    QVERIFY(!sessions->selectedCompany());
    QVERIFY(diagnostic->closed());
}

QTEST_GUILESS_MAIN(TestVentoraApp)
#include "tst_ventora_app.moc"
