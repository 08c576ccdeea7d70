/*
 * Checks that the dataset record and field names map to their enum values and back, and that a
 * parse exception carries the right text, error and diagnostic. Qt Test runs each slot once per
 * row added by its _data partner, so a new case is normally just a new row. The column names and
 * types given to addColumn must agree with the QFETCH lines of the slot that reads them.
 */
#include "core/xml/dataset_field.h"
#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_record.h"

#include <QTest>

using namespace ventora;
using namespace Qt::Literals::StringLiterals;

// Lets the enums travel through QVariant as test columns; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(ventora::DatasetRecord)
Q_DECLARE_METATYPE(ventora::DatasetField)
Q_DECLARE_METATYPE(ventora::DatasetParseError)

class TestDatasetVocabulary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordKindsFromName_data();
    void recordKindsFromName();
    void fieldsFromName_data();
    void fieldsFromName();
    void everyFieldNameReadsBack();
    void exceptionTexts_data();
    void exceptionTexts();
};

void TestDatasetVocabulary::recordKindsFromName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DatasetRecord>("expected");

    QTest::newRow("RESULT") << u"RESULT"_s << DatasetRecord::result;
    QTest::newRow("COMPANY") << u"COMPANY"_s << DatasetRecord::company;
    QTest::newRow("STATE") << u"STATE"_s << DatasetRecord::state;
    QTest::newRow("LER") << u"LER"_s << DatasetRecord::ler;
    QTest::newRow("OPERATION") << u"OPERATION"_s << DatasetRecord::operation;
    QTest::newRow("CATALOG") << u"CATALOG"_s << DatasetRecord::catalog;
    QTest::newRow("GUIDE") << u"GUIDE"_s << DatasetRecord::guide;
    // CONTEXT is a record type that mobile actions use, yet this vocabulary has no value for it
    // and reports other.
    QTest::newRow("CONTEXT") << u"CONTEXT"_s << DatasetRecord::other;
    QTest::newRow("result in lower case") << u"result"_s << DatasetRecord::other;
    // Names are matched exactly: neither case folding nor trimming is expected.
    QTest::newRow("padded") << u" RESULT"_s << DatasetRecord::other;
    QTest::newRow("empty") << QString() << DatasetRecord::other;
}

void TestDatasetVocabulary::recordKindsFromName()
{
    QFETCH(QString, text);
    QFETCH(DatasetRecord, expected);

    QCOMPARE(datasetRecordFromName(text), expected);
    // Many texts end up as other, so only the named kinds can be turned back into their text.
    if (expected != DatasetRecord::other) {
        QCOMPARE(datasetRecordName(expected), text);
    }
}

void TestDatasetVocabulary::fieldsFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<DatasetField>("expected");

    QTest::newRow("first") << u"RecordType"_s << DatasetField::recordType;
    QTest::newRow("middle") << u"StateAtUtc"_s << DatasetField::stateAtUtc;
    QTest::newRow("last") << u"TransportEndedAt"_s << DatasetField::transportEndedAt;
    QTest::newRow("other letter case") << u"recordtype"_s << DatasetField::other;
    QTest::newRow("outside the table") << u"CompanyCode"_s << DatasetField::other;
    QTest::newRow("empty") << QString() << DatasetField::other;
}

void TestDatasetVocabulary::fieldsFromName()
{
    QFETCH(QString, name);
    QFETCH(DatasetField, expected);

    QCOMPARE(datasetFieldFromName(name), expected);
}

void TestDatasetVocabulary::everyFieldNameReadsBack()
{
    QSet<QString> names;
    // Relies on other being the last enumerator and on the values before it running from 0 without
    // gaps.
    for (int index = 0; index < static_cast<int>(DatasetField::other); ++index) {
        const auto field = static_cast<DatasetField>(index);
        const QString name = datasetFieldName(field);
        QVERIFY(!name.isEmpty());
        QCOMPARE(datasetFieldFromName(name), field);
        names.insert(name);
    }
    // A set drops duplicates, so an equal count proves that no two fields share a name.
    QCOMPARE(names.size(), static_cast<int>(DatasetField::other));
    QVERIFY(datasetFieldName(DatasetField::other).isEmpty());
}

void TestDatasetVocabulary::exceptionTexts_data()
{
    QTest::addColumn<DatasetParseError>("error");
    QTest::addColumn<QString>("text");

    QTest::newRow("xml") << DatasetParseError::xml << u"Não foi possível interpretar o XML recebido."_s;
    QTest::newRow("contract") << DatasetParseError::contract
                              << u"A resposta não corresponde ao contrato esperado."_s;
}

void TestDatasetVocabulary::exceptionTexts()
{
    QFETCH(DatasetParseError, error);
    QFETCH(QString, text);

    // Both rows use the same diagnostic, which shows that the text follows from the error alone.
    const DatasetParseException exception(error,
                                          DatasetDiagnostic(DatasetDiagnosticCode::lerSequenceMismatch));
    QCOMPARE(exception.toString(), text);
    // The accented letters make this comparison fail if what() is not UTF-8.
    QCOMPARE(QString::fromUtf8(exception.what()), text);
    QVERIFY(exception.error() == error);
    QVERIFY(exception.diagnostic() == DatasetDiagnostic(DatasetDiagnosticCode::lerSequenceMismatch));
}

QTEST_GUILESS_MAIN(TestDatasetVocabulary)
#include "tst_dataset_vocabulary.moc"
