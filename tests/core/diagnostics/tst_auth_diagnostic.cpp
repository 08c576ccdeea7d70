/*
 * Drives the sign-in diagnostic record through its writes and checks what each one keeps, replaces
 * or forgets. A dispatch or an enter opens a stage and discards the previous outcome, record
 * supplies the outcome, and only then is there a snapshot, which finish needs. Structure paths and
 * the dataset detail travel beside the outcome under rules of their own, so the order of calls
 * matters in many of these tests. Closing empties the record and makes later writes do nothing.
 */
#include "core/diagnostics/auth_diagnostic.h"

#include <QTest>

using namespace ventora;

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

// Returns count equal paths, each starting with body and filled up with other: paths(2, 3) is
// twice the path body, other, other. A depth of 0 would give empty paths.
QList<MobStructurePath> paths(int count, int depth)
{
    QList<MobStructurePath> result;
    for (int i = 0; i < count; ++i) {
        MobStructurePath path;
        for (int j = 0; j < depth; ++j) {
            path.append(j == 0 ? MobStructureName::body : MobStructureName::other);
        }
        result.append(path);
    }
    return result;
}

} // namespace

class TestAuthDiagnostic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codeTexts_data();
    void codeTexts();
    void receivedHttpKeepsOnlyRealStatuses_data();
    void receivedHttpKeepsOnlyRealStatuses();
    void structurePathsAreCut();
    void snapshotNeedsAnOutcomeAfterTheLastEnter();
    void recordDropsTheDatasetDiagnostic();
    void dispatchCountsAttemptsAndForgetsTheStatus();
    void enterKeepsStatusOutsideTransportStages();
    void finishNeedsASnapshotAndHappensOnce();
    void clearResetsEverythingButClosed();
    void closedRecordIgnoresEveryWrite();
};

void TestAuthDiagnostic::codeTexts_data()
{
    QTest::addColumn<Code>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << Code::accessHttp << "ACCESS_HTTP";
    // The required and cancelled texts carry the word SELECTION, which their enumerators lack, so
    // the text cannot be derived from the enumerator's name.
    QTest::newRow("context required") << Code::contextRequired << "CONTEXT_SELECTION_REQUIRED";
    QTest::newRow("context selected") << Code::contextSelected << "CONTEXT_SELECTED";
    QTest::newRow("context cancelled") << Code::contextCancelled << "CONTEXT_SELECTION_CANCELLED";
    QTest::newRow("device identity") << Code::accessDeviceIdentity << "ACCESS_DEVICE_IDENTITY";
    QTest::newRow("dataset contract") << Code::mobDatasetContract << "MOB_DATASET_CONTRACT";
    QTest::newRow("last") << Code::mobDatasetOk << "MOB_DATASET_OK";
}

void TestAuthDiagnostic::codeTexts()
{
    QFETCH(Code, code);
    QFETCH(QString, text);
    QCOMPARE(authDiagnosticCodeText(code), text);
}

void TestAuthDiagnostic::receivedHttpKeepsOnlyRealStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("kept");
    // The kept range is 100 to 599; both ends are tried together with the first value outside
    // them.
    QTest::newRow("99") << 99 << false;
    QTest::newRow("100") << 100 << true;
    QTest::newRow("200") << 200 << true;
    QTest::newRow("599") << 599 << true;
    QTest::newRow("600") << 600 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestAuthDiagnostic::receivedHttpKeepsOnlyRealStatuses()
{
    QFETCH(int, status);
    QFETCH(bool, kept);
    AuthDiagnostic diagnostic;
    // A valid 500 is stored first to show that a rejected status also erases the one before it:
    // after 99 the record holds no status, not 500.
    diagnostic.receivedHttp(500);
    diagnostic.receivedHttp(status);
    QCOMPARE(diagnostic.httpStatus(), kept ? std::optional<int>(status) : std::nullopt);
}

