#pragma once

#include <QString>

namespace ventora {

// The record kinds a dataset row names in its "RecordType" field.
enum class DatasetRecord { result, company, state, ler, operation, catalog, guide, other };

// "RESULT", "COMPANY", …; empty for `other`.
QString datasetRecordName(DatasetRecord record);

// The kind whose text equals `text` exactly; `other` when none does
// (the authorized-context rows' "CONTEXT" among them).
DatasetRecord datasetRecordFromName(const QString &text);

} // namespace ventora
