/*
 * Turns session, catalog and guide objects into CliReport values, which hold field names, rows and
 * optional paging and know nothing of the output format. Each builder names its fields and appends
 * rows whose values stand in the same order; the writers pair the two by position alone. A field
 * added, removed or moved must therefore change in both places, or values appear under the wrong
 * name.
 */
#include "cli_records.h"

#include "cli_options.h"
#include "core/export/guide_table.h"
#include "core/settings/settings_controller.h"

namespace ventora {

namespace {

// A missing time becomes a default-constructed CliValue rather than an empty text, so the writers
// can tell it from a real value.
CliValue dateTime(const std::optional<LocalDateTime> &value)
{
    return value ? CliValue(value->isoText()) : CliValue();
}

// Starts a report with no rows, no paging and single left false. The name becomes the key of the
// array in the JSON output, so changing it changes what scripts read.
CliReport list(const char *listName, QStringList fields)
{
    CliReport report;
    report.listName = QLatin1String(listName);
    report.fields = std::move(fields);
    return report;
}

} // namespace

CliReport companiesReport(const MemorySessionStore::Companies &companies)
{
    // Rows keep the order of the store. The codes shown here are the ones
    // CliSession::selectCompany compares with, by exact match.
    CliReport report = list("companies", {QStringLiteral("companyCode"), QStringLiteral("companyName")});
    for (const auto &company : companies) {
        report.rows.append({company->companyCode(), company->companyName()});
    }
    return report;
}

// Lists the contexts that are not supported as well, marked by the last column.
// CliSession::selectOperationalContext refuses those, so the column tells the user which sequences
// can be chosen.
CliReport contextsReport(const MemorySessionStore::AuthorizedContexts &contexts)
{
    CliReport report =
        list("authorizedContexts",
             {QStringLiteral("sequence"), QStringLiteral("profile"), QStringLiteral("profileDescription"),
              QStringLiteral("functionCode"), QStringLiteral("supported")});
    for (const auto &context : contexts) {
        // The profile is written with the names in cliProfileNames, the table that also defines
        // how profiles are spelled on the command line.
        report.rows.append({context->sequence(), choiceName(cliProfileNames, context->profile()),
                            context->profileDescription(), recordValue(context->functionCode()),
                            context->isSupportedOperational()});
    }
    return report;
}

CliReport statesReport(const QList<RecyclingState> &states)
{
    CliReport report = list("states", {QStringLiteral("code"), QStringLiteral("description"),
                                       QStringLiteral("isOpen"), QStringLiteral("isFinal")});
    for (const RecyclingState &state : states) {
        report.rows.append({state.code(), state.description(), state.isOpen(), state.isFinal()});
    }
    return report;
}

CliReport operationsReport(const QList<RecyclingOperation> &operations)
{
    CliReport report = list("operations", {QStringLiteral("code"), QStringLiteral("description")});
    for (const RecyclingOperation &operation : operations) {
        report.rows.append({operation.code(), operation.description()});
    }
    return report;
}

CliReport catalogItemsReport(const QList<CatalogItem> &items)
{
    CliReport report =
        list("catalogItems", {QStringLiteral("type"), QStringLiteral("code"), QStringLiteral("description")});
    for (const CatalogItem &item : items) {
        // The type is written by name because one report can mix items of several types.
        report.rows.append({catalogTypeName(item.type()), item.code(), item.description()});
    }
    return report;
}

CliReport lerCodesReport(const QList<LerCode> &codes, const CatalogPagination &pagination)
{
    CliReport report =
        list("lerCodes", {QStringLiteral("sequence"), QStringLiteral("code"), QStringLiteral("description")});
    // The paging comes from the service's answer, not from the number of codes: a page of 20 codes
    // out of 300 reports totalRecords 300.
    report.paging = CliReport::Paging{pagination.page(), pagination.pageSize(), pagination.totalRecords()};
    for (const LerCode &code : codes) {
        report.rows.append({code.sequence(), code.code(), code.description()});
    }
    return report;
}

// The braces fill CliReport in declaration order: the base table, listName, single, paging.
// Reordering those members would break this call. An empty page is passed on as it is, and
// reportJson then leaves out the "page" member while still writing pageSize and totalRecords.
CliReport guidesReport(const QList<std::shared_ptr<const GuideSummary>> &guides, std::optional<qint64> page,
                       qint64 pageSize, qint64 totalRecords)
{
    // The columns the window exports, as a list with its paging.
    return CliReport{guideTable(guides), QStringLiteral("guides"), false,
                     CliReport::Paging{page, pageSize, totalRecords}};
}

// Builds a single record of 17 fields. The id comes from the caller, the other 16 values from the
// detail.
CliReport guideDetailReport(qint64 guideId, const GuideDetail &detail)
{
    CliReport report = list(
        "guideDetail",
        {QStringLiteral("guideId"), QStringLiteral("stateCode"), QStringLiteral("stateDescription"),
         QStringLiteral("stateAt"), QStringLiteral("officialNumber"), QStringLiteral("senderEstablishment"),
         QStringLiteral("senderLocality"), QStringLiteral("recipientEstablishment"),
         QStringLiteral("recipientLocality"), QStringLiteral("wasteCode"), QStringLiteral("wasteDescription"),
         QStringLiteral("operationCode"), QStringLiteral("operationDescription"), QStringLiteral("groupCode"),
         QStringLiteral("groupDescription"), QStringLiteral("quantity"), QStringLiteral("transportEndedAt")});
    // Makes the writers output the one row as an object or as name/value lines, without the list
    // name.
    report.single = true;
    // Values passed through recordValue or dateTime may be missing in the detail; their fields are
    // still listed, so the record has the same members for every guide.
    report.rows.append({guideId, detail.stateCode(), detail.stateDescription(), detail.stateAt().isoText(),
                        recordValue(detail.officialNumber()), recordValue(detail.senderEstablishment()),
                        recordValue(detail.senderLocality()), recordValue(detail.recipientEstablishment()),
                        recordValue(detail.recipientLocality()), recordValue(detail.wasteCode()),
                        recordValue(detail.wasteDescription()), recordValue(detail.operationCode()),
                        recordValue(detail.operationDescription()), recordValue(detail.groupCode()),
                        recordValue(detail.groupDescription()), recordValue(detail.quantity()),
                        dateTime(detail.transportEndedAt())});
    return report;
}

CliReport printTestReport(const SettingsController &settings)
{
    CliReport report = list("printTest", {QStringLiteral("printer"), QStringLiteral("host"),
                                          QStringLiteral("port"), QStringLiteral("paperWidth")});
    report.single = true;
    // The host is shown trimmed, so surrounding spaces in the saved setting do not appear. The
    // casts choose the whole-number alternative of CliValue for the port and the paper width.
    report.rows.append({choiceName(printerConnectionNames, settings.printer), settings.host.trimmed(),
                        qint64(settings.port), qint64(settings.paperWidth)});
    return report;
}

} // namespace ventora