void TestAuthDiagnostic::structurePathsAreCut()
{
    AuthDiagnostic diagnostic;
    // Both limits are exceeded at once: 20 paths of 6 names are cut to 16 paths of 4 names.
    diagnostic.recordMobStructure(paths(20, 6));
    QCOMPARE(diagnostic.mobStructure().size(), 16);
    for (const auto &path : diagnostic.mobStructure()) {
        QCOMPARE(path.size(), 4);
    }
    // A second call replaces the earlier list instead of adding to it, and 2 paths of 3 names are
    // within both limits, so they come back whole.
    diagnostic.recordMobStructure(paths(2, 3));
    QCOMPARE(diagnostic.mobStructure(), paths(2, 3));
}

void TestAuthDiagnostic::snapshotNeedsAnOutcomeAfterTheLastEnter()
{
    AuthDiagnostic diagnostic;
    QVERIFY(!diagnostic.snapshot());
    diagnostic.record(Stage::mobTransport, Category::http, Code::mobHttp);
    QVERIFY(diagnostic.snapshot());
    // Entering a stage takes the outcome away, and the snapshot with it, although stage() already
    // answers the new stage.
    diagnostic.enter(Stage::mobSoapParser);
    QVERIFY(!diagnostic.snapshot());
    QCOMPARE(diagnostic.stage(), Stage::mobSoapParser);

    // The structure may be recorded before the outcome, but the dataset detail has to follow it,
    // because record drops a detail that is already there.
    diagnostic.recordMobStructure(paths(1, 2));
    diagnostic.record(Stage::datasetParser, Category::contract, Code::mobDatasetContract);
    diagnostic.recordDatasetDiagnostic(DatasetDiagnostic(DatasetDiagnosticCode::invalidDate));
    const auto snapshot = diagnostic.snapshot();
    QVERIFY(snapshot);
    QCOMPARE(snapshot->code, Code::mobDatasetContract);
    QCOMPARE(snapshot->mobStructure, paths(1, 2));
    QCOMPARE(snapshot->datasetDiagnostic, DatasetDiagnostic(DatasetDiagnosticCode::invalidDate));
}

void TestAuthDiagnostic::recordDropsTheDatasetDiagnostic()
{
    AuthDiagnostic diagnostic;
    diagnostic.recordDatasetDiagnostic(DatasetDiagnostic(DatasetDiagnosticCode::datasetXml));
    diagnostic.record(Stage::datasetParser, Category::xml, Code::mobDatasetXml);
    QVERIFY(!diagnostic.datasetDiagnostic());

    // Set after the outcome, the detail stays and does not disturb the code recorded before it.
    diagnostic.recordDatasetDiagnostic(DatasetDiagnostic(DatasetDiagnosticCode::datasetXml));
    QCOMPARE(diagnostic.code(), Code::mobDatasetXml);
    QCOMPARE(diagnostic.datasetDiagnostic(), DatasetDiagnostic(DatasetDiagnosticCode::datasetXml));
}

void TestAuthDiagnostic::dispatchCountsAttemptsAndForgetsTheStatus()
{
    AuthDiagnostic diagnostic;
    // A status and an outcome are put in place first, so that their absence at the end is the work
    // of the dispatches.
    diagnostic.receivedHttp(200);
    diagnostic.record(Stage::accessParser, Category::success, Code::accessOk);
    diagnostic.accessDispatched();
    diagnostic.accessDispatched();
    diagnostic.mobDispatched();
    // The two counters run separately, and the later dispatch decides the stage: two access calls
    // and one mob call end in mobTransport.
    QCOMPARE(diagnostic.accessAttempts(), 2);
    QCOMPARE(diagnostic.mobAttempts(), 1);
    QCOMPARE(diagnostic.stage(), Stage::mobTransport);
    QVERIFY(!diagnostic.category());
    QVERIFY(!diagnostic.code());
    QVERIFY(!diagnostic.httpStatus());
}

