#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_parser.h"
#include "features/guides/data/guide_dataset_parser.h"
#include "support/dataset_code_text.h"
#include "support/guide_dataset_text.h"

#include <QTest>
#include <algorithm>
#include <optional>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(ventora::MobileAction)
Q_DECLARE_METATYPE(ventora::DatasetDiagnosticCode)
Q_DECLARE_METATYPE(ventora::DatasetParseError)

namespace {

using Code = DatasetDiagnosticCode;
using Text = GuideDatasetText;

struct Rejection {
    DatasetParseError error;
    Code code;
};

// Runs the parser and answers the rejection, or none when the text was accepted.
template<typename Parser>
std::optional<Rejection> rejectionOf(const Parser &parser, const QString &text, MobileAction action)
{
    try {
        parser.parse(text, action);
    } catch (const DatasetParseException &exception) {
        return Rejection{exception.error(), exception.diagnostic().code()};
    }
    return std::nullopt;
}

// Page 3 of 60 guides in pages of 25: ten guides, sequences 51 to 60.
QList<DatasetTextRow> thirdPage()
{
    return Text::listPage(3, 25, 60);
}

// The third page with one guide field changed on its first guide.
QString thirdPageWithGuide(const QString &name, const QString &value)
{
    auto rows = thirdPage();
    rows[1] = rows.at(1).with(name, value);
    return Text::document(rows);
}

QString thirdPageWithoutGuide(const QString &name)
{
    auto rows = thirdPage();
    rows[1] = rows.at(1).without(name);
    return Text::document(rows);
}

QString thirdPageWithResult(const QString &name, const QString &value)
{
    auto rows = thirdPage();
    rows[0] = rows.at(0).with(name, value);
    return Text::document(rows);
}

QString thirdPageWithoutResult(const QString &name)
{
    auto rows = thirdPage();
    rows[0] = rows.at(0).without(name);
    return Text::document(rows);
}

// One guide on a page of its own, with one field changed.
QString singleGuideWith(const QString &name, const QString &value)
{
    return Text::document({Text::listResult(1, 25, 1, 1), Text::listGuide(1, 7, 1, 25).with(name, value)});
}

QString unsuccessful(const QString &code = u"CONTEXT_NOT_AUTHORIZED"_s)
{
    return Text::document({Text::listResult(1, 25, 0, 0)
                               .with(u"Success"_s, u"false"_s)
                               .with(u"Code"_s, code)
                               .with(u"Message"_s, u"Contexto não autorizado"_s)});
}

QList<qint64> sequencesOf(const ParsedDataset &dataset)
{
    QList<qint64> sequences;
    for (const auto &guide : dataset.guides()) {
        sequences.append(guide->sequence());
    }
    return sequences;
}

QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> values;
    for (qint64 value = first; value <= last; ++value) {
        values.append(value);
    }
    return values;
}

} // namespace

class TestGuideDatasetParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void acceptsConsistentPages_data();
    void acceptsConsistentPages();
    void readsEveryFieldOfAGuide();
    void keepsTheWrittenDateAndTime_data();
    void keepsTheWrittenDateAndTime();
    void readsQuantitiesAsSent_data();
    void readsQuantitiesAsSent();
    void rejectsWhatBreaksTheContract_data();
    void rejectsWhatBreaksTheContract();
    void handsOtherActionsToTheGenericParser_data();
    void handsOtherActionsToTheGenericParser();
};

