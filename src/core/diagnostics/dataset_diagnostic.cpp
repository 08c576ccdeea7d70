/*
 * Turns a dataset rejection code into text through one switch, with no state and no lookup table.
 * Each enumerator has its own case that returns its spelling as a literal, so the text does not
 * depend on the enumerator's position or numeric value. The diagnostic report prints this text
 * untranslated next to a translated label, which keeps it the same in every interface language. A
 * value outside the enumeration falls past the switch and gives an empty string.
 */
#include "core/diagnostics/dataset_diagnostic.h"

namespace ventora {

// The names are written out by hand because the language offers no reflection here. Renaming an
// enumerator therefore means changing its literal too; otherwise the text silently keeps the old
// spelling.
QString datasetDiagnosticCodeName(DatasetDiagnosticCode code)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // this switch when a code is added without a name.
    switch (code) {
    case DatasetDiagnosticCode::datasetXml:
        return QStringLiteral("datasetXml");
    case DatasetDiagnosticCode::datasetLimit:
        return QStringLiteral("datasetLimit");
    case DatasetDiagnosticCode::datasetDtd:
        return QStringLiteral("datasetDtd");
    case DatasetDiagnosticCode::datasetStructureInvalid:
        return QStringLiteral("datasetStructureInvalid");
    case DatasetDiagnosticCode::rowStructureInvalid:
        return QStringLiteral("rowStructureInvalid");
    case DatasetDiagnosticCode::fieldStructureInvalid:
        return QStringLiteral("fieldStructureInvalid");
    case DatasetDiagnosticCode::recordTypeInvalid:
        return QStringLiteral("recordTypeInvalid");
    case DatasetDiagnosticCode::resultCardinalityInvalid:
        return QStringLiteral("resultCardinalityInvalid");
    case DatasetDiagnosticCode::resultSequenceInvalid:
        return QStringLiteral("resultSequenceInvalid");
    case DatasetDiagnosticCode::resultFieldMissing:
        return QStringLiteral("resultFieldMissing");
    case DatasetDiagnosticCode::resultFieldEmpty:
        return QStringLiteral("resultFieldEmpty");
    case DatasetDiagnosticCode::itemFieldMissing:
        return QStringLiteral("itemFieldMissing");
    case DatasetDiagnosticCode::itemFieldEmpty:
        return QStringLiteral("itemFieldEmpty");
    case DatasetDiagnosticCode::itemCountInvalid:
        return QStringLiteral("itemCountInvalid");
    case DatasetDiagnosticCode::itemCountMismatch:
        return QStringLiteral("itemCountMismatch");
    case DatasetDiagnosticCode::errorWithItems:
        return QStringLiteral("errorWithItems");
    case DatasetDiagnosticCode::itemSequenceInvalid:
        return QStringLiteral("itemSequenceInvalid");
    case DatasetDiagnosticCode::itemSuccessInvalid:
        return QStringLiteral("itemSuccessInvalid");
    case DatasetDiagnosticCode::invalidBoolean:
        return QStringLiteral("invalidBoolean");
    case DatasetDiagnosticCode::invalidNumber:
        return QStringLiteral("invalidNumber");
    case DatasetDiagnosticCode::invalidDate:
        return QStringLiteral("invalidDate");
    case DatasetDiagnosticCode::paginationFieldMissing:
        return QStringLiteral("paginationFieldMissing");
    case DatasetDiagnosticCode::paginationFieldEmpty:
        return QStringLiteral("paginationFieldEmpty");
    case DatasetDiagnosticCode::paginationRangeInvalid:
        return QStringLiteral("paginationRangeInvalid");
    case DatasetDiagnosticCode::pageItemCountMismatch:
        return QStringLiteral("pageItemCountMismatch");
    case DatasetDiagnosticCode::lerSequenceMismatch:
        return QStringLiteral("lerSequenceMismatch");
    case DatasetDiagnosticCode::paginationRequestMismatch:
        return QStringLiteral("paginationRequestMismatch");
    case DatasetDiagnosticCode::guideCardinalityInvalid:
        return QStringLiteral("guideCardinalityInvalid");
    case DatasetDiagnosticCode::guideIdMismatch:
        return QStringLiteral("guideIdMismatch");
    }
    // Reached only when the value matches no enumerator, for example after a cast from an integer.
    // The null string returned here would show in the report as a label with nothing after it.
    return {};
}

} // namespace ventora
