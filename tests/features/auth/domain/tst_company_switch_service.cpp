#include "core/session/memory_session_store.h"
#include "features/auth/domain/company_switch_service.h"
#include "support/task_wait.h"

#include <QCoroTimer>
#include <QTest>
#include <stdexcept>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<const AccessContext> company(const QString &code, const QString &session)
{
    return std::make_shared<const AccessContext>(code, session, 7, u"ana"_s, u"Empresa "_s + code, u"pt-PT"_s,
                                                 std::nullopt, std::nullopt, std::nullopt);
}

// What the stand-in validator answers for a company.
enum class Answer { valid, invalid, error };

QCoro::Task<bool> answerLater(Answer answer)
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    if (answer == Answer::error) {
        throw std::runtime_error("network down");
    }
    co_return answer == Answer::valid;
}

struct SwitchFixture {
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    std::shared_ptr<const AccessContext> a = company(u"A"_s, u"5a1e0000-0000-4000-8000-00000000000a"_s);
    std::shared_ptr<const AccessContext> b = company(u"B"_s, u"5a1e0000-0000-4000-8000-00000000000b"_s);
    std::shared_ptr<QStringList> asked = std::make_shared<QStringList>();
    // Runs when a company is asked about, while its validation is pending.
    std::shared_ptr<std::function<void(const QString &)>> onAsk =
        std::make_shared<std::function<void(const QString &)>>();

    SwitchFixture()
    {
        store->publishCompanies({a, b});
        store->select(a);
        const auto context = std::make_shared<const AuthorizedContext>(
            1, u"0b9d6f3e-1c2a-4e5b-8f7a-112233445566"_s, AuthorizedProfile::producer, u"Produtor"_s,
            std::nullopt);
        store->publishAuthorizedContexts({context}, a);
    }

    CompanyValidator validator(Answer forA, Answer forB) const
    {
        return [asked = asked, onAsk = onAsk, forA, forB](std::shared_ptr<const AccessContext> context) {
            asked->append(context->companyCode());
            auto pending = answerLater(context->companyCode() == u"A"_s ? forA : forB);
            if (*onAsk) {
                (*onAsk)(context->companyCode());
            }
            return pending;
        };
    }
};

