/*
 * Checks DatasetParser and its value readers against tables of XML texts. Row and Dataset are
 * copy-on-change builders: a case starts from validDataset or failedDataset, alters a field, a row
 * or the root, and calls text() to get the XML. Accepted texts are parsed and flattened by
 * describe() into one line that is compared with the expected one, while refused texts go through
 * rejectionCode(), which returns the diagnostic code of the exception. Further slots test size
 * limits, reuse of one parser, and the boolean, integer, date and identifier readers directly. The
 * builders share no mutable state, so cases can be added or reordered freely.
 */
#include "core/soap/identifier_text.h"
#include "core/xml/dataset_document.h"
#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_parser.h"
#include "core/xml/dataset_values.h"
#include "support/dataset_code_text.h"

#include <QStringList>
#include <QTest>
#include <array>
#include <limits>
#include <memory>

using namespace ventora;
using namespace Qt::Literals::StringLiterals;

// Makes both enums known to Qt's meta-type system, through which addColumn and QFETCH carry them
// as table columns. The macro has to stand at global scope, hence the qualified names and the
// place ahead of the anonymous namespace.
Q_DECLARE_METATYPE(ventora::MobileAction)
Q_DECLARE_METATYPE(ventora::DatasetDiagnosticCode)

namespace {

using Code = DatasetDiagnosticCode;

// One row of a dataset: fields in writing order, so each case names only what it changes.
struct Row {
    // A list and not a map, because the order of the fields is part of the text under test. Since
    // with() replaces a field of the same name, a repeated field can't be built through it; cases
    // that need one edit the finished XML text instead.
    QList<std::pair<QString, QString>> fields;
    // The element name the parser accepts for rows. Two rejection cases set it to Row to produce a
    // row structure error.
    QString element = u"Empresa"_s;

    // Works on a copy, so one base row can serve many cases. An existing field keeps its place and
    // only its value changes; an unknown name is appended at the end. Setting Sequence therefore
    // leaves it second, while adding ContextId to a result puts it after ItemCount.
    Row with(const QString &name, const QString &value) const
    {
        Row changed = *this;
        for (auto &field : changed.fields) {
            if (field.first == name) {
                field.second = value;
                return changed;
            }
        }
        changed.fields.append({name, value});
        return changed;
    }

    // Drops the field altogether, which is different from giving it an empty value: the parser has
    // separate codes for missing and empty fields. If the name isn't there, the copy comes back
    // unchanged, so a misspelt name would leave the case testing an unaltered row.
    Row without(const QString &name) const
    {
        Row changed = *this;
        changed.fields.removeIf([&](const auto &field) { return field.first == name; });
        return changed;
    }

    QString xml() const
    {
        QString text = u"<%1>"_s.arg(element);
        for (const auto &[name, value] : fields) {
            QString escaped = value;
            // The ampersand has to be replaced first. The other way round, the ampersand of a
            // freshly written lt entity would be escaped again and the parser would read the
            // entity's letters instead of the sign. A bare greater-than sign is legal in element
            // text and stays as it is.
            escaped.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s);
            // Name and value go into one arg() call, which fills both places in a single pass. Two
            // chained calls would treat a percent sign and digit inside the name as another
            // placeholder.
            text += u"<%1>%2</%1>"_s.arg(name, escaped);
        }
        return text + u"</%1>"_s.arg(element);
    }
};

Row row(std::initializer_list<std::pair<QString, QString>> fields)
{
    return Row{QList<std::pair<QString, QString>>(fields)};
}

// A whole dataset: the result record (written first unless moved) and the items.
struct Dataset {
    Row result;
    // Defaults to no items, so a Dataset built from a result row alone is an answer without
    // records.
    QList<Row> items{};
    // Index of the result among the written rows, from 0 up to the number of items. With two
    // items, 0 writes it first and 2 writes it last. It must not go past that range, because
    // rowTexts() uses it as an insertion index.
    qsizetype resultPosition = 0;

    // Changes the result row of a copy and nothing else. Setting ItemCount here doesn't add or
    // remove items, which is how the count mismatch cases are made.
    Dataset withResult(const QString &name, const QString &value) const
    {
        Dataset changed = *this;
        changed.result = result.with(name, value);
        return changed;
    }

    Dataset withoutResult(const QString &name) const
    {
        Dataset changed = *this;
        changed.result = result.without(name);
        return changed;
    }

    // The index counts items as written, not by their Sequence, and must exist. In the states
    // dataset, item 0 is the row with sequence 2, and item 1 is the row with sequence 1.
    Dataset withItem(qsizetype index, const QString &name, const QString &value) const
    {
        Dataset changed = *this;
        changed.items[index] = items.at(index).with(name, value);
        return changed;
    }

    Dataset withoutItem(qsizetype index, const QString &name) const
    {
        Dataset changed = *this;
        changed.items[index] = items.at(index).without(name);
        return changed;
    }

    // Swaps all items and sets ItemCount to the number passed, which isn't checked against the
    // rows. A caller that wants a valid dataset has to pass the matching size.
    Dataset withItems(QList<Row> rows, qsizetype itemCount) const
    {
        Dataset changed = *this;
        changed.items = std::move(rows);
        changed.result = result.with(u"ItemCount"_s, QString::number(itemCount));
        return changed;
    }

    // Leaves ItemCount alone on purpose of the count rules being separate: adding a state to a
    // failed dataset gives a count of 0 with one item present, and the parser is expected to
    // answer errorWithItems, not a mismatch.
    Dataset plusItem(const Row &item) const
    {
        Dataset changed = *this;
        changed.items.append(item);
        return changed;
    }

    // Collects the items first and then inserts the result at its position. The rows stay separate
    // strings so that layout cases can join them with line breaks, comments or processing
    // instructions of their own.
    QStringList rowTexts() const
    {
        QStringList rows;
        for (const auto &item : items) {
            rows.append(item.xml());
        }
        rows.insert(resultPosition, result.xml());
        return rows;
    }

    // The root's tags can be swapped whole, so a case changes the root and nothing else.
    QString text(const QString &rootOpen = u"<Message>"_s, const QString &rootClose = u"</Message>"_s) const
    {
        // Joins the rows with nothing between them, so a dataset has no white space outside its
        // fields unless a case adds it. Root tags are pasted in as given, without escaping, which
        // lets a case write attributes and namespace declarations.
        return rootOpen + rowTexts().join(QString()) + rootClose;
    }
};

// The smallest result that the parser takes for a success, with sequence 0 as results require. The
// count is text, so it can be written exactly as wanted. The default message holds an accented
// letter, which takes two bytes in UTF-8; the size tests replace the message for that reason.
Row resultRow(const QString &itemCount)
{
    return row({{u"RecordType"_s, u"RESULT"_s},
                {u"Sequence"_s, u"0"_s},
                {u"Success"_s, u"true"_s},
                {u"Code"_s, u"OK"_s},
                {u"Message"_s, u"Pedido concluído"_s},
                {u"ItemCount"_s, itemCount}});
}

Row itemRow(const QString &recordType, int sequence,
            std::initializer_list<std::pair<QString, QString>> fields)
{
    Row item = row({{u"RecordType"_s, recordType},
                    {u"Sequence"_s, QString::number(sequence)},
                    {u"Success"_s, u"true"_s},
                    {u"Code"_s, u"OK"_s}});
    // Goes through with(), so a field that repeats one of the four common names replaces it
    // instead of appearing twice, which the parser would refuse.
    for (const auto &[name, value] : fields) {
        item = item.with(name, value);
    }
    return item;
}

// The flags are passed as text so a row can use either spelling, such as true or 1. The
// description is built from the code, giving Estado A for code A; the size tests search for
// exactly that text to place their filler.
Row stateRow(int sequence, const QString &code, const QString &isOpen, const QString &isFinal)
{
    return itemRow(u"STATE"_s, sequence,
                   {{u"StateCode"_s, code},
                    {u"Description"_s, u"Estado "_s + code},
                    {u"IsOpen"_s, isOpen},
                    {u"IsFinal"_s, isFinal}});
}

Row lerRow(int sequence)
{
    // The sequence is padded to two digits inside the code: 1 gives 17 01 01 and 60 gives 17 01
    // 60. The description isn't padded, so sequence 1 reads Resíduo 1.
    return itemRow(u"LER"_s, sequence,
                   {{u"LerCode"_s, u"17 01 %1"_s.arg(sequence, 2, 10, QChar(u'0'))},
                    {u"Description"_s, u"Resíduo %1"_s.arg(sequence)}});
}

Row catalogRow(int sequence, const QString &type, const QString &code)
{
    return itemRow(
        u"CATALOG"_s, sequence,
        {{u"CatalogType"_s, type}, {u"CatalogCode"_s, code}, {u"Description"_s, u"Item "_s + code}});
}

