/*
 * Parses a request envelope into a typed request and refuses whatever departs from the expected
 * shape. operationElement checks the SOAP shell; readAccess and readMob then check names, order,
 * namespaces and attributes before they interpret the values. readMob goes through the action
 * twice: the first switch settles which fields the job must hold, the second reads them and
 * depends on that result. An optional member left unset in the returned request means that the job
 * did not carry the field.
 */
#include "sim_request_reader.h"

#include "sim_xml.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <limits>

namespace ventora::sim {

namespace {

const QString soapNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

struct ActionName {
    SimAction action;
    const char *wireName;
};

// The names are compared exactly, case included. A new action needs an entry here and a record
// type in itemRecordType, and if it takes fields, a case in both switches of readMob.
const ActionName actionNames[] = {
    {SimAction::validateSession, "Vta.Session.Validate"},
    {SimAction::listCompanies, "Vta.Context.ListCompanies"},
    {SimAction::listStates, "Vta.Catalog.ListStates"},
    {SimAction::listLerCodes, "Vta.Catalog.ListLerCodes"},
    {SimAction::listOperations, "Vta.Catalog.ListOperations"},
    {SimAction::listGroupsAndFlows, "Vta.Catalog.ListGroupsAndFlows"},
    {SimAction::listAuthorized, "Vta.Context.ListAuthorized"},
    {SimAction::listGuides, "Vta.Guide.List"},
    {SimAction::getGuide, "Vta.Guide.Get"},
};

[[noreturn]] void refuse(const QString &message)
{
    throw SimRequestError(message);
}

// Accepts a UUID of any version, in either letter case and without braces, but not the all-zero
// one.
bool isIdentifier(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return pattern.match(text).hasMatch() && text != QStringLiteral("00000000-0000-0000-0000-000000000000");
}

// The third group must start with 4, the version, and the fourth with 8, 9, a or b, the variant.
// The all-zero UUID fails on both.
bool isVersion4Identifier(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-4[0-9a-fA-F]{3}-[89abAB][0-9a-fA-F]{3}-[0-9a-fA-F]{12}$"));
    return pattern.match(text).hasMatch();
}

// Counts characters rather than UTF-16 units: an emoji outside the basic plane counts as 1 here,
// while size() would give 2.
int codePoints(const QString &text)
{
    return static_cast<int>(text.toUcs4().size());
}

// The client writes numbers in decimal without sign or leading zeros.
qint64 number(const QString &name, const QString &text, qint64 low, qint64 high)
{
    // The pattern turns away what toLongLong would let through, such as "+5", "007" or surrounding
    // spaces. It still admits 19-digit numbers beyond the qint64 range, such as
    // 9999999999999999999, and those are caught by ok.
    static const QRegularExpression pattern(QStringLiteral("^[1-9][0-9]{0,18}$"));
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!pattern.match(text).hasMatch() || !ok || value < low || value > high) {
        refuse(QStringLiteral("%1 must be a number from %2 to %3.").arg(name).arg(low).arg(high));
    }
    return value;
}

void checkDate(const QString &name, const QString &text)
{
    // The pattern fixes the width at ten characters, which readMob needs to compare dates as plain
    // text. isValid then refuses days that do not exist, such as 2025-02-30.
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!pattern.match(text).hasMatch() || !date.isValid() ||
        date.toString(QStringLiteral("yyyy-MM-dd")) != text || date.year() < 1753) {
        refuse(QStringLiteral("%1 must be a real date from 1753 on, written yyyy-MM-dd.").arg(name));
    }
}

