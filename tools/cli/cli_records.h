#pragma once

#include "cli_report.h"
#include "core/models/parsed_dataset.h"
#include "core/session/memory_session_store.h"

#include <QList>
#include <memory>

namespace ventora {

class SettingsController;

// The reports of each command, with the records' own field names.
CliReport companiesReport(const MemorySessionStore::Companies &companies);
CliReport contextsReport(const MemorySessionStore::AuthorizedContexts &contexts);
CliReport statesReport(const QList<RecyclingState> &states);
CliReport operationsReport(const QList<RecyclingOperation> &operations);
CliReport catalogItemsReport(const QList<CatalogItem> &items);
CliReport lerCodesReport(const QList<LerCode> &codes, const CatalogPagination &pagination);
// A page of guides, or, without `page`, every page read in turn.
CliReport guidesReport(const QList<std::shared_ptr<const GuideSummary>> &guides, std::optional<qint64> page,
                       qint64 pageSize, qint64 totalRecords);
CliReport guideDetailReport(qint64 guideId, const GuideDetail &detail);
CliReport printTestReport(const SettingsController &settings);

} // namespace ventora
