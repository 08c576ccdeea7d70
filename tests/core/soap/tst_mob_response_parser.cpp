/*
 * Checks how a SOAP reply becomes either a ParsedDataset or a MobException. A reply is first read
 * as an envelope (stage mobSoapParser); the dataset inside it, embedded as elements or as escaped
 * text, is then handed as text to a dataset parser (stage datasetParser). An AuthDiagnostic passed
 * by pointer records stage, category, code and element paths, and the tests read it after the
 * parse has returned or thrown. A scripted dataset parser stands in where a test must see the text
 * handed on or force a given failure.
 */
#include "core/soap/mob_response_parser.h"
#include "core/soap/mob_test_support.h"
#include "core/soap/soap_namespaces.h"
#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_parser.h"

#include <QTest>
#include <memory>
#include <stdexcept>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;
using Name = MobStructureName;

// Remembers the text it was given and answers as told.
class ScriptedDatasetParser : public DatasetTextParser {
public:
    // The value parse delegates to the real DatasetParser; the other three throw, each with a
    // different error for the response parser to translate.
    enum class Answer { parse, xmlError, contractError, otherError };

    explicit ScriptedDatasetParser(Answer answer = Answer::parse) : _answer(answer) {}

    ParsedDataset parse(const QString &text, MobileAction action) const override
    {
        // Stored before the switch, so the text can still be read when the answer is an exception.
        received = text;
        switch (_answer) {
        case Answer::parse:
            return DatasetParser().parse(text, action);
        case Answer::xmlError:
            throw DatasetParseException(DatasetParseError::xml,
                                        DatasetDiagnostic(DatasetDiagnosticCode::datasetXml));
        case Answer::contractError:
            throw DatasetParseException(DatasetParseError::contract,
                                        DatasetDiagnostic(DatasetDiagnosticCode::itemCountMismatch));
        // Leaves the switch for the throw below, which uses a type unrelated to
        // DatasetParseException and so takes the path for errors nobody foresaw.
        case Answer::otherError:
            break;
        }
        throw std::runtime_error("parser fault");
    }

    // Mutable because parse is const in the interface, yet the test has to read back what it
    // received.
    mutable QString received;

private:
    Answer _answer;
};

// Children without a prefix inherit this default namespace, so MobResult lands in the service
// namespace by itself, while an embedded dataset needs xmlns="" to get out of it. Both values go
// into a single arg call, so a %1 inside the inner text is not taken for a placeholder.
QString mobResponse(const QString &inner)
{
    return u"<MobResponse xmlns=\"%1\">%2</MobResponse>"_s.arg(serviceNamespace(), inner);
}

// Turns markup into character data: <Message> becomes &lt;Message&gt;, which the envelope reader
// sees as plain text inside the result element.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

Q_DECLARE_METATYPE(ScriptedDatasetParser::Answer)
Q_DECLARE_METATYPE(std::optional<ventora::DatasetDiagnostic>)

class TestMobResponseParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rejectsReply_data();
    void rejectsReply();
    void acceptsBothDatasetShapes_data();
    void acceptsBothDatasetShapes();
    void reportsDatasetParserFailures_data();
    void reportsDatasetParserFailures();
    void handsTheDatasetOnWithoutEmptyNamespaceDeclarations_data();
    void handsTheDatasetOnWithoutEmptyNamespaceDeclarations();
    void judgesNamespaceLeftoversInTheDatasetParser_data();
    void judgesNamespaceLeftoversInTheDatasetParser();
    void recordsStructurePaths_data();
    void recordsStructurePaths();
    void worksWithoutDiagnostic();
};

