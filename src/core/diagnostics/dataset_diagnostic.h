/*
 * Defines the closed set of reasons for rejecting a dataset and a small value type that carries
 * exactly one of them. The type has no "no reason" state, so code that may have none wraps it in
 * std::optional, as the journal entry does.
 */
#pragma once

#include <QString>

namespace ventora {

// Why a dataset was rejected.
enum class DatasetDiagnosticCode {
    datasetXml,
    datasetLimit,
    datasetDtd,
    datasetStructureInvalid,
    rowStructureInvalid,
    fieldStructureInvalid,
    recordTypeInvalid,
    resultCardinalityInvalid,
    resultSequenceInvalid,
    resultFieldMissing,
    resultFieldEmpty,
    itemFieldMissing,
    itemFieldEmpty,
    itemCountInvalid,
    itemCountMismatch,
    errorWithItems,
    itemSequenceInvalid,
    itemSuccessInvalid,
    invalidBoolean,
    invalidNumber,
    invalidDate,
    paginationFieldMissing,
    paginationFieldEmpty,
    paginationRangeInvalid,
    pageItemCountMismatch,
    lerSequenceMismatch,
    paginationRequestMismatch,
    guideCardinalityInvalid,
    guideIdMismatch,
};

// The enumerator's own name, such as "itemCountMismatch".
QString datasetDiagnosticCodeName(DatasetDiagnosticCode code);

// Immutable: the one reason a dataset was rejected.
class DatasetDiagnostic {
public:
    // Explicit, so a bare code does not turn into a diagnostic by accident in a call or
    // comparison.
    constexpr explicit DatasetDiagnostic(DatasetDiagnosticCode code) : _code(code) {}

    constexpr DatasetDiagnosticCode code() const { return _code; }

    // Two diagnostics are equal exactly when their codes are; the defaulted operator also supplies
    // !=.
    friend constexpr bool operator==(DatasetDiagnostic, DatasetDiagnostic) = default;

private:
    DatasetDiagnosticCode _code;
};

} // namespace ventora
