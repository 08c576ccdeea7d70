// A reply's dataset reaches its parser as the element read inside the reply; the parser
// must answer exactly what it answers for that element written out as text and read
// again. Each case runs both ways through the Mob response parser and compares every
// record and every trace of a failure.

#include "core/soap/mob_response_parser.h"
#include "core/soap/mob_test_support.h"
#include "core/xml/dataset_document.h"
#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_parser.h"
#include "features/guides/data/guide_dataset_parser.h"
#include "features/guides/data/guide_detail_dataset_parser.h"
#include "support/guide_dataset_text.h"

#include <QTest>
#include <memory>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 guideId = 4321;

enum class Reader { generic, guideList, guideDetail };

std::shared_ptr<const DatasetTextParser> parserFor(Reader reader)
{
    switch (reader) {
    case Reader::generic:
        return std::make_shared<const DatasetParser>();
    case Reader::guideList:
        return std::make_shared<const GuideDatasetParser>();
    case Reader::guideDetail:
        break;
    }
    return std::make_shared<const GuideDetailDatasetParser>(guideId);
}

// Hands the dataset on through the text entry point only: the element is written as a
// document of its own and read again.
class WrittenTextParser final : public DatasetTextParser {
public:
    explicit WrittenTextParser(std::shared_ptr<const DatasetTextParser> parser) : _parser(std::move(parser))
    {}

    ParsedDataset parse(const QString &text, MobileAction action) const override
    {
        return _parser->parse(text, action);
    }

private:
    std::shared_ptr<const DatasetTextParser> _parser;
};

QString rejectedWith(DatasetDiagnosticCode code)
{
    return u" dataset code %1"_s.arg(static_cast<int>(code));
}

QString optionalText(const std::optional<QString> &text)
{
    return text ? u'"' + *text + u'"' : u"none"_s;
}

QString describe(const ParsedDataset &dataset)
{
    const ActionResult &result = dataset.result();
    QString text = u"result %1 %2"_s.arg(result.success()).arg(result.code());
    if (const auto &pagination = result.pagination()) {
        text += u" page %1/%2/%3"_s.arg(pagination->page())
                    .arg(pagination->pageSize())
                    .arg(pagination->totalRecords());
    }
    for (const RecyclingState &state : dataset.states()) {
        text += u"\nstate \"%1\" \"%2\" %3 %4"_s.arg(state.code(), state.description())
                    .arg(state.isOpen())
                    .arg(state.isFinal());
    }
    for (const LerCode &code : dataset.lerCodes()) {
        text += u"\nler %1 \"%2\" \"%3\""_s.arg(code.sequence()).arg(code.code(), code.description());
    }
    for (const auto &guide : dataset.guides()) {
        text += u"\nguide %1 %2 \"%3\" \"%4\" %5 %6 %7 %8 %9"_s.arg(guide->sequence())
                    .arg(guide->guideId())
                    .arg(guide->stateCode(), guide->stateDescription(), guide->stateAt().isoText(),
                         optionalText(guide->officialNumber()), optionalText(guide->wasteCode()),
                         optionalText(guide->wasteDescription()), optionalText(guide->quantity()));
    }
    if (const auto &detail = dataset.guideDetail()) {
        text += u"\ndetail \"%1\" \"%2\" %3"_s.arg(detail->stateCode(), detail->stateDescription(),
                                                   detail->stateAt().isoText());
        for (const auto *field :
             {&detail->officialNumber(), &detail->senderEstablishment(), &detail->senderLocality(),
              &detail->recipientEstablishment(), &detail->recipientLocality(), &detail->wasteCode(),
              &detail->wasteDescription(), &detail->operationCode(), &detail->operationDescription(),
              &detail->groupCode(), &detail->groupDescription(), &detail->quantity()}) {
            text += u' ' + optionalText(*field);
        }
        if (const auto &endedAt = detail->transportEndedAt()) {
            text += u' ' + endedAt->isoText();
        }
    }
    return text;
}

// Everything the reply's parsing leaves behind: the records, or the failure with the
// diagnostic record's stage, category, code, dataset code and structure paths.
QString outcome(std::shared_ptr<const DatasetTextParser> datasetParser, const QString &reply,
                MobileAction action)
{
    const MobResponseParser parser(std::move(datasetParser), serviceNamespace());
    AuthDiagnostic diagnostic;
    QString text;
    try {
        text = describe(parser.parse(reply, action, &diagnostic));
    } catch (const MobException &error) {
        text = u"failure %1"_s.arg(static_cast<int>(error.kind()));
    }
    text += u"\ndiagnostic %1 %2 %3"_s.arg(static_cast<int>(*diagnostic.stage()))
                .arg(static_cast<int>(*diagnostic.category()))
                .arg(authDiagnosticCodeText(*diagnostic.code()));
    if (const auto datasetDiagnostic = diagnostic.datasetDiagnostic()) {
        text += rejectedWith(datasetDiagnostic->code());
    }
    for (const MobStructurePath &path : diagnostic.mobStructure()) {
        text += u"\npath"_s;
        for (const MobStructureName name : path) {
            text += u' ' + QString::number(static_cast<int>(name));
        }
    }
    return text;
}

