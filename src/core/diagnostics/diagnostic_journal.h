#pragma once

#include "core/diagnostics/auth_diagnostic.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace ventora {

// Everything a diagnostic record held after its last write, and when that was.
struct DiagnosticEntry {
    AuthDiagnosticStage stage;
    AuthDiagnosticCategory category;
    AuthDiagnosticCode code;
    std::optional<int> httpStatus;
    QList<MobStructurePath> mobStructure;
    std::optional<DatasetDiagnostic> datasetDiagnostic;
    // The request's correlation identifier, when a Mob request was made.
    QString correlationId;
    QDateTime at;
};

// The last outcome any diagnostic record of the process recorded, a sign-in or a load, kept
// for the support dialog after the record itself has been closed and cleared. In memory
// only; it holds what the record holds and nothing more.
class DiagnosticJournal {
public:
    // Keeps `record` as it is now, if it holds an outcome.
    static void note(const AuthDiagnostic &record);
    static std::optional<DiagnosticEntry> last();
    static void clear();
};

} // namespace ventora