void TestGuideDatasetParser::acceptsConsistentPages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("code");
    QTest::addColumn<qint64>("page");
    QTest::addColumn<qint64>("pageSize");
    QTest::addColumn<qint64>("totalRecords");
    QTest::addColumn<QList<qint64>>("sequences");

    QTest::newRow("one guide") << Text::document(Text::listPage(1, 25, 1)) << true << u"OK"_s << qint64(1)
                               << qint64(25) << qint64(1) << QList<qint64>{1};
    QTest::newRow("full first page") << Text::document(Text::listPage(1, 25, 60)) << true << u"OK"_s
                                     << qint64(1) << qint64(25) << qint64(60) << range(1, 25);
    auto reversed = thirdPage();
    std::reverse(reversed.begin() + 1, reversed.end());
    QTest::newRow("last page, any order") << Text::document(reversed) << true << u"OK"_s << qint64(3)
                                          << qint64(25) << qint64(60) << range(51, 60);
    auto resultLast = thirdPage();
    resultLast.move(0, resultLast.size() - 1);
    QTest::newRow("result record written last") << Text::document(resultLast) << true << u"OK"_s << qint64(3)
                                                << qint64(25) << qint64(60) << range(51, 60);
    QTest::newRow("page beyond the last") << Text::document(Text::listPage(4, 25, 60)) << true << u"OK"_s
                                          << qint64(4) << qint64(25) << qint64(60) << QList<qint64>{};
    QTest::newRow("last page exactly full") << Text::document(Text::listPage(2, 25, 50)) << true << u"OK"_s
                                            << qint64(2) << qint64(25) << qint64(50) << range(26, 50);
    QTest::newRow("first page beyond an exact multiple")
        << Text::document(Text::listPage(3, 25, 50)) << true << u"OK"_s << qint64(3) << qint64(25)
        << qint64(50) << QList<qint64>{};
    QTest::newRow("no guides at all") << Text::document(Text::listPage(1, 25, 0)) << true << u"OK"_s
                                      << qint64(1) << qint64(25) << qint64(0) << QList<qint64>{};
    QTest::newRow("largest page size") << Text::document(Text::listPage(1, 100, 100)) << true << u"OK"_s
                                       << qint64(1) << qint64(100) << qint64(100) << range(1, 100);
    QTest::newRow("largest page number")
        << Text::document(Text::listPage(2'147'483'647, 1, 2'147'483'647)) << true << u"OK"_s
        << qint64(2'147'483'647) << qint64(1) << qint64(2'147'483'647) << QList<qint64>{2'147'483'647};
    QTest::newRow("full page, every field at its limit")
        << Text::maximalList() << true << u"OK"_s << qint64(1) << qint64(100) << qint64(100) << range(1, 100);
    QTest::newRow("unsuccessful answer") << unsuccessful() << false << u"CONTEXT_NOT_AUTHORIZED"_s
                                         << qint64(1) << qint64(25) << qint64(0) << QList<qint64>{};

    auto numeric = thirdPage();
    numeric[0] = numeric.at(0).with(u"Success"_s, u"1"_s);
    numeric[1] = numeric.at(1).with(u"Success"_s, u"1"_s);
    QTest::newRow("success written as 1") << Text::document(numeric) << true << u"OK"_s << qint64(3)
                                          << qint64(25) << qint64(60) << range(51, 60);
    QTest::newRow("unsuccessful, success written as 0")
        << unsuccessful(u"SESSION_EXPIRED"_s).replace(u">false<"_s, u">0<"_s) << false << u"SESSION_EXPIRED"_s
        << qint64(1) << qint64(25) << qint64(0) << QList<qint64>{};

    QTest::newRow("declaration, comment and instruction around the root")
        << u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- gerado -->\n"_s +
               Text::document(Text::listPage(1, 25, 1)) + u"\n<?fim?>"_s
        << true << u"OK"_s << qint64(1) << qint64(25) << qint64(1) << QList<qint64>{1};

    auto extras = Text::listPage(1, 25, 2);
    extras[0] = extras.at(0)
                    .with(u"Observacao"_s, u"a"_s)
                    .with(u"GuideId"_s, QString())
                    .with(u"StateAtUtc"_s, QString());
    extras[1] = extras.at(1)
                    .with(u"Origem"_s, u"b"_s)
                    .with(u"Message"_s, QString())
                    .with(u"TotalRecords"_s, QString());
    QTest::newRow("unknown fields, and forbidden fields left empty")
        << Text::document(extras) << true << u"OK"_s << qint64(1) << qint64(25) << qint64(2) << range(1, 2);

    QTest::newRow("white space between rows and fields")
        << Text::document(Text::listPage(1, 25, 1)).replace(u"><"_s, u">\n  <"_s) << true << u"OK"_s
        << qint64(1) << qint64(25) << qint64(1) << QList<qint64>{1};
}

void TestGuideDatasetParser::acceptsConsistentPages()
{
    QFETCH(QString, text);
    QFETCH(bool, success);
    QFETCH(QString, code);
    QFETCH(qint64, page);
    QFETCH(qint64, pageSize);
    QFETCH(qint64, totalRecords);
    QFETCH(QList<qint64>, sequences);

    const ParsedDataset dataset = GuideDatasetParser().parse(text, MobileAction::listGuides);

    QCOMPARE(dataset.result().success(), success);
    QCOMPARE(dataset.result().code(), code);
    QCOMPARE(dataset.result().pagination(), std::optional(CatalogPagination(page, pageSize, totalRecords)));
    QCOMPARE(sequencesOf(dataset), sequences);
    QVERIFY(!dataset.guideDetail());
    QVERIFY(dataset.states().isEmpty());
}