// Leaves out FunctionCode, since only the transporter profile needs one and a producer carrying
// MANAGER is refused. Callers add it with with(). RequiresEntity is fixed to true because a
// context with any false value is rejected.
Row contextRow(int sequence, const QString &contextId, const QString &profileCode, const QString &roleCode)
{
    return itemRow(u"CONTEXT"_s, sequence,
                   {{u"ContextId"_s, contextId},
                    {u"ProfileCode"_s, profileCode},
                    {u"ProfileDescription"_s, u"Perfil "_s + profileCode},
                    {u"RoleCode"_s, roleCode},
                    {u"RequiresEntity"_s, u"true"_s}});
}

// Three different identifiers, as contexts in one dataset may not share one. The transporter's is
// in upper case, so its lower-case form gives a duplicate that differs only in letter case. The
// expected descriptions use these constants unchanged, which also pins that the parser keeps the
// letters as written.
const QString producerId = u"0b9d6f3e-1c2a-4e5b-8f7a-112233445566"_s;
const QString transporterId = u"5A2C7E10-93B4-4D6F-A1E2-AABBCCDDEEFF"_s;
const QString recipientId = u"c0ffee00-1234-4abc-9def-0123456789ab"_s;

// The LER page (page, size, total) with the items of the given sequences, in that order.
Dataset lerPage(int page, int pageSize, int total, const QList<int> &sequences)
{
    // ItemCount always follows the number of sequences given, while page, size and total are
    // written as passed and never checked here. A case can thus break the paging arithmetic alone
    // without first tripping over the item count.
    QList<Row> items;
    for (const int sequence : sequences) {
        items.append(lerRow(sequence));
    }
    Dataset dataset{resultRow(QString::number(sequences.size())), items};
    return dataset.withResult(u"Page"_s, QString::number(page))
        .withResult(u"PageSize"_s, QString::number(pageSize))
        .withResult(u"TotalRecords"_s, QString::number(total));
}

// A dataset every case starts from: it satisfies the action's contract.
Dataset validDataset(MobileAction action)
{
    switch (action) {
    case MobileAction::validateSession:
        // A session answer has no items; its data sits in the result. LastActivityAt carries seven
        // fraction digits and an offset, and StartedAt ends in Z, so both forms of date pass
        // through the parser in the plain valid case.
        return Dataset{resultRow(u"0"_s)
                           .with(u"LegacyExpiryRuleHours"_s, u"12"_s)
                           .with(u"CompanyCode"_s, u"EMP01"_s)
                           .with(u"StartedAt"_s, u"2024-05-01T08:00:00Z"_s)
                           .with(u"LastActivityAt"_s, u"2024-05-01T09:30:00.1234567+01:00"_s)};
    case MobileAction::listCompanies:
        return Dataset{
            resultRow(u"2"_s),
            {itemRow(u"COMPANY"_s, 1, {{u"CompanyCode"_s, u"EMP01"_s}, {u"CompanyName"_s, u"Norte"_s}}),
             itemRow(u"COMPANY"_s, 2, {{u"CompanyCode"_s, u"EMP02"_s}, {u"CompanyName"_s, u"Sul"_s}})}};
    case MobileAction::listStates:
        // Written with sequence 2 ahead of sequence 1, which is what lets the accepted case show
        // that states keep document order. The second row spells its flags as digits and the first
        // as words.
        return Dataset{resultRow(u"2"_s),
                       {stateRow(2, u"A"_s, u"true"_s, u"false"_s), stateRow(1, u"F"_s, u"0"_s, u"1"_s)}};
    case MobileAction::listLerCodes:
        // Page 1 of size 2 out of 3 records must hold exactly records 1 and 2. They are written in
        // reverse, so the expected order 1, 2 proves that the parser sorts LER codes.
        return lerPage(1, 2, 3, {2, 1});
    case MobileAction::listOperations:
        return Dataset{resultRow(u"1"_s),
                       {itemRow(u"OPERATION"_s, 1,
                                {{u"OperationCode"_s, u"R13"_s}, {u"Description"_s, u"Armazenagem"_s}})}};
    case MobileAction::listGroupsAndFlows:
        // The two kinds alternate, so any grouping by type would change the described order FLOW,
        // GROUP, FLOW.
        return Dataset{resultRow(u"3"_s),
                       {catalogRow(1, u"FLOW"_s, u"F1"_s), catalogRow(2, u"GROUP"_s, u"G1"_s),
                        catalogRow(3, u"FLOW"_s, u"F2"_s)}};
    case MobileAction::listAuthorized:
        // Written in the order 2, 1, 3 to show sorting by sequence. The recipient has a
        // FunctionCode that is present but empty, and the expected description reads none for it,
        // the same as for the producer that lacks the field.
        return Dataset{
            resultRow(u"3"_s),
            {contextRow(2, transporterId, u"TRANSPORTER"_s, u"T"_s).with(u"FunctionCode"_s, u"MANAGER"_s),
             contextRow(1, producerId, u"PRODUCER"_s, u"P"_s),
             contextRow(3, recipientId, u"RECIPIENT"_s, u"D"_s).with(u"FunctionCode"_s, QString())}};
    // The guide actions have no valid dataset here, since DatasetParser refuses them whatever the
    // text. They leave the switch and get the bare result row below.
    case MobileAction::listGuides:
    case MobileAction::getGuide:
        break;
    }
    return Dataset{resultRow(u"0"_s)};
}

// The same action answered with a business failure and no items.
Dataset failedDataset(MobileAction action, const QString &code = u"SESSION_EXPIRED"_s)
{
    // Starts from the valid dataset so that the fields an action needs even on failure stay in
    // place, such as the page fields of the LER list or the expiry hours of a session. Items are
    // removed and the count set to 0 together, because a failure with items is an error of its
    // own.
    Dataset dataset = validDataset(action).withItems({}, 0).withResult(u"Success"_s, u"false"_s);
    dataset = dataset.withResult(u"Code"_s, code);
    // A successful session must have these two fields, but a failed one may lack them. Removing
    // them here makes the failure cases cover that difference; describe() then prints company
    // none.
    if (action == MobileAction::validateSession) {
        dataset = dataset.withoutResult(u"CompanyCode"_s).withoutResult(u"LastActivityAt"_s);
    }
    // A total of 0 agrees with the empty page. The parser doesn't insist on this for a failure, as
    // the case with 500 records shows.
    if (action == MobileAction::listLerCodes) {
        dataset = dataset.withResult(u"TotalRecords"_s, u"0"_s);
    }
    return dataset;
}

QString yesNo(bool value)
{
    return value ? u"yes"_s : u"no"_s;
}

// Everything a parsed dataset holds, in one line, so the tables can state what each yields.
QString describe(const ParsedDataset &dataset)
{
    // The line always starts with the result, followed by session and page parts when they exist,
    // then the records. Each record list is walked whatever the action was, so a record that lands
    // in a wrong list shows up as extra text and fails the comparison.
    QStringList parts;
    const auto &result = dataset.result();
    parts.append(u"result %1 %2"_s.arg(yesNo(result.success()), result.code()));
    if (const auto &validation = result.sessionValidation()) {
        parts.append(u"company %1"_s.arg(validation->companyCode().value_or(u"none"_s)));
    }
    if (const auto &pagination = result.pagination()) {
        parts.append(u"page %1/%2/%3"_s.arg(pagination->page())
                         .arg(pagination->pageSize())
                         .arg(pagination->totalRecords()));
    }
    QStringList records;
    for (const auto &company : dataset.companies()) {
        records.append(u"company "_s + company.companyCode());
    }
    for (const auto &state : dataset.states()) {
        records.append(u"state %1 %2 open=%3 final=%4"_s.arg(state.code(), state.description(),
                                                             yesNo(state.isOpen()), yesNo(state.isFinal())));
    }
    for (const auto &ler : dataset.lerCodes()) {
        // The number is filled in first and the two texts together in one call, so a percent sign
        // in a code or description can't be taken for a placeholder. Printing the sequence makes
        // the sorted order visible in the expected text.
        records.append(u"ler %1 %2 %3"_s.arg(ler.sequence()).arg(ler.code(), ler.description()));
    }
    for (const auto &operation : dataset.operations()) {
        records.append(u"operation %1 %2"_s.arg(operation.code(), operation.description()));
    }
    for (const auto &item : dataset.catalogItems()) {
        records.append(u"%1 %2 %3"_s.arg(catalogTypeName(item.type()), item.code(), item.description()));
    }
    for (const auto &context : dataset.authorizedContexts()) {
        records.append(u"context %1 %2 %3 %4 %5"_s.arg(context->sequence())
                           .arg(context->contextId(), authorizedProfileCode(context->profile()),
                                context->profileDescription(), context->functionCode().value_or(u"none"_s)));
    }
    // No expected line contains this word, so a dataset that carries guide data fails the
    // comparison.
    if (!dataset.guides().isEmpty() || dataset.guideDetail()) {
        records.append(u"guides"_s);
    }
    return (parts + records).join(u"; "_s);
}

