/*
 * Maps each parse error to its fixed Portuguese text and builds the exception that carries the
 * error, its diagnostic and that text.
 */
#include "core/xml/dataset_parse_exception.h"

namespace ventora {

QString datasetParseErrorMessage(DatasetParseError error)
{
    switch (error) {
    case DatasetParseError::xml:
        return QStringLiteral("Não foi possível interpretar o XML recebido.");
    case DatasetParseError::contract:
        return QStringLiteral("A resposta não corresponde ao contrato esperado.");
    }
    return {};
}

// The text is stored as UTF-8 bytes because what() returns a pointer into them.
DatasetParseException::DatasetParseException(DatasetParseError error, DatasetDiagnostic diagnostic)
    : _error(error), _diagnostic(diagnostic), _what(datasetParseErrorMessage(error).toUtf8())
{}

void rejectDataset(DatasetDiagnosticCode code)
{
    throw DatasetParseException(DatasetParseError::contract, DatasetDiagnostic(code));
}

} // namespace ventora
