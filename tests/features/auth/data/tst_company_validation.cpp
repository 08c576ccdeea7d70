#include "core/session/memory_session_store.h"
#include "features/auth/data/company_validation.h"
#include "support/mob_controller_fixture.h"
#include "support/task_wait.h"

#include <QSignalSpy>
#include <QTest>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

// Only the company code varies between replies, so a changed verdict can come from nothing else in
// the payload.
QString sessionReply(const QString &companyCode)
{
    return datasetElement(okResult(0, {{u"LegacyExpiryRuleHours"_s, u"8"_s},
                                       {u"CompanyCode"_s, companyCode},
                                       {u"StartedAt"_s, u"2024-05-01T08:00:00Z"_s},
                                       {u"LastActivityAt"_s, u"2024-05-01T09:30:00Z"_s}}));
}

} // namespace

class TestCompanyValidation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void asksTheServiceAboutTheCompany_data();
    void asksTheServiceAboutTheCompany();
    void isFalseWithoutServiceSettings();
};

void TestCompanyValidation::asksTheServiceAboutTheCompany_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("replyCode");
    QTest::addColumn<bool>("valid");

    // Scenario::disabled leaves the good reply in place: only the controllers read it.
    QTest::newRow("same company") << Scenario::disabled << u"EMPB"_s << true;
    QTest::newRow("another company") << Scenario::disabled << u"EMPA"_s << false;
    // The codes are compared with letter case, so empb does not pass for EMPB.
    QTest::newRow("letter case differs") << Scenario::disabled << u"empb"_s << false;
    // From here on the reply code matches, so false can come only from the failing scenario and
    // not from a mismatch.
    QTest::newRow("business failure") << Scenario::business << u"EMPB"_s << false;
    QTest::newRow("http error") << Scenario::http << u"EMPB"_s << false;
    QTest::newRow("timeout") << Scenario::timeout << u"EMPB"_s << false;
}

void TestCompanyValidation::asksTheServiceAboutTheCompany()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, replyCode);
    QFETCH(bool, valid);

    // The application's store has company A selected; company B is validated.
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.prepare(
        scenario, sessionReply(replyCode),
        failedResultElement(u"SESSION_EXPIRED"_s, u"<LegacyExpiryRuleHours>8</LegacyExpiryRuleHours>"_s));
    // Attached after the fixture is prepared, so it counts just what the validation does to the
    // store.
    QSignalSpy storeChanges(fixture.store.get(), &MemorySessionStore::changed);

    QCOMPARE(wait(validateCompany(fixture.settings(), fixture.companyB)), valid);

    QCOMPARE(fixture.service.requests().size(), 1);
    const QByteArray body = fixture.service.requests().first().body;
    QVERIFY(body.contains("<Session>" + sessionB.toUtf8() + "</Session>"));
    QVERIFY(jobOf(fixture.service.requests().first())
                .contains(mobileActionWireName(MobileAction::validateSession)));
    QCOMPARE(storeChanges.size(), 0);
    QCOMPARE(fixture.store->selectedCompany(), fixture.companyA);
}

void TestCompanyValidation::isFalseWithoutServiceSettings()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    // A matching reply stands ready, so a request sent by mistake would be answered and then show
    // up in the last check.
    fixture.answer(sessionReply(u"EMPB"_s));

    QVERIFY(!wait(validateCompany(std::nullopt, fixture.companyB)));
    QVERIFY(!wait(validateCompany(fixture.settings(), nullptr)));
    AuthModeConfiguration demo;
    demo.mode = AuthMode::demo;
    QVERIFY(!wait(companyValidator(demo)(fixture.companyB)));
    QVERIFY(fixture.service.requests().isEmpty());
}

QTEST_GUILESS_MAIN(TestCompanyValidation)
#include "tst_company_validation.moc"