// Rows run from the outside of the reply inwards: size and forbidden declarations, then envelope,
// body, response, result and at last the dataset. The stage column tells which of the two reads
// must refuse the reply, and the code tells how far it got.
void TestMobResponseParser::rejectsReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<MobFailureKind>("kind");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<Category>("category");
    QTest::addColumn<Code>("code");

    const auto contract = MobFailureKind::contract;
    const Stage soapStage = Stage::mobSoapParser;
    const Stage datasetStage = Stage::datasetParser;
    const QString good = statesDatasetElement();
    const QString body = mobResponse(u"<MobResult>%1</MobResult>"_s.arg(good));

    // Padding inside the dataset, in a comment, so only the size is wrong.
    const QString overChars = mobReply(good + u"<!--"_s + QString(2'097'152, u'x') + u"-->"_s);
    // Each é takes two bytes in UTF-8, so 1,048,600 of them make 2,097,200 bytes, just above the
    // limit of 2,097,152, while the character count stays near half of it. A check on QString
    // length alone would let this one through.
    const QString overBytes = mobReply(good + u"<!--"_s + QString(1'048'600, u'é') + u"-->"_s);
    QTest::newRow("over 2,097,152 characters")
        << overChars << contract << soapStage << Category::contract << Code::mobResponseLimit;
    QTest::newRow("over 2,097,152 UTF-8 bytes")
        << overBytes << contract << soapStage << Category::contract << Code::mobResponseLimit;
    QTest::newRow("doctype") << u"<!DOCTYPE x>"_s + mobReply(good) << contract << soapStage
                             << Category::contract << Code::mobDtd;
    // The text sits in an XML comment and declares nothing, so an XML reader would have no
    // objection. The refusal has to come from looking at the raw text, ignoring case and the space
    // after "<!".
    QTest::newRow("entity, lower case, spaced") << mobReply(good) + u"<!-- <! entity -->"_s << contract
                                                << soapStage << Category::contract << Code::mobDtd;
    // Cutting three characters off the end leaves the last end tag unfinished. This counts as an
    // xml failure, unlike the structure rows below, which are well-formed and fail as contract.
    QTest::newRow("not well-formed") << mobReply(good).chopped(3) << MobFailureKind::xml << soapStage
                                     << Category::xml << Code::mobSoapXml;
    QTest::newRow("empty reply") << QString() << MobFailureKind::xml << soapStage << Category::xml
                                 << Code::mobSoapXml;
    QTest::newRow("envelope in another namespace")
        << u"<Envelope xmlns=\"urn:other\"><Body>%1</Body></Envelope>"_s.arg(body) << contract << soapStage
        << Category::contract << Code::mobSoapStructure;
    QTest::newRow("text in envelope") << soapEnvelope(body, u"oops"_s) << contract << soapStage
                                      << Category::contract << Code::mobSoapStructure;
    QTest::newRow("two headers") << soapEnvelope(body, u"<soap:Header/><soap:Header/>"_s) << contract
                                 << soapStage << Category::contract << Code::mobSoapStructure;
    QTest::newRow("extra element beside body") << soapEnvelope(body, u"<Extra/>"_s) << contract << soapStage
                                               << Category::contract << Code::mobSoapStructure;
    QTest::newRow("two bodies") << soapEnvelope(body, u"<soap:Body/>"_s) << contract << soapStage
                                << Category::contract << Code::mobSoapStructure;
    QTest::newRow("no body")
        << u"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Header/></soap:Envelope>"_s
        << contract << soapStage << Category::contract << Code::mobSoapStructure;
    QTest::newRow("text in body") << soapEnvelope(body + u"x"_s) << contract << soapStage
                                  << Category::contract << Code::mobSoapStructure;
    QTest::newRow("empty body") << soapEnvelope(QString()) << contract << soapStage << Category::contract
                                << Code::mobSoapStructure;
    QTest::newRow("two children in body")
        << soapEnvelope(body + body) << contract << soapStage << Category::contract << Code::mobSoapStructure;
    QTest::newRow("fault") << soapFault() << MobFailureKind::soapFault << soapStage << Category::soapFault
                           << Code::mobSoapFault;
    // A fault is reported as soapFault when it is the single child of the body; next to a response
    // the body has two children, and that is a structure error.
    QTest::newRow("fault beside the response") << soapEnvelope(body + u"<soap:Fault/>"_s) << contract
                                               << soapStage << Category::contract << Code::mobSoapStructure;
    // The element name alone does not make a fault. Outside the SOAP namespace it is just a child
    // that is not the expected response, hence mobResultMissing.
    QTest::newRow("fault outside the SOAP namespace")
        << soapEnvelope(u"<Fault xmlns=\"urn:x\"/>"_s) << contract << soapStage << Category::contract
        << Code::mobResultMissing;
    QTest::newRow("response in another namespace")
        << soapEnvelope(u"<MobResponse xmlns=\"urn:x\"><MobResult>%1</MobResult></MobResponse>"_s.arg(good))
        << contract << soapStage << Category::contract << Code::mobResultMissing;
    // Stray text between the elements is a structure error even though a valid result follows it.
    QTest::newRow("text in response")
        << soapEnvelope(mobResponse(u"x<MobResult>%1</MobResult>"_s.arg(good))) << contract << soapStage
        << Category::contract << Code::mobSoapStructure;
    QTest::newRow("no result") << soapEnvelope(mobResponse(QString())) << contract << soapStage
                               << Category::contract << Code::mobResultMissing;
    // The second result is empty, yet it still counts: the response must hold exactly one, and the
    // parser may not pick the first.
    QTest::newRow("two results") << soapEnvelope(
                                        mobResponse(u"<MobResult>%1</MobResult><MobResult/>"_s.arg(good)))
                                 << contract << soapStage << Category::contract << Code::mobResultMissing;
    QTest::newRow("result in another namespace")
        << soapEnvelope(mobResponse(u"<MobResult xmlns=\"urn:x\">%1</MobResult>"_s.arg(good))) << contract
        << soapStage << Category::contract << Code::mobResultMissing;
    QTest::newRow("empty result") << mobReply(QString()) << contract << soapStage << Category::contract
                                  << Code::mobResultMissing;
    // White space is treated like an empty result instead of being passed on as escaped dataset
    // text.
    QTest::newRow("white space only result")
        << mobReply(u" \n\t "_s) << contract << soapStage << Category::contract << Code::mobResultMissing;
    // A result holds either one dataset element or text, not a mixture. This row and the next get
    // mobResultStructure, while a result with nothing in it gets mobResultMissing.
    QTest::newRow("text beside the dataset element")
        << mobReply(good + u"x"_s) << contract << soapStage << Category::contract << Code::mobResultStructure;
    QTest::newRow("two dataset elements")
        << mobReply(good + good) << contract << soapStage << Category::contract << Code::mobResultStructure;
    // In the reply the declaration reads &lt;!DOCTYPE, which the check on the outer text does not
    // match. It has to be looked for again after unescaping, so the code is the same as for the
    // outer doctype but the stage is datasetParser.
    QTest::newRow("escaped dataset with a doctype")
        << mobReply(escaped(u"<!DOCTYPE Message><Message/>"_s)) << contract << datasetStage
        << Category::contract << Code::mobDtd;
    // The reply itself is well-formed; the mismatched tags appear once the text is unescaped, so
    // the fault belongs to the dataset stage.
    QTest::newRow("escaped dataset not well-formed")
        << mobReply(escaped(u"<Message><Empresa></Message>"_s)) << MobFailureKind::xml << datasetStage
        << Category::xml << Code::mobDatasetXml;
    // With no xmlns="" the element takes on the namespace in force around it, and the dataset must
    // be in no namespace at all.
    QTest::newRow("dataset in the service namespace")
        << mobReply(u"<Message>%1</Message>"_s.arg(statesRows())) << contract << datasetStage
        << Category::contract << Code::mobDatasetContract;
    QTest::newRow("dataset root not Message")
        << mobReply(u"<Data xmlns=\"\">%1</Data>"_s.arg(statesRows())) << contract << datasetStage
        << Category::contract << Code::mobDatasetContract;
    QTest::newRow("prefixed dataset root")
        << mobReply(u"<d:Message xmlns:d=\"urn:d\">%1</d:Message>"_s.arg(statesRows())) << contract
        << datasetStage << Category::contract << Code::mobDatasetContract;
    QTest::newRow("namespaced row") << mobReply(u"<Message xmlns=\"\"><Empresa xmlns=\"urn:x\"/></Message>"_s)
                                    << contract << datasetStage << Category::contract
                                    << Code::mobDatasetContract;
    // Escaped text is a document of its own and inherits nothing from the envelope; here the root
    // declares the foreign namespace itself.
    QTest::newRow("field inheriting the service namespace in escaped text")
        << mobReply(escaped(u"<Message xmlns=\"urn:x\"/>"_s)) << contract << datasetStage
        << Category::contract << Code::mobDatasetContract;
    // QString::replace changes the string in place, so it works on a copy of the constant. The
    // count then claims three items while the dataset still lists two.
    QTest::newRow("dataset breaking its contract")
        << mobReply(QString(good).replace(u"<ItemCount>2</ItemCount>"_s, u"<ItemCount>3</ItemCount>"_s))
        << contract << datasetStage << Category::contract << Code::mobDatasetContract;
    // Deep nesting must neither exhaust the stack nor pass: the reader refuses it.
    QTest::newRow("deeply nested dataset")
        << mobReply(u"<Message xmlns=\"\">"_s + u"<a>"_s.repeated(100'000) + u"</a>"_s.repeated(100'000) +
                    u"</Message>"_s)
        << MobFailureKind::xml << soapStage << Category::xml << Code::mobSoapXml;
    // Builds a0 to a256, which makes 257 attributes. The names differ because a repeated attribute
    // would be ill-formed on its own account and hide the check on their number.
    QString crowded;
    for (int index = 0; index < 257; ++index) {
        crowded += u" a%1=\"\""_s.arg(index);
    }
    QTest::newRow("257 attributes on a row")
        << mobReply(QString(good).replace(u"<Empresa>"_s, u"<Empresa"_s + crowded + u'>'))
        << MobFailureKind::xml << soapStage << Category::xml << Code::mobSoapXml;
    // The envelope reader sees these attributes as text, so the second read has to refuse them.
    // That is why kind and category match the row above but stage and code do not.
    QTest::newRow("257 attributes in an escaped dataset")
        << mobReply(escaped(u"<Message%1/>"_s.arg(crowded))) << MobFailureKind::xml << datasetStage
        << Category::xml << Code::mobDatasetXml;
}

