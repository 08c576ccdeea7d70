#pragma once

#include "core/export/record_table.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace ventora {

// One value of a record: absent, a truth value, a whole number or a text.
using CliValue = RecordValue;

// What a command answers: records that share their fields, or one record alone, and
// for a paged list the paging the service reported. As CSV it is written by csvDocument,
// the writer the window exports with.
struct CliReport : RecordTable {
    struct Paging {
        std::optional<qint64> page; // none when every page was read
        qint64 pageSize = 0;
        qint64 totalRecords = 0;
    };

    // The JSON name of the list ("guides"); unused for a single record.
    QString listName;
    // One record, written as an object of its own rather than a list.
    bool single = false;
    std::optional<Paging> paging;
};

// One JSON document: the record itself, or an object with the paging fields and the list.
QByteArray reportJson(const CliReport &report);
// Aligned columns for a person (a single record as name/value lines), control characters
// of the values replaced so that nothing a service sent can drive the terminal.
// `pagingLine` and `emptyLine` are already translated.
QByteArray reportTable(const CliReport &report, const QString &pagingLine, const QString &emptyLine);

} // namespace ventora
