/*
 * Exercises the XML output side: escaping for text and attributes, the writer that builds elements
 * call by call, and helpers that test characters, count code points and cap text size. Data rows
 * feed the helper functions and compare exact results. The writer is driven by call sequences in
 * which start and end calls pair up by nesting, and result() may be read only once the root is
 * closed. The read-back check joins both sides by passing the writer's output to parseXmlDocument
 * and expecting the original value.
 */
#include "core/xml/xml_document.h"
#include "core/xml/xml_text.h"
#include "core/xml/xml_text_writer.h"

#include <QtTest>
#include <stdexcept>

using namespace ventora;

namespace {

// Takes one UTF-16 unit as it is, which lets the rows hold U+0000 and lone surrogates that
// ordinary characters couldn't express.
QString fromUnit(char16_t unit)
{
    return QString(QChar(unit));
}

// Two UTF-16 units, 0xD83D and 0xDE00, but one code point and four UTF-8 bytes; the counting and
// size rows depend on that difference.
const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair

} // namespace

class TestXmlTextWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void escapesText_data();
    void escapesText();
    void escapesAttribute_data();
    void escapesAttribute();
    void writesEnvelopeOnOneLine();
    void writesEmptyElements();
    void refusesMisuse();
    void escapedTextReadsBack_data();
    void escapedTextReadsBack();
    void testsXmlValidCharacters_data();
    void testsXmlValidCharacters();
    void countsCodePoints_data();
    void countsCodePoints();
    void capsTextByUnitsAndBytes_data();
    void capsTextByUnitsAndBytes();
};

void TestXmlTextWriter::escapesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringLiteral("Vta.Guide.List") << QStringLiteral("Vta.Guide.List");
    QTest::newRow("ampersand") << QStringLiteral("a&b") << QStringLiteral("a&amp;b");
    // Existing entities aren't recognised, so escaping twice changes the text. A value must be
    // escaped exactly once to read back unchanged.
    QTest::newRow("entity-looking text is escaped again")
        << QStringLiteral("&amp;") << QStringLiteral("&amp;amp;");
    QTest::newRow("less than") << QStringLiteral("a<b") << QStringLiteral("a&lt;b");
    // The > is escaped only where it would complete ]]>, a sequence XML forbids in character data.
    // In ]]]> the last two brackets are enough, while ] ]> is left alone as the space breaks the
    // run.
    QTest::newRow("greater than alone") << QStringLiteral("a>b") << QStringLiteral("a>b");
    QTest::newRow("quotes") << QStringLiteral("\"'") << QStringLiteral("\"'");
    QTest::newRow("cdata end") << QStringLiteral("]]>") << QStringLiteral("]]&gt;");
    QTest::newRow("cdata end after bracket") << QStringLiteral("]]]>") << QStringLiteral("]]]&gt;");
    QTest::newRow("cdata end twice") << QStringLiteral("]]>]]>") << QStringLiteral("]]&gt;]]&gt;");
    QTest::newRow("one bracket") << QStringLiteral("]>") << QStringLiteral("]>");
    QTest::newRow("split brackets") << QStringLiteral("] ]>") << QStringLiteral("] ]>");
    QTest::newRow("tab, line feed, carriage return kept")
        << QStringLiteral("a\tb\nc\rd") << QStringLiteral("a\tb\nc\rd");
    // References use upper-case hex without leading zeros. They are written even for characters
    // that isXmlValidText refuses, such as U+0008, so escaping doesn't stand in for that check.
    QTest::newRow("U+0001") << fromUnit(0x1) << QStringLiteral("&#x1;");
    QTest::newRow("U+0008") << fromUnit(0x8) << QStringLiteral("&#x8;");
    QTest::newRow("U+000B") << fromUnit(0xB) << QStringLiteral("&#xB;");
    QTest::newRow("U+000C") << fromUnit(0xC) << QStringLiteral("&#xC;");
    QTest::newRow("U+000E") << fromUnit(0xE) << QStringLiteral("&#xE;");
    QTest::newRow("U+001F") << fromUnit(0x1F) << QStringLiteral("&#x1F;");
    QTest::newRow("U+0020 kept") << fromUnit(0x20) << QStringLiteral(" ");
    QTest::newRow("U+007E kept") << fromUnit(0x7E) << QStringLiteral("~");
    QTest::newRow("U+007F") << fromUnit(0x7F) << QStringLiteral("&#x7F;");
    // 0x84, 0x85 and 0x86 pin the gap: U+0085 stays literal while its neighbours on both sides are
    // written as references.
    QTest::newRow("U+0084") << fromUnit(0x84) << QStringLiteral("&#x84;");
    QTest::newRow("U+0085 kept") << fromUnit(0x85) << fromUnit(0x85);
    QTest::newRow("U+0086") << fromUnit(0x86) << QStringLiteral("&#x86;");
    QTest::newRow("U+009F") << fromUnit(0x9F) << QStringLiteral("&#x9F;");
    QTest::newRow("U+00A0 kept") << fromUnit(0xA0) << fromUnit(0xA0);
    QTest::newRow("surrogate pair kept") << grinning << grinning;
    QTest::newRow("mixed") << QStringLiteral("x") + fromUnit(0x1B) + QStringLiteral("&<>]]>")
                           << QStringLiteral("x&#x1B;&amp;&lt;>]]&gt;");
}