void TestMobResponseParser::rejectsReply()
{
    QFETCH(QString, reply);
    QFETCH(MobFailureKind, kind);
    QFETCH(Stage, stage);
    QFETCH(Category, category);
    QFETCH(Code, code);

    AuthDiagnostic diagnostic;
    // QFAIL records the failure and returns from the test, it does not throw, so the handler below
    // cannot swallow it.
    try {
        MobResponseParser().parse(reply, MobileAction::listStates, &diagnostic);
        QFAIL("the reply was accepted");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), kind);
    }
    QCOMPARE(diagnostic.stage(), stage);
    QCOMPARE(diagnostic.category(), category);
    QCOMPARE(diagnostic.code(), code);
    // A failed parse must still leave enough in the diagnostic to yield a snapshot.
    QVERIFY(diagnostic.snapshot().has_value());
}

// The same two states arrive in each row, wrapped in a different but valid way, so one set of
// checks serves them all.
void TestMobResponseParser::acceptsBothDatasetShapes_data()
{
    QTest::addColumn<QString>("reply");

    const QString rows = statesRows();
    QTest::newRow("child element") << mobReply(statesDatasetElement());
    // The service namespace is bound to the prefix m here and there is no default namespace, so
    // Message is in no namespace even without xmlns="".
    QTest::newRow("child element with prefixed SOAP names")
        << u"<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           u"<m:MobResponse xmlns:m=\"%1\"><m:MobResult>%2</m:MobResult></m:MobResponse></s:Body></s:Envelope>"_s
               .arg(serviceNamespace(), u"<Message>%1</Message>"_s.arg(rows));
    // Line breaks and blanks between elements must not count as stray text, and a single header
    // may hold foreign content, text included.
    QTest::newRow("child element with a header and white space") << soapEnvelope(
        u"\n <MobResponse xmlns=\"%1\">\n <MobResult>\n %2\n </MobResult>\n </MobResponse>\n"_s.arg(
            serviceNamespace(), statesDatasetElement()),
        u"<soap:Header><Anything xmlns=\"urn:x\">text</Anything></soap:Header>"_s);
    // An XML declaration is allowed only at the very start of a document, so the blanks in front
    // of it have to be gone before the text is read as XML.
    QTest::newRow("escaped text with surrounding white space") << mobReply(
        u"\n  "_s + escaped(u"<?xml version=\"1.0\"?><Message>%1</Message>"_s.arg(rows)) + u"  \n"_s);
    // CDATA needs no escaping and reaches the reader as the same character data, so it must be
    // accepted like escaped text.
    QTest::newRow("escaped text in CDATA") << mobReply(u"<![CDATA[<Message>%1</Message>]]>"_s.arg(rows));
    // The comment is neither text nor an element, so it must not turn the result into mixed
    // content.
    QTest::newRow("escaped text beside a comment")
        << mobReply(u"<!-- dataset -->"_s + escaped(u"<Message>%1</Message>"_s.arg(rows)));
}

