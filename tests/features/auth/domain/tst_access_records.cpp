#include "core/session/access_context.h"
#include "core/session/auth_session.h"
#include "features/auth/domain/access_result.h"

#include <QtTest>
#include <stdexcept>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

const QString validSession = u"de000000-0000-4000-8000-000000000001"_s;

QString errorText(const std::invalid_argument &error)
{
    return QString::fromUtf8(error.what());
}

std::shared_ptr<const AccessContext> context(const QString &companyCode,
                                             const QString &sessionId = validSession)
{
    return std::make_shared<const AccessContext>(companyCode, sessionId, 7, u"ana"_s, u"Empresa"_s,
                                                 u"pt-PT"_s, std::nullopt, u"PT"_s, std::nullopt);
}

} // namespace

class AccessRecordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sessionTrimsAndKeepsCase();
    void sessionRefusesInvalidText_data();
    void sessionRefusesInvalidText();
    void contextTrimsItsTexts();
    void contextRefusesInvalidValues_data();
    void contextRefusesInvalidValues();
    void sameData_data();
    void sameData();
    void successKeepsContextsInOrder();
    void successRefusesEmptyOrNullLists();
    void refusalCarriesCredentialsRejected();
};

void AccessRecordsTest::sessionTrimsAndKeepsCase()
{
    const AuthSession session(u"  \tDE000000-0000-4000-8000-00000000000A \n"_s);
    QCOMPARE(session.id(), u"DE000000-0000-4000-8000-00000000000A"_s);
}

void AccessRecordsTest::sessionRefusesInvalidText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << u"   "_s;
    QTest::newRow("all zero") << u"00000000-0000-0000-0000-000000000000"_s;
    QTest::newRow("all zero padded") << u" 00000000-0000-0000-0000-000000000000 "_s;
    QTest::newRow("short last group") << u"de000000-0000-4000-8000-00000000001"_s;
    QTest::newRow("urn form") << u"urn:uuid:de000000-0000-4000-8000-000000000001"_s;
}

void AccessRecordsTest::sessionRefusesInvalidText()
{
    QFETCH(QString, text);
    try {
        AuthSession session(text);
        QFAIL(qPrintable(u"accepted "_s + session.id()));
    } catch (const std::invalid_argument &error) {
        QCOMPARE(errorText(error), u"Identificador de sessão inválido."_s);
    }
}

void AccessRecordsTest::contextTrimsItsTexts()
{
    const AccessContext built(u" A1 "_s, u" DE000000-0000-4000-8000-000000000001 "_s, 1, u"\tana "_s,
                              u" Empresa A "_s, u" pt-PT "_s, u" Português "_s, std::nullopt, u""_s);
    QCOMPARE(built.companyCode(), u"A1"_s);
    QCOMPARE(built.sessionId(), u"DE000000-0000-4000-8000-000000000001"_s);
    QCOMPARE(built.userId(), qint64(1));
    QCOMPARE(built.userName(), u"ana"_s);
    QCOMPARE(built.companyName(), u"Empresa A"_s);
    // The optional texts are kept as given.
    QCOMPARE(built.languageCode(), std::optional<QString>(u" pt-PT "_s));
    QCOMPARE(built.language(), std::optional<QString>(u" Português "_s));
    QCOMPARE(built.country(), std::optional<QString>());
    QCOMPARE(built.level(), std::optional<QString>(QString()));
}

void AccessRecordsTest::contextRefusesInvalidValues_data()
{
    QTest::addColumn<QString>("companyCode");
    QTest::addColumn<QString>("sessionId");
    QTest::addColumn<qint64>("userId");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("companyName");
    QTest::addColumn<QString>("message");

    const QString contextMessage = u"Contexto de acesso inválido."_s;
    const QString sessionMessage = u"Identificador de sessão inválido."_s;
    QTest::newRow("blank company code")
        << u"  "_s << validSession << qint64(1) << u"ana"_s << u"E"_s << contextMessage;
    QTest::newRow("blank user name") << u"A1"_s << validSession << qint64(1) << u" \t"_s << u"E"_s
                                     << contextMessage;
    QTest::newRow("blank company name")
        << u"A1"_s << validSession << qint64(1) << u"ana"_s << u" "_s << contextMessage;
    QTest::newRow("user id zero") << u"A1"_s << validSession << qint64(0) << u"ana"_s << u"E"_s
                                  << contextMessage;
    QTest::newRow("user id negative")
        << u"A1"_s << validSession << qint64(-5) << u"ana"_s << u"E"_s << contextMessage;
    QTest::newRow("all-zero session") << u"A1"_s << u"00000000-0000-0000-0000-000000000000"_s << qint64(1)
                                      << u"ana"_s << u"E"_s << sessionMessage;
    QTest::newRow("session with braces") << u"A1"_s << u"{de000000-0000-4000-8000-000000000001}"_s
                                         << qint64(1) << u"ana"_s << u"E"_s << sessionMessage;
}

