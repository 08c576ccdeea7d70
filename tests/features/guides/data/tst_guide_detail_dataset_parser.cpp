#include "core/xml/dataset_parse_exception.h"
#include "features/guides/data/guide_detail_dataset_parser.h"
#include "support/dataset_code_text.h"
#include "support/guide_dataset_text.h"

#include <QTest>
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

constexpr qint64 requestedId = 4711;

struct Rejection {
    DatasetParseError error;
    Code code;
};

std::optional<Rejection> rejectionOf(const GuideDetailDatasetParser &parser, const QString &text,
                                     MobileAction action = MobileAction::getGuide)
{
    try {
        parser.parse(text, action);
    } catch (const DatasetParseException &exception) {
        return Rejection{exception.error(), exception.diagnostic().code()};
    }
    return std::nullopt;
}

QString found()
{
    return Text::document({Text::detailResult(), Text::detailGuide(requestedId)});
}

QString foundWithGuide(const QString &name, const QString &value)
{
    return Text::document({Text::detailResult(), Text::detailGuide(requestedId).with(name, value)});
}

QString foundWithoutGuide(const QString &name)
{
    return Text::document({Text::detailResult(), Text::detailGuide(requestedId).without(name)});
}

QString foundWithResult(const QString &name, const QString &value)
{
    return Text::document({Text::detailResult().with(name, value), Text::detailGuide(requestedId)});
}

QString notFound()
{
    return Text::document({Text::detailResult(false, u"GUIDE_NOT_FOUND"_s)});
}

} // namespace

class TestGuideDetailDatasetParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheRequestedGuide();
    void readsAFailedAnswerWithoutDetail();
    void acceptsOptionalFieldsAtTheirLimits();
    void rejectsWhatBreaksTheContract_data();
    void rejectsWhatBreaksTheContract();
    void refusesOtherActionsAndUnusableIdentifiers_data();
    void refusesOtherActionsAndUnusableIdentifiers();
};