// The single element child of the SOAP body, after checking the envelope.
std::shared_ptr<SimXmlElement> operationElement(const QString &envelope)
{
    const SimXmlDocument document = parseSimXml(envelope);
    if (!document.root->is(QStringLiteral("Envelope"), soapNamespace)) {
        refuse(QStringLiteral("The root element must be the SOAP 1.1 Envelope."));
    }
    const auto envelopeChildren = document.root->elementsOnly();
    // Because one child is the limit, an envelope with a SOAP Header is refused too, even when its
    // Body is correct.
    if (envelopeChildren.size() != 1 ||
        !envelopeChildren.first()->is(QStringLiteral("Body"), soapNamespace)) {
        refuse(QStringLiteral("The Envelope must hold exactly one SOAP Body and nothing else."));
    }
    const auto bodyChildren = envelopeChildren.first()->elementsOnly();
    if (bodyChildren.size() != 1) {
        refuse(QStringLiteral("The SOAP Body must hold exactly one operation element."));
    }
    // The shared pointer keeps the element alive after the local document is destroyed on return.
    return bodyChildren.first();
}

void checkNoAttributes(const SimXmlElement &element)
{
    if (!element.attributes.isEmpty()) {
        refuse(QStringLiteral("Element %1 must have no attributes.").arg(element.localName));
    }
}

// Children with exactly these names, in this order, all in the given namespace and
// holding text only; returns their texts.
QStringList fields(const SimXmlElement &parent, const QStringList &names, const QString &ns)
{
    const auto children = parent.elementsOnly();
    QStringList actual;
    for (const auto &child : children) {
        actual.append(child->localName);
    }
    // Comparing the whole lists catches missing, extra, repeated and reordered elements in one
    // test.
    if (actual != names) {
        refuse(
            QStringLiteral("%1 must hold %2, in this order; it holds %3.")
                .arg(parent.localName, names.join(QStringLiteral(", ")), actual.join(QStringLiteral(", "))));
    }
    QStringList values;
    for (const auto &child : children) {
        // The namespace has to come from a default declaration: a prefixed element is refused even
        // if its prefix stands for the right namespace.
        if (child->namespaceUri != ns || !child->prefix.isEmpty()) {
            refuse(QStringLiteral("Element %1 is in the wrong namespace.").arg(child->localName));
        }
        checkNoAttributes(*child);
        values.append(child->textOnly());
    }
    return values;
}

} // namespace

// The switch has no default so that a compiler can warn when a new action lacks a case; the return
// after it serves values outside the enumeration.
QString itemRecordType(SimAction action)
{
    switch (action) {
    case SimAction::validateSession:
        return {};
    case SimAction::listCompanies:
        return QStringLiteral("COMPANY");
    case SimAction::listStates:
        return QStringLiteral("STATE");
    case SimAction::listLerCodes:
        return QStringLiteral("LER");
    case SimAction::listOperations:
        return QStringLiteral("OPERATION");
    case SimAction::listGroupsAndFlows:
        return QStringLiteral("CATALOG");
    case SimAction::listAuthorized:
        return QStringLiteral("CONTEXT");
    case SimAction::listGuides:
    case SimAction::getGuide:
        return QStringLiteral("GUIDE");
    }
    return {};
}

SimRequestReader::SimRequestReader(QString serviceNamespace) : _serviceNamespace(std::move(serviceNamespace))
{}

SimAccessRequest SimRequestReader::readAccess(const QString &envelope) const
{
    const auto operation = operationElement(envelope);
    if (!operation->is(QStringLiteral("Access"), _serviceNamespace)) {
        refuse(QStringLiteral("The SOAP Body must hold Access in the service namespace."));
    }
    checkNoAttributes(*operation);
    // fields either returns one text per name or throws, so the indexes 0 to 2 below exist. Only
    // CelularId is tested for being blank, and it is passed on untrimmed.
    const QStringList values = fields(
        *operation, {QStringLiteral("Username"), QStringLiteral("Password"), QStringLiteral("CelularId")},
        _serviceNamespace);
    if (values[2].trimmed().isEmpty()) {
        refuse(QStringLiteral("CelularId must not be blank."));
    }
    return {values[0], values[1], values[2]};
}

