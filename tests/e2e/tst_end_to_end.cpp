#include "build_config.h"
#include "core/soap/mob_client_factory.h"
#include "core/soap/mob_failure_kind.h"
#include "features/auth/data/real_auth_repository.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "features/guides/data/guide_detail_repository.h"
#include "features/guides/data/guide_repository.h"
#include "features/guides/domain/guide_detail_controller.h"
#include "features/guides/domain/guide_list_controller.h"
#include "support/sim_process.h"
#include "support/task_wait.h"

#include <QSet>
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
    // Runs once before the test functions; if it fails, Qt Test runs none of them.
    void initTestCase();
    void signIn_data();
    void signIn();
    void authorizedContexts_data();
    void authorizedContexts();
    void catalogs();
    void lerSearchAndPaging_data();
    void lerSearchAndPaging();
    void guides_data();
    void guides();
    void inactiveCompany();
    void expiredSession();

private:
    std::shared_ptr<RealAuthRepository> repository(const SimProcess &sim);
    MobServiceSettings serviceSettings(const SimProcess &sim) const;
    // Signs `user` in and selects `company`; a Mob client for it.
    MobClient clientFor(const QString &user, const QString &password, const QString &company,
                        const SimProcess &sim);

    SimProcess _sim;
    // Sign-in fills this store and the mob clients are built on it, so the two sides meet here. It
    // lives as long as the test object and carries its contents from one row to the next.
    std::shared_ptr<MemorySessionStore> _sessions = std::make_shared<MemorySessionStore>();
    std::shared_ptr<AuthDiagnostic> _diagnostic = std::make_shared<AuthDiagnostic>();
};

void TestEndToEnd::initTestCase()
{
    QString error;
    QVERIFY2(_sim.start({}, &error), qPrintable(error));
}

std::shared_ptr<RealAuthRepository> TestEndToEnd::repository(const SimProcess &sim)
{
    SoapAccessTransport transport(AccessConfiguration(sim.endpoint().toString()),
                                  QString::fromUtf8(build::serviceNamespace), &SimProcess::caCertificates);
    // Each call builds a fresh repository, but on the shared store and diagnostic, so the outcome
    // can be read there after the repository is gone.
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

    // An empty optional stands for a successful sign-in. With several companies none is selected,
    // so the last column is empty; the single-company row expects that company to be selected at
    // once.
    QTest::newRow("several companies") << "ana.silva"
                                       << "Ventora#2024" << std::optional<AuthFailureKind>()
                                       << QStringList{"RECIVALE", "TRANSNORTE", "ECOLIS"} << "";
    QTest::newRow("repeated record") << "joao.costa"
                                     << "Guias!2025" << std::optional<AuthFailureKind>()
                                     << QStringList{"TRANSNORTE", "METALUSA", "ANTIGA"} << "";
    QTest::newRow("one company") << "rita.sousa"
                                 << "Padaria.26" << std::optional<AuthFailureKind>() << QStringList{"PADARIA"}
                                 << "PADARIA";
    // The password differs from the accepted one only in the case of its first letter. This row
    // and the unknown user give the same failure kind, so the kind doesn't tell whether the user
    // exists.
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

    // The temporary shared_ptr lives to the end of the full expression, so the repository stays
    // alive while wait() runs the task.
    const AuthResult result = test::wait(repository(_sim)->signIn(user, password));
    QCOMPARE(result.failureKind, failure);
    QCOMPARE(result.success, !failure);
    QStringList offered;
    for (const auto &company : _sessions->companies()) {
        offered.append(company->companyCode());
    }
    // The order of companies counts too. The failing rows run after rows that filled the same
    // store, so their empty list also shows that a refused sign-in leaves no earlier companies
    // behind.
    QCOMPARE(offered, companies);
    QCOMPARE(_sessions->selectedCompany() ? _sessions->selectedCompany()->companyCode() : QString(),
             selected);
    // Chosen from the row: a failure expects accessRejected, success without a selected company
    // contextRequired, and success with one accessOk. The one-company row has PADARIA selected and
    // so expects accessOk.
    QCOMPARE(_diagnostic->code(), failure              ? AuthDiagnosticCode::accessRejected
                                  : selected.isEmpty() ? AuthDiagnosticCode::contextRequired
                                                       : AuthDiagnosticCode::accessOk);
}

