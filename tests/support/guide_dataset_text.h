#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <utility>

namespace ventora::test {

// One dataset row: fields in writing order, so a case names only what it changes.
class DatasetTextRow {
public:
    DatasetTextRow() = default;
    explicit DatasetTextRow(QList<std::pair<QString, QString>> fields,
                            QString element = QStringLiteral("Empresa"));

    // Replaces the field's value, or appends the field when the row has none.
    DatasetTextRow with(const QString &name, const QString &value) const;
    DatasetTextRow without(const QString &name) const;
    // Appends the field even when the row already has one of that name.
    DatasetTextRow plus(const QString &name, const QString &value) const;
    // Inserts raw markup just before the row's closing tag.
    DatasetTextRow withInner(const QString &markup) const;
    // Replaces the row's opening tag, e.g. to give it an attribute.
    DatasetTextRow withOpenTag(const QString &openTag) const;

    QString xml() const;

private:
    QList<std::pair<QString, QString>> _fields;
    QString _element = QStringLiteral("Empresa");
    QString _openTag;
    QString _inner;
};

// Guide datasets as the service writes them, for the guide parsers' tests and benchmarks.
class GuideDatasetText {
public:
    // <Message> + rows + </Message>; the root's tags can be swapped whole.
    static QString document(const QList<DatasetTextRow> &rows,
                            const QString &rootOpen = QStringLiteral("<Message>"),
                            const QString &rootClose = QStringLiteral("</Message>"));

    // A listGuides result record; success with "OK" unless changed.
    static DatasetTextRow listResult(qint64 page, qint64 pageSize, qint64 totalRecords, qint64 itemCount);
    // A listGuides GUIDE record with its required fields only.
    static DatasetTextRow listGuide(qint64 sequence, qint64 guideId, qint64 page, qint64 pageSize);
    // Page `page` of `totalRecords` guides, consistent in every respect, guides in sequence order.
    static QList<DatasetTextRow> listPage(qint64 page, qint64 pageSize, qint64 totalRecords);

    // A getGuide result record: success "OK" with ItemCount 1, or failure with `code` and 0.
    static DatasetTextRow detailResult(bool success = true, const QString &code = QStringLiteral("OK"));
    // A getGuide GUIDE record with its required fields only.
    static DatasetTextRow detailGuide(qint64 guideId);

    // Exactly `count` code points, mixing ASCII, accented letters and characters outside
    // the basic plane, so code points, UTF-16 units and UTF-8 bytes all differ.
    static QString filler(qsizetype count);
    // Every optional field present and every text at its limit.
    static DatasetTextRow maximalListGuide(qint64 sequence, qint64 page, qint64 pageSize);
    static DatasetTextRow maximalDetailGuide(qint64 guideId);
    // The largest listGuides reply the contract allows: a full page of 100 maximal guides.
    static QString maximalList();
    // The largest getGuide reply the contract allows, for `guideId`.
    static QString maximalDetail(qint64 guideId);
};

} // namespace ventora::test