QString stateErrorOf(QCoro::Task<CompanySwitchOutcome> task)
{
    try {
        wait(std::move(task));
    } catch (const CompanySwitchStateError &error) {
        return error.message();
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(ventora::CompanySwitchOutcome)

class TestCompanySwitchService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void switchesOnlyOnceTheServiceConfirms_data();
    void switchesOnlyOnceTheServiceConfirms();
    void changesNothingForTheSelectedCompany();
    void refusesToStart();
    void givesWayWhenTheSelectionChangesMeanwhile_data();
    void givesWayWhenTheSelectionChangesMeanwhile();
    void cancelsWhenDeletedWhileWaiting();
};

void TestCompanySwitchService::switchesOnlyOnceTheServiceConfirms_data()
{
    QTest::addColumn<bool>("demoMode");
    QTest::addColumn<Answer>("forA");
    QTest::addColumn<Answer>("forB");
    QTest::addColumn<CompanySwitchOutcome>("outcome");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("asked");

    using O = CompanySwitchOutcome;
    QTest::newRow("target confirmed")
        << false << Answer::invalid << Answer::valid << O::switched << u"B"_s << QStringList{u"B"_s};
    QTest::newRow("target refused, current kept")
        << false << Answer::valid << Answer::invalid << O::restored << u"A"_s << QStringList{u"B"_s, u"A"_s};
    QTest::newRow("target failing, current kept")
        << false << Answer::valid << Answer::error << O::restored << u"A"_s << QStringList{u"B"_s, u"A"_s};
    QTest::newRow("both refused") << false << Answer::invalid << Answer::invalid << O::signedOut << QString()
                                  << QStringList{u"B"_s, u"A"_s};
    QTest::newRow("network down") << false << Answer::error << Answer::error << O::signedOut << QString()
                                  << QStringList{u"B"_s, u"A"_s};
    QTest::newRow("demonstration") << true << Answer::invalid << Answer::invalid << O::switched << u"B"_s
                                   << QStringList{};
}

void TestCompanySwitchService::switchesOnlyOnceTheServiceConfirms()
{
    QFETCH(bool, demoMode);
    QFETCH(Answer, forA);
    QFETCH(Answer, forB);
    QFETCH(CompanySwitchOutcome, outcome);
    QFETCH(QString, selected);
    QFETCH(QStringList, asked);

    SwitchFixture fixture;
    CompanySwitchService service;
    auto task = service.switchTo(demoMode, fixture.store.get(), fixture.b, fixture.validator(forA, forB));
    QCOMPARE(service.busy(), !demoMode);

    QCOMPARE(wait(std::move(task)), outcome);

    QVERIFY(!service.busy());
    QCOMPARE(*fixture.asked, asked);
    const auto &current = fixture.store->selectedCompany();
    QCOMPARE(current ? current->companyCode() : QString(), selected);
    if (outcome == CompanySwitchOutcome::restored) {
        // The store is unchanged: even the published contexts of the current company stay.
        QCOMPARE(fixture.store->authorizedContexts().size(), 1);
    } else {
        QVERIFY(fixture.store->authorizedContexts().isEmpty());
    }
    QCOMPARE(fixture.store->companies().isEmpty(), outcome == CompanySwitchOutcome::signedOut);
}

void TestCompanySwitchService::changesNothingForTheSelectedCompany()
{
    SwitchFixture fixture;
    CompanySwitchService service;
    QCOMPARE(wait(service.switchTo(false, fixture.store.get(), fixture.a,
                                   fixture.validator(Answer::invalid, Answer::invalid))),
             CompanySwitchOutcome::switched);
    QVERIFY(fixture.asked->isEmpty());
    QCOMPARE(fixture.store->selectedCompany(), fixture.a);
    QCOMPARE(fixture.store->authorizedContexts().size(), 1);
}

void TestCompanySwitchService::refusesToStart()
{
    SwitchFixture fixture;
    CompanySwitchService service;
    const auto validate = fixture.validator(Answer::valid, Answer::valid);
    const QString unauthorized = u"Empresa não autorizada."_s;

    // An equal company that is not one of the offered objects.
    const auto copy = company(u"B"_s, u"5a1e0000-0000-4000-8000-00000000000b"_s);
    QCOMPARE(stateErrorOf(service.switchTo(false, fixture.store.get(), copy, validate)), unauthorized);
    QCOMPARE(stateErrorOf(service.switchTo(false, fixture.store.get(), nullptr, validate)), unauthorized);

    auto running = service.switchTo(false, fixture.store.get(), fixture.b, validate);
    QCOMPARE(stateErrorOf(service.switchTo(false, fixture.store.get(), fixture.b, validate)),
             u"Troca de empresa em curso."_s);
    QCOMPARE(wait(std::move(running)), CompanySwitchOutcome::switched);

    MemorySessionStore signedOut;
    signedOut.publishCompanies({fixture.a});
    QCOMPARE(stateErrorOf(service.switchTo(false, &signedOut, fixture.a, validate)), unauthorized);
    QCOMPARE(*fixture.asked, QStringList{u"B"_s});
    QVERIFY(!service.busy());
}

void TestCompanySwitchService::givesWayWhenTheSelectionChangesMeanwhile_data()
{
    QTest::addColumn<Answer>("forB");
    QTest::addColumn<bool>("signOut");
    QTest::newRow("sign-out during the target's check") << Answer::valid << true;
    QTest::newRow("target dropped during the target's check") << Answer::valid << false;
    QTest::newRow("sign-out during the current company's check") << Answer::invalid << true;
}

void TestCompanySwitchService::givesWayWhenTheSelectionChangesMeanwhile()
{
    QFETCH(Answer, forB);
    QFETCH(bool, signOut);

    SwitchFixture fixture;
    CompanySwitchService service;
    const QString during = forB == Answer::invalid ? u"A"_s : u"B"_s;
    *fixture.onAsk = [&](const QString &code) {
        if (code != during) {
            return;
        }
        if (signOut) {
            fixture.store->clear();
        } else {
            fixture.store->publishCompanies({fixture.a});
        }
    };
    auto task =
        service.switchTo(false, fixture.store.get(), fixture.b, fixture.validator(Answer::invalid, forB));

    QCOMPARE(wait(std::move(task)), CompanySwitchOutcome::cancelled);
    QVERIFY(!service.busy());
    QCOMPARE(fixture.store->selectedCompany(), signOut ? nullptr : fixture.a);
}

void TestCompanySwitchService::cancelsWhenDeletedWhileWaiting()
{
    SwitchFixture fixture;
    auto *service = new CompanySwitchService;
    auto task = service->switchTo(false, fixture.store.get(), fixture.b,
                                  fixture.validator(Answer::valid, Answer::valid));
    delete service;
    QCOMPARE(wait(std::move(task)), CompanySwitchOutcome::cancelled);
    QCOMPARE(fixture.store->selectedCompany(), fixture.a);
}

QTEST_GUILESS_MAIN(TestCompanySwitchService)
#include "tst_company_switch_service.moc"