MobClient TestEndToEnd::clientFor(const QString &user, const QString &password, const QString &company,
                                  const SimProcess &sim)
{
    const AuthResult result = test::wait(repository(sim)->signIn(user, password));
    // QVERIFY returns from a void function and can't be used here, where a client must be
    // returned, so a failed sign-in aborts the whole run.
    if (!result.success) {
        qFatal("sign-in of %s failed", qPrintable(user));
    }
    for (const auto &offered : _sessions->companies()) {
        if (offered->companyCode() == company) {
            _sessions->select(offered);
        }
    }
    return SoapMobClientFactory(_sessions, serviceSettings(sim)).create();
}

MobServiceSettings TestEndToEnd::serviceSettings(const SimProcess &sim) const
{
    return {AccessConfiguration(sim.endpoint().toString()), QString::fromUtf8(build::serviceNamespace),
            &SimProcess::caCertificates, std::chrono::seconds(15)};
}

void TestEndToEnd::guides_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("context");
    QTest::addColumn<qint64>("total");
    QTest::newRow("producer") << "RECIVALE"
                              << "Produtor — Unidade de Matosinhos" << qint64(150);
    QTest::newRow("transporter manager") << "TRANSNORTE"
                                         << "Transportador — Frota Norte" << qint64(88);
    QTest::newRow("recipient") << "ECOLIS"
                               << "Destinatário — Estação de Triagem de Estarreja" << qint64(60);
}

void TestEndToEnd::guides()
{
    QFETCH(QString, company);
    QFETCH(QString, context);
    QFETCH(qint64, total);
    const MobClient client = clientFor(u"ana.silva"_s, u"Ventora#2024"_s, company, _sim);
    const ParsedDataset contexts = test::wait(client.call(MobileAction::listAuthorized));
    _sessions->publishAuthorizedContexts(contexts.authorizedContexts(), _sessions->selectedCompany());
    for (const auto &candidate : contexts.authorizedContexts()) {
        if (candidate->profileDescription() == context) {
            QVERIFY(_sessions->selectOperationalContext(candidate));
        }
    }
    QVERIFY(GuideRepository::hasSelectedOperationalContext(*_sessions));

    // Every page, in order, without a filter, in pages of each size offered.
    const GuideRepository repository(serviceSettings(_sim), _sessions);
    QHash<QString, int> perState;
    for (const qint64 pageSize : GuideListController::pageSizes()) {
        QSet<qint64> seen;
        perState.clear();
        const qint64 pages = (total + pageSize - 1) / pageSize;
        for (qint64 page = 1; page <= pages; ++page) {
            const ParsedDataset dataset = test::wait(repository.fetch(page, pageSize, {}, {}, {}, nullptr));
            QCOMPARE(dataset.result().pagination()->pageSize(), pageSize);
            QCOMPARE(dataset.result().pagination()->totalRecords(), total);
            QCOMPARE(dataset.guides().size(), std::min(pageSize, total - (page - 1) * pageSize));
            for (const auto &guide : dataset.guides()) {
                QVERIFY(!seen.contains(guide->guideId()));
                seen.insert(guide->guideId());
                ++perState[guide->stateCode()];
            }
        }
        QCOMPARE(seen.size(), total);
    }

    // The same guides, filtered by their most frequent state, and by a year of dates.
    const QString state = std::max_element(perState.cbegin(), perState.cend()).key();
    const ParsedDataset filtered = test::wait(repository.fetch(1, 25, state, {}, {}, nullptr));
    QCOMPARE(filtered.result().pagination()->totalRecords(), perState.value(state));
    for (const auto &guide : filtered.guides()) {
        QCOMPARE(guide->stateCode(), state);
    }
    const ParsedDataset byDates =
        test::wait(repository.fetch(1, 25, {}, u"2025-01-01"_s, u"2025-12-31"_s, nullptr));
    for (const auto &guide : byDates.guides()) {
        QCOMPARE(guide->stateAt().date().year(), 2025);
    }

    // The detail of the first guide, through the list and detail controllers.
    const MobServiceSettings settings = serviceSettings(_sim);
    const auto sessions = _sessions;
    GuideListController list([settings, sessions] { return GuideRepository(settings, sessions); }, _sessions,
                             std::make_shared<StatesCatalogController>(
                                 std::make_shared<SoapMobClientFactory>(_sessions, settings), _sessions));
    test::wait(list.load());
    QCOMPARE(list.status(), GuideListStatus::success);
    const auto selection = list.selectForDetail(list.guides().front());
    QVERIFY(selection);
    GuideDetailController detail([settings, sessions] { return GuideDetailRepository(settings, sessions); },
                                 selection);
    test::wait(detail.load());
    QVERIFY2(detail.detail(), qPrintable(detail.message()));
    QCOMPARE(detail.detail()->stateCode(), list.guides().front()->stateCode());
    detail.dispose();
    list.dispose();
}

