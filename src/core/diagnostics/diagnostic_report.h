#pragma once

#include "core/diagnostics/diagnostic_journal.h"

#include <QString>
#include <optional>

namespace ventora {

// What support needs of the last outcome, one "label: value" line each, labels in the
// current language: when, stage, category, code, the dataset's reason, the HTTP status,
// the structure paths, and the request's and the session's identifiers abbreviated.
// `sessionId` is the session in force (empty when none). Never carries anything else.
QString diagnosticReport(const std::optional<DiagnosticEntry> &entry, const QString &sessionId);

} // namespace ventora