QString field(const char *name, const QString &value)
{
    return u"<%1>%2</%1>"_s.arg(QLatin1String(name), value);
}

// The row with the field written as raw markup, last: the row's own fields are escaped.
DatasetTextRow withMarkup(const DatasetTextRow &row, const char *name, const QString &markup)
{
    return row.without(QLatin1String(name)).withInner(field(name, markup));
}

QString stateRow(int sequence, const QString &description)
{
    return row(field("RecordType", u"STATE"_s) + field("Sequence", QString::number(sequence)) +
               field("Success", u"true"_s) + field("Code", u"OK"_s) +
               field("StateCode", u"S%1"_s.arg(sequence)) + field("Description", description) +
               field("IsOpen", u"true"_s) + field("IsFinal", u"false"_s));
}

// A listStates dataset in MobResult, its two states described as given; `rootOpen` and
// `between` change the root's start tag and what stands between the rows.
QString statesReply(const QString &first, const QString &second,
                    const QString &rootOpen = u"<Message xmlns=\"\">"_s, const QString &between = {})
{
    return mobReply(rootOpen +
                    row(field("RecordType", u"RESULT"_s) + field("Sequence", u"0"_s) +
                        field("Success", u"true"_s) + field("Code", u"OK"_s) + field("ItemCount", u"2"_s)) +
                    between + stateRow(1, first) + between + stateRow(2, second) + u"</Message>"_s);
}

// A guide dataset as the service places it in MobResult.
QString guideReply(QString dataset)
{
    return mobReply(dataset.replace(0, 9, u"<Message xmlns=\"\">"_s));
}

QString oneGuideList(const DatasetTextRow &guide)
{
    return guideReply(GuideDatasetText::document({GuideDatasetText::listResult(1, 10, 1, 1), guide}));
}

QString detailReply(const DatasetTextRow &guide)
{
    return guideReply(GuideDatasetText::document({GuideDatasetText::detailResult(), guide}));
}

// A dataset whose written form takes `over` UTF-8 bytes more than the limit (negative:
// fewer): each "<" read from CDATA is written as "&lt;", four from one, and `padding`,
// then "x", fill the rest. ASCII padding puts the UTF-16 units at the limit as well.
QString sizedDataset(qsizetype over, const QString &padding)
{
    const QString open = u"<Message><A>"_s;
    const QString close = u"</A></Message>"_s;
    constexpr qsizetype escapes = 400'000;
    const qsizetype rest = datasetSizeLimit + over - open.size() - close.size() - 4 * escapes;
    const qsizetype paddingBytes = padding.toUtf8().size();
    QString pad;
    qsizetype padBytes = 0;
    while (padBytes + paddingBytes <= rest) {
        pad += padding;
        padBytes += paddingBytes;
    }
    pad += QString(rest - padBytes, u'x');
    return mobReply(u"<Message xmlns=\"\"><A><![CDATA["_s + QString(escapes, u'<') + u"]]>"_s + pad + close);
}

// A root declaring `inside` prefixes, in a reply that declares `outside` more whose
// attributes the dataset's rows use.
QString declarationsReply(int inside, int outside)
{
    QString rootOpen = u"<Message xmlns=\"\""_s;
    for (int index = 0; index < inside; ++index) {
        rootOpen += u" xmlns:i%1=\"urn:i%1\""_s.arg(index);
    }
    QString attributes;
    QString declarations;
    for (int index = 0; index < outside; ++index) {
        declarations += u" xmlns:o%1=\"urn:o%1\""_s.arg(index);
        attributes += u" o%1:a=\"1\""_s.arg(index);
    }
    QString reply = statesReply(u"A"_s, u"B"_s, rootOpen + u'>', u"<Mark"_s + attributes + u"/>"_s);
    return reply.replace(u"<MobResult>"_s, u"<MobResult"_s + declarations + u'>');
}

} // namespace

Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(ventora::MobileAction)

class TestDatasetReadPaths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elementAndWrittenTextAgree_data();
    void elementAndWrittenTextAgree();
    void searchesCommentsAndInstructionsForDeclarations_data();
    void searchesCommentsAndInstructionsForDeclarations();
};