// Runs a parse that should fail and returns its diagnostic code. It also checks the pairing of
// error and code: datasetXml must come with the xml error, and any other code, such as datasetDtd
// or datasetLimit, with the contract error. Pass a parser to test one that has been used before;
// otherwise each call gets a new one.
Code rejectionCode(const QString &text, MobileAction action, const DatasetParser &parser = DatasetParser())
{
    try {
        parser.parse(text, action);
    } catch (const DatasetParseException &exception) {
        const auto expectedError = exception.diagnostic().code() == Code::datasetXml
                                       ? DatasetParseError::xml
                                       : DatasetParseError::contract;
        if (exception.error() != expectedError) {
            qWarning("diagnostic and error disagree");
            return Code::guideIdMismatch;
        }
        return exception.diagnostic().code();
    }
    qWarning("the dataset was accepted");
    return Code::guideIdMismatch; // never raised by this parser, so it fails every comparison
}

// The text with `extra` placed just before the closing root tag.
QString withBeforeClose(const QString &text, const QString &extra)
{
    QString changed = text;
    // Searches from the end because the result row has a field that is also called Message, so the
    // first closing tag of that name usually belongs to the field. The root must have kept its
    // plain Message closing tag for this to find it.
    return changed.insert(changed.lastIndexOf(u"</Message>"_s), extra);
}

// Gives the empty value a readable row name. Other values are named by their own UTF-8 text, so a
// failing row shows the input that caused it.
QByteArray rowName(const QString &value)
{
    return value.isEmpty() ? QByteArray("empty") : value.toUtf8();
}

// Lists the contexts by sequence, 1 to 3, although the dataset writes them as 2, 1, 3. Constants
// at namespace scope in one source file are initialised from top to bottom, so this one has to
// stay below the three identifiers it is built from.
const QString authorizedDescription =
    u"result yes OK; context 1 %1 PRODUCER Perfil PRODUCER none; "
    "context 2 %2 TRANSPORTER Perfil TRANSPORTER MANAGER; context 3 %3 RECIPIENT Perfil RECIPIENT none"_s.arg(
        producerId, transporterId, recipientId);

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data isn't run
// as a test: it fills the table for the slot with the same name without the ending, which then
// runs once per row. Renaming one of a pair without the other cuts the test off from its rows.
class TestDatasetParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void acceptsValidDatasets_data();
    void acceptsValidDatasets();
    void rejectsAtTheFirstDeparture_data();
    void rejectsAtTheFirstDeparture();
    void refusesDeclarationsInAnyCase_data();
    void refusesDeclarationsInAnyCase();
    void capsTheSizeInCodeUnitsAndBytes_data();
    void capsTheSizeInCodeUnitsAndBytes();
    void keepsNoStateBetweenCalls();
    void readsBooleans_data();
    void readsBooleans();
    void readsIntegersWithinSixtyFourBits_data();
    void readsIntegersWithinSixtyFourBits();
    void readsDateTimes_data();
    void readsDateTimes();
    void refusesDateTimes_data();
    void refusesDateTimes();
    void recognisesIdentifiers_data();
    void recognisesIdentifiers();
};

// Each row gives an action, a text and the exact line describe() must return. The values streamed
// into a row have to follow the order and types of the columns, and the names in QFETCH have to
// match the column names.
void TestDatasetParser::acceptsValidDatasets_data()
{
    QTest::addColumn<MobileAction>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    using enum MobileAction;
    const auto add = [](const char *name, MobileAction action, const QString &text, const QString &expected) {
        QTest::newRow(name) << action << text << expected;
    };

    add("session", validateSession, validDataset(validateSession).text(), u"result yes OK; company EMP01"_s);
    // Both fields may be absent for a session. ItemCount is not optional everywhere: the rejection
    // table expects resultFieldMissing when a states dataset lacks it.
    add("session without optional ItemCount and StartedAt", validateSession,
        validDataset(validateSession).withoutResult(u"ItemCount"_s).withoutResult(u"StartedAt"_s).text(),
        u"result yes OK; company EMP01"_s);
    add("companies", listCompanies, validDataset(listCompanies).text(),
        u"result yes OK; company EMP01; company EMP02"_s);
    add("states keep document order", listStates, validDataset(listStates).text(),
        u"result yes OK; state A Estado A open=yes final=no; state F Estado F open=no final=yes"_s);
    add("ler codes sorted by sequence", listLerCodes, validDataset(listLerCodes).text(),
        u"result yes OK; page 1/2/3; ler 1 17 01 01 Resíduo 1; ler 2 17 01 02 Resíduo 2"_s);
    // Page 3 of size 25 starts at record 2 × 25 + 1 = 51 and could run to 75, but the total of 60
    // ends it there, leaving ten items. Sequence 60 is written first, so the case also needs the
    // sort before the sequences are compared.
    add(
        "ler page 3 of 25 with 60 records, any order", listLerCodes,
        lerPage(3, 25, 60, {60, 51, 52, 53, 54, 55, 56, 57, 58, 59}).text(),
        u"result yes OK; page 3/25/60; "_s + [] {
            QStringList lines;
            for (int sequence = 51; sequence <= 60; ++sequence) {
                lines.append(u"ler %1 17 01 %1 Resíduo %1"_s.arg(sequence));
            }
            return lines.join(u"; "_s);
        }());
    // Page 4 would start at record 76, past the total of 60, so the only correct number of items
    // is zero. An empty page beyond the end is a valid answer, not an error.
    add("ler page beyond the last holds nothing", listLerCodes, lerPage(4, 25, 60, {}).text(),
        u"result yes OK; page 4/25/60"_s);
    add("operations", listOperations, validDataset(listOperations).text(),
        u"result yes OK; operation R13 Armazenagem"_s);
    add("groups and flows", listGroupsAndFlows, validDataset(listGroupsAndFlows).text(),
        u"result yes OK; FLOW F1 Item F1; GROUP G1 Item G1; FLOW F2 Item F2"_s);
    add("authorized contexts sorted by sequence", listAuthorized, validDataset(listAuthorized).text(),
        authorizedDescription);
    // One field is empty and the other holds a single space, and both count as having no value.
    // The rejection table has the counterpart: a result with a real context id is refused.
    add("authorized result may carry empty context fields", listAuthorized,
        validDataset(listAuthorized)
            .withResult(u"ContextId"_s, QString())
            .withResult(u"RoleCode"_s, u" "_s)
            .text(),
        authorizedDescription);

    // Covers the seven actions this parser handles; the two guide actions are left out because it
    // refuses them. The action's number goes into the row name to keep the names distinct.
    for (const auto action : {validateSession, listCompanies, listStates, listLerCodes, listOperations,
                              listGroupsAndFlows, listAuthorized}) {
        const QByteArray name =
            "failed result without items, action " + QByteArray::number(static_cast<int>(action));
        QString expected = u"result no SESSION_EXPIRED"_s;
        if (action == validateSession) {
            expected += u"; company none"_s;
        } else if (action == listLerCodes) {
            expected += u"; page 1/2/0"_s;
        }
        QTest::newRow(name.constData()) << action << failedDataset(action).text() << expected;
    }
    add("failed session keeps a company code given", validateSession,
        failedDataset(validateSession).withResult(u"CompanyCode"_s, u"EMP09"_s).text(),
        u"result no SESSION_EXPIRED; company EMP09"_s);
    // With 500 records, page 1 of size 2 should hold two items, yet none is accepted here. The
    // comparison of items with page and total applies only to successful results.
    add("failed ler page is not held to its count", listLerCodes,
        failedDataset(listLerCodes).withResult(u"TotalRecords"_s, u"500"_s).text(),
        u"result no SESSION_EXPIRED; page 1/2/500"_s);

    // Layout freedoms.
    const Dataset states = validDataset(listStates);
    const QString twoStates =
        u"result yes OK; state A Estado A open=yes final=no; state F Estado F open=no final=yes"_s;
    add(
        "result written last", listStates,
        [&] {
            Dataset moved = states;
            moved.resultPosition = 2;
            return moved.text();
        }(),
        twoStates);
    add("xml declaration and white space", listStates,
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Message>\n  "_s + states.rowTexts().join(u"\n  "_s) +
            u"\n</Message>\n"_s,
        twoStates);
    // A processing instruction or comment may even split a field: the state code is written as a
    // comment, the letter A and an instruction, and must still read A. Others stand before and
    // after the root, between rows and inside the result row.
    add("comments and processing instructions ignored everywhere", listStates,
        u"<!-- before --><?app before?><Message><!-- in root --><?app root?>"_s +
            states.rowTexts()
                .join(u"<!-- between --><?app between?>"_s)
                .replace(u"<StateCode>A</StateCode>"_s,
                         u"<StateCode><!-- in field -->A<?app field?></StateCode>"_s)
                .replace(u"<RecordType>RESULT"_s, u"<!-- in row --><?app row?><RecordType>RESULT"_s) +
            u"</Message><!-- after -->"_s,
        twoStates);
    // The state code consists of white space and A, a CDATA section with B, then C and white
    // space. The pieces are joined before trimming, giving ABC. The second replacement pads the
    // Code of all three rows, so the result's and the items' codes must be trimmed too.
    add("values trimmed, text and CDATA joined", listStates,
        states.text()
            .replace(u"<StateCode>A</StateCode>"_s, u"<StateCode>\n\t A<![CDATA[B]]>C \n</StateCode>"_s)
            .replace(u"<Code>OK</Code>"_s, u"<Code> OK </Code>"_s),
        u"result yes OK; state ABC Estado A open=yes final=no; state F Estado F open=no final=yes"_s);
    add("booleans in any letter case", listStates,
        states.withResult(u"Success"_s, u"TRUE"_s)
            .withItem(0, u"IsOpen"_s, u"True"_s)
            .withItem(0, u"IsFinal"_s, u"FaLsE"_s)
            .text(),
        twoStates);
    // The result also lacks Sequence and Message here, which is allowed for states but not for
    // authorized contexts. The value of the unknown field is escaped on writing, so it reaches the
    // parser as text and not as a nested element.
    add("fields in any order and unknown fields ignored", listStates,
        Dataset{row({{u"Extra"_s, u"<x>"_s},
                     {u"ItemCount"_s, u"2"_s},
                     {u"Code"_s, u"OK"_s},
                     {u"Success"_s, u"1"_s},
                     {u"RecordType"_s, u"RESULT"_s}}),
                states.items}
            .text(),
        twoStates);
    add("plain attributes ignored outside authorized contexts", listStates,
        states.text(u"<Message v=\"2\">"_s).replace(u"<Empresa>"_s, u"<Empresa id=\"1\">"_s), twoStates);
    // Numbers are compared by value and not by spelling: -0 satisfies the rule that a result has
    // sequence 0, and 0002 counts as 2.
    add("leading zeros and minus zero", listStates,
        states.withResult(u"Sequence"_s, u"-0"_s).withItem(0, u"Sequence"_s, u"0002"_s).text(), twoStates);
}