void TestEndToEnd::authorizedContexts_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QStringList>("profiles");
    QTest::newRow("producer and two recipients")
        << "RECIVALE" << QStringList{"PRODUCER", "RECIPIENT", "RECIPIENT"};
    QTest::newRow("two transporter managers and a producer")
        << "TRANSNORTE" << QStringList{"TRANSPORTER", "TRANSPORTER", "PRODUCER"};
    QTest::newRow("one recipient") << "ECOLIS" << QStringList{"RECIPIENT"};
}

void TestEndToEnd::authorizedContexts()
{
    QFETCH(QString, company);
    QFETCH(QStringList, profiles);
    const MobClient client = clientFor(u"ana.silva"_s, u"Ventora#2024"_s, company, _sim);
    // A diagnostic of its own, since _diagnostic is the one sign-in reports to and couldn't show
    // what this call reported.
    const auto trace = std::make_shared<AuthDiagnostic>();
    const ParsedDataset dataset = test::wait(client.call(MobileAction::listAuthorized, {.trace = trace}));
    QVERIFY(dataset.result().success());
    QStringList seen;
    for (const auto &context : dataset.authorizedContexts()) {
        seen.append(authorizedProfileCode(context->profile()));
        QVERIFY(context->isSupportedOperational());
    }
    QCOMPARE(seen, profiles);
    QCOMPARE(trace->code(), AuthDiagnosticCode::mobDatasetOk);
}

void TestEndToEnd::catalogs()
{
    const MobClient client = clientFor(u"rita.sousa"_s, u"Padaria.26"_s, u"PADARIA"_s, _sim);

    const ParsedDataset states = test::wait(client.call(MobileAction::listStates));
    QCOMPARE(states.states().size(), 8);
    QCOMPARE(states.states().front().code(), u"RA"_s);
    QVERIFY(states.states().front().isOpen());

    const ParsedDataset operations = test::wait(client.call(MobileAction::listOperations));
    QCOMPARE(operations.operations().size(), 28);
    QCOMPARE(operations.operations().front().code(), u"R1"_s);

    const ParsedDataset catalog = test::wait(client.call(MobileAction::listGroupsAndFlows));
    QCOMPARE(catalog.groups().size(), 6);
    QCOMPARE(catalog.flows().size(), 7);

    const ParsedDataset validation = test::wait(client.call(MobileAction::validateSession));
    QCOMPARE(validation.result().sessionValidation()->companyCode(), u"PADARIA"_s);
}