void TestXmlTextWriter::escapesText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(escapeXmlText(text), expected);
}

void TestXmlTextWriter::escapesAttribute_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringLiteral("abc-123") << QStringLiteral("abc-123");
    // Only the double quote is escaped, which fits because the writer puts attribute values in
    // double quotes; inside single quotes a value such as a'b would end early.
    QTest::newRow("double quote") << QStringLiteral("a\"b") << QStringLiteral("a&quot;b");
    QTest::newRow("single quote kept") << QStringLiteral("a'b") << QStringLiteral("a'b");
    QTest::newRow("ampersand") << QStringLiteral("a&b") << QStringLiteral("a&amp;b");
    QTest::newRow("less than") << QStringLiteral("a<b") << QStringLiteral("a&lt;b");
    QTest::newRow("greater than kept") << QStringLiteral("]]>") << QStringLiteral("]]>");
    // escapeXmlText keeps these three as they are, but attributes need references for them, so the
    // two functions can't be swapped.
    QTest::newRow("tab") << QStringLiteral("\t") << QStringLiteral("&#x9;");
    QTest::newRow("line feed") << QStringLiteral("\n") << QStringLiteral("&#xA;");
    QTest::newRow("carriage return") << QStringLiteral("\r") << QStringLiteral("&#xD;");
    QTest::newRow("U+001F") << fromUnit(0x1F) << QStringLiteral("&#x1F;");
    QTest::newRow("U+007F") << fromUnit(0x7F) << QStringLiteral("&#x7F;");
    QTest::newRow("U+0085 kept") << fromUnit(0x85) << fromUnit(0x85);
    QTest::newRow("U+0090") << fromUnit(0x90) << QStringLiteral("&#x90;");
    QTest::newRow("surrogate pair kept") << grinning << grinning;
}

void TestXmlTextWriter::escapesAttribute()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(escapeXmlAttribute(value), expected);
}

void TestXmlTextWriter::writesEnvelopeOnOneLine()
{
    XmlTextWriter writer;
    writer.writeDeclaration();
    // Five elements are opened one inside another and closed by the five end calls below.
    // writeEndElement takes no name, so the count and order of the calls alone decide what closes.
    writer.writeStartElement(QStringLiteral("soap:Envelope"));
    writer.writeNamespaceDeclaration(u"soap", u"http://schemas.xmlsoap.org/soap/envelope/");
    writer.writeStartElement(QStringLiteral("soap:Body"));
    writer.writeStartElement(QStringLiteral("Mob"));
    // An empty prefix writes the default declaration, xmlns with no colon.
    writer.writeNamespaceDeclaration(u"", u"https://service.test/ns/");
    writer.writeTextElement(QStringLiteral("Session"), u" 5f1c2a44-1111-4222-8333-444455556666 ");
    writer.writeStartElement(QStringLiteral("job"));
    writer.writeStartElement(QStringLiteral("xml"));
    writer.writeAttribute(QStringLiteral("ComId"), u"a\"b");
    // An empty xmlns goes through as an ordinary attribute, after ComId in call order; the writer
    // neither drops it nor moves it.
    writer.writeAttribute(QStringLiteral("xmlns"), u"");
    writer.writeTextElement(QStringLiteral("Action"), u"Vta.Session.Validate");
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    QVERIFY(!writer.hasOpenElements());

    // Comparing the entire string also fixes that nothing is inserted between elements, no line
    // break or indentation.
    QCOMPARE(writer.result(),
             QStringLiteral(
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                 "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                 "<soap:Body><Mob xmlns=\"https://service.test/ns/\">"
                 "<Session> 5f1c2a44-1111-4222-8333-444455556666 </Session>"
                 "<job><xml ComId=\"a&quot;b\" xmlns=\"\"><Action>Vta.Session.Validate</Action></xml></job>"
                 "</Mob></soap:Body></soap:Envelope>"));
}

