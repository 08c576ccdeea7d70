/*
 * Translates between DatasetField values and the names used in dataset text, through one table
 * whose positions are the enumerator values. Both directions read the same table, so a name and
 * its field cannot drift apart.
 */
#include "core/xml/dataset_field.h"

#include <array>

namespace ventora {

namespace {

// Indexed by DatasetField; `other` has no name.
constexpr std::array<const char *, 33> fieldNames{
    "RecordType",
    "FunctionCode",
    "Sequence",
    "Success",
    "Code",
    "Message",
    "ItemCount",
    "OperationCode",
    "Description",
    "Page",
    "PageSize",
    "TotalRecords",
    "LerCode",
    "StateCode",
    "IsOpen",
    "IsFinal",
    "CatalogType",
    "CatalogCode",
    "GuideId",
    "OfficialNumber",
    "StateDescription",
    "StateAtUtc",
    "WasteCode",
    "WasteDescription",
    "Quantity",
    "SenderEstablishment",
    "SenderLocality",
    "RecipientEstablishment",
    "RecipientLocality",
    "OperationDescription",
    "GroupCode",
    "GroupDescription",
    "TransportEndedAt",
};

// Catches a field added without a name, or the reverse, but not a wrong order: two swapped names
// would still compile and be mistranslated.
static_assert(fieldNames.size() == static_cast<std::size_t>(DatasetField::other));

} // namespace

QString datasetFieldName(DatasetField field)
{
    const auto index = static_cast<std::size_t>(field);
    // `other` equals the table's size, so it falls outside and gives a null string.
    return index < fieldNames.size() ? QString::fromLatin1(fieldNames[index]) : QString();
}

DatasetField datasetFieldFromName(const QString &name)
{
    for (std::size_t index = 0; index < fieldNames.size(); ++index) {
        // The match is exact and case-sensitive: "Code" gives the field at index 4, while "code"
        // gives `other`.
        if (name == QLatin1String(fieldNames[index])) {
            return static_cast<DatasetField>(index);
        }
    }
    return DatasetField::other;
}

} // namespace ventora