void TestDatasetReadPaths::elementAndWrittenTextAgree_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<MobileAction>("action");
    QTest::addColumn<QString>("reply");
    // What the element path answers, in part: the agreement alone would also hold if both
    // paths were broken the same way.
    QTest::addColumn<QString>("expected");

    const auto states = [](const char *name, const QString &reply, const QString &expected) {
        QTest::newRow(name) << Reader::generic << MobileAction::listStates << reply << expected;
    };
    states("plain", statesReply(u"Aberta"_s, u"Fechada"_s), u"state \"S2\" \"Fechada\""_s);
    states("text and CDATA in one value", statesReply(u"a<![CDATA[<b>]]>c"_s, u"<![CDATA[]]>x<![CDATA[]]>"_s),
           u"\"a<b>c\" 1 0\nstate \"S2\" \"x\""_s);
    states("carriage returns read as line feeds",
           statesReply(u"a&#xD;b&#xD;&#xA;c"_s, u"d<![CDATA[e]]>&#xD;<![CDATA[\n]]>f"_s),
           u"\"a\nb\nc\" 1 0\nstate \"S2\" \"de\nf\""_s);
    states("]] and > from neighbouring nodes", statesReply(u"]]<![CDATA[>]]>"_s, u"x&#x86;&#x85;y"_s),
           u"\"]]>\" 1 0\nstate \"S2\" \"x\u0086\u0085y\""_s);
    states("blank CDATA between rows",
           statesReply(u"A"_s, u"B"_s, u"<Message xmlns=\"\">"_s, u"<![CDATA[ ]]>"_s),
           u"state \"S2\" \"B\""_s);
    states("comments and instructions between rows",
           statesReply(u"A"_s, u"B"_s, u"<Message xmlns=\"\">"_s, u"<!-- note --><?pi data?>"_s),
           u"state \"S2\" \"B\""_s);
    states("escaped declaration in a value", statesReply(u"&lt;!DOCTYPE x&gt;"_s, u"B"_s),
           u"\"<!DOCTYPE x>\" 1 0"_s);
    states("prefix declared on a row",
           statesReply(u"A"_s, u"B"_s, u"<Message xmlns=\"\">"_s, u"<X xmlns:p=\"urn:p\"/>"_s),
           rejectedWith(DatasetDiagnosticCode::datasetStructureInvalid));
    states("attribute with a prefix of the envelope",
           statesReply(u"A"_s, u"B"_s, u"<Message xmlns=\"\">"_s, u"<X soap:a=\"1\"/>"_s),
           rejectedWith(DatasetDiagnosticCode::datasetStructureInvalid));
    states("xml:lang on a row",
           statesReply(u"A"_s, u"B"_s, u"<Message xmlns=\"\">"_s, u"<X xml:lang=\"pt\"/>"_s),
           rejectedWith(DatasetDiagnosticCode::datasetStructureInvalid));
    states("root declarations and outer prefixes up to the limit", declarationsReply(60, 4),
           rejectedWith(DatasetDiagnosticCode::datasetStructureInvalid));
    states("root declarations and outer prefixes over the limit", declarationsReply(60, 5),
           rejectedWith(DatasetDiagnosticCode::datasetXml));
    states("escaped dataset",
           mobReply(statesReply(u"a<![CDATA[&]]>&#xD;&#xA;b"_s, u"B"_s)
                        .section(u"<MobResult>"_s, 1)
                        .section(u"</MobResult>"_s, 0, 0)
                        .toHtmlEscaped()),
           u"\"a&\nb\" 1 0"_s);
    states("written form at the limit", sizedDataset(0, u"x"_s),
           rejectedWith(DatasetDiagnosticCode::rowStructureInvalid));
    states("written form one unit over the limit", sizedDataset(1, u"x"_s),
           rejectedWith(DatasetDiagnosticCode::datasetLimit));
    states("written form at the limit in bytes", sizedDataset(0, u"\U0001F600\u00E9"_s),
           rejectedWith(DatasetDiagnosticCode::rowStructureInvalid));
    states("written form one byte over the limit", sizedDataset(1, u"\U0001F600\u00E9"_s),
           rejectedWith(DatasetDiagnosticCode::datasetLimit));

    const auto list = [](const char *name, const QString &reply, const QString &expected) {
        QTest::newRow(name) << Reader::guideList << MobileAction::listGuides << reply << expected;
    };
    list("maximal guide list", guideReply(GuideDatasetText::maximalList()), u"result 1 OK page 1/100/100"_s);
    list("blank CDATA in a guide row",
         oneGuideList(GuideDatasetText::listGuide(1, 7, 1, 10).withInner(u"<![CDATA[ \n ]]>"_s)),
         u"guide 1 7"_s);
    list("comment in a guide row",
         oneGuideList(GuideDatasetText::listGuide(1, 7, 1, 10).withInner(u"<!--x-->"_s)),
         rejectedWith(DatasetDiagnosticCode::rowStructureInvalid));
    list("value split by a comment",
         oneGuideList(withMarkup(GuideDatasetText::listGuide(1, 7, 1, 10), "StateCode", u"A<!--x-->B"_s)),
         rejectedWith(DatasetDiagnosticCode::fieldStructureInvalid));
    list("value in text and CDATA",
         oneGuideList(withMarkup(GuideDatasetText::listGuide(1, 7, 1, 10), "WasteDescription",
                                 u" a&#xD;<![CDATA[&#xD;]]><![CDATA[]]>\u00A0"_s)),
         u"\"a\n&#xD;\""_s);
    list("attribute with an outer prefix",
         oneGuideList(GuideDatasetText::listGuide(1, 7, 1, 10).withOpenTag(u"<Empresa soap:a=\"1\">"_s)),
         rejectedWith(DatasetDiagnosticCode::datasetStructureInvalid));
    QTest::newRow("other action to the guide list reader")
        << Reader::guideList << MobileAction::listStates << statesReply(u"a<![CDATA[b]]>"_s, u"B"_s)
        << u"\"ab\" 1 0"_s;

    const auto detail = [](const char *name, const QString &reply, const QString &expected) {
        QTest::newRow(name) << Reader::guideDetail << MobileAction::getGuide << reply << expected;
    };
    detail("maximal detail", guideReply(GuideDatasetText::maximalDetail(guideId)), u"result 1 OK\ndetail"_s);
    detail("blank CDATA beside the rows",
           guideReply(GuideDatasetText::document(
               {GuideDatasetText::detailResult(), GuideDatasetText::detailGuide(guideId)},
               u"<Message><![CDATA[ ]]>"_s)),
           u"result 1 OK\ndetail"_s);
    detail("date in text and CDATA",
           detailReply(withMarkup(GuideDatasetText::detailGuide(guideId), "StateAtUtc",
                                  u"2024-03-05T08:07<![CDATA[:09Z]]>"_s)),
           u"2024-03-05T08:07:09"_s);
    detail("carriage return in a date",
           detailReply(withMarkup(GuideDatasetText::detailGuide(guideId), "TransportEndedAt",
                                  u"2024-03-05&#xD;T08:07:09"_s)),
           rejectedWith(DatasetDiagnosticCode::invalidDate));
    detail("line end read at a length limit",
           detailReply(withMarkup(GuideDatasetText::detailGuide(guideId), "OfficialNumber",
                                  QString(49, u'N') + u"&#xD;&#xA;"_s + QString(50, u'N'))),
           u"result 1 OK\ndetail"_s);
    detail("instruction in a row",
           detailReply(GuideDatasetText::detailGuide(guideId).withInner(u"<?a b?>"_s)),
           rejectedWith(DatasetDiagnosticCode::rowStructureInvalid));
}