void TestEndToEnd::lerSearchAndPaging_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<qint64>("page");
    QTest::addColumn<QString>("firstCode");
    QTest::addColumn<qint64>("total");
    // 842 records at 25 a page fill 33 pages and leave 17 for page 34, the last. An empty first
    // code or a total of -1 means that check is skipped.
    QTest::newRow("everything, first page") << "" << qint64(1) << "01" << qint64(842);
    QTest::newRow("everything, last page") << "" << qint64(34) << "" << qint64(842);
    QTest::newRow("by code") << "17 01" << qint64(1) << "17 01 01" << qint64(5);
    QTest::newRow("by text without accents") << "betao" << qint64(1) << "" << qint64(-1);
}

void TestEndToEnd::lerSearchAndPaging()
{
    QFETCH(QString, search);
    QFETCH(qint64, page);
    QFETCH(QString, firstCode);
    QFETCH(qint64, total);
    const MobClient client = clientFor(u"rita.sousa"_s, u"Padaria.26"_s, u"PADARIA"_s, _sim);
    MobCallOptions options{.page = page, .pageSize = 25};
    if (!search.isEmpty()) {
        options.search = search;
    }
    const ParsedDataset dataset = test::wait(client.call(MobileAction::listLerCodes, options));
    const auto pagination = dataset.result().pagination();
    QVERIFY(pagination);
    QCOMPARE(pagination->page(), page);
    QCOMPARE(pagination->pageSize(), 25);
    if (total >= 0) {
        QCOMPARE(pagination->totalRecords(), total);
    }
    // Page 34 expects min(25, 842 - 825) = 17 items. Sequence numbers run on across pages, so its
    // first item is 33 * 25 + 1 = 826.
    const qint64 expectedItems = std::min<qint64>(25, pagination->totalRecords() - (page - 1) * 25);
    QCOMPARE(dataset.lerCodes().size(), expectedItems);
    QVERIFY(!dataset.lerCodes().isEmpty());
    QCOMPARE(dataset.lerCodes().front().sequence(), (page - 1) * 25 + 1);
    if (!firstCode.isEmpty()) {
        QVERIFY2(dataset.lerCodes().front().code().startsWith(firstCode),
                 qPrintable(dataset.lerCodes().front().code()));
    }
    // The search term has no accent but the description found must have one, so matching has to
    // ignore accents.
    if (search == u"betao"_s) {
        QVERIFY(dataset.lerCodes().front().description().contains(u"betão"_s));
    }
}

void TestEndToEnd::inactiveCompany()
{
    const MobClient client = clientFor(u"joao.costa"_s, u"Guias!2025"_s, u"ANTIGA"_s, _sim);
    const auto trace = std::make_shared<AuthDiagnostic>();
    try {
        test::wait(client.call(MobileAction::listStates, {.trace = trace}));
        // Reached only if the call doesn't throw, so a normal answer fails the test.
        QFAIL("an inactive company answered");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), MobFailureKind::business);
    }
    // The trace is held outside the try block, so the code recorded for the failed call can still
    // be read.
    QCOMPARE(trace->code(), AuthDiagnosticCode::mobBusinessFailure);
}

void TestEndToEnd::expiredSession()
{
    // An idle time of zero makes the session count as expired by the next call, while sign-in
    // itself still has to succeed or clientFor aborts. The separate process leaves _sim as it is
    // for the other tests.
    SimProcess impatient;
    QString error;
    QVERIFY2(impatient.start({u"--idle-seconds"_s, u"0"_s}, &error), qPrintable(error));
    const MobClient client = clientFor(u"rita.sousa"_s, u"Padaria.26"_s, u"PADARIA"_s, impatient);
    // An expired session comes back as an unsuccessful dataset with a code, unlike an inactive
    // company, which throws; callers have to handle both.
    const ParsedDataset contexts = test::wait(client.call(MobileAction::listAuthorized));
    QVERIFY(!contexts.result().success());
    QCOMPARE(contexts.result().code(), u"SESSION_EXPIRED"_s);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