void TestMobResponseParser::acceptsBothDatasetShapes()
{
    QFETCH(QString, reply);

    AuthDiagnostic diagnostic;
    const ParsedDataset dataset = MobResponseParser().parse(reply, MobileAction::listStates, &diagnostic);
    QCOMPARE(dataset.states().size(), 2);
    QCOMPARE(dataset.states().at(1).description(), u"Fechada"_s);
    QCOMPARE(diagnostic.stage(), Stage::datasetParser);
    QCOMPARE(diagnostic.category(), Category::success);
    // Success is written to the diagnostic as well, with the dataset parser as the last stage
    // reached and no dataset diagnostic left behind.
    QCOMPARE(diagnostic.code(), Code::mobDatasetOk);
    QVERIFY(!diagnostic.datasetDiagnostic().has_value());
}

// The reply is the same good one in each row; what differs is how the scripted parser fails. Its
// two DatasetParseException errors keep their own diagnostic.
void TestMobResponseParser::reportsDatasetParserFailures_data()
{
    QTest::addColumn<ScriptedDatasetParser::Answer>("answer");
    QTest::addColumn<MobFailureKind>("kind");
    QTest::addColumn<Category>("category");
    QTest::addColumn<Code>("code");
    QTest::addColumn<std::optional<DatasetDiagnostic>>("datasetDiagnostic");

    QTest::newRow("xml error") << ScriptedDatasetParser::Answer::xmlError << MobFailureKind::xml
                               << Category::xml << Code::mobDatasetXml
                               << std::optional(DatasetDiagnostic(DatasetDiagnosticCode::datasetXml));
    QTest::newRow("contract error") << ScriptedDatasetParser::Answer::contractError
                                    << MobFailureKind::contract << Category::contract
                                    << Code::mobDatasetContract
                                    << std::optional(
                                           DatasetDiagnostic(DatasetDiagnosticCode::itemCountMismatch));
    // An exception of a foreign type must still come out as a MobException, of kind unexpected,
    // and it has no dataset diagnostic to pass on.
    QTest::newRow("any other error") << ScriptedDatasetParser::Answer::otherError
                                     << MobFailureKind::unexpected << Category::unexpected
                                     << Code::mobUnexpected << std::optional<DatasetDiagnostic>();
}