void TestGuideDatasetParser::readsEveryFieldOfAGuide()
{
    const auto full = Text::listGuide(2, -5, 1, 25)
                          .with(u"StateCode"_s, u"🚚é"_s)
                          .with(u"StateAtUtc"_s, u"2024-02-29T23:59:59.1234567+14:00"_s)
                          .with(u"OfficialNumber"_s, u"  PT/2024/001 \n"_s)
                          .with(u"WasteCode"_s, u"17 01 01"_s)
                          .with(u"WasteDescription"_s, u"Betão & tijolos"_s)
                          .with(u"Quantity"_s, u"0012.50"_s)
                          .without(u"StateDescription"_s)
                          .withInner(u"<StateDescription> <![CDATA[Em <trânsito>]]> \n</StateDescription>"_s);
    const auto bare = Text::listGuide(1, 0, 1, 25)
                          .with(u"OfficialNumber"_s, QString())
                          .with(u"WasteCode"_s, u"   "_s)
                          .with(u"StateAtUtc"_s, u"1753-01-01T00:00:00"_s);
    const QString text = Text::document({full, Text::listResult(1, 25, 2, 2), bare});

    const ParsedDataset dataset = GuideDatasetParser().parse(text, MobileAction::listGuides);

    QCOMPARE(dataset.guides().size(), 2);
    const GuideSummary &first = *dataset.guides().at(0);
    QCOMPARE(first.sequence(), qint64(1));
    QCOMPARE(first.guideId(), qint64(0));
    QCOMPARE(first.stateCode(), u"EM"_s);
    QCOMPARE(first.stateDescription(), u"Emitida"_s);
    QCOMPARE(first.stateAt(), LocalDateTime(QDate(1753, 1, 1), 0, 0, 0, 0));
    QCOMPARE(first.officialNumber(), std::nullopt);
    QCOMPARE(first.wasteCode(), std::nullopt);
    QCOMPARE(first.wasteDescription(), std::nullopt);
    QCOMPARE(first.quantity(), std::nullopt);

    const GuideSummary &second = *dataset.guides().at(1);
    QCOMPARE(second.sequence(), qint64(2));
    QCOMPARE(second.guideId(), qint64(-5));
    QCOMPARE(second.stateCode(), u"🚚é"_s);
    QCOMPARE(second.stateDescription(), u"Em <trânsito>"_s);
    // The offset is checked, never applied: the digits sent, to the microsecond.
    QCOMPARE(second.stateAt(), LocalDateTime(QDate(2024, 2, 29), 23, 59, 59, 123456));
    QCOMPARE(second.officialNumber(), std::optional(u"PT/2024/001"_s));
    QCOMPARE(second.wasteCode(), std::optional(u"17 01 01"_s));
    QCOMPARE(second.wasteDescription(), std::optional(u"Betão & tijolos"_s));
    QCOMPARE(second.quantity(), std::optional(u"0012.50"_s));
}

void TestGuideDatasetParser::keepsTheWrittenDateAndTime_data()
{
    QTest::addColumn<QString>("stateAt");
    QTest::addColumn<std::optional<LocalDateTime>>("expected");

    const auto at = [](int year, int month, int day, int hour, int minute, int second, int microsecond) {
        return std::optional(LocalDateTime(QDate(year, month, day), hour, minute, second, microsecond));
    };
    const std::optional<LocalDateTime> refused;

    QTest::newRow("leap day at +14:00") << u"2024-02-29T23:59:59+14:00"_s << at(2024, 2, 29, 23, 59, 59, 0);
    QTest::newRow("-14:00") << u"2024-01-01T00:00:00-14:00"_s << at(2024, 1, 1, 0, 0, 0, 0);
    QTest::newRow("+13:59") << u"2024-01-01T10:00:00+13:59"_s << at(2024, 1, 1, 10, 0, 0, 0);
    QTest::newRow("Z") << u"2024-06-30T12:34:56Z"_s << at(2024, 6, 30, 12, 34, 56, 0);
    QTest::newRow("no zone") << u"2024-06-30T12:34:56"_s << at(2024, 6, 30, 12, 34, 56, 0);
    QTest::newRow("first day of 1753") << u"1753-01-01T00:00:00Z"_s << at(1753, 1, 1, 0, 0, 0, 0);
    QTest::newRow("last second of 9999")
        << u"9999-12-31T23:59:59.9999999Z"_s << at(9999, 12, 31, 23, 59, 59, 999999);
    QTest::newRow("one fraction digit") << u"2024-01-01T10:00:00.5"_s << at(2024, 1, 1, 10, 0, 0, 500000);
    QTest::newRow("seven fraction digits")
        << u"2024-01-01T10:00:00.0000019-03:00"_s << at(2024, 1, 1, 10, 0, 0, 1);

    QTest::newRow("29 February of a common year") << u"2023-02-29T10:00:00Z"_s << refused;
    QTest::newRow("last day of 1752") << u"1752-12-31T23:59:59Z"_s << refused;
    QTest::newRow("hour 24") << u"2024-01-01T24:00:00Z"_s << refused;
    QTest::newRow("minute 60") << u"2024-01-01T10:60:00Z"_s << refused;
    QTest::newRow("second 60") << u"2024-01-01T10:00:60Z"_s << refused;
    QTest::newRow("month 13") << u"2024-13-01T10:00:00Z"_s << refused;
    QTest::newRow("+14:30") << u"2024-01-01T10:00:00+14:30"_s << refused;
    QTest::newRow("-14:01") << u"2024-01-01T10:00:00-14:01"_s << refused;
    QTest::newRow("+15:00") << u"2024-01-01T10:00:00+15:00"_s << refused;
    QTest::newRow("+10:60") << u"2024-01-01T10:00:00+10:60"_s << refused;
    QTest::newRow("offset without colon") << u"2024-01-01T10:00:00+0100"_s << refused;
    QTest::newRow("eight fraction digits") << u"2024-01-01T10:00:00.12345678Z"_s << refused;
    QTest::newRow("space for T") << u"2024-01-01 10:00:00"_s << refused;
    QTest::newRow("date only") << u"2024-01-01"_s << refused;
    QTest::newRow("lower-case z") << u"2024-01-01T10:00:00z"_s << refused;
    QTest::newRow("Arabic-Indic digits") << u"٢٠٢٤-01-01T10:00:00Z"_s << refused;
}

