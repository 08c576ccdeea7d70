#include "build_config.h"
#include "features/auth/data/real_auth_repository.h"
#include "support/sim_process.h"
#include "support/task_wait.h"

#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

// The device's answer on the identity channel, fixed for the run.
class TestDeviceChannel : public DeviceIdentityChannel {
public:
    QCoro::Task<std::optional<QString>> invokeMethod(QString) override { co_return u"e2e-device"_s; }
};

} // namespace

// The client stack against the real stand-in service, over real TLS.
class TestEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void signIn_data();
    void signIn();

private:
    std::shared_ptr<RealAuthRepository> repository();

    SimProcess _sim;
    std::shared_ptr<MemorySessionStore> _sessions = std::make_shared<MemorySessionStore>();
    std::shared_ptr<AuthDiagnostic> _diagnostic = std::make_shared<AuthDiagnostic>();
};

void TestEndToEnd::initTestCase()
{
    QString error;
    QVERIFY2(_sim.start({}, &error), qPrintable(error));
}

std::shared_ptr<RealAuthRepository> TestEndToEnd::repository()
{
    SoapAccessTransport transport(AccessConfiguration(_sim.endpoint().toString()),
                                  QString::fromUtf8(build::serviceNamespace), &SimProcess::caCertificates);
    return std::make_shared<RealAuthRepository>(
        RealAuthRepository::Parts{std::move(transport),
                                  AndroidDeviceIdentityProvider(std::make_shared<TestDeviceChannel>()),
                                  AccessEnvelopeBuilder(), AccessResponseParser()},
        _sessions, _diagnostic);
}

void TestEndToEnd::signIn_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<std::optional<AuthFailureKind>>("failure");
    QTest::addColumn<QStringList>("companies");
    QTest::addColumn<QString>("selected");

    QTest::newRow("several companies") << "ana.silva"
                                       << "Ventora#2024" << std::optional<AuthFailureKind>()
                                       << QStringList{"RECIVALE", "TRANSNORTE", "ECOLIS"} << "";
    QTest::newRow("repeated record") << "joao.costa"
                                     << "Guias!2025" << std::optional<AuthFailureKind>()
                                     << QStringList{"TRANSNORTE", "METALUSA", "ANTIGA"} << "";
    QTest::newRow("one company") << "rita.sousa"
                                 << "Padaria.26" << std::optional<AuthFailureKind>() << QStringList{"PADARIA"}
                                 << "PADARIA";
    QTest::newRow("wrong password") << "ana.silva"
                                    << "ventora#2024" << std::optional(AuthFailureKind::credentialsRejected)
                                    << QStringList() << "";
    QTest::newRow("unknown user") << "maria"
                                  << "Ventora#2024" << std::optional(AuthFailureKind::credentialsRejected)
                                  << QStringList() << "";
}

void TestEndToEnd::signIn()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(std::optional<AuthFailureKind>, failure);
    QFETCH(QStringList, companies);
    QFETCH(QString, selected);

    const AuthResult result = test::wait(repository()->signIn(user, password));
    QCOMPARE(result.failureKind, failure);
    QCOMPARE(result.success, !failure);
    QStringList offered;
    for (const auto &company : _sessions->companies()) {
        offered.append(company->companyCode());
    }
    QCOMPARE(offered, companies);
    QCOMPARE(_sessions->selectedCompany() ? _sessions->selectedCompany()->companyCode() : QString(),
             selected);
    QCOMPARE(_diagnostic->code(), failure              ? AuthDiagnosticCode::accessRejected
                                  : selected.isEmpty() ? AuthDiagnosticCode::contextRequired
                                                       : AuthDiagnosticCode::accessOk);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
