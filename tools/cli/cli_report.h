#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <variant>

namespace ventora {

// One value of a record: absent, a truth value, a whole number or a text.
using CliValue = std::variant<std::monostate, bool, qint64, QString>;

// Absent stays absent.
CliValue cliValue(const std::optional<QString> &text);

// What a command answers: records that share their fields, or one record alone, and
// for a paged list the paging the service reported.
struct CliReport {
    struct Paging {
        std::optional<qint64> page; // none when every page was read
        qint64 pageSize = 0;
        qint64 totalRecords = 0;
    };

    // The JSON name of the list ("guides"); unused for a single record.
    QString listName;
    QStringList fields;
    QList<QList<CliValue>> rows;
    // One record, written as an object of its own rather than a list.
    bool single = false;
    std::optional<Paging> paging;
};

// One JSON document: the record itself, or an object with the paging fields and the list.
QByteArray reportJson(const CliReport &report);
// A header row with the field names, then one row per record; RFC 4180 (CRLF, quotes
// doubled, fields with a comma, quote or line break quoted).
QByteArray reportCsv(const CliReport &report);
// Aligned columns for a person (a single record as name/value lines), control characters
// of the values replaced so that nothing a service sent can drive the terminal.
// `pagingLine` and `emptyLine` are already translated.
QByteArray reportTable(const CliReport &report, const QString &pagingLine, const QString &emptyLine);

} // namespace ventora