void TestDatasetReadPaths::elementAndWrittenTextAgree()
{
    QFETCH(Reader, reader);
    QFETCH(MobileAction, action);
    QFETCH(QString, reply);
    QFETCH(QString, expected);

    const QString fromElement = outcome(parserFor(reader), reply, action);
    const QString fromText =
        outcome(std::make_shared<const WrittenTextParser>(parserFor(reader)), reply, action);
    QCOMPARE(fromElement, fromText);
    QVERIFY2(fromElement.contains(expected), qPrintable(fromElement));
}

// The reply's own checks refuse these before a dataset parser sees them, so the element's
// reading is asked directly here.
void TestDatasetReadPaths::searchesCommentsAndInstructionsForDeclarations_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<DatasetDiagnosticCode>("code");

    QTest::newRow("comment") << u"<Message><A/><!-- <! doctype x> --></Message>"_s
                             << DatasetDiagnosticCode::datasetDtd;
    QTest::newRow("instruction deep inside")
        << u"<Message><A><B><?pi <!\u00A0ENTITY x?></B></A></Message>"_s << DatasetDiagnosticCode::datasetDtd;
    QTest::newRow("escaped in a value")
        << u"<Message><A>&lt;!DOCTYPE x></A></Message>"_s << DatasetDiagnosticCode::rowStructureInvalid;
}

void TestDatasetReadPaths::searchesCommentsAndInstructionsForDeclarations()
{
    QFETCH(QString, document);
    QFETCH(DatasetDiagnosticCode, code);

    const auto codeOf = [](const auto &parse) -> std::optional<DatasetDiagnosticCode> {
        try {
            parse();
        } catch (const DatasetParseException &error) {
            return error.diagnostic().code();
        }
        return std::nullopt;
    };
    const XmlNode root = parseXmlDocument(document).children.front();
    const DatasetParser parser;
    QCOMPARE(codeOf([&] { parser.parseElement(root, MobileAction::listStates); }), std::optional(code));
    QCOMPARE(codeOf([&] { parser.parse(writeDatasetText(root), MobileAction::listStates); }),
             std::optional(code));
}

QTEST_GUILESS_MAIN(TestDatasetReadPaths)
#include "tst_dataset_read_paths.moc"
