#pragma once

#include "core/diagnostics/dataset_diagnostic.h"

#include <QByteArray>
#include <QString>
#include <exception>

namespace ventora {

// `xml` when the dataset is not well-formed, `contract` for every other rejection.
enum class DatasetParseError { xml, contract };

QString datasetParseErrorMessage(DatasetParseError error);

// Raised by the dataset parsers; the one reason the whole dataset was rejected.
class DatasetParseException : public std::exception {
public:
    DatasetParseException(DatasetParseError error, DatasetDiagnostic diagnostic);

    DatasetParseError error() const { return _error; }
    DatasetDiagnostic diagnostic() const { return _diagnostic; }
    QString toString() const { return datasetParseErrorMessage(_error); }
    const char *what() const noexcept override { return _what.constData(); }

private:
    DatasetParseError _error;
    DatasetDiagnostic _diagnostic;
    QByteArray _what;
};

// A `contract` rejection with `code`.
[[noreturn]] void rejectDataset(DatasetDiagnosticCode code);

} // namespace ventora