void TestDatasetParser::acceptsValidDatasets()
{
    QFETCH(MobileAction, action);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // The comparison sits inside the try block so that a refusal is reported with its diagnostic
    // code instead of as an unexpected exception.
    try {
        QCOMPARE(describe(DatasetParser().parse(text, action)), expected);
    } catch (const DatasetParseException &exception) {
        // The text comes back as an array the caller has to free, so the unique_ptr owns it. QFAIL
        // leaves the slot, and the array is released on the way out, after the message has been
        // used.
        const std::unique_ptr<char[]> code(toString(exception.diagnostic().code()));
        QFAIL(code.get());
    }
}

// The order of the parser's checks is part of what is tested. Where a row name says before, the
// text breaks two rules and the expected code is that of the rule checked first. The numbered
// sections follow that order, so moving a check in the parser should make such rows fail.
void TestDatasetParser::rejectsAtTheFirstDeparture_data()
{
    QTest::addColumn<MobileAction>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Code>("expected");

    using enum MobileAction;
    const auto add = [](const char *name, MobileAction action, const QString &text, Code code) {
        QTest::newRow(name) << action << text << code;
    };
    const Dataset states = validDataset(listStates);
    const Dataset authorized = validDataset(listAuthorized);
    const Dataset session = validDataset(validateSession);
    // Longer than the limit by the length of the dataset itself. The added spaces follow the root,
    // where XML allows white space, so size is the only thing wrong with this text.
    const QString oversize = states.text() + QString(datasetSizeLimit, u' ');

    // 1. Guide actions belong to their own parsers, whatever the text.
    add("list guides", listGuides, states.text(), Code::datasetStructureInvalid);
    add("get guide before the size limit", getGuide, oversize, Code::datasetStructureInvalid);
    // 2-4. Size, declarations, syntax.
    add("size before declarations", listStates, u"<!DOCTYPE x>"_s + oversize, Code::datasetLimit);
    // This text is malformed too, as its root is never closed. The expected code shows that
    // declarations are looked for before the syntax is judged.
    add("declaration before syntax", listStates, u"<!ENTITY x><Message>"_s, Code::datasetDtd);
    add("syntax before structure", listStates, u"<Mensagem><Empresa></Mensagem>"_s, Code::datasetXml);
    add("empty text", listStates, QString(), Code::datasetXml);
    // A prefix that is never declared counts as a syntax error. The same prefix with a
    // declaration, as in the prefixed field case, is well formed and fails later as a structure
    // error.
    add("undeclared prefix", listStates, u"<x:Message/>"_s, Code::datasetXml);
    add("two roots", listStates, states.text() + states.text(), Code::datasetXml);
    // 5-6. Root name, namespaces and prefixes.
    add("wrong root", listStates, states.text(u"<Mensagem>"_s, u"</Mensagem>"_s),
        Code::datasetStructureInvalid);
    add("root name in another case", listStates, states.text(u"<message>"_s, u"</message>"_s),
        Code::datasetStructureInvalid);
    add("prefixed root", listStates, states.text(u"<v:Message xmlns:v=\"urn:v\">"_s, u"</v:Message>"_s),
        Code::datasetStructureInvalid);
    add("default namespace on root", listStates, states.text(u"<Message xmlns=\"urn:v\">"_s),
        Code::datasetStructureInvalid);
    // An empty default namespace has no effect on the element names, but the declaration itself is
    // enough for a refusal. The same holds for a prefix that is declared and never used.
    add("empty default namespace declared on a row", listStates,
        states.text().replace(u"<Empresa>"_s, u"<Empresa xmlns=\"\">"_s), Code::datasetStructureInvalid);
    add("unused prefix declared on a field", listStates,
        states.text().replace(u"<StateCode>"_s, u"<StateCode xmlns:x=\"urn:x\">"_s),
        Code::datasetStructureInvalid);
    add("prefixed field", listStates,
        states.text(u"<Message xmlns:x=\"urn:x\">"_s).replace(u"<Code>OK</Code>"_s, u"<x:Code>OK</x:Code>"_s),
        Code::datasetStructureInvalid);
    // The xml prefix needs no declaration, so this text breaks only the rule against prefixed
    // attributes. Attributes without a prefix are accepted for this action.
    add("prefixed attribute", listStates,
        states.text().replace(u"<Empresa>"_s, u"<Empresa xml:lang=\"pt\">"_s), Code::datasetStructureInvalid);
    add("namespace before stray text", listStates,
        withBeforeClose(states.text(u"<Message xmlns:x=\"urn:x\">"_s), u"texto"_s),
        Code::datasetStructureInvalid);
    // 7-8. Rows and fields.
    add("stray text in root", listStates, withBeforeClose(states.text(), u"texto"_s),
        Code::rowStructureInvalid);
    add("stray CDATA in root", listStates, withBeforeClose(states.text(), u"<![CDATA[x]]>"_s),
        Code::rowStructureInvalid);
    add("stray text in a row", listStates,
        states.text().replace(u"<RecordType>STATE"_s, u"x<RecordType>STATE"_s), Code::rowStructureInvalid);
    // The repeat is made in two steps, since with() can't write a name twice: item 1 gets a marker
    // field, and the marker is then replaced in the text by a second Code. Item 0 has the wrong
    // element name and stands earlier, so its error must win.
    add(
        "row named Row before a later repeated field", listStates,
        [&] {
            Dataset changed = states.withItem(1, u"Extra"_s, u"1"_s);
            changed.items[0].element = u"Row"_s;
            return changed.text().replace(u"<Extra>1</Extra>"_s, u"<Code>OK</Code>"_s);
        }(),
        Code::rowStructureInvalid);
    // The reverse of the case above. The replacement adds a second Code to every row, starting
    // with the result, so the repeat comes before the misnamed item 1. Together the two cases show
    // that rows and fields are checked in document order. The second Code is empty and still
    // counts as a repeat.
    add(
        "repeated field before a later row named Row", listStates,
        [&] {
            Dataset changed = states;
            changed.items[1].element = u"Row"_s;
            return changed.text().replace(u"<Code>OK</Code>"_s, u"<Code>OK</Code><Code></Code>"_s);
        }(),
        Code::fieldStructureInvalid);
    add("field holding an element", listStates,
        states.text().replace(u"<StateCode>A</StateCode>"_s, u"<StateCode><b>A</b></StateCode>"_s),
        Code::fieldStructureInvalid);
    // Within the size limit a field may nest some 290,000 levels deep; that must be a
    // rejection, not a stack overflow: the reader refuses it for its depth.
    add("field nested as deep as the size allows", listStates,
        states.text().replace(u"<StateCode>A</StateCode>"_s, u"<StateCode>"_s + u"<a>"_s.repeated(290'000) +
                                                                 u"</a>"_s.repeated(290'000) +
                                                                 u"</StateCode>"_s),
        Code::datasetXml);
    // The same attribute on rows is ignored for states. Authorized contexts are held to a stricter
    // rule, applied to rows, fields and the root.
    add("authorized row with an attribute", listAuthorized,
        authorized.text().replace(u"<Empresa>"_s, u"<Empresa id=\"1\">"_s), Code::fieldStructureInvalid);
    add("authorized field with an attribute", listAuthorized,
        authorized.text().replace(u"<ProfileCode>"_s, u"<ProfileCode a=\"b\">"_s),
        Code::fieldStructureInvalid);
    // The field is refused for its name even though it is empty. Fields outside the contract are
    // only ignored for other actions, such as the states case with an unknown field.
    add("authorized item with a field outside the contract", listAuthorized,
        authorized.withItem(2, u"CompanyCode"_s, QString()).text(), Code::fieldStructureInvalid);
    add("authorized field check before the record type", listAuthorized,
        authorized.withoutResult(u"RecordType"_s).withResult(u"Extra"_s, u"x"_s).text(),
        Code::fieldStructureInvalid);
    // 9. Record types and the one result.
    add("row without record type before two results", listStates,
        states.plusItem(resultRow(u"2"_s)).withoutItem(0, u"RecordType"_s).text(), Code::recordTypeInvalid);
    add("blank record type", listStates, states.withItem(1, u"RecordType"_s, u"  "_s).text(),
        Code::recordTypeInvalid);
    add("two results", listStates, states.plusItem(resultRow(u"2"_s)).text(), Code::resultCardinalityInvalid);
    // Record types are matched with their letter case, so this row isn't a result, and the dataset
    // is left with none.
    add("no result", listStates, states.withResult(u"RecordType"_s, u"result"_s).text(),
        Code::resultCardinalityInvalid);
    add("no rows at all", listStates, u"<Message/>"_s, Code::resultCardinalityInvalid);
    // 10-11. Result sequence, success and code.
    add("result sequence 1 before a bad boolean", listStates,
        states.withResult(u"Sequence"_s, u"1"_s).withResult(u"Success"_s, u"yes"_s).text(),
        Code::resultSequenceInvalid);
    // Leaving Sequence out of this result is accepted, but writing it with no value is not. An
    // optional field has to hold something once it is present.
    add("result sequence present but empty", listStates, states.withResult(u"Sequence"_s, QString()).text(),
        Code::resultFieldEmpty);
    add("result sequence not a number", listStates, states.withResult(u"Sequence"_s, u"zero"_s).text(),
        Code::invalidNumber);
    add("success missing", listStates, states.withoutResult(u"Success"_s).text(), Code::resultFieldMissing);
    add("success yes before a missing code", listStates,
        states.withResult(u"Success"_s, u"yes"_s).withoutResult(u"Code"_s).text(), Code::invalidBoolean);
    add("code missing", listStates, states.withoutResult(u"Code"_s).text(), Code::resultFieldMissing);
    add("code blank", listStates, states.withResult(u"Code"_s, u" \n "_s).text(), Code::resultFieldEmpty);
    // 12-14. Item count.
    add("item count missing", listStates, states.withoutResult(u"ItemCount"_s).text(),
        Code::resultFieldMissing);
    add("item count empty", listStates, states.withResult(u"ItemCount"_s, QString()).text(),
        Code::resultFieldEmpty);
    add("item count not a number", listStates, states.withResult(u"ItemCount"_s, u"2.0"_s).text(),
        Code::invalidNumber);
    // Three things are off: the count is negative, it differs from the two items, and a failed
    // result has items. The sign of the count is checked first.
    add("negative item count before items in a failed result", listStates,
        states.withResult(u"ItemCount"_s, u"-1"_s).withResult(u"Success"_s, u"false"_s).text(),
        Code::itemCountInvalid);
    add("failed result with items before the count", listStates,
        failedDataset(listStates).plusItem(stateRow(1, u"A"_s, u"1"_s, u"0"_s)).text(), Code::errorWithItems);
    add("session with an item", validateSession, session.plusItem(stateRow(1, u"A"_s, u"1"_s, u"0"_s)).text(),
        Code::errorWithItems);
    // Even for a session, where the count may be left out, a count that is given must match the
    // items present.
    add("session item count 1 with no item", validateSession,
        session.withResult(u"ItemCount"_s, u"1"_s).text(), Code::itemCountMismatch);
    add("item count 3 before a bad item", listStates,
        states.withResult(u"ItemCount"_s, u"3"_s).withItem(0, u"RecordType"_s, u"LER"_s).text(),
        Code::itemCountMismatch);
    // 15. The authorized-context result.
    add("authorized root with an attribute", listAuthorized, authorized.text(u"<Message id=\"1\">"_s),
        Code::fieldStructureInvalid);
    add("authorized message missing", listAuthorized, authorized.withoutResult(u"Message"_s).text(),
        Code::resultFieldMissing);
    add("authorized message of 256 units", listAuthorized,
        authorized.withResult(u"Message"_s, QString(256, u'm')).text(), Code::fieldStructureInvalid);
    // This code is also outside the known ones, which would give resultFieldEmpty as in the
    // unknown code case. Getting fieldStructureInvalid shows that the length is checked first.
    add("authorized code of 51 units", listAuthorized,
        failedDataset(listAuthorized, QString(51, u'C')).text(), Code::fieldStructureInvalid);
    add("authorized result sequence missing", listAuthorized, authorized.withoutResult(u"Sequence"_s).text(),
        Code::resultSequenceInvalid);
    // A success must carry the code OK and a failure one of the codes the parser knows. Both
    // violations are reported as resultFieldEmpty although the field has text, so that code must
    // not be read as saying the value was blank.
    add("authorized success with another code", listAuthorized,
        authorized.withResult(u"Code"_s, u"DONE"_s).text(), Code::resultFieldEmpty);
    add("authorized failure with an unknown code", listAuthorized,
        failedDataset(listAuthorized, u"CONTEXT_NOT_AUTHORIZED"_s).text(), Code::resultFieldEmpty);
    add("authorized result with a context id", listAuthorized,
        authorized.withResult(u"ContextId"_s, producerId).text(), Code::fieldStructureInvalid);
    // The value false is refused as well, so it is the presence of a value that counts here and
    // not what it says.
    add("authorized result requiring an entity", listAuthorized,
        authorized.withResult(u"RequiresEntity"_s, u"false"_s).text(), Code::fieldStructureInvalid);
    // 16-19. Every item.
    add("item of another kind", listStates, states.withItem(1, u"RecordType"_s, u"OPERATION"_s).text(),
        Code::recordTypeInvalid);
    add("context rows are not companies", listCompanies,
        validDataset(listCompanies).withItem(0, u"RecordType"_s, u"CONTEXT"_s).text(),
        Code::recordTypeInvalid);
    add("item sequence 0", listStates, states.withItem(0, u"Sequence"_s, u"0"_s).text(),
        Code::itemSequenceInvalid);
    // Item 0 already has sequence 2, so giving item 1 the same one makes a duplicate. Order and
    // gaps alone aren't tested by this row.
    add("item sequence repeated", listStates, states.withItem(1, u"Sequence"_s, u"2"_s).text(),
        Code::itemSequenceInvalid);
    add("item sequence missing", listStates, states.withoutItem(0, u"Sequence"_s).text(),
        Code::itemFieldMissing);
    add("item sequence +1", listStates, states.withItem(0, u"Sequence"_s, u"+1"_s).text(),
        Code::invalidNumber);
    add("item failed", listStates, states.withItem(0, u"Success"_s, u"false"_s).text(),
        Code::itemSuccessInvalid);
    // Compare with the case above it: false is a readable boolean and gives itemSuccessInvalid,
    // while no can't be read at all and gives invalidBoolean.
    add("item success no", listStates, states.withItem(0, u"Success"_s, u"no"_s).text(),
        Code::invalidBoolean);
    add("item code missing", listStates, states.withoutItem(0, u"Code"_s).text(), Code::itemFieldMissing);
    add("item code empty before its fields", listStates,
        states.withItem(0, u"Code"_s, QString()).withoutItem(0, u"StateCode"_s).text(), Code::itemFieldEmpty);
    // 20. The fields of each kind.
    add("company name missing", listCompanies,
        validDataset(listCompanies).withoutItem(1, u"CompanyName"_s).text(), Code::itemFieldMissing);
    add("company code empty", listCompanies,
        validDataset(listCompanies).withItem(0, u"CompanyCode"_s, QString()).text(), Code::itemFieldEmpty);
    add("state description empty", listStates, states.withItem(0, u"Description"_s, QString()).text(),
        Code::itemFieldEmpty);
    add("state open sim", listStates, states.withItem(1, u"IsOpen"_s, u"sim"_s).text(), Code::invalidBoolean);
    add("state final missing", listStates, states.withoutItem(1, u"IsFinal"_s).text(),
        Code::itemFieldMissing);
    add("ler code missing", listLerCodes, validDataset(listLerCodes).withoutItem(0, u"LerCode"_s).text(),
        Code::itemFieldMissing);
    add("operation description missing", listOperations,
        validDataset(listOperations).withoutItem(0, u"Description"_s).text(), Code::itemFieldMissing);
    // Catalog types are matched with their letter case, unlike booleans. An unknown type is
    // reported as recordTypeInvalid, while a missing one is a missing field.
    add("catalog type Group", listGroupsAndFlows,
        validDataset(listGroupsAndFlows).withItem(1, u"CatalogType"_s, u"Group"_s).text(),
        Code::recordTypeInvalid);
    add("catalog type missing", listGroupsAndFlows,
        validDataset(listGroupsAndFlows).withoutItem(0, u"CatalogType"_s).text(), Code::itemFieldMissing);
    add("catalog code empty", listGroupsAndFlows,
        validDataset(listGroupsAndFlows).withItem(2, u"CatalogCode"_s, QString()).text(),
        Code::itemFieldEmpty);
    // 20. Authorized contexts.
    add("context id missing", listAuthorized, authorized.withoutItem(0, u"ContextId"_s).text(),
        Code::itemFieldMissing);
    // A malformed identifier, one made of zeros and a repeated one all give itemFieldEmpty,
    // although the field holds text in each of these cases.
    add("context id not an identifier", listAuthorized,
        authorized.withItem(0, u"ContextId"_s, u"ctx-1"_s).text(), Code::itemFieldEmpty);
    add("context id all zeros", listAuthorized,
        authorized.withItem(1, u"ContextId"_s, u"00000000-0000-0000-0000-000000000000"_s).text(),
        Code::itemFieldEmpty);
    // Item 0 has the same identifier in upper case. Identifiers are compared without regard to
    // letter case, even though the parsed context keeps its own spelling.
    add("context ids differing only in case", listAuthorized,
        authorized.withItem(2, u"ContextId"_s, transporterId.toLower()).text(), Code::itemFieldEmpty);
    add("unknown profile before its function", listAuthorized,
        authorized.withItem(1, u"ProfileCode"_s, u"DRIVER"_s).withItem(1, u"FunctionCode"_s, u"X"_s).text(),
        Code::recordTypeInvalid);
    add("profile code in lower case", listAuthorized,
        authorized.withItem(1, u"ProfileCode"_s, u"producer"_s).text(), Code::recordTypeInvalid);
    add("transporter without function", listAuthorized, authorized.withoutItem(0, u"FunctionCode"_s).text(),
        Code::fieldStructureInvalid);
    add("transporter manager in lower case", listAuthorized,
        authorized.withItem(0, u"FunctionCode"_s, u"manager"_s).text(), Code::fieldStructureInvalid);
    add("producer with a function", listAuthorized,
        authorized.withItem(1, u"FunctionCode"_s, u"MANAGER"_s).text(), Code::fieldStructureInvalid);
    add("profile description missing", listAuthorized,
        authorized.withoutItem(1, u"ProfileDescription"_s).text(), Code::itemFieldMissing);
    add("profile description of 101 units", listAuthorized,
        authorized.withItem(1, u"ProfileDescription"_s, QString(101, u'd')).text(),
        Code::fieldStructureInvalid);
    add("role code missing", listAuthorized, authorized.withoutItem(1, u"RoleCode"_s).text(),
        Code::itemFieldMissing);
    // Item 1 is the producer, whose role is P; D is the recipient's role. The role must fit the
    // profile and not merely be one that exists.
    add("role code of another profile", listAuthorized, authorized.withItem(1, u"RoleCode"_s, u"D"_s).text(),
        Code::fieldStructureInvalid);
    // The digit 0 reads as false, which the contract forbids for a context, so the error is
    // fieldStructureInvalid. The next case can't be read as a boolean and gives invalidBoolean.
    add("entity not required", listAuthorized, authorized.withItem(1, u"RequiresEntity"_s, u"0"_s).text(),
        Code::fieldStructureInvalid);
    add("entity flag not a boolean", listAuthorized,
        authorized.withItem(1, u"RequiresEntity"_s, u"sim"_s).text(), Code::invalidBoolean);
    add("context code other than OK", listAuthorized, authorized.withItem(1, u"Code"_s, u"WARN"_s).text(),
        Code::fieldStructureInvalid);
    add("context with a display name", listAuthorized,
        authorized.withItem(1, u"EntityDisplayName"_s, u"Norte"_s).text(), Code::fieldStructureInvalid);
    add("context with a message", listAuthorized, authorized.withItem(1, u"Message"_s, u"x"_s).text(),
        Code::fieldStructureInvalid);
    add("context with an item count", listAuthorized, authorized.withItem(1, u"ItemCount"_s, u"0"_s).text(),
        Code::fieldStructureInvalid);
    // 21. Context sequences.
    add("context sequences 1 and 3", listAuthorized,
        authorized.withItems({authorized.items.at(1), authorized.items.at(2)}, 2).text(),
        Code::itemSequenceInvalid);
    // 22. Session validation.
    add("expiry hours 0", validateSession, session.withResult(u"LegacyExpiryRuleHours"_s, u"0"_s).text(),
        Code::invalidNumber);
    add("expiry hours missing", validateSession, session.withoutResult(u"LegacyExpiryRuleHours"_s).text(),
        Code::resultFieldMissing);
    add("company code missing on success", validateSession, session.withoutResult(u"CompanyCode"_s).text(),
        Code::resultFieldMissing);
    add("last activity missing on success", validateSession,
        session.withoutResult(u"LastActivityAt"_s).text(), Code::resultFieldMissing);
    add("last activity empty on success", validateSession,
        session.withResult(u"LastActivityAt"_s, QString()).text(), Code::resultFieldEmpty);
    add("started at February 30", validateSession,
        session.withResult(u"StartedAt"_s, u"2024-02-30T10:00:00"_s).text(), Code::invalidDate);
    // A failed session may leave this date out, but once written it must be a real one. Hour 24
    // isn't accepted.
    add("failed session still checks its dates", validateSession,
        failedDataset(validateSession).withResult(u"LastActivityAt"_s, u"2024-01-01T24:00:00Z"_s).text(),
        Code::invalidDate);
    // 23. LER paging.
    const Dataset ler = validDataset(listLerCodes);
    add("page missing", listLerCodes, ler.withoutResult(u"Page"_s).text(), Code::paginationFieldMissing);
    add("page size empty", listLerCodes, ler.withResult(u"PageSize"_s, QString()).text(),
        Code::paginationFieldEmpty);
    add("total records not a number", listLerCodes, ler.withResult(u"TotalRecords"_s, u"many"_s).text(),
        Code::invalidNumber);
    add("page 0", listLerCodes, ler.withResult(u"Page"_s, u"0"_s).text(), Code::paginationRangeInvalid);
    // With size 1 and 2,000,000 records this page would lie within the data, so the page number
    // itself must be what is refused. The missing item would otherwise give pageItemCountMismatch,
    // which shows that the ranges are checked first.
    add("page 1000001", listLerCodes, lerPage(1000001, 1, 2000000, {}).text(), Code::paginationRangeInvalid);
    add("page size 201", listLerCodes, ler.withResult(u"PageSize"_s, u"201"_s).text(),
        Code::paginationRangeInvalid);
    // A failed result is excused from the item arithmetic but not from the range checks, so a
    // negative total is still refused.
    add("negative total", listLerCodes,
        failedDataset(listLerCodes).withResult(u"TotalRecords"_s, u"-1"_s).text(),
        Code::paginationRangeInvalid);
    add("more items than the page size", listLerCodes, lerPage(1, 1, 3, {1, 2}).text(),
        Code::paginationRangeInvalid);
    // Two items fit a page of five but not a total of one. This is reported as a range error,
    // ahead of the comparison with the number of items the page should hold.
    add("more items than the total", listLerCodes, lerPage(1, 5, 1, {1, 2}).text(),
        Code::paginationRangeInvalid);
    // The page should hold records 51 to 60, which is ten items, so nine is one too few. ItemCount
    // says 9 and agrees with the rows, so the earlier count check passes.
    add("page 3 of 25 with 60 records and 9 items", listLerCodes,
        lerPage(3, 25, 60, {51, 52, 53, 54, 55, 56, 57, 58, 59}).text(), Code::pageItemCountMismatch);
    add("page 4 of 25 with 60 records and 1 item", listLerCodes, lerPage(4, 25, 60, {76}).text(),
        Code::pageItemCountMismatch);
    // Ten items is the right number, but the page has to start at 51. The last sequence is
    // therefore 60, not 59.
    add("page 3 of 25 with sequences 50 to 59", listLerCodes,
        lerPage(3, 25, 60, {50, 51, 52, 53, 54, 55, 56, 57, 58, 59}).text(), Code::lerSequenceMismatch);
    // The count is right and the start is right, but 60 is missing and 61 lies past the total.
    // Checking only the count and the first sequence would let this through.
    add("page 3 of 25 with a gap", listLerCodes,
        lerPage(3, 25, 60, {51, 52, 53, 54, 55, 56, 57, 58, 59, 61}).text(), Code::lerSequenceMismatch);
}

void TestDatasetParser::rejectsAtTheFirstDeparture()
{
    QFETCH(MobileAction, action);
    QFETCH(QString, text);
    QFETCH(Code, expected);

    QCOMPARE(rejectionCode(text, action), expected);
}

// The search works on the raw text before any XML is read, so a declaration is refused even inside
// a comment or a CDATA section, where XML would treat it as plain characters. Letter case and
// white space after the exclamation mark make no difference.
void TestDatasetParser::refusesDeclarationsInAnyCase_data()
{
    QTest::addColumn<QString>("text");

    const QString states = validDataset(MobileAction::listStates).text();
    QTest::newRow("doctype") << u"<!DOCTYPE Message>"_s + states;
    QTest::newRow("doctype in lower case") << u"<!doctype Message>"_s + states;
    QTest::newRow("white space after <!") << u"<! \n\tDocType Message>"_s + states;
    QTest::newRow("entity in a comment") << u"<!-- <!EnTiTy x 'y'> -->"_s + states;
    QTest::newRow("entity inside a field's CDATA")
        << QString(states).replace(u"<Code>OK</Code>"_s, u"<Code><![CDATA[<!ENTITY]]>OK</Code>"_s);
}

void TestDatasetParser::refusesDeclarationsInAnyCase()
{
    QFETCH(QString, text);

    QCOMPARE(rejectionCode(text, MobileAction::listStates), Code::datasetDtd);
}

void TestDatasetParser::capsTheSizeInCodeUnitsAndBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // Plain ASCII apart from the filler, so code units and bytes start level.
    const QString states = validDataset(MobileAction::listStates).withResult(u"Message"_s, u"ok"_s).text();
    // Guards the table itself: if the base text gained a character outside ASCII, bytes and code
    // units would no longer match and the sizes computed below would be off. The default message
    // has such a letter, so it was replaced by ok.
    QCOMPARE(states.toUtf8().size(), states.size());
    // White space in the root is allowed, so padding keeps the dataset valid.
    const auto padded = [&](qsizetype units, QChar filler) {
        // The filler makes up the difference, so the result has exactly the requested number of
        // units. Spaces are one byte each, so the byte size is the same.
        const QString fill(units - states.size(), filler);
        return withBeforeClose(states, fill);
    };
    const qsizetype statesBytes = states.toUtf8().size();
    // "é" is one code unit and two bytes; the filler goes into a field, where text is free.
    const auto withAccents = [&](qsizetype bytes) {
        const qsizetype extra = bytes - statesBytes;
        // An odd remainder is made up by one x. Five extra bytes become two accented letters and
        // one x: five bytes but three code units. The text thus stays well below the limit in code
        // units, and only a count of bytes can refuse it.
        QString fill(extra / 2, u'é');
        fill += QString(extra % 2, u'x');
        return QString(states).replace(u"<Description>Estado A"_s, u"<Description>Estado A"_s + fill);
    };
    // An emoji outside the basic plane is two code units and four bytes.
    const auto withEmoji = [&](qsizetype bytes) {
        const qsizetype extra = bytes - statesBytes;
        // Seven extra bytes become one emoji and three x, which is seven bytes in five code units.
        // The character is spelled as its UTF-8 bytes and decoded as a whole, so the surrogate
        // pair is never split.
        QString fill = QString::fromUtf8("\xF0\x9F\x8C\xB1").repeated(extra / 4);
        fill += QString(extra % 4, u'x');
        return QString(states).replace(u"<Description>Estado A"_s, u"<Description>Estado A"_s + fill);
    };

    // The limit is inclusive: a text of exactly that size is accepted and one more is refused. The
    // same pair of rows is repeated for two-byte and four-byte characters.
    QTest::newRow("code units at the limit") << padded(datasetSizeLimit, u' ') << true;
    QTest::newRow("code units one over") << padded(datasetSizeLimit + 1, u' ') << false;
    QTest::newRow("bytes at the limit") << withAccents(datasetSizeLimit) << true;
    QTest::newRow("bytes one over") << withAccents(datasetSizeLimit + 1) << false;
    QTest::newRow("four-byte characters at the limit") << withEmoji(datasetSizeLimit) << true;
    QTest::newRow("four-byte characters one over") << withEmoji(datasetSizeLimit + 1) << false;
}

void TestDatasetParser::capsTheSizeInCodeUnitsAndBytes()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    if (accepted) {
        // Confirms that accepted rows respect the limit in code units too. Finding both states
        // afterwards shows that the text was really parsed and not cut short.
        QVERIFY(text.size() <= datasetSizeLimit);
        QCOMPARE(DatasetParser().parse(text, MobileAction::listStates).states().size(), 2);
    } else {
        QCOMPARE(rejectionCode(text, MobileAction::listStates), Code::datasetLimit);
    }
}

