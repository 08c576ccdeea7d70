#include "features/auth/data/auth_mode_configuration.h"

#include <QTest>

using namespace ventora;

class TestAuthModeConfiguration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endpointValidation_data();
    void endpointValidation();
    void modeResolution_data();
    void modeResolution();
    void failureMessages_data();
    void failureMessages();
};

void TestAuthModeConfiguration::endpointValidation_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("canonical") << "https://guias.example.com/ventora/Servico.asmx" << true;
    QTest::newRow("host only") << "https://guias.example.com" << true;
    QTest::newRow("explicit other port") << "https://guias.example.com:8443/Servico.asmx" << true;
    QTest::newRow("query") << "https://guias.example.com/Servico.asmx?wsdl" << true;
    QTest::newRow("ip address") << "https://127.0.0.1:4443/Servico.asmx" << true;

    QTest::newRow("empty") << "" << false;
    QTest::newRow("http") << "http://guias.example.com/Servico.asmx" << false;
    QTest::newRow("default port written") << "https://guias.example.com:443/Servico.asmx" << false;
    QTest::newRow("trailing space") << "https://guias.example.com/Servico.asmx " << false;
    QTest::newRow("leading tab") << "\thttps://guias.example.com/Servico.asmx" << false;
    QTest::newRow("user") << "https://joana@guias.example.com/Servico.asmx" << false;
    QTest::newRow("user and password") << "https://joana:segredo@guias.example.com/Servico.asmx" << false;
    QTest::newRow("fragment") << "https://guias.example.com/Servico.asmx#top" << false;
    QTest::newRow("empty fragment") << "https://guias.example.com/Servico.asmx#" << false;
    QTest::newRow("no host") << "https:///Servico.asmx" << false;
    QTest::newRow("port zero") << "https://guias.example.com:0/Servico.asmx" << false;
    QTest::newRow("port too high") << "https://guias.example.com:65536/Servico.asmx" << false;
    QTest::newRow("upper-case scheme") << "HTTPS://guias.example.com/Servico.asmx" << false;
    QTest::newRow("upper-case host") << "https://Guias.Example.com/Servico.asmx" << false;
    QTest::newRow("dot segments") << "https://guias.example.com/a/../Servico.asmx" << false;
    QTest::newRow("space inside") << "https://guias.example.com/Servico asmx" << false;
    QTest::newRow("not a uri") << "guias" << false;
}

void TestAuthModeConfiguration::endpointValidation()
{
    QFETCH(QString, endpoint);
    QFETCH(bool, accepted);

    const auto configuration = AuthModeConfiguration::resolve({endpoint, false, false});
    if (accepted) {
        QCOMPARE(configuration.mode, AuthMode::real);
        QVERIFY(configuration.accessConfiguration);
        QCOMPARE(configuration.accessConfiguration->endpoint().toString(QUrl::FullyEncoded), endpoint);
        QVERIFY(!configuration.failureKind);
    } else {
        QCOMPARE(configuration.mode, AuthMode::unavailable);
        QCOMPARE(configuration.failureKind, AuthFailureKind::configurationInvalid);
        QVERIFY(!configuration.accessConfiguration);
        QVERIFY_THROWS_EXCEPTION(AccessProtocolException, AccessConfiguration{endpoint});
    }
}

void TestAuthModeConfiguration::modeResolution_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<bool>("demoRequested");
    QTest::addColumn<bool>("releaseBuild");
    QTest::addColumn<AuthMode>("mode");
    QTest::addColumn<std::optional<AuthFailureKind>>("failureKind");

    const QString valid = QStringLiteral("https://guias.example.com/Servico.asmx");
    QTest::newRow("real") << valid << false << false << AuthMode::real << std::optional<AuthFailureKind>();
    QTest::newRow("real in release") << valid << false << true << AuthMode::real
                                     << std::optional<AuthFailureKind>();
    QTest::newRow("demo") << valid << true << false << AuthMode::demo << std::optional<AuthFailureKind>();
    QTest::newRow("demo with any endpoint")
        << QString() << true << false << AuthMode::demo << std::optional<AuthFailureKind>();
    QTest::newRow("demo in release") << valid << true << true << AuthMode::unavailable
                                     << std::optional(AuthFailureKind::demoReleaseBlocked);
    QTest::newRow("invalid endpoint") << QStringLiteral("http://x") << false << false << AuthMode::unavailable
                                      << std::optional(AuthFailureKind::configurationInvalid);
}

void TestAuthModeConfiguration::modeResolution()
{
    QFETCH(QString, endpoint);
    QFETCH(bool, demoRequested);
    QFETCH(bool, releaseBuild);
    QFETCH(AuthMode, mode);
    QFETCH(std::optional<AuthFailureKind>, failureKind);

    const auto configuration = AuthModeConfiguration::resolve({endpoint, demoRequested, releaseBuild});
    QCOMPARE(configuration.mode, mode);
    QCOMPARE(configuration.failureKind, failureKind);
    QCOMPARE(configuration.accessConfiguration.has_value(), mode == AuthMode::real);
}

void TestAuthModeConfiguration::failureMessages_data()
{
    QTest::addColumn<AuthFailureKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("demoReleaseBlocked") << AuthFailureKind::demoReleaseBlocked
                                        << "O modo de demonstração não está disponível nesta versão release.";
    QTest::newRow("configurationInvalid")
        << AuthFailureKind::configurationInvalid
        << "Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.";
    QTest::newRow("deviceIdentity") << AuthFailureKind::deviceIdentity
                                    << "Não foi possível identificar este dispositivo para o acesso.";
    QTest::newRow("http") << AuthFailureKind::http << "O serviço de acesso não respondeu com sucesso.";
    QTest::newRow("timeout") << AuthFailureKind::timeout << "O acesso demorou demasiado. Tente novamente.";
    QTest::newRow("certificate") << AuthFailureKind::certificate
                                 << "Não foi possível validar a ligação segura.";
    QTest::newRow("transport") << AuthFailureKind::transport
                               << "Não foi possível estabelecer ligação ao serviço de acesso.";
    QTest::newRow("soapFault") << AuthFailureKind::soapFault << "O serviço não conseguiu concluir o acesso.";
    QTest::newRow("xml") << AuthFailureKind::xml << "Não foi possível interpretar a resposta de acesso.";
    QTest::newRow("contract") << AuthFailureKind::contract
                              << "A resposta de acesso não corresponde ao contrato esperado.";
    QTest::newRow("credentialsRejected") << AuthFailureKind::credentialsRejected
                                         << "Não foi possível iniciar sessão. Verifique os dados informados.";
}

void TestAuthModeConfiguration::failureMessages()
{
    QFETCH(AuthFailureKind, kind);
    QFETCH(QString, message);
    const AccessProtocolException error(kind);
    QCOMPARE(error.kind(), kind);
    QCOMPARE(error.toString(), message);
    QCOMPARE(QString::fromUtf8(error.what()), message);
}

QTEST_GUILESS_MAIN(TestAuthModeConfiguration)
#include "tst_auth_mode_configuration.moc"