void TestAuthDiagnostic::enterKeepsStatusOutsideTransportStages()
{
    AuthDiagnostic diagnostic;
    diagnostic.receivedHttp(404);
    // A parser stage works on an answer already received, so the status stays; a transport stage
    // waits for a new answer and must not show the 404 of the old one.
    diagnostic.enter(Stage::accessParser);
    QCOMPARE(diagnostic.httpStatus(), 404);
    diagnostic.enter(Stage::accessTransport);
    QVERIFY(!diagnostic.httpStatus());
}

void TestAuthDiagnostic::finishNeedsASnapshotAndHappensOnce()
{
    AuthDiagnostic diagnostic;
    // With no outcome recorded there is no snapshot, and finish changes nothing.
    diagnostic.finish();
    QVERIFY(!diagnostic.finished());
    diagnostic.record(Stage::contextSelection, Category::context, Code::contextSelected);
    diagnostic.finish();
    QVERIFY(diagnostic.finished());
    // Entering a stage removes the snapshot but not the finished mark, and a further finish leaves
    // that mark set.
    diagnostic.enter(Stage::accessTransport);
    diagnostic.finish();
    QVERIFY(diagnostic.finished());
}

void TestAuthDiagnostic::clearResetsEverythingButClosed()
{
    AuthDiagnostic diagnostic;
    // The order fills the record without undoing itself: the status comes after the dispatch,
    // which would forget it, and the dataset detail after record, which would drop it.
    diagnostic.accessDispatched();
    diagnostic.receivedHttp(200);
    diagnostic.recordMobStructure(paths(1, 1));
    diagnostic.record(Stage::accessParser, Category::success, Code::accessOk);
    diagnostic.recordDatasetDiagnostic(DatasetDiagnostic(DatasetDiagnosticCode::datasetLimit));
    diagnostic.finish();
    diagnostic.clear();
    QVERIFY(!diagnostic.stage());
    QVERIFY(!diagnostic.category());
    QVERIFY(!diagnostic.code());
    QVERIFY(!diagnostic.httpStatus());
    QCOMPARE(diagnostic.accessAttempts(), 0);
    QVERIFY(!diagnostic.finished());
    QVERIFY(diagnostic.mobStructure().isEmpty());
    QVERIFY(!diagnostic.datasetDiagnostic());
    QVERIFY(!diagnostic.closed());
}

void TestAuthDiagnostic::closedRecordIgnoresEveryWrite()
{
    AuthDiagnostic diagnostic;
    diagnostic.record(Stage::accessParser, Category::success, Code::accessOk);
    diagnostic.close();
    QVERIFY(diagnostic.closed());
    // Closing also discards the outcome recorded just before, so there is no snapshot left to
    // read.
    QVERIFY(!diagnostic.snapshot());

    // These are the writes the other tests rely on, tried one after another on a closed record.
    // The last one, clear, must not reopen it.
    diagnostic.accessDispatched();
    diagnostic.mobDispatched();
    diagnostic.enter(Stage::mobTransport);
    diagnostic.record(Stage::mobTransport, Category::timeout, Code::mobTimeout);
    diagnostic.receivedHttp(200);
    diagnostic.recordMobStructure(paths(1, 1));
    diagnostic.recordDatasetDiagnostic(DatasetDiagnostic(DatasetDiagnosticCode::datasetXml));
    diagnostic.finish();
    diagnostic.clear();

    QVERIFY(diagnostic.closed());
    QCOMPARE(diagnostic.accessAttempts(), 0);
    QCOMPARE(diagnostic.mobAttempts(), 0);
    QVERIFY(!diagnostic.stage());
    QVERIFY(!diagnostic.code());
    QVERIFY(!diagnostic.httpStatus());
    QVERIFY(diagnostic.mobStructure().isEmpty());
    QVERIFY(!diagnostic.datasetDiagnostic());
    QVERIFY(!diagnostic.finished());
}

QTEST_GUILESS_MAIN(TestAuthDiagnostic)
#include "tst_auth_diagnostic.moc"
