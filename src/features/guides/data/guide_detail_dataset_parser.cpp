#include "features/guides/data/guide_detail_dataset_parser.h"

#include "core/xml/dataset_document.h"
#include "core/xml/dataset_parse_exception.h"
#include "features/guides/data/guide_dataset_rules.h"

namespace ventora {

namespace {

using Code = DatasetDiagnosticCode;
using Rules = GuideDatasetRules;

// An XML declaration is not a node of the parsed document, and white space between
// top-level nodes is dropped: whatever else is there is refused.
void requireLoneMessageRoot(const XmlDocument &document)
{
    if (document.children.size() != 1 || !document.children.front().isElement() ||
        document.children.front().localName != QLatin1String("Message")) {
        rejectDataset(Code::datasetStructureInvalid);
    }
}

std::optional<LocalDateTime> transportEndedAt(const DatasetRow &row)
{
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
    if (row.requiredInteger(QStringLiteral("Sequence")) != 1) {
        rejectDataset(Code::itemSequenceInvalid);
    }
    if (!Rules::boolean(row, QStringLiteral("Success")) ||
        row.value(QStringLiteral("Code")) != QLatin1String("OK")) {
        rejectDataset(Code::itemSuccessInvalid);
    }
    Rules::requireNoValue(row, {"Message", "ItemCount"});
    const qint64 guideId = row.requiredInteger(QStringLiteral("GuideId"));
    if (guideId < 1) {
        rejectDataset(Code::invalidNumber);
    }
    if (guideId != requestedGuideId) {
        rejectDataset(Code::guideIdMismatch);
    }
    QString stateCode = row.requiredText(QStringLiteral("StateCode"));
    QString stateDescription = row.requiredText(QStringLiteral("StateDescription"));
    if (Rules::codePointCount(stateCode) > 2 || Rules::codePointCount(stateDescription) > 255) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    auto quantity = Rules::quantity(row);
    const LocalDateTime stateAt = Rules::date(row, QStringLiteral("StateAtUtc"));
    const auto text = [&row](const char *name, qsizetype limit) {
        return Rules::limitedText(row, QLatin1String(name), limit);
    };
    // Braced initialisers run in order, so the first field over its limit is the one reported.
    return std::make_shared<const GuideDetail>(GuideDetail::Fields{
        .stateCode = std::move(stateCode),
        .stateDescription = std::move(stateDescription),
        .stateAt = stateAt,
        .officialNumber = text("OfficialNumber", 100),
        .senderEstablishment = text("SenderEstablishment", 255),
        .senderLocality = text("SenderLocality", 100),
        .recipientEstablishment = text("RecipientEstablishment", 255),
        .recipientLocality = text("RecipientLocality", 100),
        .wasteCode = text("WasteCode", 128),
        .wasteDescription = text("WasteDescription", 250),
        .operationCode = text("OperationCode", 128),
        .operationDescription = text("OperationDescription", 255),
        .groupCode = text("GroupCode", 100),
        .groupDescription = text("GroupDescription", 255),
        .quantity = std::move(quantity),
        .transportEndedAt = transportEndedAt(row),
    });
}

} // namespace

GuideDetailDatasetParser::GuideDetailDatasetParser(qint64 guideId) : _guideId(guideId) {}

ParsedDataset GuideDetailDatasetParser::parse(const QString &text, MobileAction action) const
{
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
    if (code.size() > 50 || message.size() > 255 || (success && code != QLatin1String("OK"))) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    Rules::requireNoValue(result, {"GuideId", "OfficialNumber", "StateCode", "StateDescription", "StateAtUtc",
                                   "SenderEstablishment", "SenderLocality", "RecipientEstablishment",
                                   "RecipientLocality", "WasteCode", "WasteDescription", "OperationCode",
                                   "OperationDescription", "GroupCode", "GroupDescription", "Quantity",
                                   "TransportEndedAt"});
    const qint64 itemCount = result.requiredInteger(QStringLiteral("ItemCount"));
    const auto guideRows = rows.guides.size();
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
        return ParsedDataset(ActionResult(false, std::move(code)));
    }
    auto detail = readGuide(rows.guides.front(), _guideId);
    return ParsedDataset(ActionResult(true, std::move(code)), {.guideDetail = std::move(detail)});
}

} // namespace ventora
