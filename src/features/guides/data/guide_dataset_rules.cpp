#include "features/guides/data/guide_dataset_rules.h"

#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_values.h"

#include <QHash>
#include <QRegularExpression>

namespace ventora {

namespace {

using Code = DatasetDiagnosticCode;

constexpr int earliestYear = 1753;
constexpr int widestOffsetHours = 14;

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

QHash<QString, QString> readFields(const XmlNode &row)
{
    QHash<QString, QString> values;
    for (const XmlNode &field : row.children) {
        if (!field.isElement()) {
            continue;
        }
        for (const XmlNode &content : field.children) {
            if (content.kind != XmlNode::Kind::text && content.kind != XmlNode::Kind::cdata) {
                rejectDataset(Code::fieldStructureInvalid);
            }
        }
        if (values.contains(field.localName)) {
            rejectDataset(Code::fieldStructureInvalid);
        }
        values.insert(field.localName, field.textContent().trimmed());
    }
    return values;
}

} // namespace

qsizetype GuideDatasetRules::codePointCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text.at(index).isHighSurrogate() && index + 1 < text.size() &&
            text.at(index + 1).isLowSurrogate()) {
            ++index;
        }
        ++count;
    }
    return count;
}

bool GuideDatasetRules::hasAttributes(const XmlNode &element)
{
    return !element.attributes.empty() || !element.namespaceDeclarations.empty();
}

void GuideDatasetRules::requirePlainElements(const XmlNode &root)
{
    // Its own stack rather than recursion: a dataset may nest as deep as its size allows.
    std::vector<const XmlNode *> pending{&root};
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
    std::vector<QHash<QString, QString>> fields;
    fields.reserve(rows.size());
    for (const XmlNode *row : rows) {
        fields.push_back(readFields(*row));
    }
    std::vector<bool> isResult;
    isResult.reserve(fields.size());
    for (const auto &values : fields) {
        const QString recordType = values.value(QStringLiteral("RecordType"));
        if (recordType != QLatin1String("RESULT") && recordType != QLatin1String("GUIDE")) {
            rejectDataset(Code::recordTypeInvalid);
        }
        isResult.push_back(recordType == QLatin1String("RESULT"));
    }
    if (std::count(isResult.begin(), isResult.end(), true) != 1) {
        rejectDataset(Code::resultCardinalityInvalid);
    }
    std::optional<DatasetRow> result;
    std::vector<DatasetRow> guides;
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
    if (text && codePointCount(*text) > limit) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    return text;
}

std::optional<QString> GuideDatasetRules::quantity(const DatasetRow &row)
{
    static const QRegularExpression decimal(QStringLiteral(R"(\A-?[0-9]{1,15}(?:\.[0-9]{1,3})?\z)"));
    auto text = limitedText(row, QStringLiteral("Quantity"), 20);
    if (text && !decimal.match(*text).hasMatch()) {
        rejectDataset(Code::invalidNumber);
    }
    return text;
}

void GuideDatasetRules::requireNoValue(const DatasetRow &row, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (row.hasValue(QLatin1String(name))) {
            rejectDataset(Code::fieldStructureInvalid);
        }
    }
}

} // namespace ventora
