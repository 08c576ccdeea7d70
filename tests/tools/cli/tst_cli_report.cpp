/*
 * Checks the three writers, reportJson, csvDocument and reportTable, by comparing their complete
 * output with literal text, so that spacing, key order and line ends count too. Each test fills a
 * CliReport by hand: fields names the columns, and a row holds its values in that same order.
 * Setting paging or single changes the shape of what is written.
 */
#include "cli_report.h"

#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

// Two records with every kind of value, one of them absent.
CliReport sample()
{
    CliReport report;
    report.listName = u"guides"_s;
    report.fields = {u"guideId"_s, u"stateDescription"_s, u"officialNumber"_s, u"final"_s};
    // The second row holds the hard cases: a comma and quotes inside a text, and CliValue() for an
    // absent value, which JSON writes as null and the table leaves blank.
    report.rows = {{qint64(240008), u"Emitida"_s, u"PT1"_s, false},
                   {qint64(9), u"Rejeitada, \"parcial\""_s, CliValue(), true}};
    return report;
}

} // namespace

// The three ways a command's answer is written out.
class TestCliReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void json();
    void jsonEscapesEveryText_data();
    void jsonEscapesEveryText();
    void csv_data();
    void csv();
    void table();
    void tableNeutralisesControlCharacters();
    void singleRecord();
};

void TestCliReport::json()
{
    CliReport report = sample();
    // Page, page size and total, in that order. Page 2 of 25 with 27 records holds two, which
    // matches the sample's rows.
    report.paging = CliReport::Paging{2, 25, 27};
    QCOMPARE(QString::fromUtf8(reportJson(report)),
             u"{\n"
             u"  \"page\": 2,\n"
             u"  \"pageSize\": 25,\n"
             u"  \"totalRecords\": 27,\n"
             u"  \"guides\": [\n"
             u"    {\n"
             u"      \"guideId\": 240008,\n"
             u"      \"stateDescription\": \"Emitida\",\n"
             u"      \"officialNumber\": \"PT1\",\n"
             u"      \"final\": false\n"
             u"    },\n"
             u"    {\n"
             u"      \"guideId\": 9,\n"
             u"      \"stateDescription\": \"Rejeitada, \\\"parcial\\\"\",\n"
             u"      \"officialNumber\": null,\n"
             u"      \"final\": true\n"
             u"    }\n"
             u"  ]\n"
             u"}\n"_s);

    // Every page read: no page number; no records: an empty list.
    report.paging->page.reset();
    report.rows.clear();
    QCOMPARE(QString::fromUtf8(reportJson(report)),
             u"{\n  \"pageSize\": 25,\n  \"totalRecords\": 27,\n  \"guides\": []\n}\n"_s);
}

void TestCliReport::jsonEscapesEveryText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    QTest::newRow("quote and backslash") << u"a\"b\\c"_s << u"\"a\\\"b\\\\c\""_s;
    QTest::newRow("line breaks and tab") << u"a\nb\rc\td"_s << u"\"a\\nb\\rc\\td\""_s;
    // Controls without a short form take four hex digits.
    QTest::newRow("other controls") << u"\u0001\u001f"_s << u"\"\\u0001\\u001f\""_s;
    // JSON would allow these two raw inside a string; the writer is expected to escape them all
    // the same.
    QTest::newRow("line separators") << u"a\u2028b\u2029"_s << u"\"a\\u2028b\\u2029\""_s;
    QTest::newRow("accents and symbols stay") << u"Concluída — 17 01 07*"_s << u"\"Concluída — 17 01 07*\""_s;
    QTest::newRow("slash stays") << u"a/b"_s << u"\"a/b\""_s;
}

void TestCliReport::jsonEscapesEveryText()
{
    QFETCH(QString, text);
    QFETCH(QString, written);

    CliReport report;
    report.fields = {u"x"_s};
    report.rows = {{text}};
    // With single set the record is the top-level object, with no list around it, so listName can
    // stay empty.
    report.single = true;
    QCOMPARE(QString::fromUtf8(reportJson(report)), u"{\n  \"x\": "_s + written + u"\n}\n"_s);
}

