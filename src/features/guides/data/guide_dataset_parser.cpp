/*
 * Turns a guide list reply, given as text or as an already parsed element, into a ParsedDataset.
 * Both entry points hand other actions to DatasetParser and otherwise meet in readList, which
 * checks the document's shape, reads the result record, compares its counts with the rows and then
 * reads each guide against it. The order matters, because the paging arithmetic relies on the
 * ranges readResult has enforced. A broken rule throws, so a partly read page is not returned.
 */
#include "features/guides/data/guide_dataset_parser.h"

#include "core/xml/dataset_document.h"
#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_parser.h"
#include "core/xml/xml_text.h"
#include "features/guides/data/guide_dataset_rules.h"

#include <QSet>
#include <algorithm>

namespace ventora {

using namespace Qt::StringLiterals;

namespace {

using Code = DatasetDiagnosticCode;
using Rules = GuideDatasetRules;

// With both limits the largest offset is 100 * 2,147,483,646 = 214,748,364,600, which fits easily
// in 64 bits.
constexpr qint64 largestPage = 2'147'483'647;
constexpr qint64 largestPageSize = 100;

struct ListResult {
    bool success = false;
    QString code;
    qint64 itemCount = 0;
    qint64 page = 0;
    qint64 pageSize = 0;
    qint64 totalRecords = 0;
};

// Checks the result record on its own: its sequence must be 0 and its numbers within range.
// Whether the counts agree with the rows and with each other is left to readList.
ListResult readResult(const DatasetRow &row)
{
    ListResult result;
    if (row.requiredInteger(QStringLiteral("Sequence")) != 0) {
        rejectDataset(Code::resultSequenceInvalid);
    }
    result.success = Rules::boolean(row, QStringLiteral("Success"));
    result.code = row.requiredText(QStringLiteral("Code"));
    const QString message = row.requiredText(QStringLiteral("Message"));
    if (result.code.size() > 50 || message.size() > 255) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    // The rule runs one way: success requires "OK", while a failed result may carry other codes.
    if (result.success && result.code != QLatin1String("OK")) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    Rules::requireNoValue(row, {u"GuideId"_s, u"OfficialNumber"_s, u"StateCode"_s, u"StateDescription"_s,
                                u"StateAtUtc"_s, u"WasteCode"_s, u"WasteDescription"_s, u"Quantity"_s});
    result.itemCount = row.requiredInteger(QStringLiteral("ItemCount"));
    result.page = row.requiredInteger(QStringLiteral("Page"));
    result.pageSize = row.requiredInteger(QStringLiteral("PageSize"));
    result.totalRecords = row.requiredInteger(QStringLiteral("TotalRecords"));
    // Zero items and a zero total are valid, since an empty list is a proper answer, but page and
    // page size start at 1.
    if (result.page < 1 || result.page > largestPage || result.pageSize < 1 ||
        result.pageSize > largestPageSize || result.totalRecords < 0 || result.itemCount < 0 ||
        result.itemCount > result.pageSize) {
        rejectDataset(Code::paginationRangeInvalid);
    }
    return result;
}

// `guideIds` is shared by all calls for one page: each call adds its identifier, so a repeated
// guide is rejected at its second row. The sequence is only required to be positive here; its
// exact value is checked in readList after sorting.
std::shared_ptr<const GuideSummary> readGuide(const DatasetRow &row, const ListResult &result,
                                              QSet<qint64> &guideIds)
{
    Rules::requireNoValue(row, {u"Message"_s, u"ItemCount"_s, u"TotalRecords"_s});
    const qint64 sequence = row.requiredInteger(QStringLiteral("Sequence"));
    const qint64 guideId = row.requiredInteger(QStringLiteral("GuideId"));
    if (sequence < 1 || guideIds.contains(guideId)) {
        rejectDataset(Code::itemSequenceInvalid);
    }
    guideIds.insert(guideId);
    if (!Rules::boolean(row, QStringLiteral("Success")) ||
        row.value(QStringLiteral("Code")) != QLatin1String("OK")) {
        rejectDataset(Code::itemSuccessInvalid);
    }
    // Each guide repeats the paging of the result record, and a row that names another page or
    // size does not belong to this reply.
    if (row.requiredInteger(QStringLiteral("Page")) != result.page ||
        row.requiredInteger(QStringLiteral("PageSize")) != result.pageSize) {
        rejectDataset(Code::paginationRequestMismatch);
    }
    QString stateCode = row.requiredText(QStringLiteral("StateCode"));
    QString stateDescription = row.requiredText(QStringLiteral("StateDescription"));
    if (countCodePoints(stateCode) > 2 || countCodePoints(stateDescription) > 255) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    // The order of reading decides which code is reported when several fields are broken:
    // quantity, then date, then the limited texts, as braced initialisers are evaluated from left
    // to right.
    auto quantity = Rules::quantity(row);
    const LocalDateTime stateAt = Rules::date(row, QStringLiteral("StateAtUtc"));
    return std::make_shared<const GuideSummary>(GuideSummary::Fields{
        .sequence = sequence,
        .guideId = guideId,
        .stateCode = std::move(stateCode),
        .stateDescription = std::move(stateDescription),
        .stateAt = stateAt,
        .officialNumber = Rules::limitedText(row, QStringLiteral("OfficialNumber"), 100),
        .wasteCode = Rules::limitedText(row, QStringLiteral("WasteCode"), 128),
        .wasteDescription = Rules::limitedText(row, QStringLiteral("WasteDescription"), 250),
        .quantity = std::move(quantity),
    });
}

ParsedDataset readList(const XmlDocument &document)
{
    const auto elements = document.topLevelElements();
    if (elements.size() != 1 || elements.front()->localName != QLatin1String("Message") ||
        Rules::hasAttributes(*elements.front())) {
        rejectDataset(Code::datasetStructureInvalid);
    }
    const XmlNode &root = *elements.front();
    Rules::requirePlainElements(root);
    const Rules::Rows rows = Rules::readRows(root);
    const ListResult result = readResult(rows.result);

    const auto guideRows = static_cast<qint64>(rows.guides.size());
    // A failed reply must be empty in all three places: rows, item count and total.
    if (!result.success && (guideRows != 0 || result.itemCount != 0 || result.totalRecords != 0)) {
        rejectDataset(Code::errorWithItems);
    }
    if (result.itemCount != guideRows) {
        rejectDataset(Code::itemCountMismatch);
    }
    // Both factors are bounded by the range check, so neither this nor the difference overflows.
    const qint64 offset = result.pageSize * (result.page - 1);
    // The page must hold exactly what the total leaves for it. With 45 records and a page size of
    // 20, page 3 has offset 40 and must hold 5 items; page 4 has offset 60, and the clamp turns
    // -15 into 0, so a page past the end must be empty.
    if (result.success &&
        result.itemCount != std::clamp(result.totalRecords - offset, qint64(0), result.pageSize)) {
        rejectDataset(Code::pageItemCountMismatch);
    }

    QList<std::shared_ptr<const GuideSummary>> guides;
    guides.reserve(rows.guides.size());
    QSet<qint64> guideIds;
    for (const DatasetRow &row : rows.guides) {
        guides.append(readGuide(row, result, guideIds));
    }
    std::sort(guides.begin(), guides.end(),
              [](const auto &left, const auto &right) { return left->sequence() < right->sequence(); });
    // The rows may arrive in any order, but once sorted they must number the page without gaps or
    // repeats. With offset 40 and five guides, the sequences have to be 41 to 45.
    for (qsizetype position = 0; position < guides.size(); ++position) {
        if (guides.at(position)->sequence() != offset + position + 1) {
            rejectDataset(Code::itemSequenceInvalid);
        }
    }
    // A failure reply that keeps the contract is returned normally, with success false and no
    // guides, so callers must look at the flag as well as catch exceptions.
    return ParsedDataset(ActionResult(result.success, result.code, std::nullopt,
                                      CatalogPagination(result.page, result.pageSize, result.totalRecords)),
                         {.guides = std::move(guides)});
}

} // namespace

ParsedDataset GuideDatasetParser::parse(const QString &text, MobileAction action) const
{
    if (action != MobileAction::listGuides) {
        return DatasetParser().parse(text, action);
    }
    return readList(readDatasetDocument(text));
}

// Takes the tree by value and moves it on in either branch, so a caller that moves its root in
// avoids a deep copy.
ParsedDataset GuideDatasetParser::parseElement(XmlNode root, MobileAction action) const
{
    if (action != MobileAction::listGuides) {
        return DatasetParser().parseElement(std::move(root), action);
    }
    return readList(readDatasetElement(std::move(root)));
}

} // namespace ventora