void TestXmlTextWriter::writesEmptyElements()
{
    XmlTextWriter writer;
    writer.writeStartElement(QStringLiteral("root"));
    // Three ways to leave an element empty: writeTextElement and writeCharacters with empty text
    // both give a start and an end tag, while no content call at all gives the short form. An
    // early return for empty text in writeCharacters would turn Written into the short form.
    writer.writeTextElement(QStringLiteral("Given"), u"");
    writer.writeStartElement(QStringLiteral("Bare"));
    writer.writeAttribute(QStringLiteral("a"), u"1");
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("Written"));
    writer.writeCharacters(u"");
    writer.writeEndElement();
    writer.writeEndElement();

    QCOMPARE(writer.result(),
             QStringLiteral("<root><Given></Given><Bare a=\"1\"/><Written></Written></root>"));
}

void TestXmlTextWriter::refusesMisuse()
{
    {
        XmlTextWriter writer;
        writer.writeStartElement(QStringLiteral("a"));
        // Writing text ends the start tag, so no attribute can be added after it.
        writer.writeCharacters(u"text");
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.writeAttribute(QStringLiteral("late"), u"x"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.result());
        writer.writeEndElement();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.writeEndElement());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.writeCharacters(u"after the root"));
        // The refused calls must leave nothing behind: the output holds just what the accepted
        // calls wrote.
        QCOMPARE(writer.result(), QStringLiteral("<a>text</a>"));
    }
    {
        XmlTextWriter writer;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.writeAttribute(QStringLiteral("a"), u"x"));
        writer.writeStartElement(QStringLiteral("a"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.writeDeclaration());
    }
}

void TestXmlTextWriter::escapedTextReadsBack_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("markup characters") << QStringLiteral("<a href=\"x\">&amp;</a> 'q'");
    QTest::newRow("cdata end") << QStringLiteral("x]]>y]]]>z");
    QTest::newRow("white space controls") << QStringLiteral("a\tb\nc d");
    // Of these four, U+0085 is written literally and the rest as references; both forms must read
    // back alike.
    QTest::newRow("C1 controls") << fromUnit(0x7F) + fromUnit(0x84) + fromUnit(0x85) + fromUnit(0x9F);
    QTest::newRow("supplementary character") << grinning + QStringLiteral("&") + grinning;
    // These lie at the edges of the allowed range: U+D7FF and U+E000 on either side of the
    // surrogates, and U+FFFD just before the refused U+FFFE.
    QTest::newRow("last BMP characters") << fromUnit(0xD7FF) + fromUnit(0xE000) + fromUnit(0xFFFD);
}

// What the writer produces must be well-formed and read back as exactly what was
// written, in text and in an attribute (where a literal tab or line feed would be
// normalized to a space by any reader).
void TestXmlTextWriter::escapedTextReadsBack()
{
    QFETCH(QString, value);

    XmlTextWriter writer;
    writer.writeStartElement(QStringLiteral("root"));
    writer.writeAttribute(QStringLiteral("value"), value);
    writer.writeCharacters(value);
    writer.writeEndElement();

    const XmlDocument document = parseXmlDocument(writer.result());
    const auto roots = document.topLevelElements();
    QCOMPARE(roots.size(), std::size_t{1});
    QCOMPARE(roots.front()->attributes.size(), std::size_t{1});
    QCOMPARE(roots.front()->attributes.front().value, value);
    QCOMPARE(roots.front()->textContent(), value);
}