void TestGuideDatasetParser::keepsTheWrittenDateAndTime()
{
    QFETCH(QString, stateAt);
    QFETCH(std::optional<LocalDateTime>, expected);

    const QString text = singleGuideWith(u"StateAtUtc"_s, stateAt);
    if (expected) {
        const ParsedDataset dataset = GuideDatasetParser().parse(text, MobileAction::listGuides);
        QCOMPARE(dataset.guides().at(0)->stateAt(), *expected);
    } else {
        const auto rejection = rejectionOf(GuideDatasetParser(), text, MobileAction::listGuides);
        QVERIFY(rejection);
        QCOMPARE(rejection->code, Code::invalidDate);
    }
}

void TestGuideDatasetParser::readsQuantitiesAsSent_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<std::optional<Code>>("refusal");

    const std::optional<Code> accepted;
    QTest::newRow("12.5") << u"12.5"_s << accepted;
    QTest::newRow("-3") << u"-3"_s << accepted;
    QTest::newRow("three decimals") << u"0.001"_s << accepted;
    QTest::newRow("20 characters") << u"-123456789012345.123"_s << accepted;
    QTest::newRow("four decimals") << u"12.3456"_s << std::optional(Code::invalidNumber);
    QTest::newRow("exponent") << u"1e3"_s << std::optional(Code::invalidNumber);
    QTest::newRow("comma") << u"1,5"_s << std::optional(Code::invalidNumber);
    QTest::newRow("plus sign") << u"+3"_s << std::optional(Code::invalidNumber);
    QTest::newRow("no integer digit") << u".5"_s << std::optional(Code::invalidNumber);
    QTest::newRow("no decimal digit") << u"5."_s << std::optional(Code::invalidNumber);
    QTest::newRow("16 integer digits") << u"1234567890123456"_s << std::optional(Code::invalidNumber);
    QTest::newRow("21 characters") << u"-1234567890123456.123"_s
                                   << std::optional(Code::fieldStructureInvalid);
    QTest::newRow("21 characters of digits")
        << QString(21, u'1') << std::optional(Code::fieldStructureInvalid);
}

void TestGuideDatasetParser::readsQuantitiesAsSent()
{
    QFETCH(QString, quantity);
    QFETCH(std::optional<Code>, refusal);

    const QString text = singleGuideWith(u"Quantity"_s, quantity);
    if (!refusal) {
        const ParsedDataset dataset = GuideDatasetParser().parse(text, MobileAction::listGuides);
        QCOMPARE(dataset.guides().at(0)->quantity(), std::optional(quantity));
    } else {
        const auto rejection = rejectionOf(GuideDatasetParser(), text, MobileAction::listGuides);
        QVERIFY(rejection);
        QCOMPARE(rejection->code, *refusal);
    }
}

