#pragma once

#include "core/diagnostics/dataset_diagnostic.h"
#include "core/xml/dataset_values.h"

#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace ventora {

// Whether a row is the result record or an item record; it decides which code a
// required field with no value fails with.
enum class DatasetRowRole { result, item };

// How a result row's "Page", "PageSize" and "TotalRecords" fail when they have no value:
// with the pagination codes (the generic rule) or like any other result field.
enum class DatasetPagingAbsence { paginationCodes, resultCodes };

// One row's fields, name to value, each name once. A row holds a dozen or so, so a lookup
// goes through them in turn: cheaper than hashing the name, with no table to allocate.
// A row of a hostile reply may hold thousands; from indexedFrom fields on, a hash of the
// names keeps reading it linear.
class DatasetFields {
public:
    // Adds the field unless the row has one of that name already; answers whether it did.
    bool insert(QString name, QString value);
    // The value, or null when the row has no such field.
    const QString *find(const QString &name) const;
    bool contains(const QString &name) const { return find(name) != nullptr; }

private:
    static constexpr qsizetype indexedFrom = 32;

    std::vector<std::pair<QString, QString>> _fields;
    // Name to position in _fields, once the row has indexedFrom fields.
    QHash<QString, qsizetype> _index;
};

// One row's fields, name to trimmed value, read by the shared value rules. Every
// reader throws DatasetParseException (contract) with the rule's code.
class DatasetRow {
public:
    DatasetRow(DatasetRowRole role, DatasetFields values,
               DatasetPagingAbsence pagingAbsence = DatasetPagingAbsence::paginationCodes);

    DatasetRowRole role() const { return _role; }
    // The trimmed value; none when the field is absent. An empty value is returned as such.
    std::optional<QString> value(const QString &name) const;
    // True when the field is present with a non-empty value.
    bool hasValue(const QString &name) const;

    QString requiredText(const QString &name) const;
    // None when the field is absent or empty.
    std::optional<QString> optionalText(const QString &name) const;
    bool boolean(const QString &name) const;
    qint64 requiredInteger(const QString &name) const;
    // None when absent; a present but empty value still fails as an empty field.
    std::optional<qint64> optionalInteger(const QString &name) const;
    DatasetDateTime requiredDateTime(const QString &name) const;
    // None when absent or empty.
    std::optional<DatasetDateTime> optionalDateTime(const QString &name) const;

    // The codes a required field with no value fails with: absent, present but empty.
    DatasetDiagnosticCode missingCode(const QString &name) const;
    DatasetDiagnosticCode emptyCode(const QString &name) const;

private:
    // The non-empty value of a required field.
    QString required(const QString &name) const;
    bool isPagingField(const QString &name) const;

    DatasetRowRole _role;
    DatasetFields _values;
    DatasetPagingAbsence _pagingAbsence;
};

} // namespace ventora