void AccessRecordsTest::contextRefusesInvalidValues()
{
    QFETCH(QString, companyCode);
    QFETCH(QString, sessionId);
    QFETCH(qint64, userId);
    QFETCH(QString, userName);
    QFETCH(QString, companyName);
    QFETCH(QString, message);
    try {
        AccessContext built(companyCode, sessionId, userId, userName, companyName, std::nullopt, std::nullopt,
                            std::nullopt, std::nullopt);
        QFAIL(qPrintable(u"accepted "_s + built.companyCode()));
    } catch (const std::invalid_argument &error) {
        QCOMPARE(errorText(error), message);
    }
}

void AccessRecordsTest::sameData_data()
{
    QTest::addColumn<QString>("otherSession");
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<std::optional<QString>>("otherLanguage");
    QTest::addColumn<std::optional<QString>>("otherLevel");
    QTest::addColumn<bool>("same");

    const std::optional<QString> none;
    QTest::newRow("equal") << validSession << u"Empresa"_s << none << std::optional<QString>(u"1"_s) << true;
    QTest::newRow("session in upper case")
        << validSession.toUpper() << u"Empresa"_s << none << std::optional<QString>(u"1"_s) << true;
    QTest::newRow("other session") << u"de000000-0000-4000-8000-000000000002"_s << u"Empresa"_s << none
                                   << std::optional<QString>(u"1"_s) << false;
    QTest::newRow("name differs in case")
        << validSession << u"EMPRESA"_s << none << std::optional<QString>(u"1"_s) << false;
    QTest::newRow("language present on one side")
        << validSession << u"Empresa"_s << std::optional<QString>(u"pt"_s) << std::optional<QString>(u"1"_s)
        << false;
    QTest::newRow("level absent on one side") << validSession << u"Empresa"_s << none << none << false;
    QTest::newRow("level empty versus absent")
        << validSession << u"Empresa"_s << none << std::optional<QString>(QString()) << false;
}

void AccessRecordsTest::sameData()
{
    QFETCH(QString, otherSession);
    QFETCH(QString, otherName);
    QFETCH(std::optional<QString>, otherLanguage);
    QFETCH(std::optional<QString>, otherLevel);
    QFETCH(bool, same);

    const AccessContext first(u"A1"_s, validSession, 7, u"ana"_s, u"Empresa"_s, u"pt-PT"_s, std::nullopt,
                              u"PT"_s, u"1"_s);
    const AccessContext second(u"A1"_s, otherSession, 7, u"ana"_s, otherName, u"pt-PT"_s, otherLanguage,
                               u"PT"_s, otherLevel);
    QCOMPARE(first.sameData(second), same);
    QCOMPARE(second.sameData(first), same);
}

void AccessRecordsTest::successKeepsContextsInOrder()
{
    const auto first = context(u"B2"_s);
    const auto second = context(u"A1"_s);
    AccessResult::Contexts given{first, second};
    const auto result = AccessResult::success(given);
    given.clear();

    QVERIFY(result.success());
    QCOMPARE(result.failureKind(), std::optional<AuthFailureKind>());
    QCOMPARE(result.contexts().size(), 2);
    QCOMPARE(result.contexts().at(0), first);
    QCOMPARE(result.contexts().at(1), second);
}

void AccessRecordsTest::successRefusesEmptyOrNullLists()
{
    for (const AccessResult::Contexts &contexts : {AccessResult::Contexts{}, AccessResult::Contexts{nullptr},
                                                   AccessResult::Contexts{context(u"A1"_s), nullptr}}) {
        try {
            AccessResult::success(contexts);
            QFAIL("accepted a list without a context for every entry");
        } catch (const std::invalid_argument &error) {
            QCOMPARE(errorText(error), u"Resultado de acesso inválido."_s);
        }
    }
}

void AccessRecordsTest::refusalCarriesCredentialsRejected()
{
    const auto refusal = AccessResult::refusal();
    QVERIFY(!refusal.success());
    QVERIFY(refusal.contexts().isEmpty());
    QCOMPARE(refusal.failureKind(), std::optional<AuthFailureKind>(AuthFailureKind::credentialsRejected));
}

QTEST_GUILESS_MAIN(AccessRecordsTest)
#include "tst_access_records.moc"
