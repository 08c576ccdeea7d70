/*
 * Checks the layout and the field values of guide datasets and turns their XML tree into rows.
 * requirePlainElements covers names and attributes throughout the tree; readRows then separates
 * the single result record from the guides. The other readers take one field from such a row, and
 * those for optional fields return an empty optional when there is no value. Nothing is kept
 * between calls, and a broken rule leaves through rejectDataset with a diagnostic code.
 */
#include "features/guides/data/guide_dataset_rules.h"

#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_values.h"
#include "core/xml/xml_text.h"

namespace ventora {

using namespace Qt::StringLiterals;

namespace {

using Code = DatasetDiagnosticCode;

constexpr int earliestYear = 1753;
constexpr int widestOffsetHours = 14;

// CDATA does not count as blank, even when it holds only spaces, so it is refused between rows and
// between fields.
bool isBlankText(const XmlNode &node)
{
    return node.kind == XmlNode::Kind::text && node.text.trimmed().isEmpty();
}

// Rows and the root hold elements, and white space between them; nothing else.
void requireOnlyElements(const XmlNode &parent)
{
    for (const XmlNode &child : parent.children) {
        if (!child.isElement() && !isBlankText(child)) {
            rejectDataset(Code::rowStructureInvalid);
        }
    }
}

DatasetFields readFields(const XmlNode &row)
{
    DatasetFields values;
    for (const XmlNode &field : row.children) {
        // What is skipped here can only be white space, because readRows has already run
        // requireOnlyElements on the row.
        if (!field.isElement()) {
            continue;
        }
        for (const XmlNode &content : field.children) {
            if (content.kind != XmlNode::Kind::text && content.kind != XmlNode::Kind::cdata) {
                rejectDataset(Code::fieldStructureInvalid);
            }
        }
        // insert refuses a name it already holds, so a repeated field rejects the dataset instead
        // of one value silently winning.
        if (!values.insert(field.localName, field.textContent().trimmed())) {
            rejectDataset(Code::fieldStructureInvalid);
        }
    }
    return values;
}

// "-?[0-9]{1,15}(\.[0-9]{1,3})?" as a whole, read by hand: every guide may carry a quantity.
bool isDecimal(QStringView text)
{
    // Counts the digits in a row from `at`, giving 0 at the end of the text or at any other
    // character.
    const auto digitsFrom = [&](qsizetype at) {
        qsizetype end = at;
        while (end < text.size() && isAsciiDigit(text[end])) {
            ++end;
        }
        return end - at;
    };
    // For "-12.345" this starts at 1 and finds 2 integer digits, which moves `at` to 3, the point.
    // An empty text or a lone "-" has no digits and fails below.
    qsizetype at = text.startsWith(u'-') ? 1 : 0;
    const qsizetype integerDigits = digitsFrom(at);
    if (integerDigits < 1 || integerDigits > 15) {
        return false;
    }
    at += integerDigits;
    // Has to come before text[at] is read, which would otherwise run past the end of a whole
    // number such as "12".
    if (at == text.size()) {
        return true;
    }
    if (text[at] != u'.') {
        return false;
    }
    // In "-12.345" three digits follow the point, and 3 + 1 + 3 equals the length of 7. "12."
    // fails with no digits, "1.2345" with four, and "1.2x" because the sum stops short of the end.
    const qsizetype fractionDigits = digitsFrom(at + 1);
    return fractionDigits >= 1 && fractionDigits <= 3 && at + 1 + fractionDigits == text.size();
}

} // namespace

bool GuideDatasetRules::hasAttributes(const XmlNode &element)
{
    return !element.attributes.empty() || !element.namespaceDeclarations.empty();
}

void GuideDatasetRules::requirePlainElements(const XmlNode &root)
{
    // Its own stack rather than recursion: a dataset may nest as deep as its size allows.
    std::vector<const XmlNode *> pending{&root};
    // The order of the visits does not matter, since every violation gives the same code. The
    // stack only points into the tree, which stays unchanged meanwhile.
    while (!pending.empty()) {
        const XmlNode &element = *pending.back();
        pending.pop_back();
        if (!element.prefix.isEmpty() || !element.namespaceUri.isEmpty() || hasAttributes(element)) {
            rejectDataset(Code::fieldStructureInvalid);
        }
        for (const XmlNode &child : element.children) {
            if (child.isElement()) {
                pending.push_back(&child);
            }
        }
    }
}

// Works in passes over all rows, so the codes have a fixed precedence: a wrongly named last row is
// reported before a repeated field in the first one. Merging the loops would change which code a
// dataset with several faults gets.
GuideDatasetRules::Rows GuideDatasetRules::readRows(const XmlNode &root)
{
    requireOnlyElements(root);
    const auto rows = root.childElements();
    for (const XmlNode *row : rows) {
        if (row->localName != QLatin1String("Empresa")) {
            rejectDataset(Code::rowStructureInvalid);
        }
        requireOnlyElements(*row);
    }
    std::vector<DatasetFields> fields;
    fields.reserve(rows.size());
    for (const XmlNode *row : rows) {
        fields.push_back(readFields(*row));
    }
    // Runs parallel to `fields`: the same index means the same row in both.
    std::vector<bool> isResult;
    isResult.reserve(fields.size());
    for (const auto &values : fields) {
        const QString *recordType = values.find(u"RecordType"_s);
        if (!recordType ||
            (*recordType != QLatin1String("RESULT") && *recordType != QLatin1String("GUIDE"))) {
            rejectDataset(Code::recordTypeInvalid);
        }
        isResult.push_back(*recordType == QLatin1String("RESULT"));
    }
    // This check also guarantees that `result` has been filled when it is dereferenced at the end.
    if (std::count(isResult.begin(), isResult.end(), true) != 1) {
        rejectDataset(Code::resultCardinalityInvalid);
    }
    std::optional<DatasetRow> result;
    std::vector<DatasetRow> guides;
    // Each index is visited once, so its fields can be moved out. Guides keep their document
    // order; sorting them is up to the caller.
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (isResult[index]) {
            // Here "Page", "PageSize" and "TotalRecords" fail like every other result field.
            result.emplace(DatasetRowRole::result, std::move(fields[index]),
                           DatasetPagingAbsence::resultCodes);
        } else {
            guides.emplace_back(DatasetRowRole::item, std::move(fields[index]));
        }
    }
    return Rows{std::move(*result), std::move(guides)};
}