void TestGuideDatasetParser::rejectsWhatBreaksTheContract_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DatasetParseError>("error");
    QTest::addColumn<Code>("code");

    const auto contract = DatasetParseError::contract;
    const QString valid = Text::document(thirdPage());

    // Before any XML is read.
    QTest::newRow("more UTF-16 units than the limit")
        << valid + QString(2'097'152 - valid.size() + 1, u' ') << contract << Code::datasetLimit;
    QTest::newRow("more UTF-8 bytes than the limit")
        << thirdPageWithGuide(u"Observacao"_s, QString(1'048'577, u'ç')) << contract << Code::datasetLimit;
    QTest::newRow("DOCTYPE") << u"<!DOCTYPE Message>"_s + valid << contract << Code::datasetDtd;
    QTest::newRow("entity in any case and spacing")
        << u"<!-- <!  entity x 'y'> -->"_s + valid << contract << Code::datasetDtd;
    QTest::newRow("not well-formed") << valid.chopped(3) << DatasetParseError::xml << Code::datasetXml;
    QTest::newRow("empty text") << QString() << DatasetParseError::xml << Code::datasetXml;

    // Document, rows and fields.
    QTest::newRow("root of another name") << Text::document(thirdPage(), u"<Mensagem>"_s, u"</Mensagem>"_s)
                                          << contract << Code::datasetStructureInvalid;
    QTest::newRow("attribute on the root") << Text::document(thirdPage(), u"<Message versao=\"1\">"_s)
                                           << contract << Code::datasetStructureInvalid;
    QTest::newRow("namespace declared on the root")
        << Text::document(thirdPage(), u"<Message xmlns:v=\"urn:v\">"_s) << contract
        << Code::datasetStructureInvalid;
    QTest::newRow("default namespace on the root")
        << Text::document(thirdPage(), u"<Message xmlns=\"urn:v\">"_s) << contract
        << Code::datasetStructureInvalid;
    QTest::newRow("prefixed root") << Text::document(thirdPage(), u"<v:Message xmlns:v=\"urn:v\">"_s,
                                                     u"</v:Message>"_s)
                                   << contract << Code::datasetStructureInvalid;
    auto rows = thirdPage();
    rows[1] = rows.at(1).withOpenTag(u"<Empresa id=\"1\">"_s);
    QTest::newRow("attribute on a row") << Text::document(rows) << contract << Code::fieldStructureInvalid;
    rows = thirdPage();
    rows[1] = rows.at(1).withInner(u"<Nota tipo=\"x\">a</Nota>"_s);
    QTest::newRow("attribute on a field") << Text::document(rows) << contract << Code::fieldStructureInvalid;
    rows = thirdPage();
    rows[1] = rows.at(1).withInner(u"<v:Nota xmlns:v=\"urn:v\">a</v:Nota>"_s);
    QTest::newRow("prefixed field") << Text::document(rows) << contract << Code::fieldStructureInvalid;
    rows = thirdPage();
    rows[1] = rows.at(1).withInner(u"<Nota xmlns=\"urn:v\">a</Nota>"_s);
    QTest::newRow("field in a namespace") << Text::document(rows) << contract << Code::fieldStructureInvalid;
    QTest::newRow("row of another name")
        << Text::document(thirdPage())
               .replace(u"<Empresa><RecordType>GUIDE"_s, u"<Row><RecordType>GUIDE"_s)
               .replace(u"</StateAtUtc></Empresa>"_s, u"</StateAtUtc></Row>"_s)
        << contract << Code::rowStructureInvalid;
    QTest::newRow("text inside the root")
        << Text::document(thirdPage(), u"<Message>x"_s) << contract << Code::rowStructureInvalid;
    QTest::newRow("CDATA inside the root")
        << Text::document(thirdPage(), u"<Message><![CDATA[ ]]>"_s) << contract << Code::rowStructureInvalid;
    QTest::newRow("comment inside the root")
        << Text::document(thirdPage(), u"<Message><!-- x -->"_s) << contract << Code::rowStructureInvalid;
    QTest::newRow("instruction inside the root")
        << Text::document(thirdPage(), u"<Message><?x y?>"_s) << contract << Code::rowStructureInvalid;
    rows = thirdPage();
    rows[1] = rows.at(1).withInner(u"<!-- nota -->"_s);
    QTest::newRow("comment inside a row") << Text::document(rows) << contract << Code::rowStructureInvalid;
    rows = thirdPage();
    rows[1] = rows.at(1).withInner(u"solto"_s);
    QTest::newRow("text inside a row") << Text::document(rows) << contract << Code::rowStructureInvalid;
    rows = thirdPage();
    rows[1] = rows.at(1).withInner(u"<Nota><b>x</b></Nota>"_s);
    QTest::newRow("element inside a field")
        << Text::document(rows) << contract << Code::fieldStructureInvalid;
    rows = thirdPage();
    rows[1] = rows.at(1).withInner(u"<Nota>a<!-- b --></Nota>"_s);
    QTest::newRow("comment inside a field")
        << Text::document(rows) << contract << Code::fieldStructureInvalid;
    rows = thirdPage();
    rows[1] = rows.at(1).plus(u"StateCode"_s, u"EM"_s);
    QTest::newRow("field written twice") << Text::document(rows) << contract << Code::fieldStructureInvalid;
    rows = thirdPage();
    rows[1] = rows.at(1).plus(u"Nota"_s, u"a"_s).plus(u"Nota"_s, u"a"_s);
    QTest::newRow("unknown field written twice")
        << Text::document(rows) << contract << Code::fieldStructureInvalid;
    // Past a few dozen fields a row looks its names up through a hash.
    rows = thirdPage();
    for (int index = 0; index < 40; ++index) {
        rows[1] = rows.at(1).plus(u"Nota%1"_s.arg(index), u"a"_s);
    }
    rows[1] = rows.at(1).plus(u"StateCode"_s, u"EM"_s);
    QTest::newRow("field written twice after forty others")
        << Text::document(rows) << contract << Code::fieldStructureInvalid;

    // Record types and the result record.
    QTest::newRow("row without RecordType")
        << thirdPageWithoutGuide(u"RecordType"_s) << contract << Code::recordTypeInvalid;
    QTest::newRow("RecordType of another kind")
        << thirdPageWithGuide(u"RecordType"_s, u"STATE"_s) << contract << Code::recordTypeInvalid;
    QTest::newRow("RecordType in lower case")
        << thirdPageWithResult(u"RecordType"_s, u"result"_s) << contract << Code::recordTypeInvalid;
    QTest::newRow("no result record")
        << Text::document(thirdPage().mid(1)) << contract << Code::resultCardinalityInvalid;
    QTest::newRow("two result records") << Text::document(thirdPage() << Text::listResult(3, 25, 60, 10))
                                        << contract << Code::resultCardinalityInvalid;
    QTest::newRow("result Sequence absent")
        << thirdPageWithoutResult(u"Sequence"_s) << contract << Code::resultFieldMissing;
    QTest::newRow("result Sequence 1")
        << thirdPageWithResult(u"Sequence"_s, u"1"_s) << contract << Code::resultSequenceInvalid;
    QTest::newRow("result Sequence not a number")
        << thirdPageWithResult(u"Sequence"_s, u"zero"_s) << contract << Code::invalidNumber;
    QTest::newRow("result Success yes")
        << thirdPageWithResult(u"Success"_s, u"yes"_s) << contract << Code::invalidBoolean;
    QTest::newRow("result Success in capitals")
        << thirdPageWithResult(u"Success"_s, u"TRUE"_s) << contract << Code::invalidBoolean;
    QTest::newRow("result Message absent")
        << thirdPageWithoutResult(u"Message"_s) << contract << Code::resultFieldMissing;
    QTest::newRow("result Message empty")
        << thirdPageWithResult(u"Message"_s, u" "_s) << contract << Code::resultFieldEmpty;
    QTest::newRow("result Code empty")
        << thirdPageWithResult(u"Code"_s, QString()) << contract << Code::resultFieldEmpty;
    QTest::newRow("successful result with another Code")
        << thirdPageWithResult(u"Code"_s, u"PARCIAL"_s) << contract << Code::fieldStructureInvalid;
    QTest::newRow("result Code of 51 units")
        << unsuccessful(QString(51, u'E')) << contract << Code::fieldStructureInvalid;
    QTest::newRow("result Message of 256 units")
        << thirdPageWithResult(u"Message"_s, QString(256, u'm')) << contract << Code::fieldStructureInvalid;
    QTest::newRow("result Message of 128 code points, 256 units")
        << thirdPageWithResult(u"Message"_s, QString(u"🚚"_s).repeated(128)) << contract
        << Code::fieldStructureInvalid;
    for (const auto name : {"GuideId", "OfficialNumber", "StateCode", "StateDescription", "StateAtUtc",
                            "WasteCode", "WasteDescription", "Quantity"}) {
        QTest::addRow("result carrying %s", name)
            << thirdPageWithResult(QLatin1String(name), u"1"_s) << contract << Code::fieldStructureInvalid;
    }

    // Paging.
    QTest::newRow("Page absent") << thirdPageWithoutResult(u"Page"_s) << contract << Code::resultFieldMissing;
    QTest::newRow("PageSize empty") << thirdPageWithResult(u"PageSize"_s, QString()) << contract
                                    << Code::resultFieldEmpty;
    QTest::newRow("TotalRecords absent")
        << thirdPageWithoutResult(u"TotalRecords"_s) << contract << Code::resultFieldMissing;
    QTest::newRow("ItemCount absent")
        << thirdPageWithoutResult(u"ItemCount"_s) << contract << Code::resultFieldMissing;
    QTest::newRow("Page beyond 64 bits")
        << thirdPageWithResult(u"Page"_s, u"9223372036854775808"_s) << contract << Code::invalidNumber;
    QTest::newRow("Page 0") << Text::document(Text::listPage(1, 25, 0)).replace(u"<Page>1<"_s, u"<Page>0<"_s)
                            << contract << Code::paginationRangeInvalid;
    QTest::newRow("Page 2147483648") << Text::document({Text::listResult(2'147'483'648, 1, 0, 0)}) << contract
                                     << Code::paginationRangeInvalid;
    QTest::newRow("PageSize 0") << Text::document({Text::listResult(1, 0, 0, 0)}) << contract
                                << Code::paginationRangeInvalid;
    QTest::newRow("PageSize 101") << Text::document({Text::listResult(1, 101, 0, 0)}) << contract
                                  << Code::paginationRangeInvalid;
    QTest::newRow("TotalRecords -1") << Text::document({Text::listResult(1, 25, -1, 0)}) << contract
                                     << Code::paginationRangeInvalid;
    QTest::newRow("ItemCount -1") << Text::document({Text::listResult(1, 25, 0, -1)}) << contract
                                  << Code::paginationRangeInvalid;
    auto overfull = Text::listPage(1, 2, 5);
    overfull[0] = overfull.at(0).with(u"ItemCount"_s, u"3"_s);
    overfull.append(Text::listGuide(3, 99, 1, 2));
    QTest::newRow("ItemCount above PageSize")
        << Text::document(overfull) << contract << Code::paginationRangeInvalid;

    // Failed answers, counts and page arithmetic.
    auto failedWithGuide = QList<DatasetTextRow>{Text::listResult(1, 25, 0, 0)
                                                     .with(u"Success"_s, u"false"_s)
                                                     .with(u"Code"_s, u"CONTEXT_NOT_AUTHORIZED"_s),
                                                 Text::listGuide(1, 7, 1, 25)};
    QTest::newRow("failed answer with a guide")
        << Text::document(failedWithGuide) << contract << Code::errorWithItems;
    QTest::newRow("failed answer with ItemCount 1")
        << unsuccessful().replace(u"<ItemCount>0<"_s, u"<ItemCount>1<"_s) << contract << Code::errorWithItems;
    QTest::newRow("failed answer with TotalRecords 5")
        << unsuccessful().replace(u"<TotalRecords>0<"_s, u"<TotalRecords>5<"_s) << contract
        << Code::errorWithItems;
    rows = thirdPage();
    rows.append(Text::listGuide(61, 2000, 3, 25));
    QTest::newRow("eleven guides, ItemCount 10")
        << Text::document(rows) << contract << Code::itemCountMismatch;
    rows[0] = rows.at(0).with(u"ItemCount"_s, u"11"_s);
    QTest::newRow("eleven guides, ItemCount 11")
        << Text::document(rows) << contract << Code::pageItemCountMismatch;
    QTest::newRow("nine guides on the last page")
        << Text::document(thirdPage().mid(0, 10)).replace(u"<ItemCount>10<"_s, u"<ItemCount>9<"_s) << contract
        << Code::pageItemCountMismatch;
    rows = Text::listPage(2, 25, 60).mid(0, 11);
    rows[0] = rows.at(0).with(u"ItemCount"_s, u"10"_s);
    QTest::newRow("short page before the last")
        << Text::document(rows) << contract << Code::pageItemCountMismatch;
    rows = {Text::listResult(4, 25, 60, 1), Text::listGuide(76, 3000, 4, 25)};
    QTest::newRow("a guide beyond the last page")
        << Text::document(rows) << contract << Code::pageItemCountMismatch;

    // Guide records.
    QTest::newRow("guide carrying Message")
        << thirdPageWithGuide(u"Message"_s, u"x"_s) << contract << Code::fieldStructureInvalid;
    QTest::newRow("guide carrying ItemCount")
        << thirdPageWithGuide(u"ItemCount"_s, u"1"_s) << contract << Code::fieldStructureInvalid;
    QTest::newRow("guide carrying TotalRecords")
        << thirdPageWithGuide(u"TotalRecords"_s, u"60"_s) << contract << Code::fieldStructureInvalid;
    QTest::newRow("guide Sequence absent")
        << thirdPageWithoutGuide(u"Sequence"_s) << contract << Code::itemFieldMissing;
    QTest::newRow("guide Sequence +51")
        << thirdPageWithGuide(u"Sequence"_s, u"+51"_s) << contract << Code::invalidNumber;
    QTest::newRow("guide GuideId empty")
        << thirdPageWithGuide(u"GuideId"_s, QString()) << contract << Code::itemFieldEmpty;
    QTest::newRow("guide GuideId not a number")
        << thirdPageWithGuide(u"GuideId"_s, u"12a"_s) << contract << Code::invalidNumber;
    QTest::newRow("guide Sequence 0")
        << thirdPageWithGuide(u"Sequence"_s, u"0"_s) << contract << Code::itemSequenceInvalid;
    rows = thirdPage();
    rows[2] = rows.at(2).with(u"GuideId"_s, u"1051"_s);
    QTest::newRow("GuideId repeated") << Text::document(rows) << contract << Code::itemSequenceInvalid;
    rows = thirdPage();
    rows[10] = rows.at(10).with(u"Sequence"_s, u"61"_s);
    QTest::newRow("sequences 51 to 59 and 61")
        << Text::document(rows) << contract << Code::itemSequenceInvalid;
    rows = thirdPage();
    rows[10] = rows.at(10).with(u"Sequence"_s, u"59"_s);
    QTest::newRow("sequence repeated") << Text::document(rows) << contract << Code::itemSequenceInvalid;
    QTest::newRow("sequences of the previous page") << Text::document(Text::listPage(2, 25, 60).mid(0, 11))
                                                           .replace(u"<Page>2<"_s, u"<Page>3<"_s)
                                                           .replace(u"<ItemCount>25<"_s, u"<ItemCount>10<"_s)
                                                    << contract << Code::itemSequenceInvalid;
    QTest::newRow("guide Success false")
        << thirdPageWithGuide(u"Success"_s, u"false"_s) << contract << Code::itemSuccessInvalid;
    QTest::newRow("guide Success in capitals")
        << thirdPageWithGuide(u"Success"_s, u"True"_s) << contract << Code::invalidBoolean;
    QTest::newRow("guide Success absent")
        << thirdPageWithoutGuide(u"Success"_s) << contract << Code::itemFieldMissing;
    QTest::newRow("guide Code other than OK")
        << thirdPageWithGuide(u"Code"_s, u"ok"_s) << contract << Code::itemSuccessInvalid;
    QTest::newRow("guide Code absent")
        << thirdPageWithoutGuide(u"Code"_s) << contract << Code::itemSuccessInvalid;
    QTest::newRow("guide Page of another page")
        << thirdPageWithGuide(u"Page"_s, u"2"_s) << contract << Code::paginationRequestMismatch;
    QTest::newRow("guide PageSize of another size")
        << thirdPageWithGuide(u"PageSize"_s, u"50"_s) << contract << Code::paginationRequestMismatch;
    QTest::newRow("guide Page absent")
        << thirdPageWithoutGuide(u"Page"_s) << contract << Code::itemFieldMissing;
    QTest::newRow("StateCode absent")
        << thirdPageWithoutGuide(u"StateCode"_s) << contract << Code::itemFieldMissing;
    QTest::newRow("StateDescription empty")
        << thirdPageWithGuide(u"StateDescription"_s, u"\n"_s) << contract << Code::itemFieldEmpty;
    QTest::newRow("StateAtUtc absent")
        << thirdPageWithoutGuide(u"StateAtUtc"_s) << contract << Code::itemFieldMissing;
    QTest::newRow("StateCode of 3 characters")
        << thirdPageWithGuide(u"StateCode"_s, u"EMT"_s) << contract << Code::fieldStructureInvalid;
    QTest::newRow("StateCode of 3 characters outside the basic plane")
        << thirdPageWithGuide(u"StateCode"_s, u"🚚🚚🚚"_s) << contract << Code::fieldStructureInvalid;
    QTest::newRow("StateDescription of 256 characters")
        << thirdPageWithGuide(u"StateDescription"_s, Text::filler(256)) << contract
        << Code::fieldStructureInvalid;
    QTest::newRow("OfficialNumber of 101 characters")
        << thirdPageWithGuide(u"OfficialNumber"_s, Text::filler(101)) << contract
        << Code::fieldStructureInvalid;
    QTest::newRow("WasteCode of 129 characters")
        << thirdPageWithGuide(u"WasteCode"_s, Text::filler(129)) << contract << Code::fieldStructureInvalid;
    QTest::newRow("WasteDescription of 251 characters")
        << thirdPageWithGuide(u"WasteDescription"_s, Text::filler(251)) << contract
        << Code::fieldStructureInvalid;
}

void TestGuideDatasetParser::rejectsWhatBreaksTheContract()
{
    QFETCH(QString, text);
    QFETCH(DatasetParseError, error);
    QFETCH(Code, code);

    const auto rejection = rejectionOf(GuideDatasetParser(), text, MobileAction::listGuides);

    QVERIFY(rejection);
    QCOMPARE(rejection->code, code);
    QCOMPARE(rejection->error, error);
}

void TestGuideDatasetParser::handsOtherActionsToTheGenericParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<MobileAction>("action");

    const QString states = Text::document({DatasetTextRow({{u"RecordType"_s, u"RESULT"_s},
                                                           {u"Success"_s, u"TRUE"_s},
                                                           {u"Code"_s, u"OK"_s},
                                                           {u"ItemCount"_s, u"1"_s}}),
                                           DatasetTextRow({{u"RecordType"_s, u"STATE"_s},
                                                           {u"Sequence"_s, u"1"_s},
                                                           {u"Success"_s, u"True"_s},
                                                           {u"Code"_s, u"OK"_s},
                                                           {u"StateCode"_s, u"EM"_s},
                                                           {u"Description"_s, u"Emitida"_s},
                                                           {u"IsOpen"_s, u"1"_s},
                                                           {u"IsFinal"_s, u"0"_s}})});
    QTest::newRow("states the guide contract would refuse") << states << MobileAction::listStates;
    QTest::newRow("a guide page read as states") << Text::document(thirdPage()) << MobileAction::listStates;
    QTest::newRow("a guide page read as a session check")
        << Text::document(thirdPage()) << MobileAction::validateSession;
    QTest::newRow("a guide detail") << Text::document({Text::detailResult(), Text::detailGuide(7)})
                                    << MobileAction::getGuide;
    QTest::newRow("not well-formed") << states.chopped(2) << MobileAction::listCompanies;
}

void TestGuideDatasetParser::handsOtherActionsToTheGenericParser()
{
    QFETCH(QString, text);
    QFETCH(MobileAction, action);

    const auto expected = rejectionOf(DatasetParser(), text, action);
    const auto actual = rejectionOf(GuideDatasetParser(), text, action);

    QCOMPARE(actual.has_value(), expected.has_value());
    if (expected) {
        QCOMPARE(actual->code, expected->code);
        QCOMPARE(actual->error, expected->error);
        return;
    }
    const ParsedDataset fromGeneric = DatasetParser().parse(text, action);
    const ParsedDataset fromGuide = GuideDatasetParser().parse(text, action);
    QCOMPARE(fromGuide.result().success(), fromGeneric.result().success());
    QCOMPARE(fromGuide.result().code(), fromGeneric.result().code());
    QCOMPARE(fromGuide.result().pagination(), fromGeneric.result().pagination());
    QCOMPARE(fromGuide.states().size(), fromGeneric.states().size());
    QCOMPARE(fromGuide.states().size(), 1);
    QVERIFY(fromGuide.guides().isEmpty());
}

QTEST_GUILESS_MAIN(TestGuideDatasetParser)

#include "tst_guide_dataset_parser.moc"