// One parser object is used for all the calls. The first one fails on the last context in the
// text, after two others with the same identifiers as the next dataset; if these were remembered,
// the valid parse that follows would be refused for duplicates.
void TestDatasetParser::keepsNoStateBetweenCalls()
{
    const DatasetParser parser;
    const Dataset authorized = validDataset(MobileAction::listAuthorized);
    // A rejected call must leave no context identifiers or sequences behind for the next one.
    QCOMPARE(rejectionCode(authorized.withItem(2, u"Code"_s, u"WARN"_s).text(), MobileAction::listAuthorized,
                           parser),
             Code::fieldStructureInvalid);
    const ParsedDataset first = parser.parse(authorized.text(), MobileAction::listAuthorized);
    const ParsedDataset second = parser.parse(authorized.text(), MobileAction::listAuthorized);
    // Equal descriptions show that a repeat gives the same content. The pointer comparison below
    // then shows that the contexts are separate objects.
    QCOMPARE(describe(second), describe(first));
    QCOMPARE(second.authorizedContexts().size(), 3);
    // Each call builds its own records.
    QVERIFY(second.authorizedContexts().front() != first.authorizedContexts().front());
    // A different action on the used parser must not bring back contexts from the earlier calls.
    QVERIFY(parser.parse(validDataset(MobileAction::listStates).text(), MobileAction::listStates)
                .authorizedContexts()
                .isEmpty());
}