bool GuideDatasetRules::boolean(const DatasetRow &row, const QString &name)
{
    const QString value = row.requiredText(name);
    if (value == QLatin1String("true") || value == QLatin1String("1")) {
        return true;
    }
    if (value == QLatin1String("false") || value == QLatin1String("0")) {
        return false;
    }
    rejectDataset(Code::invalidBoolean);
}

std::optional<LocalDateTime> GuideDatasetRules::readDate(const QString &value)
{
    const auto dateTime = DatasetValues::readDateTime(value);
    if (!dateTime || dateTime->local.date().year() < earliestYear) {
        return std::nullopt;
    }
    // A value without a zone skips this check. 14:00 and 13:59 pass, while 14:01 and 15:00 do not.
    if (const auto &offset = dateTime->offset) {
        if (offset->hours > widestOffsetHours || offset->minutes > 59 ||
            (offset->hours == widestOffsetHours && offset->minutes != 0)) {
            return std::nullopt;
        }
    }
    return dateTime->local;
}

LocalDateTime GuideDatasetRules::date(const DatasetRow &row, const QString &name)
{
    const auto local = readDate(row.requiredText(name));
    if (!local) {
        rejectDataset(Code::invalidDate);
    }
    return *local;
}

std::optional<QString> GuideDatasetRules::limitedText(const DatasetRow &row, const QString &name,
                                                      qsizetype limit)
{
    auto text = row.optionalText(name);
    // Counts code points, so a character stored as a surrogate pair uses up one place of the
    // limit, not two.
    if (text && countCodePoints(*text) > limit) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    return text;
}

std::optional<QString> GuideDatasetRules::quantity(const DatasetRow &row)
{
    // The longest valid decimal has a sign, 15 digits, a point and 3 digits, exactly 20
    // characters. The limit thus refuses no valid number; it only decides that a longer text is
    // reported as a structure error and not as a bad number.
    auto text = limitedText(row, QStringLiteral("Quantity"), 20);
    if (text && !isDecimal(*text)) {
        rejectDataset(Code::invalidNumber);
    }
    return text;
}

void GuideDatasetRules::requireNoValue(const DatasetRow &row, std::initializer_list<QString> names)
{
    for (const QString &name : names) {
        if (row.hasValue(name)) {
            rejectDataset(Code::fieldStructureInvalid);
        }
    }
}

} // namespace ventora
