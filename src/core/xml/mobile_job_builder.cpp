/*
 * Checks the parameters of a mobile action and writes them as the job text.
 * MobileJobBuilder::build checks the ComId, then passes control to one of three builders: guide
 * detail, guide list, or the actions that take no context. Each builder finishes its checks before
 * it creates a writer, so refused input throws without any text being produced. The order of the
 * checks decides which message the caller sees when several rules are broken.
 */
#include "core/xml/mobile_job_builder.h"

#include "core/soap/identifier_text.h"
#include "core/xml/xml_text.h"
#include "core/xml/xml_text_writer.h"

#include <QDate>
#include <stdexcept>

namespace ventora {

namespace {

// Compared with QString::size(), so it counts UTF-16 code units, and a character outside the Basic
// Multilingual Plane uses two. The search and state code limits count code points instead.
constexpr qsizetype maxComIdLength = 100;
constexpr qsizetype maxSearchCodePoints = 200;
constexpr qsizetype maxStateCodeCodePoints = 2;
constexpr qint64 maxLerPage = 1'000'000;
constexpr qint64 defaultLerPageSize = 100;
constexpr qint64 maxLerPageSize = 200;
constexpr qint64 maxGuidePage = 2'147'483'647;
constexpr qint64 defaultGuidePageSize = 25;
constexpr qint64 maxGuidePageSize = 100;
constexpr int minimumYear = 1753;

// Never returns, and the callers depend on that: they go on to dereference optionals that the
// check before the call has shown to be present.
[[noreturn]] void reject(const char *message)
{
    throw std::invalid_argument(message);
}

// "yyyy-MM-dd" with ASCII digits, a real calendar day, year 1753 or later.
bool isValidDate(const QString &text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') {
        return false;
    }
    // toInt() would also accept signs and surrounding spaces, so a month written "+1" has to be
    // stopped here.
    for (const qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!isAsciiDigit(text[i])) {
            return false;
        }
    }
    const int year = QStringView(text).first(4).toInt();
    const int month = QStringView(text).sliced(5, 2).toInt();
    const int day = QStringView(text).sliced(8, 2).toInt();
    const QDate date(year, month, day);
    // QDate turns down days that don't exist, such as 2023-02-29.
    return date.isValid() && date.toString(QStringLiteral("yyyy-MM-dd")) == text && year >= minimumYear;
}

// Leaves the root element open so that the caller can add its parameters after Action; finishJob
// must close it.
void startJob(XmlTextWriter &writer, MobileAction action, const QString &comId)
{
    writer.writeStartElement(QStringLiteral("xml"));
    writer.writeAttribute(QStringLiteral("ComId"), comId);
    writer.writeTextElement(QStringLiteral("Action"), mobileActionWireName(action));
}

void writeNumber(XmlTextWriter &writer, const QString &name, qint64 value)
{
    writer.writeTextElement(name, QString::number(value));
}

QString finishJob(XmlTextWriter &writer)
{
    writer.writeEndElement();
    return writer.result();
}

QString buildGuideDetail(const QString &comId, const MobileJobParameters &parameters)
{
    // Presence is tested before each dereference. Parameters that the detail request doesn't use
    // must be absent, so even a page of 1 is refused.
    const bool valid = parameters.contextId && isIdentifierText(*parameters.contextId) &&
                       parameters.guideId && *parameters.guideId > 0 && !parameters.search &&
                       !parameters.page && !parameters.pageSize && !parameters.stateCode &&
                       !parameters.dateFrom && !parameters.dateTo;
    if (!valid) {
        reject("Consulta de detalhe inválida.");
    }
    XmlTextWriter writer;
    startJob(writer, MobileAction::getGuide, comId);
    writer.writeTextElement(QStringLiteral("ContextId"), *parameters.contextId);
    writeNumber(writer, QStringLiteral("GuideId"), *parameters.guideId);
    return finishJob(writer);
}

