/*
 * Flattens guide summaries into a table whose columns are matched to values by position alone.
 */
#include "core/export/guide_table.h"

namespace ventora {

RecordTable guideTable(const QList<std::shared_ptr<const GuideSummary>> &guides)
{
    RecordTable table;
    // This order must match the values appended below; swapping two names here would mislabel
    // every row without any error.
    table.fields = {QStringLiteral("sequence"),  QStringLiteral("guideId"),
                    QStringLiteral("stateCode"), QStringLiteral("stateDescription"),
                    QStringLiteral("stateAt"),   QStringLiteral("officialNumber"),
                    QStringLiteral("wasteCode"), QStringLiteral("wasteDescription"),
                    QStringLiteral("quantity")};
    for (const auto &guide : guides) {
        // Optional texts go through recordValue, so a missing one becomes an absent cell. The
        // pointers are dereferenced unchecked and must not be null.
        table.rows.append({guide->sequence(), guide->guideId(), guide->stateCode(), guide->stateDescription(),
                           guide->stateAt().isoText(), recordValue(guide->officialNumber()),
                           recordValue(guide->wasteCode()), recordValue(guide->wasteDescription()),
                           recordValue(guide->quantity())});
    }
    return table;
}

} // namespace ventora