void TestCliReport::csv_data()
{
    QTest::addColumn<CliValue>("value");
    QTest::addColumn<QString>("cell");

    QTest::newRow("plain") << CliValue(u"Emitida"_s) << u"Emitida"_s;
    QTest::newRow("comma") << CliValue(u"a, b"_s) << u"\"a, b\""_s;
    QTest::newRow("quote") << CliValue(u"o \"x\""_s) << u"\"o \"\"x\"\"\""_s;
    QTest::newRow("line feed") << CliValue(u"a\nb"_s) << u"\"a\nb\""_s;
    // A lone carriage return calls for quotes as much as a line feed does.
    QTest::newRow("carriage return") << CliValue(u"a\rb"_s) << u"\"a\rb\""_s;
    QTest::newRow("absent") << CliValue() << QString();
    // Gives the same cell as an absent value, so a CSV reader cannot tell the two apart.
    QTest::newRow("empty text") << CliValue(QString()) << QString();
    QTest::newRow("number") << CliValue(qint64(-12)) << u"-12"_s;
    QTest::newRow("truth") << CliValue(true) << u"true"_s;
}

void TestCliReport::csv()
{
    QFETCH(CliValue, value);
    QFETCH(QString, cell);

    CliReport report;
    report.listName = u"states"_s;
    report.fields = {u"code"_s, u"description"_s};
    // The value sits last in its row and another row follows, so a cell that broke its line would
    // spoil the next one. CRLF ends the last line too, while breaks inside a cell stay as they
    // were.
    report.rows = {{u"AB"_s, value}, {u"FE"_s, u"Fechada"_s}};
    QCOMPARE(QString::fromUtf8(csvDocument(report)),
             u"code,description\r\nAB,"_s + cell + u"\r\nFE,Fechada\r\n"_s);
}

void TestCliReport::table()
{
    CliReport report = sample();
    report.paging = CliReport::Paging{2, 25, 27};
    // A column is as wide as its widest cell or its name, plus two spaces: the rejected guide's
    // description has 20 characters, so officialNumber starts 22 after stateDescription. The last
    // column is not padded.
    QCOMPARE(QString::fromUtf8(reportTable(report, u"Page 2 · Total: 27"_s, u"None."_s)),
             u"guideId  stateDescription      officialNumber  final\n"
             u"240008   Emitida               PT1             false\n"
             u"9        Rejeitada, \"parcial\"                  true\n"
             u"Page 2 · Total: 27\n"_s);

    // Without records the header stays, and the empty line says so.
    report.rows.clear();
    // With no rows the names alone set the widths, and an empty footer adds no line even though
    // paging is still set.
    QCOMPARE(QString::fromUtf8(reportTable(report, QString(), u"None."_s)),
             u"guideId  stateDescription  officialNumber  final\nNone.\n"_s);
}

void TestCliReport::tableNeutralisesControlCharacters()
{
    CliReport report;
    report.fields = {u"code"_s, u"description"_s};
    // Escape and U+009B can start terminal sequences, so each becomes U+FFFD; the line feed
    // becomes a space, or the record would break over two lines. Swapping one character for one
    // keeps the columns aligned.
    report.rows = {{u"A\u001b[2J"_s, u"two\nlines\u009b"_s}};
    const QString written = QString::fromUtf8(reportTable(report, QString(), QString()));
    QCOMPARE(written, u"code   description\nA\uFFFD[2J  two lines\uFFFD\n"_s);
}

void TestCliReport::singleRecord()
{
    CliReport report;
    report.fields = {u"guideId"_s, u"transportEndedAt"_s, u"quantity"_s};
    // The quantity is text, so JSON quotes it and its last zero survives.
    report.rows = {{qint64(7), CliValue(), u"1.50"_s}};
    report.single = true;
    QCOMPARE(QString::fromUtf8(reportJson(report)),
             u"{\n  \"guideId\": 7,\n  \"transportEndedAt\": null,\n  \"quantity\": \"1.50\"\n}\n"_s);
    QCOMPARE(QString::fromUtf8(csvDocument(report)), u"guideId,transportEndedAt,quantity\r\n7,,1.50\r\n"_s);
    // A single record is written one field per line. Values start after the longest name plus two
    // spaces, 16 + 2 = 18 characters, and an absent one leaves no trailing spaces.
    QCOMPARE(QString::fromUtf8(reportTable(report, QString(), QString())),
             u"guideId           7\ntransportEndedAt\nquantity          1.50\n"_s);
}

QTEST_GUILESS_MAIN(TestCliReport)
#include "tst_cli_report.moc"