void TestXmlTextWriter::testsXmlValidCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("ascii") << QStringLiteral("17 01 01") << true;
    QTest::newRow("U+0000") << fromUnit(0x0) << false;
    QTest::newRow("U+0008") << fromUnit(0x8) << false;
    QTest::newRow("U+0009") << fromUnit(0x9) << true;
    QTest::newRow("U+000A") << fromUnit(0xA) << true;
    QTest::newRow("U+000B") << fromUnit(0xB) << false;
    QTest::newRow("U+000C") << fromUnit(0xC) << false;
    QTest::newRow("U+000D") << fromUnit(0xD) << true;
    QTest::newRow("U+001F") << fromUnit(0x1F) << false;
    QTest::newRow("U+0020") << fromUnit(0x20) << true;
    QTest::newRow("U+007F") << fromUnit(0x7F) << true;
    QTest::newRow("U+D7FF") << fromUnit(0xD7FF) << true;
    QTest::newRow("U+E000") << fromUnit(0xE000) << true;
    QTest::newRow("U+FFFD") << fromUnit(0xFFFD) << true;
    QTest::newRow("U+FFFE") << fromUnit(0xFFFE) << false;
    QTest::newRow("U+FFFF") << fromUnit(0xFFFF) << false;
    QTest::newRow("U+10000") << QString::fromUcs4(U"\U00010000") << true;
    QTest::newRow("U+10FFFF") << QString::fromUcs4(U"\U0010FFFF") << true;
    QTest::newRow("pair between text") << QStringLiteral("a") + grinning + QStringLiteral("b") << true;
    QTest::newRow("lone high surrogate")
        << QStringLiteral("a") + fromUnit(0xD83D) + QStringLiteral("b") << false;
    QTest::newRow("high surrogate at the end") << QStringLiteral("ab") + fromUnit(0xD83D) << false;
    QTest::newRow("lone low surrogate") << fromUnit(0xDE00) + QStringLiteral("a") << false;
    QTest::newRow("reversed pair") << fromUnit(0xDE00) + fromUnit(0xD83D) << false;
    // The last two units form a pair, but the first high surrogate has no low one after it, and
    // one bad unit spoils the text.
    QTest::newRow("two high surrogates") << fromUnit(0xD83D) + fromUnit(0xD83D) + fromUnit(0xDE00) << false;
}

void TestXmlTextWriter::testsXmlValidCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isXmlValidText(text), valid);
}

void TestXmlTextWriter::countsCodePoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("count");

    QTest::newRow("empty") << QString() << qsizetype(0);
    QTest::newRow("ascii") << QStringLiteral("abc") << qsizetype(3);
    QTest::newRow("accented") << QStringLiteral("inválido") << qsizetype(8);
    QTest::newRow("pairs") << grinning + grinning << qsizetype(2);
    // repeated(2) applies to the low surrogate alone, so the units are D83D DE00 DE00: one pair
    // and one lone unit, counted as 2. The next row is D83D D83D DE00, a lone unit and a pair,
    // again 2.
    QTest::newRow("lone surrogates") << fromUnit(0xD83D) + fromUnit(0xDE00).repeated(2) << qsizetype(2);
    QTest::newRow("pair after lone high") << fromUnit(0xD83D) + grinning << qsizetype(2);
}

void TestXmlTextWriter::countsCodePoints()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, count);
    QCOMPARE(countCodePoints(text), count);
}

void TestXmlTextWriter::capsTextByUnitsAndBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");

    const qsizetype limit = 65536;
    QTest::newRow("ascii at the limit") << QString(limit, u'a') << true;
    QTest::newRow("ascii one over") << QString(limit + 1, u'a') << false;
    QTest::newRow("two-byte characters at the limit") << QString(limit / 2, u'é') << true;
    QTest::newRow("two-byte characters one byte over")
        << QString(limit / 2, u'é') + QStringLiteral("a") << false;
    // 65536 / 3 is 21845 in whole numbers, or 65535 bytes, so one a fills the limit exactly and ab
    // goes one byte over.
    QTest::newRow("three-byte characters at the limit")
        << QString(limit / 3, u'€') + QStringLiteral("a") << true;
    QTest::newRow("three-byte characters one byte over")
        << QString(limit / 3, u'€') + QStringLiteral("ab") << false;
    // 65536 / 4 gives 16384 pairs, that is 65536 bytes but 32768 UTF-16 units, so the extra a is
    // refused for its bytes, well below the limit in units.
    QTest::newRow("pairs at the limit") << grinning.repeated(limit / 4) << true;
    QTest::newRow("pairs one byte over") << grinning.repeated(limit / 4) + QStringLiteral("a") << false;
}

void TestXmlTextWriter::capsTextByUnitsAndBytes()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);
    // Qt's own conversion is the reference for utf8Length. The 65536 below must match the limit
    // the rows are built from.
    QCOMPARE(utf8Length(text), text.toUtf8().size());
    QCOMPARE(fitsTextLimit(text, 65536), fits);
}

QTEST_GUILESS_MAIN(TestXmlTextWriter)
#include "tst_xml_text_writer.moc"