void TestDatasetParser::readsBooleans_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected"); // 1 true, 0 false, -1 refused

    // The reader doesn't trim: a leading space is refused here, and trimming is left to the
    // parser. The last two values contain a long s and a full-width t. Unicode case folding turns
    // the long s into a plain s, so a general case-insensitive comparison would wrongly accept
    // that word.
    for (const auto &[text, expected] : std::initializer_list<std::pair<QString, int>>{{u"true"_s, 1},
                                                                                       {u"TRUE"_s, 1},
                                                                                       {u"tRuE"_s, 1},
                                                                                       {u"1"_s, 1},
                                                                                       {u"false"_s, 0},
                                                                                       {u"False"_s, 0},
                                                                                       {u"0"_s, 0},
                                                                                       {u"yes"_s, -1},
                                                                                       {u"no"_s, -1},
                                                                                       {QString(), -1},
                                                                                       {u"01"_s, -1},
                                                                                       {u"t"_s, -1},
                                                                                       {u"2"_s, -1},
                                                                                       {u" true"_s, -1},
                                                                                       {u"falſe"_s, -1},
                                                                                       {u"ｔrue"_s, -1}}) {
        QTest::newRow(rowName(text).constData()) << text << expected;
    }
}

void TestDatasetParser::readsBooleans()
{
    QFETCH(QString, value);
    QFETCH(int, expected);

    const auto flag = DatasetValues::readBoolean(value);
    // Folds the optional into one number, so that a refusal and a false value can't be confused:
    // true is 1, false is 0 and no value is -1.
    QCOMPARE(flag.has_value() ? int(*flag) : -1, expected);
}