void TestGuideDetailDatasetParser::readsTheRequestedGuide()
{
    const auto guide = Text::detailGuide(requestedId)
                           .with(u"StateCode"_s, u"T"_s)
                           .with(u"StateDescription"_s, u"Em trânsito"_s)
                           .with(u"StateAtUtc"_s, u"2024-02-29T23:59:59.000001-03:30"_s)
                           .with(u"OfficialNumber"_s, u"PT/2024/001"_s)
                           .with(u"SenderEstablishment"_s, u"Obra Norte"_s)
                           .with(u"SenderLocality"_s, u"Braga"_s)
                           .with(u"RecipientEstablishment"_s, u"Aterro & Cia"_s)
                           .with(u"RecipientLocality"_s, u" Évora "_s)
                           .with(u"WasteCode"_s, u"17 01 01"_s)
                           .with(u"WasteDescription"_s, u"Betão"_s)
                           .with(u"OperationCode"_s, u"R5"_s)
                           .with(u"OperationDescription"_s, u"Reciclagem"_s)
                           .with(u"GroupCode"_s, u"G1"_s)
                           .with(u"GroupDescription"_s, u"Construção"_s)
                           .with(u"Quantity"_s, u"-0.125"_s)
                           .with(u"TransportEndedAt"_s, u"2024-03-01T08:00:00Z"_s)
                           .with(u"Page"_s, u"9"_s)
                           .with(u"Observacao"_s, u"ignorada"_s);
    const QString text = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"_s +
                         Text::document({guide, Text::detailResult()}) + u"\n"_s;

    const ParsedDataset dataset = GuideDetailDatasetParser(requestedId).parse(text, MobileAction::getGuide);

    QVERIFY(dataset.result().success());
    QCOMPARE(dataset.result().code(), u"OK"_s);
    QCOMPARE(dataset.result().pagination(), std::nullopt);
    QVERIFY(dataset.guides().isEmpty());
    QVERIFY(dataset.guideDetail());
    const GuideDetail &detail = *dataset.guideDetail();
    QCOMPARE(detail.stateCode(), u"T"_s);
    QCOMPARE(detail.stateDescription(), u"Em trânsito"_s);
    QCOMPARE(detail.stateAt(), LocalDateTime(QDate(2024, 2, 29), 23, 59, 59, 1));
    QCOMPARE(detail.officialNumber(), std::optional(u"PT/2024/001"_s));
    QCOMPARE(detail.senderEstablishment(), std::optional(u"Obra Norte"_s));
    QCOMPARE(detail.senderLocality(), std::optional(u"Braga"_s));
    QCOMPARE(detail.recipientEstablishment(), std::optional(u"Aterro & Cia"_s));
    QCOMPARE(detail.recipientLocality(), std::optional(u"Évora"_s));
    QCOMPARE(detail.wasteCode(), std::optional(u"17 01 01"_s));
    QCOMPARE(detail.wasteDescription(), std::optional(u"Betão"_s));
    QCOMPARE(detail.operationCode(), std::optional(u"R5"_s));
    QCOMPARE(detail.operationDescription(), std::optional(u"Reciclagem"_s));
    QCOMPARE(detail.groupCode(), std::optional(u"G1"_s));
    QCOMPARE(detail.groupDescription(), std::optional(u"Construção"_s));
    QCOMPARE(detail.quantity(), std::optional(u"-0.125"_s));
    QCOMPARE(detail.transportEndedAt(), std::optional(LocalDateTime(QDate(2024, 3, 1), 8, 0, 0, 0)));

    // Only the required fields: every optional one reads as none, an empty end date too.
    const ParsedDataset bare =
        GuideDetailDatasetParser(requestedId)
            .parse(foundWithGuide(u"TransportEndedAt"_s, u"  "_s), MobileAction::getGuide);
    QVERIFY(bare.guideDetail());
    QCOMPARE(bare.guideDetail()->transportEndedAt(), std::nullopt);
    QCOMPARE(bare.guideDetail()->officialNumber(), std::nullopt);
    QCOMPARE(bare.guideDetail()->quantity(), std::nullopt);
    QCOMPARE(bare.guideDetail()->groupDescription(), std::nullopt);
}

void TestGuideDetailDatasetParser::readsAFailedAnswerWithoutDetail()
{
    const ParsedDataset dataset =
        GuideDetailDatasetParser(requestedId).parse(notFound(), MobileAction::getGuide);

    QVERIFY(!dataset.result().success());
    QCOMPARE(dataset.result().code(), u"GUIDE_NOT_FOUND"_s);
    QVERIFY(!dataset.guideDetail());
}

void TestGuideDetailDatasetParser::acceptsOptionalFieldsAtTheirLimits()
{
    const ParsedDataset dataset =
        GuideDetailDatasetParser(requestedId).parse(Text::maximalDetail(requestedId), MobileAction::getGuide);

    QVERIFY(dataset.guideDetail());
    const GuideDetail &detail = *dataset.guideDetail();
    QCOMPARE(detail.stateDescription(), Text::filler(255));
    QCOMPARE(detail.senderEstablishment(), std::optional(Text::filler(255)));
    QCOMPARE(detail.groupCode(), std::optional(Text::filler(100)));
    QCOMPARE(detail.quantity(), std::optional(u"-123456789012345.123"_s));
    QCOMPARE(detail.transportEndedAt(),
             std::optional(LocalDateTime(QDate(9999, 12, 31), 23, 59, 59, 999999)));
}

