// The part the service controllers share: which text a failure kind reads as, and the
// life of the diagnostic record of the current request.

#include "core/diagnostics/auth_diagnostic.h"
#include "core/soap/mob_load_state.h"

#include <QtTest>

using namespace ventora;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ventora::MobFailureKind)

namespace {

const MobFailureMessages &messages()
{
    static const MobFailureMessages table({{MobFailureKind::connection, QStringLiteral("own connection")},
                                           {MobFailureKind::contract, QStringLiteral("own contract")}},
                                          QStringLiteral("otherwise"));
    return table;
}

void touch(AuthDiagnostic &record)
{
    record.record(AuthDiagnosticStage::mobTransport, AuthDiagnosticCategory::unexpected,
                  AuthDiagnosticCode::mobUnexpected);
}

} // namespace

class TestMobLoadState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheFirstRowOfTheKind_data();
    void readsTheFirstRowOfTheKind();
    void closesEachRecordWhenItStopsBeingCurrent();
};

void TestMobLoadState::readsTheFirstRowOfTheKind_data()
{
    QTest::addColumn<MobFailureKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("own row over the shared one") << MobFailureKind::connection << u"own connection"_s;
    QTest::newRow("shared row") << MobFailureKind::certificate
                                << u"Não foi possível validar a ligação segura."_s;
    QTest::newRow("shared HTTP row") << MobFailureKind::http << u"O serviço não respondeu com sucesso."_s;
    QTest::newRow("XML as the contract") << MobFailureKind::xml << u"own contract"_s;
    QTest::newRow("no row") << MobFailureKind::timeout << u"otherwise"_s;
}

void TestMobLoadState::readsTheFirstRowOfTheKind()
{
    QFETCH(MobFailureKind, kind);
    QFETCH(QString, text);
    QCOMPARE(messages().text(kind), text);
}

void TestMobLoadState::closesEachRecordWhenItStopsBeingCurrent()
{
    auto state = std::make_unique<MobLoadState>();
    QVERIFY(!state->diagnostic());

    touch(state->start());
    const std::shared_ptr<AuthDiagnostic> first = state->diagnostic();
    state->fail(MobFailureKind::timeout);
    QCOMPARE(state->status(), MobLoadStatus::failure);

    // A new request: the last record closes, the new one is open and the failure is gone.
    touch(state->start());
    QVERIFY(first->closed());
    QVERIFY(!state->diagnostic()->closed());
    QVERIFY(!state->failure().has_value());
    QCOMPARE(state->status(), MobLoadStatus::failure);

    // Back to the start: closed, but still the record the diagnostics show.
    const std::shared_ptr<AuthDiagnostic> second = state->diagnostic();
    state->reset();
    QCOMPARE(state->status(), MobLoadStatus::initial);
    QVERIFY(second->closed());
    QCOMPARE(state->diagnostic(), second);

    state->dropRecord();
    QVERIFY(!state->diagnostic());

    touch(state->start());
    const std::shared_ptr<AuthDiagnostic> third = state->diagnostic();
    state->dispose();
    QVERIFY(state->disposed());
    QVERIFY(third->closed());

    // The controller's going closes the record of a request still under way.
    touch(state->start());
    const std::shared_ptr<AuthDiagnostic> last = state->diagnostic();
    state.reset();
    QVERIFY(last->closed());
}

QTEST_MAIN(TestMobLoadState)
#include "tst_mob_load_state.moc"
