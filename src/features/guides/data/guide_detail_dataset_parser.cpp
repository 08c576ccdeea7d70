/*
 * Turns the reply to a request for one guide into a ParsedDataset, refusing it at the first broken
 * rule. Both public entries check the action and the guide identifier, get a document from text or
 * from an element already parsed, and hand it to the same reader. That reader checks the root,
 * then the result row, then the number of guide rows, and reads the guide row only when the reply
 * is successful. The order of the checks decides which code a reply with several faults is refused
 * with.
 */
#include "features/guides/data/guide_detail_dataset_parser.h"

#include "core/xml/dataset_document.h"
#include "core/xml/dataset_parse_exception.h"
#include "core/xml/xml_text.h"
#include "features/guides/data/guide_dataset_rules.h"

namespace ventora {

using namespace Qt::StringLiterals;

namespace {

using Code = DatasetDiagnosticCode;
using Rules = GuideDatasetRules;

// An XML declaration is not a node of the parsed document, and white space between
// top-level nodes is dropped: whatever else is there is refused.
void requireLoneMessageRoot(const XmlDocument &document)
{
    // The size test must stay first: front() on an empty list is undefined, and the short circuit
    // keeps it from being reached.
    if (document.children.size() != 1 || !document.children.front().isElement() ||
        document.children.front().localName != QLatin1String("Message")) {
        rejectDataset(Code::datasetStructureInvalid);
    }
}

std::optional<LocalDateTime> transportEndedAt(const DatasetRow &row)
{
    // When limitedText yields nothing, the guide simply has no end date. Text that readDate cannot
    // turn into a date refuses the whole reply instead of passing as no date.
    const auto text = Rules::limitedText(row, QStringLiteral("TransportEndedAt"), 40);
    if (!text) {
        return std::nullopt;
    }
    const auto local = Rules::readDate(*text);
    if (!local) {
        rejectDataset(Code::invalidDate);
    }
    return local;
}

std::shared_ptr<const GuideDetail> readGuide(const DatasetRow &row, qint64 requestedGuideId)
{
    // Rows are numbered across the reply: the result row must be 0, so the single guide row must
    // be 1.
    if (row.requiredInteger(QStringLiteral("Sequence")) != 1) {
        rejectDataset(Code::itemSequenceInvalid);
    }
    if (!Rules::boolean(row, QStringLiteral("Success")) ||
        row.value(QStringLiteral("Code")) != QLatin1String("OK")) {
        rejectDataset(Code::itemSuccessInvalid);
    }
    // These two belong to the result row, where _read requires both; a guide row giving either is
    // refused.
    Rules::requireNoValue(row, {u"Message"_s, u"ItemCount"_s});
    const qint64 guideId = row.requiredInteger(QStringLiteral("GuideId"));
    // Tested before the comparison with the requested guide, so an identifier of 0 is reported as
    // invalidNumber and not as guideIdMismatch.
    if (guideId < 1) {
        rejectDataset(Code::invalidNumber);
    }
    if (guideId != requestedGuideId) {
        rejectDataset(Code::guideIdMismatch);
    }
    QString stateCode = row.requiredText(QStringLiteral("StateCode"));
    QString stateDescription = row.requiredText(QStringLiteral("StateDescription"));
    // The limits count code points: a character outside the basic plane takes two units in
    // QString::size() but counts once here.
    if (countCodePoints(stateCode) > 2 || countCodePoints(stateDescription) > 255) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    // Quantity and state date are read before the initialiser below, so a fault in either is
    // reported ahead of an over-long OfficialNumber.
    auto quantity = Rules::quantity(row);
    const LocalDateTime stateAt = Rules::date(row, QStringLiteral("StateAtUtc"));
    const auto text = [&row](const QString &name, qsizetype limit) {
        return Rules::limitedText(row, name, limit);
    };
    // Braced initialisers run in order, so the first field over its limit is the one reported.
    return std::make_shared<const GuideDetail>(GuideDetail::Fields{
        .stateCode = std::move(stateCode),
        .stateDescription = std::move(stateDescription),
        .stateAt = stateAt,
        .officialNumber = text(u"OfficialNumber"_s, 100),
        .senderEstablishment = text(u"SenderEstablishment"_s, 255),
        .senderLocality = text(u"SenderLocality"_s, 100),
        .recipientEstablishment = text(u"RecipientEstablishment"_s, 255),
        .recipientLocality = text(u"RecipientLocality"_s, 100),
        .wasteCode = text(u"WasteCode"_s, 128),
        .wasteDescription = text(u"WasteDescription"_s, 250),
        .operationCode = text(u"OperationCode"_s, 128),
        .operationDescription = text(u"OperationDescription"_s, 255),
        .groupCode = text(u"GroupCode"_s, 100),
        .groupDescription = text(u"GroupDescription"_s, 255),
        .quantity = std::move(quantity),
        .transportEndedAt = transportEndedAt(row),
    });
}

} // namespace

GuideDetailDatasetParser::GuideDetailDatasetParser(qint64 guideId) : _guideId(guideId) {}

ParsedDataset GuideDetailDatasetParser::parse(const QString &text, MobileAction action) const
{
    // Comes before the text is read, so a wrong action is reported as such even when the text is
    // not well-formed.
    _requireOwnRequest(action);
    return _read(readDatasetDocument(text));
}

ParsedDataset GuideDetailDatasetParser::parseElement(XmlNode root, MobileAction action) const
{
    _requireOwnRequest(action);
    return _read(readDatasetElement(std::move(root)));
}

void GuideDetailDatasetParser::_requireOwnRequest(MobileAction action) const
{
    if (action != MobileAction::getGuide || _guideId < 1) {
        rejectDataset(Code::datasetStructureInvalid);
    }
}

ParsedDataset GuideDetailDatasetParser::_read(const XmlDocument &document) const
{
    requireLoneMessageRoot(document);
    const XmlNode &root = document.children.front();
    Rules::requirePlainElements(root);
    const Rules::Rows rows = Rules::readRows(root);
    const DatasetRow &result = rows.result;

    if (result.requiredInteger(QStringLiteral("Sequence")) != 0) {
        rejectDataset(Code::resultSequenceInvalid);
    }
    const bool success = Rules::boolean(result, QStringLiteral("Success"));
    QString code = result.requiredText(QStringLiteral("Code"));
    const QString message = result.requiredText(QStringLiteral("Message"));
    // Only success is tied to the code OK; an unsuccessful reply may carry any code of up to 50
    // units.
    if (code.size() > 50 || message.size() > 255 || (success && code != QLatin1String("OK"))) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    // The mirror of the check in readGuide: fields describing a guide must have no value on the
    // result row.
    Rules::requireNoValue(result,
                          {u"GuideId"_s, u"OfficialNumber"_s, u"StateCode"_s, u"StateDescription"_s,
                           u"StateAtUtc"_s, u"SenderEstablishment"_s, u"SenderLocality"_s,
                           u"RecipientEstablishment"_s, u"RecipientLocality"_s, u"WasteCode"_s,
                           u"WasteDescription"_s, u"OperationCode"_s, u"OperationDescription"_s,
                           u"GroupCode"_s, u"GroupDescription"_s, u"Quantity"_s, u"TransportEndedAt"_s});
    const qint64 itemCount = result.requiredInteger(QStringLiteral("ItemCount"));
    const auto guideRows = rows.guides.size();
    // The three checks run from the particular to the general. A failure announcing 3 items with
    // no guide row stops here as errorWithItems; a success with 2 guide rows stops at the next
    // check; a success with 1 row and an ItemCount of 2 passes both and ends as itemCountMismatch.
    if (!success && (guideRows != 0 || itemCount != 0)) {
        rejectDataset(Code::errorWithItems);
    }
    if (success && guideRows != 1) {
        rejectDataset(Code::guideCardinalityInvalid);
    }
    if (itemCount != (success ? 1 : 0)) {
        rejectDataset(Code::itemCountMismatch);
    }
    if (!success) {
        // A negative answer is a valid dataset: its code is kept so that the caller can tell the
        // cases apart, and no detail is set.
        return ParsedDataset(ActionResult(false, std::move(code)));
    }
    auto detail = readGuide(rows.guides.front(), _guideId);
    return ParsedDataset(ActionResult(true, std::move(code)), {.guideDetail = std::move(detail)});
}

} // namespace ventora
