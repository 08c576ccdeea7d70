/*
 * Stores one row's fields and reads them as text, booleans, integers or date-times. Required
 * readers go through required(), which separates an absent field from an empty one and picks the
 * diagnostic code by row role and field name. Conversion is left to DatasetValues, and a value it
 * cannot read is rejected with a code for its type. Since rejectDataset never returns, the
 * dereferences after each check are reached only with a value.
 */
#include "core/xml/dataset_row.h"

#include "core/xml/dataset_parse_exception.h"

namespace ventora {

bool DatasetFields::insert(QString name, QString value)
{
    if (contains(name)) {
        return false;
    }
    // The index starts with the 33rd field: at 32 stored fields the loop enters them all, then the
    // new one joins at position 32. From then on the index is not empty and each insert extends
    // it.
    if (!_index.isEmpty() || _fields.size() == indexedFrom) {
        if (_index.isEmpty()) {
            for (qsizetype position = 0; position < qsizetype(_fields.size()); ++position) {
                _index.insert(_fields[position].first, position);
            }
        }
        // Must precede the append: the current size is the new field's position, and the name is
        // moved away below.
        _index.insert(name, qsizetype(_fields.size()));
    }
    _fields.emplace_back(std::move(name), std::move(value));
    return true;
}

// The pointer leads into the vector, so a later insert may invalidate it.
const QString *DatasetFields::find(const QString &name) const
{
    // A non-empty index covers every field, so a miss here is final.
    if (!_index.isEmpty()) {
        const auto found = _index.constFind(name);
        return found == _index.cend() ? nullptr : &_fields[*found].second;
    }
    for (const auto &[fieldName, value] : _fields) {
        if (fieldName == name) {
            return &value;
        }
    }
    return nullptr;
}

DatasetRow::DatasetRow(DatasetRowRole role, DatasetFields values, DatasetPagingAbsence pagingAbsence)
    : _role(role), _values(std::move(values)), _pagingAbsence(pagingAbsence)
{}

std::optional<QString> DatasetRow::value(const QString &name) const
{
    const QString *found = _values.find(name);
    if (!found) {
        return std::nullopt;
    }
    return *found;
}

bool DatasetRow::hasValue(const QString &name) const
{
    const QString *found = _values.find(name);
    return found && !found->isEmpty();
}

QString DatasetRow::required(const QString &name) const
{
    const QString *found = _values.find(name);
    if (!found) {
        rejectDataset(missingCode(name));
    }
    if (found->isEmpty()) {
        rejectDataset(emptyCode(name));
    }
    return *found;
}

QString DatasetRow::requiredText(const QString &name) const
{
    return required(name);
}

std::optional<QString> DatasetRow::optionalText(const QString &name) const
{
    const QString *found = _values.find(name);
    if (!found || found->isEmpty()) {
        return std::nullopt;
    }
    return *found;
}

bool DatasetRow::boolean(const QString &name) const
{
    // An absent or empty field fails inside required() with its own code; invalidBoolean is left
    // for text that is not a boolean.
    const auto flag = DatasetValues::readBoolean(required(name));
    if (!flag) {
        rejectDataset(DatasetDiagnosticCode::invalidBoolean);
    }
    return *flag;
}

qint64 DatasetRow::requiredInteger(const QString &name) const
{
    const auto number = DatasetValues::readInteger(required(name));
    if (!number) {
        rejectDataset(DatasetDiagnosticCode::invalidNumber);
    }
    return *number;
}

std::optional<qint64> DatasetRow::optionalInteger(const QString &name) const
{
    // Tests presence, not content, so an empty element goes on to requiredInteger and is rejected
    // there.
    if (!_values.contains(name)) {
        return std::nullopt;
    }
    return requiredInteger(name);
}

DatasetDateTime DatasetRow::requiredDateTime(const QString &name) const
{
    const auto dateTime = DatasetValues::readDateTime(required(name));
    if (!dateTime) {
        rejectDataset(DatasetDiagnosticCode::invalidDate);
    }
    return *dateTime;
}

std::optional<DatasetDateTime> DatasetRow::optionalDateTime(const QString &name) const
{
    // Unlike optionalInteger, an empty element counts as absent here; only a non-empty value must
    // be a readable date.
    if (!hasValue(name)) {
        return std::nullopt;
    }
    return requiredDateTime(name);
}

bool DatasetRow::isPagingField(const QString &name) const
{
    return name == QLatin1String("Page") || name == QLatin1String("PageSize") ||
           name == QLatin1String("TotalRecords");
}

DatasetDiagnosticCode DatasetRow::missingCode(const QString &name) const
{
    // Comes before the role test, so a missing record type gets the same code in result and item
    // rows.
    if (name == QLatin1String("RecordType")) {
        return DatasetDiagnosticCode::recordTypeInvalid;
    }
    if (_role == DatasetRowRole::item) {
        return DatasetDiagnosticCode::itemFieldMissing;
    }
    // Only result rows get this far, so a "Page" missing from an item is an ordinary missing item
    // field.
    if (_pagingAbsence == DatasetPagingAbsence::paginationCodes && isPagingField(name)) {
        return DatasetDiagnosticCode::paginationFieldMissing;
    }
    return DatasetDiagnosticCode::resultFieldMissing;
}

DatasetDiagnosticCode DatasetRow::emptyCode(const QString &name) const
{
    // Keep the order of tests in step with missingCode, so that absent and empty fields are
    // classified alike.
    if (name == QLatin1String("RecordType")) {
        return DatasetDiagnosticCode::recordTypeInvalid;
    }
    if (_role == DatasetRowRole::item) {
        return DatasetDiagnosticCode::itemFieldEmpty;
    }
    if (_pagingAbsence == DatasetPagingAbsence::paginationCodes && isPagingField(name)) {
        return DatasetDiagnosticCode::paginationFieldEmpty;
    }
    return DatasetDiagnosticCode::resultFieldEmpty;
}

} // namespace ventora