SimMobRequest SimRequestReader::readMob(const QString &envelope) const
{
    const auto operation = operationElement(envelope);
    if (!operation->is(QStringLiteral("Mob"), _serviceNamespace)) {
        refuse(QStringLiteral("The SOAP Body must hold Mob in the service namespace."));
    }
    checkNoAttributes(*operation);
    const auto parts = operation->elementsOnly();
    // The size test must come first, since it keeps the later conditions from indexing parts that
    // are not there.
    if (parts.size() != 2 || !parts[0]->is(QStringLiteral("Session"), _serviceNamespace) ||
        !parts[1]->is(QStringLiteral("job"), _serviceNamespace) || !parts[0]->prefix.isEmpty() ||
        !parts[1]->prefix.isEmpty()) {
        refuse(QStringLiteral("Mob must hold Session and job, in this order, in the service namespace."));
    }
    checkNoAttributes(*parts[0]);
    checkNoAttributes(*parts[1]);

    SimMobRequest request;
    request.session = parts[0]->textOnly();
    // The check ignores surrounding white space, but request.session keeps the text as it was
    // received, so code that compares it has to trim it first.
    if (!isIdentifier(request.session.trimmed())) {
        refuse(QStringLiteral("Session must be a session identifier."));
    }

    const auto jobs = parts[1]->elementsOnly();
    if (jobs.size() != 1) {
        refuse(QStringLiteral("job must hold exactly one xml element."));
    }
    const SimXmlElement &job = *jobs.first();
    if (job.localName != QStringLiteral("xml") || !job.prefix.isEmpty() || !job.namespaceUri.isEmpty()) {
        refuse(QStringLiteral("The job root must be xml without a namespace (xmlns=\"\")."));
    }
    if (job.attributes.size() != 1 || job.attributes.first().qualifiedName != QStringLiteral("ComId")) {
        refuse(QStringLiteral("The job root must have exactly one attribute, ComId."));
    }
    request.comId = job.attributes.first().value;
    if (!isVersion4Identifier(request.comId)) {
        refuse(QStringLiteral("ComId must be a version-4 UUID."));
    }

    const auto children = job.elementsOnly();
    // names and values run in parallel: the same index in both belongs to the same child element.
    QStringList names;
    QStringList values;
    for (const auto &child : children) {
        if (!child->prefix.isEmpty() || !child->namespaceUri.isEmpty()) {
            refuse(QStringLiteral("Job element %1 must have no namespace.").arg(child->localName));
        }
        checkNoAttributes(*child);
        names.append(child->localName);
        values.append(child->textOnly());
    }
    // Besides fixing the order, this guarantees a first entry, which the lookup of the action
    // reads through values.first().
    if (names.isEmpty() || names.first() != QStringLiteral("Action")) {
        refuse(QStringLiteral("The job must start with Action."));
    }
    bool known = false;
    for (const ActionName &entry : actionNames) {
        if (values.first() == QString::fromUtf8(entry.wireName)) {
            request.action = entry.action;
            known = true;
        }
    }
    if (!known) {
        refuse(QStringLiteral("Unsupported Action: %1").arg(values.first()));
    }

    // Returns nothing for an absent field and the first match otherwise. It is called only after
    // names has been compared with expected, so a repeated field never reaches it.
    const auto value = [&](const QString &name) -> std::optional<QString> {
        const qsizetype index = names.indexOf(name);
        return index < 0 ? std::nullopt : std::optional<QString>(values[index]);
    };

    // Builds the one sequence that is acceptable given the optional fields present, then compares
    // it as a whole. A guide list with only DateTo must read Action, ContextId, DateTo, Page,
    // PageSize. A field given twice is added once here, so the lists differ and the job is
    // refused.
    QStringList expected{QStringLiteral("Action")};
    switch (request.action) {
    case SimAction::listLerCodes:
        if (names.contains(QStringLiteral("Search"))) {
            expected.append(QStringLiteral("Search"));
        }
        expected.append({QStringLiteral("Page"), QStringLiteral("PageSize")});
        break;
    case SimAction::listGuides:
        expected.append(QStringLiteral("ContextId"));
        for (const QString &optional :
             {QStringLiteral("StateCode"), QStringLiteral("DateFrom"), QStringLiteral("DateTo")}) {
            if (names.contains(optional)) {
                expected.append(optional);
            }
        }
        expected.append({QStringLiteral("Page"), QStringLiteral("PageSize")});
        break;
    case SimAction::getGuide:
        expected.append({QStringLiteral("ContextId"), QStringLiteral("GuideId")});
        break;
    // The remaining actions take no fields, so their job must hold Action and nothing else.
    default:
        break;
    }
    if (names != expected) {
        refuse(QStringLiteral("The job for %1 must hold %2, in this order.")
                   .arg(values.first(), expected.join(QStringLiteral(", "))));
    }

    // Required fields are dereferenced without a test because the comparison above has proved them
    // present; optional ones are tested first.
    switch (request.action) {
    case SimAction::listLerCodes:
        request.search = value(QStringLiteral("Search"));
        // An empty Search passes and stays distinct from an absent one.
        if (request.search &&
            (codePoints(*request.search) > 200 || *request.search != request.search->trimmed())) {
            refuse(QStringLiteral("Search must be trimmed and hold at most 200 characters."));
        }
        request.page = number(QStringLiteral("Page"), *value(QStringLiteral("Page")), 1, 1'000'000);
        request.pageSize = number(QStringLiteral("PageSize"), *value(QStringLiteral("PageSize")), 1, 200);
        break;
    case SimAction::listGuides:
        request.contextId = value(QStringLiteral("ContextId"));
        if (!isIdentifier(*request.contextId)) {
            refuse(QStringLiteral("ContextId must be a context identifier."));
        }
        request.stateCode = value(QStringLiteral("StateCode"));
        // Unlike Search, a state code that is present must not be empty. Only its form is checked
        // here, not whether such a state exists.
        if (request.stateCode &&
            (request.stateCode->trimmed().isEmpty() || codePoints(*request.stateCode) > 2 ||
             *request.stateCode != request.stateCode->trimmed())) {
            refuse(QStringLiteral("StateCode must be a trimmed code of 1 or 2 characters."));
        }
        request.dateFrom = value(QStringLiteral("DateFrom"));
        request.dateTo = value(QStringLiteral("DateTo"));
        if (request.dateFrom) {
            checkDate(QStringLiteral("DateFrom"), *request.dateFrom);
        }
        if (request.dateTo) {
            checkDate(QStringLiteral("DateTo"), *request.dateTo);
            // Without this last four-digit date, the day after any accepted DateTo can still be
            // written as yyyy-MM-dd.
            if (*request.dateTo == QStringLiteral("9999-12-31")) {
                refuse(QStringLiteral("DateTo must be before 9999-12-31."));
            }
        }
        // Comparing text gives date order because both have the same fixed width, year first:
        // "2024-09-30" sorts before "2024-10-01". Equal dates pass and mean a single day.
        if (request.dateFrom && request.dateTo && *request.dateFrom > *request.dateTo) {
            refuse(QStringLiteral("DateFrom must not be after DateTo."));
        }
        // The largest page is the 32-bit signed maximum. Multiplied by a page size of 100 it gives
        // 214,748,364,700, so an offset worked out from the two needs 64-bit arithmetic.
        request.page = number(QStringLiteral("Page"), *value(QStringLiteral("Page")), 1, 2'147'483'647);
        request.pageSize = number(QStringLiteral("PageSize"), *value(QStringLiteral("PageSize")), 1, 100);
        break;
    case SimAction::getGuide:
        request.contextId = value(QStringLiteral("ContextId"));
        if (!isIdentifier(*request.contextId)) {
            refuse(QStringLiteral("ContextId must be a context identifier."));
        }
        request.guideId = number(QStringLiteral("GuideId"), *value(QStringLiteral("GuideId")), 1,
                                 std::numeric_limits<qint64>::max());
        break;
    default:
        break;
    }
    return request;
}

} // namespace ventora::sim
