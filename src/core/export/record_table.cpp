/*
 * Converts typed cells to text and writes a table as CSV, quoting each field only where its
 * content requires it.
 */
#include "core/export/record_table.h"

namespace ventora {

namespace {

QString csvField(const QString &text)
{
    const bool quoted =
        text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quoted) {
        return text;
    }
    QString escaped = text;
    // Inner quotes are doubled before the outer pair is added, so the outer ones stay single: a
    // "b", c becomes "a ""b"", c".
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace

RecordValue recordValue(const std::optional<QString> &text)
{
    return text ? RecordValue(*text) : RecordValue();
}

QString recordValueText(const RecordValue &value)
{
    if (const auto *flag = std::get_if<bool>(&value)) {
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (const auto *number = std::get_if<qint64>(&value)) {
        return QString::number(*number);
    }
    if (const auto *text = std::get_if<QString>(&value)) {
        return *text;
    }
    // Only the absent alternative is left here. In the CSV it looks the same as an empty text.
    return {};
}

QByteArray csvDocument(const RecordTable &table)
{
    QStringList header;
    for (const QString &field : table.fields) {
        header.append(csvField(field));
    }
    QString out = header.join(u',') + QStringLiteral("\r\n");
    for (const QList<RecordValue> &row : table.rows) {
        QStringList cells;
        // The header sets the width: a row shorter than it is padded with empty cells, because
        // value() returns an absent cell past the end, and extra cells are dropped.
        for (qsizetype index = 0; index < table.fields.size(); ++index) {
            cells.append(csvField(recordValueText(row.value(index))));
        }
        out += cells.join(u',') + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

} // namespace ventora