void TestGuideDetailDatasetParser::rejectsWhatBreaksTheContract_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DatasetParseError>("error");
    QTest::addColumn<Code>("code");

    const auto contract = DatasetParseError::contract;

    QTest::newRow("more UTF-16 units than the limit")
        << found() + QString(2'097'152, u' ') << contract << Code::datasetLimit;
    QTest::newRow("more UTF-8 bytes than the limit")
        << foundWithGuide(u"Nota"_s, QString(1'048'577, u'ã')) << contract << Code::datasetLimit;
    QTest::newRow("ENTITY") << u"<!ENTITY x \"y\">"_s + found() << contract << Code::datasetDtd;
    QTest::newRow("not well-formed") << found().replace(u"</Message>"_s, u"</Mensagem>"_s)
                                     << DatasetParseError::xml << Code::datasetXml;

    // The top level holds the one root and nothing else.
    QTest::newRow("comment before the root")
        << u"<!-- x -->"_s + found() << contract << Code::datasetStructureInvalid;
    QTest::newRow("instruction after the root")
        << found() + u"<?fim?>"_s << contract << Code::datasetStructureInvalid;
    QTest::newRow("root of another name")
        << Text::document({Text::detailResult(), Text::detailGuide(requestedId)}, u"<Resposta>"_s,
                          u"</Resposta>"_s)
        << contract << Code::datasetStructureInvalid;
    QTest::newRow("attribute on the root")
        << Text::document({Text::detailResult(), Text::detailGuide(requestedId)}, u"<Message v=\"1\">"_s)
        << contract << Code::fieldStructureInvalid;
    QTest::newRow("namespace on the root")
        << Text::document({Text::detailResult(), Text::detailGuide(requestedId)},
                          u"<Message xmlns=\"urn:v\">"_s)
        << contract << Code::fieldStructureInvalid;
    QTest::newRow("attribute on a field")
        << Text::document({Text::detailResult(), Text::detailGuide(requestedId).withInner(u"<N a=\"1\"/>"_s)})
        << contract << Code::fieldStructureInvalid;
    QTest::newRow("comment in a row")
        << Text::document({Text::detailResult(), Text::detailGuide(requestedId).withInner(u"<!-- x -->"_s)})
        << contract << Code::rowStructureInvalid;
    QTest::newRow("field written twice")
        << Text::document(
               {Text::detailResult(), Text::detailGuide(requestedId).plus(u"GuideId"_s, u"4711"_s)})
        << contract << Code::fieldStructureInvalid;
    QTest::newRow("RecordType of another kind")
        << foundWithGuide(u"RecordType"_s, u"CATALOG"_s) << contract << Code::recordTypeInvalid;
    QTest::newRow("two result records")
        << Text::document({Text::detailResult(), Text::detailResult(), Text::detailGuide(requestedId)})
        << contract << Code::resultCardinalityInvalid;

    // The result record.
    QTest::newRow("result Sequence absent")
        << Text::document({Text::detailResult().without(u"Sequence"_s), Text::detailGuide(requestedId)})
        << contract << Code::resultFieldMissing;
    QTest::newRow("result Sequence 1")
        << foundWithResult(u"Sequence"_s, u"1"_s) << contract << Code::resultSequenceInvalid;
    QTest::newRow("result Success in capitals")
        << foundWithResult(u"Success"_s, u"TRUE"_s) << contract << Code::invalidBoolean;
    QTest::newRow("result Message empty")
        << foundWithResult(u"Message"_s, QString()) << contract << Code::resultFieldEmpty;
    QTest::newRow("successful result Code other than OK")
        << foundWithResult(u"Code"_s, u"FOUND"_s) << contract << Code::fieldStructureInvalid;
    QTest::newRow("result Code of 51 units") << Text::document({Text::detailResult(false, QString(51, u'E'))})
                                             << contract << Code::fieldStructureInvalid;
    QTest::newRow("result Message of 256 units")
        << foundWithResult(u"Message"_s, QString(256, u'm')) << contract << Code::fieldStructureInvalid;
    for (const auto name :
         {"GuideId", "OfficialNumber", "StateCode", "StateDescription", "StateAtUtc", "SenderEstablishment",
          "SenderLocality", "RecipientEstablishment", "RecipientLocality", "WasteCode", "WasteDescription",
          "OperationCode", "OperationDescription", "GroupCode", "GroupDescription", "Quantity",
          "TransportEndedAt"}) {
        QTest::addRow("result carrying %s", name)
            << foundWithResult(QLatin1String(name), u"1"_s) << contract << Code::fieldStructureInvalid;
    }
    QTest::newRow("result ItemCount absent")
        << Text::document({Text::detailResult().without(u"ItemCount"_s), Text::detailGuide(requestedId)})
        << contract << Code::resultFieldMissing;

    // Counts.
    QTest::newRow("failed answer with a guide")
        << Text::document({Text::detailResult(false, u"GUIDE_NOT_FOUND"_s), Text::detailGuide(requestedId)})
        << contract << Code::errorWithItems;
    QTest::newRow("failed answer with ItemCount 1")
        << Text::document({Text::detailResult(false, u"GUIDE_NOT_FOUND"_s).with(u"ItemCount"_s, u"1"_s)})
        << contract << Code::errorWithItems;
    QTest::newRow("two guides, ItemCount 1")
        << Text::document(
               {Text::detailResult(), Text::detailGuide(requestedId), Text::detailGuide(requestedId)})
        << contract << Code::guideCardinalityInvalid;
    QTest::newRow("no guide, ItemCount 1")
        << Text::document({Text::detailResult()}) << contract << Code::guideCardinalityInvalid;
    QTest::newRow("one guide, ItemCount 2")
        << foundWithResult(u"ItemCount"_s, u"2"_s) << contract << Code::itemCountMismatch;
    QTest::newRow("one guide, ItemCount 0")
        << foundWithResult(u"ItemCount"_s, u"0"_s) << contract << Code::itemCountMismatch;

    // The guide record.
    QTest::newRow("Sequence 2") << foundWithGuide(u"Sequence"_s, u"2"_s) << contract
                                << Code::itemSequenceInvalid;
    QTest::newRow("Sequence absent") << foundWithoutGuide(u"Sequence"_s) << contract
                                     << Code::itemFieldMissing;
    QTest::newRow("Success false") << foundWithGuide(u"Success"_s, u"0"_s) << contract
                                   << Code::itemSuccessInvalid;
    QTest::newRow("Code other than OK")
        << foundWithGuide(u"Code"_s, u"NOK"_s) << contract << Code::itemSuccessInvalid;
    QTest::newRow("guide carrying Message")
        << foundWithGuide(u"Message"_s, u"x"_s) << contract << Code::fieldStructureInvalid;
    QTest::newRow("guide carrying ItemCount")
        << foundWithGuide(u"ItemCount"_s, u"1"_s) << contract << Code::fieldStructureInvalid;
    QTest::newRow("GuideId absent") << foundWithoutGuide(u"GuideId"_s) << contract << Code::itemFieldMissing;
    QTest::newRow("GuideId not a number")
        << foundWithGuide(u"GuideId"_s, u"4711.0"_s) << contract << Code::invalidNumber;
    QTest::newRow("GuideId 0") << foundWithGuide(u"GuideId"_s, u"0"_s) << contract << Code::invalidNumber;
    QTest::newRow("GuideId -4711") << foundWithGuide(u"GuideId"_s, u"-4711"_s) << contract
                                   << Code::invalidNumber;
    QTest::newRow("another guide") << foundWithGuide(u"GuideId"_s, u"4712"_s) << contract
                                   << Code::guideIdMismatch;
    QTest::newRow("StateDescription absent")
        << foundWithoutGuide(u"StateDescription"_s) << contract << Code::itemFieldMissing;
    QTest::newRow("StateCode of 3 characters")
        << foundWithGuide(u"StateCode"_s, u"ABC"_s) << contract << Code::fieldStructureInvalid;
    QTest::newRow("StateDescription of 256 characters")
        << foundWithGuide(u"StateDescription"_s, Text::filler(256)) << contract
        << Code::fieldStructureInvalid;
    QTest::newRow("Quantity of 21 characters")
        << foundWithGuide(u"Quantity"_s, QString(21, u'9')) << contract << Code::fieldStructureInvalid;
    QTest::newRow("Quantity with four decimals")
        << foundWithGuide(u"Quantity"_s, u"1.0000"_s) << contract << Code::invalidNumber;
    QTest::newRow("StateAtUtc empty")
        << foundWithGuide(u"StateAtUtc"_s, QString()) << contract << Code::itemFieldEmpty;
    QTest::newRow("StateAtUtc before 1753")
        << foundWithGuide(u"StateAtUtc"_s, u"1700-01-01T00:00:00Z"_s) << contract << Code::invalidDate;
    QTest::newRow("StateAtUtc at +14:30")
        << foundWithGuide(u"StateAtUtc"_s, u"2024-01-01T10:00:00+14:30"_s) << contract << Code::invalidDate;
    const std::initializer_list<std::pair<const char *, qsizetype>> limits{
        {"OfficialNumber", 100},       {"SenderEstablishment", 255},
        {"SenderLocality", 100},       {"RecipientEstablishment", 255},
        {"RecipientLocality", 100},    {"WasteCode", 128},
        {"WasteDescription", 250},     {"OperationCode", 128},
        {"OperationDescription", 255}, {"GroupCode", 100},
        {"GroupDescription", 255},     {"TransportEndedAt", 40}};
    for (const auto &[name, limit] : limits) {
        QTest::addRow("%s of %lld characters", name, static_cast<long long>(limit + 1))
            << foundWithGuide(QLatin1String(name), Text::filler(limit + 1)) << contract
            << Code::fieldStructureInvalid;
    }
    QTest::newRow("TransportEndedAt of 40 characters, not a date")
        << foundWithGuide(u"TransportEndedAt"_s, Text::filler(40)) << contract << Code::invalidDate;
    QTest::newRow("TransportEndedAt on 30 February")
        << foundWithGuide(u"TransportEndedAt"_s, u"2024-02-30T10:00:00Z"_s) << contract << Code::invalidDate;
}

