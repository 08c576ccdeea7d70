/*
 * Gives diagnostic codes a printable name by using the code's number as an index into a table of
 * names. QtTest finds the function through the namespace of the enum, so it has to stay in the
 * same one.
 */
#pragma once

#include "core/diagnostics/dataset_diagnostic.h"

#include <QByteArray>
#include <QtGlobal>
#include <array>

namespace ventora {

// Readable failures for QCOMPARE on diagnostic codes.
inline char *toString(DatasetDiagnosticCode code)
{
    static constexpr std::array names{
        "datasetXml",
        "datasetLimit",
        "datasetDtd",
        "datasetStructureInvalid",
        "rowStructureInvalid",
        "fieldStructureInvalid",
        "recordTypeInvalid",
        "resultCardinalityInvalid",
        "resultSequenceInvalid",
        "resultFieldMissing",
        "resultFieldEmpty",
        "itemFieldMissing",
        "itemFieldEmpty",
        "itemCountInvalid",
        "itemCountMismatch",
        "errorWithItems",
        "itemSequenceInvalid",
        "itemSuccessInvalid",
        "invalidBoolean",
        "invalidNumber",
        "invalidDate",
        "paginationFieldMissing",
        "paginationFieldEmpty",
        "paginationRangeInvalid",
        "pageItemCountMismatch",
        "lerSequenceMismatch",
        "paginationRequestMismatch",
        "guideCardinalityInvalid",
        "guideIdMismatch",
    };
    // Ties the table's length to the last name's code. It does not notice two names swapped, so
    // the order must follow the enum.
    static_assert(names.size() == static_cast<std::size_t>(DatasetDiagnosticCode::guideIdMismatch) + 1);
    // QtTest releases the text with delete[], so it needs a copy made by qstrdup and not the
    // literal.
    return qstrdup(names.at(static_cast<std::size_t>(code)));
}

} // namespace ventora