void TestMobResponseParser::reportsDatasetParserFailures()
{
    QFETCH(ScriptedDatasetParser::Answer, answer);
    QFETCH(MobFailureKind, kind);
    QFETCH(Category, category);
    QFETCH(Code, code);
    QFETCH(std::optional<DatasetDiagnostic>, datasetDiagnostic);

    // Injects the scripted parser, so the outcome depends on the translation of its exception and
    // not on the content of the dataset.
    const MobResponseParser parser(std::make_shared<ScriptedDatasetParser>(answer), serviceNamespace());
    AuthDiagnostic diagnostic;
    try {
        parser.parse(mobReply(statesDatasetElement()), MobileAction::listStates, &diagnostic);
        QFAIL("the dataset was accepted");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), kind);
    }
    QCOMPARE(diagnostic.stage(), Stage::datasetParser);
    QCOMPARE(diagnostic.category(), category);
    QCOMPARE(diagnostic.code(), code);
    // The diagnostic must hand out the same dataset detail directly and through its snapshot.
    QCOMPARE(diagnostic.datasetDiagnostic(), datasetDiagnostic);
    QCOMPARE(diagnostic.snapshot()->datasetDiagnostic, datasetDiagnostic);
}

// Pairs the content of the result with the exact text the dataset parser should receive. The
// comparison is by character, so escaping, blanks and the place of declarations all matter.
void TestMobResponseParser::handsTheDatasetOnWithoutEmptyNamespaceDeclarations_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("handedOn");

    // Only the empty declarations vanish. The quote and the ampersand stay escaped, and the empty
    // element keeps its short form.
    QTest::newRow("declarations on every level")
        << u"<Message xmlns=\"\"><Empresa xmlns=\"\" Kind=\"a&quot;b\"><Code xmlns=\"\">x &amp; y</Code>"
           u"<Empty/></Empresa></Message>"_s
        << u"<Message><Empresa Kind=\"a&quot;b\"><Code>x &amp; y</Code><Empty/></Empresa></Message>"_s;
    // The CDATA section is not kept as such: its a<b joins the following c as ordinary text and is
    // written a&lt;bc. Comment and instruction pass unchanged.
    QTest::newRow("CDATA, comment and instruction kept")
        << u"<Message xmlns=\"\"><!--c--><?pi data?><A><![CDATA[a<b]]>c</A></Message>"_s
        << u"<Message><!--c--><?pi data?><A>a&lt;bc</A></Message>"_s;
    // The pieces are "]]" and ">", then "]" and "]>", then "]]&gt;", so three times the characters
    // ]]> come together, twice across a node border. That sequence is forbidden in plain text, so
    // each > must be written as &gt; even when its node holds no ]] of its own. U+0085 and the
    // no-break space must come out as they are.
    QTest::newRow("]] and > from neighbouring nodes")
        << u"<Message xmlns=\"\"><A>]]<![CDATA[>]]>]<![CDATA[]>]]>]]&gt;&#x85;\u00A0</A></Message>"_s
        << u"<Message><A>]]&gt;]]&gt;]]&gt;\u0085\u00A0</A></Message>"_s;
    // Escaped text goes through the same clean-up as an embedded element, and the line break
    // inside it survives.
    QTest::newRow("escaped text") << escaped(u"<Message xmlns=\"\">\n<A>1 ]]&gt; 2</A></Message>"_s)
                                  << u"<Message>\n<A>1 ]]&gt; 2</A></Message>"_s;
    QTest::newRow("prefixed declaration kept")
        << u"<Message xmlns=\"\" xmlns:x=\"urn:x\"/>"_s << u"<Message xmlns:x=\"urn:x\"/>"_s;
    // A prefix declared outside the dataset is declared once, on its root, however many
    // elements use it.
    QTest::newRow("outer prefix on many elements")
        << u"<Message xmlns=\"\"><A soap:m=\"1\"/><B soap:m=\"2\"><C soap:m=\"3\"/></B><D/></Message>"_s
        << u"<Message xmlns:soap=\"%1\"><A soap:m=\"1\"/><B soap:m=\"2\"><C soap:m=\"3\"/></B><D/>"
           u"</Message>"_s.arg(soapEnvelopeNamespace());
    // The declaration on A wins within A and must stay there; B lies outside it and needs the
    // outer meaning, which the root now supplies.
    QTest::newRow("outer prefix redeclared inside")
        << u"<Message xmlns=\"\"><A xmlns:soap=\"urn:in\" soap:m=\"1\"/><B soap:m=\"2\"/></Message>"_s
        << u"<Message xmlns:soap=\"%1\"><A xmlns:soap=\"urn:in\" soap:m=\"1\"/><B soap:m=\"2\"/>"
           u"</Message>"_s.arg(soapEnvelopeNamespace());
}