void TestDatasetParser::readsIntegersWithinSixtyFourBits_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("expected");

    // The expected number is only compared for valid rows; the 0 given for refused ones is a
    // filler.
    const auto add = [](const QString &text, bool valid, qint64 expected) {
        QTest::newRow(rowName(text).constData()) << text << valid << expected;
    };
    add(u"0"_s, true, 0);
    add(u"-0"_s, true, 0);
    add(u"007"_s, true, 7);
    add(u"9223372036854775807"_s, true, std::numeric_limits<qint64>::max());
    // The smallest value has a magnitude one larger than the greatest value, so reading the digits
    // as a positive number and negating afterwards would overflow.
    add(u"-9223372036854775808"_s, true, std::numeric_limits<qint64>::min());
    // Leading zeros don't count towards the range, so a plain limit on the number of digits would
    // wrongly refuse this text.
    add(u"00000000000000000000009223372036854775807"_s, true, std::numeric_limits<qint64>::max());
    add(u"9223372036854775808"_s, false, 0);
    add(u"-9223372036854775809"_s, false, 0);
    add(u"99999999999999999999999"_s, false, 0);
    add(u"+1"_s, false, 0);
    add(u"-"_s, false, 0);
    add(QString(), false, 0);
    add(u"1.0"_s, false, 0);
    add(u"1e3"_s, false, 0);
    add(u"0x10"_s, false, 0);
    add(u" 1"_s, false, 0);
    add(u"--1"_s, false, 0);
    add(u"١٢"_s, false, 0); // Arabic-Indic digits are digits, but not ours
}

