/*
 * Runs a table of failure kinds, each paired with the Portuguese text a user should read, through
 * one test body. The same pair is checked on a copied MobException, on the free function
 * mobFailureMessage and on what() of a thrown copy. A new kind or a changed wording therefore
 * needs its row updated here.
 */
#include "core/soap/mob_failure_kind.h"

#include <QtTest>

using namespace ventora;

// Lets the enum be stored in a QVariant, which is how the data table carries its columns.
Q_DECLARE_METATYPE(ventora::MobFailureKind)

class TestMobFailure : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void carriesKindAndText_data();
    void carriesKindAndText();
};

void TestMobFailure::carriesKindAndText_data()
{
    // Column names must match the QFETCH variable names below, and the types must match too, or
    // the fetch fails at run time.
    QTest::addColumn<MobFailureKind>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("sessionMissing") << MobFailureKind::sessionMissing
                                    << QStringLiteral("Não existe uma sessão disponível para validar.");
    QTest::newRow("timeout") << MobFailureKind::timeout
                             << QStringLiteral("A validação da sessão demorou demasiado.");
    QTest::newRow("connection") << MobFailureKind::connection
                                << QStringLiteral("Não foi possível ligar ao serviço de validação.");
    QTest::newRow("certificate") << MobFailureKind::certificate
                                 << QStringLiteral("Não foi possível validar a ligação segura.");
    QTest::newRow("http") << MobFailureKind::http
                          << QStringLiteral("O serviço de validação não respondeu com sucesso.");
    QTest::newRow("soapFault") << MobFailureKind::soapFault
                               << QStringLiteral("O serviço não conseguiu validar a sessão.");
    QTest::newRow("xml") << MobFailureKind::xml
                         << QStringLiteral("Não foi possível interpretar a resposta de validação.");
    QTest::newRow("contract") << MobFailureKind::contract
                              << QStringLiteral(
                                     "A resposta de validação não corresponde ao contrato esperado.");
    QTest::newRow("business") << MobFailureKind::business
                              << QStringLiteral(
                                     "Não foi possível validar a sessão. Inicie sessão novamente.");
    QTest::newRow("unexpected") << MobFailureKind::unexpected
                                << QStringLiteral("Não foi possível concluir a validação da sessão.");
}

// Callers catch the exception as std::exception as well, so what() must carry the same
// text, encoded as UTF-8, and survive a copy of the exception.
void TestMobFailure::carriesKindAndText()
{
    QFETCH(MobFailureKind, kind);
    QFETCH(QString, text);

    // The checks run on the copy, not the original, so text lost while copying shows up.
    const MobException original(kind);
    const MobException copy = original;
    QCOMPARE(copy.kind(), kind);
    QCOMPARE(copy.toString(), text);
    QCOMPARE(mobFailureMessage(kind), text);
    try {
        // Throwing copies once more, and catching by reference to the base class keeps the derived
        // what() in play instead of slicing it away.
        throw copy;
    } catch (const std::exception &caught) {
        QCOMPARE(QString::fromUtf8(caught.what()), text);
    }
}

QTEST_GUILESS_MAIN(TestMobFailure)
#include "tst_mob_failure.moc"
