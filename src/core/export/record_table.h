#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <variant>

namespace ventora {

// One value of an exported record: absent, a truth value, a whole number or a text.
using RecordValue = std::variant<std::monostate, bool, qint64, QString>;

// Absent stays absent.
RecordValue recordValue(const std::optional<QString> &text);
// The value as plain text: absent is empty, truth values are "true" and "false".
QString recordValueText(const RecordValue &value);

// Records that share their fields, in the order they are written.
struct RecordTable {
    QStringList fields;
    QList<QList<RecordValue>> rows;
};

// A header row with the field names, then one row per record, in UTF-8; RFC 4180 (CRLF,
// quotes doubled, fields with a comma, quote or line break quoted).
QByteArray csvDocument(const RecordTable &table);

} // namespace ventora
