/*
 * Converts between record kinds and the texts that name them, in both directions, by searching one
 * table.
 */
#include "core/xml/dataset_record.h"

#include <array>

namespace ventora {

namespace {

struct RecordName {
    DatasetRecord record;
    const char *name;
};

// `other` has no entry on purpose of the lookups: its name comes out empty, and an unmatched text
// falls back to it. A new kind needs its line here to be recognized.
constexpr std::array<RecordName, 7> recordNames{{
    {DatasetRecord::result, "RESULT"},
    {DatasetRecord::company, "COMPANY"},
    {DatasetRecord::state, "STATE"},
    {DatasetRecord::ler, "LER"},
    {DatasetRecord::operation, "OPERATION"},
    {DatasetRecord::catalog, "CATALOG"},
    {DatasetRecord::guide, "GUIDE"},
}};

} // namespace

QString datasetRecordName(DatasetRecord record)
{
    for (const auto &entry : recordNames) {
        if (entry.record == record) {
            return QString::fromLatin1(entry.name);
        }
    }
    return {};
}

DatasetRecord datasetRecordFromName(const QString &text)
{
    for (const auto &entry : recordNames) {
        if (text == QLatin1String(entry.name)) {
            return entry.record;
        }
    }
    return DatasetRecord::other;
}

} // namespace ventora
