/*
 * Writes a CliReport as JSON or as an aligned text table, both returned as UTF-8. The JSON path
 * builds nested text from recordObject, jsonValue and jsonString; the table path turns values into
 * cells, replaces their control characters and hands the lines to alignedLines. Both walk the
 * field names and look values up by index, so a row that is too short yields default values
 * instead of an out-of-range access.
 */
#include "cli_report.h"

#include <algorithm>

namespace ventora {

namespace {

// Joins several lambdas into one visitor, so that std::visit picks the one matching the
// alternative held.
template<class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
template<class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Quotes and escapes a text for JSON. Other characters are copied one UTF-16 unit at a time, which
// keeps surrogate pairs together.
QString jsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += u"\\\"";
            break;
        case u'\\':
            out += u"\\\\";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\t':
            out += u"\\t";
            break;
        default:
            // JSON forbids raw characters below 0x20. U+2028 and U+2029 are allowed there but
            // count as line breaks for some readers, so they are escaped too.
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029) {
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    out += u'"';
    return out;
}

QString jsonValue(const CliValue &value)
{
    // There is one lambda per alternative, so a new alternative in the variant needs its own here.
    return std::visit(Overloaded{
                          [](std::monostate) { return QStringLiteral("null"); },
                          [](bool flag) { return flag ? QStringLiteral("true") : QStringLiteral("false"); },
                          [](qint64 number) { return QString::number(number); },
                          [](const QString &text) { return jsonString(text); },
                      },
                      value);
}

// The value must already be JSON text; only the name is escaped here. JSON allows no trailing
// comma, hence the flag for the last member.
void appendMember(QString &out, const QString &indent, const QString &name, const QString &value, bool last)
{
    out += indent + jsonString(name) + QStringLiteral(": ") + value;
    out += last ? QStringLiteral("\n") : QStringLiteral(",\n");
}

// The opening brace gets no indent because the caller has already placed it; indent applies to the
// closing brace, and the members go two spaces deeper.
QString recordObject(const CliReport &report, const QList<CliValue> &row, const QString &indent)
{
    QString out = QStringLiteral("{\n");
    const QString inner = indent + QStringLiteral("  ");
    for (qsizetype index = 0; index < report.fields.size(); ++index) {
        appendMember(out, inner, report.fields.at(index), jsonValue(row.value(index)),
                     index + 1 == report.fields.size());
    }
    out += indent + u'}';
    return out;
}

// C0 and C1 controls and DEL would act on the terminal instead of showing.
QString printable(const QString &text)
{
    QString out = text;
    // Each character is replaced by exactly one other, so the length stays the same. A tab becomes
    // a space, an escape character becomes U+FFFD.
    for (QChar &c : out) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x2028 || code == 0x2029) {
            c = (code == u'\n' || code == u'\t' || code == u'\r') ? QChar(u' ') : QChar(0xfffd);
        }
    }
    return out;
}

QString padded(const QString &text, qsizetype width)
{
    return text + QString(std::max<qsizetype>(0, width - text.size()), u' ');
}

// Works in two passes: the first finds the widest cell of each column, the second pads to it and
// adds two spaces between columns. With "code" above "7", the width is 4 and the next column
// starts at offset 6 on both lines. Widths count UTF-16 units.
QString alignedLines(const QList<QStringList> &lines)
{
    QList<qsizetype> widths;
    for (const QStringList &line : lines) {
        for (qsizetype column = 0; column < line.size(); ++column) {
            // Columns are visited from 0 upwards, so at most one width is missing at a time and a
            // single append is enough.
            if (widths.size() <= column) {
                widths.append(0);
            }
            widths[column] = std::max(widths[column], line.at(column).size());
        }
    }
    QString out;
    for (const QStringList &line : lines) {
        QString text;
        for (qsizetype column = 0; column < line.size(); ++column) {
            const bool lastColumn = column + 1 == line.size();
            text += lastColumn ? line.at(column)
                               : padded(line.at(column), widths.at(column)) + QStringLiteral("  ");
        }
        // An empty last value would otherwise leave the padding behind.
        while (text.endsWith(u' ')) {
            text.chop(1);
        }
        out += text + u'\n';
    }
    return out;
}

} // namespace

QByteArray reportJson(const CliReport &report)
{
    if (report.single) {
        // Without a row, value(0) gives an empty one, and the object still lists its fields with
        // default values.
        return (recordObject(report, report.rows.value(0), QString()) + u'\n').toUtf8();
    }
    QString out = QStringLiteral("{\n");
    const QString indent = QStringLiteral("  ");
    // The list is written after the paging, so none of these members is the last one and all take
    // a comma.
    if (report.paging) {
        if (report.paging->page) {
            appendMember(out, indent, QStringLiteral("page"), QString::number(*report.paging->page), false);
        }
        appendMember(out, indent, QStringLiteral("pageSize"), QString::number(report.paging->pageSize),
                     false);
        appendMember(out, indent, QStringLiteral("totalRecords"),
                     QString::number(report.paging->totalRecords), false);
    }
    out += indent + jsonString(report.listName) + QStringLiteral(": [");
    for (qsizetype index = 0; index < report.rows.size(); ++index) {
        out += index == 0 ? QStringLiteral("\n") : QStringLiteral(",\n");
        out += indent + indent + recordObject(report, report.rows.at(index), indent + indent);
    }
    // An empty list closes on the same line, as in "states": [], while a filled one puts the
    // bracket on a line of its own.
    out += report.rows.isEmpty() ? QStringLiteral("]\n}\n") : u'\n' + indent + QStringLiteral("]\n}\n");
    return out.toUtf8();
}

QByteArray reportTable(const CliReport &report, const QString &pagingLine, const QString &emptyLine)
{
    QList<QStringList> lines;
    // A single record returns early, so neither pagingLine nor emptyLine is used for it.
    if (report.single) {
        const QList<CliValue> row = report.rows.value(0);
        for (qsizetype index = 0; index < report.fields.size(); ++index) {
            lines.append({report.fields.at(index), printable(recordValueText(row.value(index)))});
        }
        return alignedLines(lines).toUtf8();
    }
    // The header goes through the same alignment as the rows, so a long field name widens its
    // column.
    lines.append(report.fields);
    for (const QList<CliValue> &row : report.rows) {
        QStringList cells;
        for (qsizetype index = 0; index < report.fields.size(); ++index) {
            cells.append(printable(recordValueText(row.value(index))));
        }
        lines.append(cells);
    }
    QString out = alignedLines(lines);
    // The header is still printed when there are no rows, followed by the message.
    if (report.rows.isEmpty()) {
        out += emptyLine + u'\n';
    }
    if (!pagingLine.isEmpty()) {
        out += pagingLine + u'\n';
    }
    return out.toUtf8();
}

} // namespace ventora