void TestMobResponseParser::handsTheDatasetOnWithoutEmptyNamespaceDeclarations()
{
    QFETCH(QString, result);
    QFETCH(QString, handedOn);

    // The test keeps its own pointer to the scripted parser so that it can read the received text
    // after the parse.
    const auto datasetParser = std::make_shared<ScriptedDatasetParser>();
    const MobResponseParser parser(datasetParser, serviceNamespace());
    // The real parser behind the script rejects these small datasets, so an exception is expected
    // in each row. The text was stored before that, and it is what the test is about.
    QVERIFY_THROWS_EXCEPTION(MobException, parser.parse(mobReply(result), MobileAction::listStates, nullptr));
    QCOMPARE(datasetParser->received, handedOn);
}

// These leftovers are valid XML but have no place in a dataset. They must be carried through to
// the dataset parser and refused there, not dropped or reported as broken XML.
void TestMobResponseParser::judgesNamespaceLeftoversInTheDatasetParser_data()
{
    QTest::addColumn<QString>("reply");

    QTest::newRow("prefixed declaration on a row")
        << mobReply(u"<Message xmlns=\"\"><Empresa xmlns:x=\"urn:x\"/></Message>"_s);
    // The prefix is declared outside the dataset; the text handed on must still be well-formed.
    QTest::newRow("attribute with a prefix declared on the envelope")
        << mobReply(u"<Message xmlns=\"\"><Empresa soap:mark=\"1\"/></Message>"_s);
}

