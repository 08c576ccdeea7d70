#pragma once

#include "core/export/record_table.h"
#include "core/models/guide_summary.h"

#include <QList>
#include <memory>

namespace ventora {

// Guides of the list as records, one per guide in the order given, with the summary's
// own field names: what the command line writes and what the window exports.
RecordTable guideTable(const QList<std::shared_ptr<const GuideSummary>> &guides);

} // namespace ventora