void TestDatasetParser::readsIntegersWithinSixtyFourBits()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QFETCH(qint64, expected);

    const auto number = DatasetValues::readInteger(value);
    QCOMPARE(number.has_value(), valid);
    if (valid) {
        QCOMPARE(*number, expected);
    }
}

void TestDatasetParser::readsDateTimes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QList<int>>("time"); // hour, minute, second, microsecond
    QTest::addColumn<QString>("offset");  // "" without zone, else sign, hours, minutes

    const auto add = [](const QString &text, QDate date, QList<int> time, const QString &offset) {
        QTest::newRow(rowName(text).constData()) << text << date << time << offset;
    };
    // Covers leap days in 2024, divisible by 4, and in 2000, a century divisible by 400. The
    // refused table has the opposite cases, 2023 and 1900.
    add(u"2024-02-29T23:59:59"_s, QDate(2024, 2, 29), {23, 59, 59, 0}, QString());
    add(u"2000-02-29T00:00:00Z"_s, QDate(2000, 2, 29), {0, 0, 0, 0}, u"+0:0"_s);
    add(u"2024-02-29T23:59:59+14:00"_s, QDate(2024, 2, 29), {23, 59, 59, 0}, u"+14:0"_s);
    add(u"2024-07-01T10:20:30-03:30"_s, QDate(2024, 7, 1), {10, 20, 30, 0}, u"-3:30"_s);
    add(u"2024-07-01T10:20:30.5"_s, QDate(2024, 7, 1), {10, 20, 30, 500000}, QString());
    add(u"2024-07-01T10:20:30.123456Z"_s, QDate(2024, 7, 1), {10, 20, 30, 123456}, u"+0:0"_s);
    // The seventh fraction digit is cut off and not rounded: .1234567 gives 123456 microseconds.
    // In the next row .9999999 gives 999999, so the time never carries over into the next second.
    // Shorter fractions are scaled up, as .5 gives 500000.
    add(u"2024-07-01T10:20:30.1234567Z"_s, QDate(2024, 7, 1), {10, 20, 30, 123456}, u"+0:0"_s);
    add(u"2024-07-01T10:20:30.9999999+23:59"_s, QDate(2024, 7, 1), {10, 20, 30, 999999}, u"+23:59"_s);
    add(u"1752-12-31T00:00:00Z"_s, QDate(1752, 12, 31), {0, 0, 0, 0}, u"+0:0"_s);
    add(u"9999-12-31T23:59:59"_s, QDate(9999, 12, 31), {23, 59, 59, 0}, QString());
}

void TestDatasetParser::readsDateTimes()
{
    QFETCH(QString, value);
    QFETCH(QDate, date);
    QFETCH(QList<int>, time);
    QFETCH(QString, offset);

    const auto dateTime = DatasetValues::readDateTime(value);
    QVERIFY(dateTime.has_value());
    // The local time is expected exactly as written, not shifted to UTC: 23:59:59+14:00 stays
    // 23:59:59 on the same day, with the offset kept beside it.
    QCOMPARE(dateTime->local, LocalDateTime(date, time.at(0), time.at(1), time.at(2), time.at(3)));
    // Writes the offset without padding, so +14:00 appears as +14:0 and Z as +0:0. A text without
    // a zone has no offset at all, which must stay distinct from an offset of zero.
    const QString written = dateTime->offset ? u"%1%2:%3"_s.arg(dateTime->offset->negative ? u"-"_s : u"+"_s)
                                                   .arg(dateTime->offset->hours)
                                                   .arg(dateTime->offset->minutes)
                                             : QString();
    QCOMPARE(written, offset);
}

void TestDatasetParser::refusesDateTimes_data()
{
    QTest::addColumn<QString>("value");

    // The format is strict. Letters T and Z must be upper case, parts need their full number of
    // digits, and an offset needs both hours and minutes with a colon, up to 23:59. The final line
    // feed matters because a pattern ending in a dollar sign can match just before one. The
    // full-width 2 shows that only ASCII digits count.
    for (const auto &text : {u"2023-02-29T10:00:00Z"_s, // not a leap year
                             u"1900-02-29T10:00:00Z"_s, // centuries are not, unless divisible by 400
                             u"2024-02-30T10:00:00"_s,
                             u"2024-04-31T10:00:00"_s,
                             u"2024-13-01T10:00:00"_s,
                             u"2024-00-10T10:00:00"_s,
                             u"2024-01-00T10:00:00"_s,
                             u"0000-01-01T00:00:00"_s,
                             u"2024-01-01T24:00:00Z"_s,
                             u"2024-01-01T23:60:00Z"_s,
                             u"2024-01-01T23:59:60Z"_s,
                             u"2024-01-01T10:00:00.12345678Z"_s, // eight fraction digits
                             u"2024-01-01T10:00:00.Z"_s,
                             u"2024-01-01T10:00:00+24:00"_s,
                             u"2024-01-01T10:00:00+05:60"_s,
                             u"2024-01-01T10:00:00+0100"_s,
                             u"2024-01-01T10:00:00+01"_s,
                             u"2024-01-01T10:00:00z"_s,
                             u"2024-01-01t10:00:00"_s,
                             u"2024-01-01 10:00:00"_s,
                             u"2024-01-01T10:00"_s,
                             u"2024-01-01"_s,
                             u"24-01-01T10:00:00"_s,
                             u"+2024-01-01T10:00:00"_s,
                             u"2024-1-01T10:00:00"_s,
                             QString(),
                             u"2024-01-01T10:00:00Z\n"_s,
                             u"２024-01-01T10:00:00"_s}) {
        QTest::newRow(rowName(text).constData()) << text;
    }
}

void TestDatasetParser::refusesDateTimes()
{
    QFETCH(QString, value);

    QVERIFY(!DatasetValues::readDateTime(value).has_value());
}

// The accepted form is five groups of 8, 4, 4, 4 and 12 hexadecimal digits joined by hyphens, in
// either letter case. The short group has 11 digits at the end, and the identifier made of zeros
// is refused although its form is right.
void TestDatasetParser::recognisesIdentifiers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");

    QTest::newRow("lower case") << producerId << true;
    QTest::newRow("upper case") << transporterId << true;
    QTest::newRow("mixed case") << u"aBcDeF01-2345-6789-abcd-EF0123456789"_s << true;
    QTest::newRow("all zeros") << u"00000000-0000-0000-0000-000000000000"_s << false;
    QTest::newRow("no hyphens") << u"0b9d6f3e1c2a4e5b8f7a112233445566"_s << false;
    QTest::newRow("short group") << u"0b9d6f3e-1c2a-4e5b-8f7a-11223344556"_s << false;
    QTest::newRow("not hexadecimal") << u"0b9d6f3e-1c2a-4e5b-8f7a-11223344556g"_s << false;
    QTest::newRow("braces") << u"{0b9d6f3e-1c2a-4e5b-8f7a-112233445566}"_s << false;
    QTest::newRow("trailing line feed") << producerId + u'\n' << false;
}

void TestDatasetParser::recognisesIdentifiers()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);

    QCOMPARE(isIdentifierText(value), valid);
}

// Supplies a main() without a GUI, so the tests run where there is no display. The include after
// it brings in the meta-object code, which is needed here because the Q_OBJECT class is defined in
// a source file and not in a header.
QTEST_GUILESS_MAIN(TestDatasetParser)
#include "tst_dataset_parser.moc"