// Serves every action except listGuides and getGuide. Only listLerCodes may carry a search or
// paging; the others are written with Action alone.
QString buildWithoutContext(MobileAction action, const QString &comId, const MobileJobParameters &parameters)
{
    if (parameters.contextId || parameters.stateCode || parameters.dateFrom || parameters.dateTo) {
        reject("Campos indisponíveis para esta Action.");
    }
    const bool isLer = action == MobileAction::listLerCodes;
    if (!isLer && (parameters.search || parameters.page || parameters.pageSize)) {
        reject("Filtros disponíveis somente para LER.");
    }
    // The length is measured before trimming, so 199 letters followed by two spaces count as 201
    // and are refused.
    if (parameters.search &&
        (countCodePoints(*parameters.search) > maxSearchCodePoints || !isXmlValidText(*parameters.search))) {
        reject("Pesquisa inválida.");
    }
    // For actions other than listLerCodes both values are absent here, so the defaults 1 and 100
    // pass the range check and are never written.
    const qint64 page = parameters.page.value_or(1);
    const qint64 pageSize = parameters.pageSize.value_or(defaultLerPageSize);
    if (page < 1 || page > maxLerPage || pageSize < 1 || pageSize > maxLerPageSize) {
        reject("Paginação inválida.");
    }

    XmlTextWriter writer;
    startJob(writer, action, comId);
    if (isLer) {
        if (parameters.search) {
            writer.writeTextElement(QStringLiteral("Search"), parameters.search->trimmed());
        }
        writeNumber(writer, QStringLiteral("Page"), page);
        writeNumber(writer, QStringLiteral("PageSize"), pageSize);
    }
    return finishJob(writer);
}

QString buildGuideList(const QString &comId, const MobileJobParameters &parameters)
{
    // A search is refused under the same message as a missing or malformed context.
    if (parameters.search || !parameters.contextId || !isIdentifierText(*parameters.contextId)) {
        reject("Contexto inválido.");
    }
    // Defaults replace only absent values; an explicit 0 stays 0 and fails the range check.
    const qint64 page = parameters.page.value_or(1);
    const qint64 pageSize = parameters.pageSize.value_or(defaultGuidePageSize);
    if (page < 1 || page > maxGuidePage || pageSize < 1 || pageSize > maxGuidePageSize) {
        reject("Paginação inválida.");
    }
    // A blank code is refused rather than treated as no filter. Spaces count towards the limit: "
    // S" passes and is written as "S", but " SP" has three code points and is refused.
    if (parameters.stateCode && (parameters.stateCode->trimmed().isEmpty() ||
                                 countCodePoints(*parameters.stateCode) > maxStateCodeCodePoints ||
                                 !isXmlValidText(*parameters.stateCode))) {
        reject("Filtro inválido.");
    }
    // The last day of year 9999 is refused only as the end date; as a start date it passes this
    // check.
    if ((parameters.dateFrom && !isValidDate(*parameters.dateFrom)) ||
        (parameters.dateTo && (!isValidDate(*parameters.dateTo) || *parameters.dateTo == u"9999-12-31"))) {
        reject("Data inválida.");
    }
    // Plain text order is chronological for this fixed-width form.
    if (parameters.dateFrom && parameters.dateTo && *parameters.dateFrom > *parameters.dateTo) {
        // Equal dates pass. Reached only when the start is later, as with 2024-02-01 and
        // 2024-01-31.
        reject("Intervalo inválido.");
    }

    XmlTextWriter writer;
    startJob(writer, MobileAction::listGuides, comId);
    writer.writeTextElement(QStringLiteral("ContextId"), *parameters.contextId);
    if (parameters.stateCode) {
        writer.writeTextElement(QStringLiteral("StateCode"), parameters.stateCode->trimmed());
    }
    if (parameters.dateFrom) {
        writer.writeTextElement(QStringLiteral("DateFrom"), *parameters.dateFrom);
    }
    if (parameters.dateTo) {
        writer.writeTextElement(QStringLiteral("DateTo"), *parameters.dateTo);
    }
    writeNumber(writer, QStringLiteral("Page"), page);
    writeNumber(writer, QStringLiteral("PageSize"), pageSize);
    return finishJob(writer);
}

} // namespace

QString MobileJobBuilder::build(MobileAction action, const QString &comId,
                                const MobileJobParameters &parameters)
{
    // Trimming only serves the blank test: the ComId is written as given, and its surrounding
    // spaces count towards the limit.
    if (comId.trimmed().isEmpty() || comId.size() > maxComIdLength || !isXmlValidText(comId)) {
        reject("ComId inválido.");
    }
    // Has to come before the guideId check below, because getGuide is the one action that requires
    // that field.
    if (action == MobileAction::getGuide) {
        return buildGuideDetail(comId, parameters);
    }
    if (parameters.guideId) {
        reject("Campo indisponível para esta Action.");
    }
    if (action != MobileAction::listGuides) {
        return buildWithoutContext(action, comId, parameters);
    }
    return buildGuideList(comId, parameters);
}

} // namespace ventora
