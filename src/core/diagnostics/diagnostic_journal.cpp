/*
 * Keeps one process-wide entry that each noted outcome overwrites, so only the latest can be read
 * back.
 */
#include "core/diagnostics/diagnostic_journal.h"

namespace ventora {

namespace {

std::optional<DiagnosticEntry> &entry()
{
    static std::optional<DiagnosticEntry> kept;
    return kept;
}

} // namespace

void DiagnosticJournal::note(const AuthDiagnostic &record)
{
    // A record without an outcome leaves the previous entry in place instead of emptying it.
    if (!record.snapshot()) {
        return;
    }
    entry() = DiagnosticEntry{*record.stage(),        *record.category(),          *record.code(),
                              record.httpStatus(),    record.mobStructure(),       record.datasetDiagnostic(),
                              record.correlationId(), QDateTime::currentDateTime()};
}

std::optional<DiagnosticEntry> DiagnosticJournal::last()
{
    // Returns a copy, so later notes do not alter it.
    return entry();
}

void DiagnosticJournal::clear()
{
    entry().reset();
}

} // namespace ventora