void TestGuideDetailDatasetParser::rejectsWhatBreaksTheContract()
{
    QFETCH(QString, text);
    QFETCH(DatasetParseError, error);
    QFETCH(Code, code);

    const auto rejection = rejectionOf(GuideDetailDatasetParser(requestedId), text);

    QVERIFY(rejection);
    QCOMPARE(rejection->code, code);
    QCOMPARE(rejection->error, error);
}

void TestGuideDetailDatasetParser::refusesOtherActionsAndUnusableIdentifiers_data()
{
    QTest::addColumn<qint64>("guideId");
    QTest::addColumn<MobileAction>("action");
    QTest::addColumn<QString>("text");

    QTest::newRow("guide 0") << qint64(0) << MobileAction::getGuide
                             << Text::document({Text::detailResult(), Text::detailGuide(0)});
    QTest::newRow("guide 0, failed answer") << qint64(0) << MobileAction::getGuide << notFound();
    QTest::newRow("guide -1, not even XML") << qint64(-1) << MobileAction::getGuide << u"<"_s;
    QTest::newRow("a guide list") << requestedId << MobileAction::listGuides
                                  << Text::document(Text::listPage(1, 25, 1));
    QTest::newRow("states") << requestedId << MobileAction::listStates << found();
    QTest::newRow("not well-formed, another action")
        << requestedId << MobileAction::validateSession << u"<"_s;
}

void TestGuideDetailDatasetParser::refusesOtherActionsAndUnusableIdentifiers()
{
    QFETCH(qint64, guideId);
    QFETCH(MobileAction, action);
    QFETCH(QString, text);

    const auto rejection = rejectionOf(GuideDetailDatasetParser(guideId), text, action);

    QVERIFY(rejection);
    QCOMPARE(rejection->error, DatasetParseError::contract);
    QCOMPARE(rejection->code, Code::datasetStructureInvalid);
}

QTEST_GUILESS_MAIN(TestGuideDetailDatasetParser)

#include "tst_guide_detail_dataset_parser.moc"
