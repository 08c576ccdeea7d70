/*
 * Builds the XML text of guide list and guide detail replies out of rows that are edited by value.
 * A factory such as listGuide or detailResult yields a row with its fields in order, the row's
 * modifiers each return a changed copy, and document joins the rows between the root's two tags.
 * Nothing becomes text until xml() runs, so modifiers can be chained in one expression and a
 * shared base row stays as it was. Field values are escaped at that point; names, tags and inner
 * markup go out raw, so a case can also write broken markup.
 */
#include "guide_dataset_text.h"

#include <algorithm>
#include <limits>

namespace ventora::test {

namespace {

// The ampersand goes first: in the other order the & of a fresh &lt; would be escaped again. As
// written, a<b&c becomes a&lt;b&amp;c, and a > stays as it is.
QString escaped(QString value)
{
    return value.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;"));
}

QString number(qint64 value)
{
    return QString::number(value);
}

} // namespace

DatasetTextRow::DatasetTextRow(QList<std::pair<QString, QString>> fields, QString element)
    : _fields(std::move(fields)), _element(std::move(element))
{}

DatasetTextRow DatasetTextRow::with(const QString &name, const QString &value) const
{
    DatasetTextRow changed = *this;
    for (auto &field : changed._fields) {
        if (field.first == name) {
            field.second = value;
            // Stops at the first match, which keeps its place in the order. A row that has Page
            // twice, made by plus, gets only the first one changed.
            return changed;
        }
    }
    // New fields go last, so a chain of with calls on absent names fixes their writing order.
    changed._fields.append({name, value});
    return changed;
}

DatasetTextRow DatasetTextRow::without(const QString &name) const
{
    DatasetTextRow changed = *this;
    // Drops each field of that name, not just the first; a name the row lacks leaves an equal
    // copy.
    changed._fields.removeIf([&](const auto &field) { return field.first == name; });
    return changed;
}

DatasetTextRow DatasetTextRow::plus(const QString &name, const QString &value) const
{
    DatasetTextRow changed = *this;
    changed._fields.append({name, value});
    return changed;
}

DatasetTextRow DatasetTextRow::withInner(const QString &markup) const
{
    DatasetTextRow changed = *this;
    // Repeated calls add up in call order, and the markup follows the fields even when a field is
    // added later.
    changed._inner += markup;
    return changed;
}

DatasetTextRow DatasetTextRow::withOpenTag(const QString &openTag) const
{
    DatasetTextRow changed = *this;
    // Only the opening tag changes: xml() still closes with _element, so the given tag must open
    // that same element for the row to be well formed. An empty string brings the default tag
    // back.
    changed._openTag = openTag;
    return changed;
}

QString DatasetTextRow::xml() const
{
    QString text = _openTag.isEmpty() ? QStringLiteral("<%1>").arg(_element) : _openTag;
    for (const auto &[name, value] : _fields) {
        // The two-argument arg fills both places in one pass, so a value that itself holds %1 is
        // kept as text; chained arg calls would replace it. An empty value still writes its pair
        // of tags, so a field is left out with without, not with an empty string.
        text += QStringLiteral("<%1>%2</%1>").arg(name, escaped(value));
    }
    return text + _inner + QStringLiteral("</%1>").arg(_element);
}

QString GuideDatasetText::document(const QList<DatasetTextRow> &rows, const QString &rootOpen,
                                   const QString &rootClose)
{
    QString text = rootOpen;
    for (const auto &row : rows) {
        text += row.xml();
    }
    return text + rootClose;
}

// itemCount is written as given, not worked out from the other numbers, so a case can state a
// count that disagrees with its rows.
DatasetTextRow GuideDatasetText::listResult(qint64 page, qint64 pageSize, qint64 totalRecords,
                                            qint64 itemCount)
{
    return DatasetTextRow({{QStringLiteral("RecordType"), QStringLiteral("RESULT")},
                           {QStringLiteral("Sequence"), QStringLiteral("0")},
                           {QStringLiteral("Success"), QStringLiteral("true")},
                           {QStringLiteral("Code"), QStringLiteral("OK")},
                           {QStringLiteral("Message"), QStringLiteral("Pedido concluído")},
                           {QStringLiteral("ItemCount"), number(itemCount)},
                           {QStringLiteral("Page"), number(page)},
                           {QStringLiteral("PageSize"), number(pageSize)},
                           {QStringLiteral("TotalRecords"), number(totalRecords)}});
}

DatasetTextRow GuideDatasetText::listGuide(qint64 sequence, qint64 guideId, qint64 page, qint64 pageSize)
{
    return DatasetTextRow({{QStringLiteral("RecordType"), QStringLiteral("GUIDE")},
                           {QStringLiteral("Sequence"), number(sequence)},
                           {QStringLiteral("GuideId"), number(guideId)},
                           {QStringLiteral("Success"), QStringLiteral("true")},
                           {QStringLiteral("Code"), QStringLiteral("OK")},
                           {QStringLiteral("Page"), number(page)},
                           {QStringLiteral("PageSize"), number(pageSize)},
                           {QStringLiteral("StateCode"), QStringLiteral("EM")},
                           {QStringLiteral("StateDescription"), QStringLiteral("Emitida")},
                           {QStringLiteral("StateAtUtc"), QStringLiteral("2024-05-02T09:30:00Z")}});
}

QList<DatasetTextRow> GuideDatasetText::listPage(qint64 page, qint64 pageSize, qint64 totalRecords)
{
    // Pages count from 1. Page 2 of 25 with 27 records gives offset 25 and itemCount 2: sequences
    // 26 and 27, ids 1026 and 1027.
    const qint64 offset = pageSize * (page - 1);
    // A page past the end makes the difference negative, as 27 - 50 = -23 on page 3, and the clamp
    // turns that into 0, leaving the result row alone. pageSize must not be negative, since
    // std::clamp needs a lower bound no higher than the upper.
    const qint64 itemCount = std::clamp(totalRecords - offset, qint64(0), pageSize);
    QList<DatasetTextRow> rows{listResult(page, pageSize, totalRecords, itemCount)};
    for (qint64 position = 1; position <= itemCount; ++position) {
        rows.append(listGuide(offset + position, 1000 + offset + position, page, pageSize));
    }
    return rows;
}

// A failing result needs its code passed in, since the default is "OK" whatever success says.
DatasetTextRow GuideDatasetText::detailResult(bool success, const QString &code)
{
    return DatasetTextRow(
        {{QStringLiteral("RecordType"), QStringLiteral("RESULT")},
         {QStringLiteral("Sequence"), QStringLiteral("0")},
         {QStringLiteral("Success"), success ? QStringLiteral("true") : QStringLiteral("false")},
         {QStringLiteral("Code"), code},
         {QStringLiteral("Message"),
          success ? QStringLiteral("Pedido concluído") : QStringLiteral("Guia não encontrada")},
         {QStringLiteral("ItemCount"), success ? QStringLiteral("1") : QStringLiteral("0")}});
}

DatasetTextRow GuideDatasetText::detailGuide(qint64 guideId)
{
    return DatasetTextRow({{QStringLiteral("RecordType"), QStringLiteral("GUIDE")},
                           {QStringLiteral("Sequence"), QStringLiteral("1")},
                           {QStringLiteral("GuideId"), number(guideId)},
                           {QStringLiteral("Success"), QStringLiteral("true")},
                           {QStringLiteral("Code"), QStringLiteral("OK")},
                           {QStringLiteral("StateCode"), QStringLiteral("EM")},
                           {QStringLiteral("StateDescription"), QStringLiteral("Emitida")},
                           {QStringLiteral("StateAtUtc"), QStringLiteral("2024-05-02T09:30:00Z")}});
}

QString GuideDatasetText::filler(qsizetype count)
{
    // Eight code points, eleven UTF-16 units, seventeen UTF-8 bytes.
    static const QString pattern = QStringLiteral("Gç🚚ã🚚é🚚o");
    QString text;
    qsizetype written = 0;
    // written counts code points while index counts UTF-16 units: filler(3) takes three code
    // points but four units. index starts each pass at the beginning of a code point, so neither
    // the wrap nor the end can split a surrogate pair. A count of zero or less gives an empty
    // text.
    for (qsizetype index = 0; written < count; ++written) {
        const QChar unit = pattern.at(index % pattern.size());
        text += unit;
        ++index;
        if (unit.isHighSurrogate()) {
            text += pattern.at(index % pattern.size());
            ++index;
        }
    }
    return text;
}

DatasetTextRow GuideDatasetText::maximalListGuide(qint64 sequence, qint64 page, qint64 pageSize)
{
    // Counting down from the top of qint64 keeps the ids of a page distinct and 19 digits long:
    // sequence 1 gives 9223372036854775806.
    return listGuide(sequence, std::numeric_limits<qint64>::max() - sequence, page, pageSize)
        .with(QStringLiteral("StateCode"), filler(2))
        .with(QStringLiteral("StateDescription"), filler(255))
        .with(QStringLiteral("StateAtUtc"), QStringLiteral("2024-02-29T23:59:59.1234567+14:00"))
        .with(QStringLiteral("OfficialNumber"), filler(100))
        .with(QStringLiteral("WasteCode"), filler(128))
        .with(QStringLiteral("WasteDescription"), filler(250))
        .with(QStringLiteral("Quantity"), QStringLiteral("-123456789012345.123"));
}

DatasetTextRow GuideDatasetText::maximalDetailGuide(qint64 guideId)
{
    // The first three calls replace fields that detailGuide already wrote; the others append in
    // the order listed. Lengths are in code points, so filler(255) is 351 UTF-16 units: 31 whole
    // patterns of 11, and 10 more.
    return detailGuide(guideId)
        .with(QStringLiteral("StateCode"), filler(2))
        .with(QStringLiteral("StateDescription"), filler(255))
        .with(QStringLiteral("StateAtUtc"), QStringLiteral("2024-02-29T23:59:59.1234567+14:00"))
        .with(QStringLiteral("OfficialNumber"), filler(100))
        .with(QStringLiteral("SenderEstablishment"), filler(255))
        .with(QStringLiteral("SenderLocality"), filler(100))
        .with(QStringLiteral("RecipientEstablishment"), filler(255))
        .with(QStringLiteral("RecipientLocality"), filler(100))
        .with(QStringLiteral("WasteCode"), filler(128))
        .with(QStringLiteral("WasteDescription"), filler(250))
        .with(QStringLiteral("OperationCode"), filler(128))
        .with(QStringLiteral("OperationDescription"), filler(255))
        .with(QStringLiteral("GroupCode"), filler(100))
        .with(QStringLiteral("GroupDescription"), filler(255))
        .with(QStringLiteral("Quantity"), QStringLiteral("-123456789012345.123"))
        // The longest date the rule reads is 33 characters; the limit of 40 leaves room for nothing longer.
        .with(QStringLiteral("TransportEndedAt"), QStringLiteral("9999-12-31T23:59:59.9999999-14:00"));
}

QString GuideDatasetText::maximalList()
{
    constexpr qint64 pageSize = 100;
    // One full page that is also the whole result: page size, total and item count are all 100,
    // matching the guide rows added below.
    QList<DatasetTextRow> rows{
        listResult(1, pageSize, pageSize, pageSize).with(QStringLiteral("Message"), QString(255, u'm'))};
    for (qint64 sequence = 1; sequence <= pageSize; ++sequence) {
        rows.append(maximalListGuide(sequence, 1, pageSize));
    }
    return document(rows);
}

QString GuideDatasetText::maximalDetail(qint64 guideId)
{
    return document(
        {detailResult().with(QStringLiteral("Message"), QString(255, u'm')), maximalDetailGuide(guideId)});
}

} // namespace ventora::test