void TestMobResponseParser::judgesNamespaceLeftoversInTheDatasetParser()
{
    QFETCH(QString, reply);

    AuthDiagnostic diagnostic;
    QVERIFY_THROWS_EXCEPTION(MobException,
                             MobResponseParser().parse(reply, MobileAction::listStates, &diagnostic));
    // A contract code, not mobDatasetXml, shows that the text handed on could be read and was
    // refused for its structure.
    QCOMPARE(diagnostic.code(), Code::mobDatasetContract);
    QCOMPARE(diagnostic.datasetDiagnostic(),
             DatasetDiagnostic(DatasetDiagnosticCode::datasetStructureInvalid));
}

// A path lists the names from the body down to an element with no recorded child. Names outside
// the known set become other, so foreign element names do not reach the diagnostic.
void TestMobResponseParser::recordsStructurePaths_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QList<MobStructurePath>>("paths");

    // The path ends at the message although rows lie below it: four names is the longest path
    // recorded.
    QTest::newRow("child dataset") << mobReply(statesDatasetElement())
                                   << QList<MobStructurePath>{
                                          {Name::body, Name::mobResponse, Name::mobResult, Name::message}};
    // Escaped text holds no elements as far as the envelope is concerned, so the path stops at the
    // result.
    QTest::newRow("escaped dataset") << mobReply(escaped(u"<Message/>"_s))
                                     << QList<MobStructurePath>{
                                            {Name::body, Name::mobResponse, Name::mobResult}};
    QTest::newRow("empty body") << soapEnvelope(QString()) << QList<MobStructurePath>{{Name::body}};
    QTest::newRow("fault, namespace ignored")
        << soapEnvelope(u"<Fault xmlns=\"urn:x\"><Detail/></Fault>"_s)
        << QList<MobStructurePath>{{Name::body, Name::fault, Name::other}};
    // Four children are recorded and the fifth, MobResponse, is left out. Known names are
    // recognised at any depth, as the body inside the message shows.
    QTest::newRow("five children: the first four")
        << soapEnvelope(u"<Fault/><MobResult/><Message><Body/></Message><X/><MobResponse/>"_s)
        << QList<MobStructurePath>{{Name::body, Name::fault},
                                   {Name::body, Name::mobResult},
                                   {Name::body, Name::message, Name::body},
                                   {Name::body, Name::other}};
    // Four a in each b, four b in each c and eight c make 128 leaves. Following four children per
    // element would still leave 4 x 4 x 4 = 64 paths, so the sixteen expected here prove a
    // separate limit on the total.
    const QString four = u"<a/><a/><a/><a/>"_s;
    const QString level3 = u"<b>%1</b>"_s.arg(four).repeated(4);
    const QString level2 = u"<c>%1</c>"_s.arg(level3).repeated(4);
    QList<MobStructurePath> sixteen;
    for (int i = 0; i < 16; ++i) {
        sixteen.append({Name::body, Name::other, Name::other, Name::other});
    }
    QTest::newRow("wide and deep: sixteen paths of four names") << soapEnvelope(level2 + level2) << sixteen;
}

void TestMobResponseParser::recordsStructurePaths()
{
    QFETCH(QString, reply);
    QFETCH(QList<MobStructurePath>, paths);

    AuthDiagnostic diagnostic;
    // Some rows parse and others throw. The outcome is ignored because the paths must be recorded
    // either way.
    try {
        MobResponseParser().parse(reply, MobileAction::listStates, &diagnostic);
    } catch (const MobException &) {
    }
    QCOMPARE(diagnostic.mobStructure(), paths);
}

// The diagnostic is optional, so a null pointer must be accepted both when the parse succeeds and
// when it throws.
void TestMobResponseParser::worksWithoutDiagnostic()
{
    const MobResponseParser parser;
    QCOMPARE(
        parser.parse(mobReply(statesDatasetElement()), MobileAction::listStates, nullptr).states().size(), 2);
    try {
        parser.parse(soapFault(), MobileAction::listStates, nullptr);
        QFAIL("the fault was accepted");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), MobFailureKind::soapFault);
    }
}

QTEST_GUILESS_MAIN(TestMobResponseParser)
#include "tst_mob_response_parser.moc"
