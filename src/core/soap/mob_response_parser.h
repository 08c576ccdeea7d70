#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/diagnostics/mob_structure_name.h"
#include "core/models/parsed_dataset.h"
#include "core/soap/dataset_text_parser.h"
#include "core/xml/mobile_action.h"
#include "core/xml/xml_document.h"

#include <QList>
#include <QString>
#include <memory>

namespace ventora {

// Reads the text of a "Mob" reply: checks its SOAP 1.1 structure, recognises a fault,
// takes the "Message" dataset out of "MobResult" (sent as child elements or as escaped
// text) and hands that element to the dataset parser it holds. Every failure is recorded in the diagnostic
// record and raised as MobException; running out of memory before the dataset parser is a contract failure.
// Keeps no state between calls.
class MobResponseParser {
public:
    // The most structure paths recorded, the most names in one path, and the most
    // children followed from one element.
    static constexpr qsizetype maxStructurePaths = 16;
    static constexpr qsizetype maxStructureDepth = 4;
    static constexpr qsizetype maxStructureWidth = 4;

    // The generic DatasetParser and the build's service namespace.
    MobResponseParser();
    MobResponseParser(std::shared_ptr<const DatasetTextParser> parser, QString serviceNamespace);

    // The ordinary parser, one constant for the whole process: DatasetParser and the
    // build's service namespace.
    static std::shared_ptr<const MobResponseParser> ordinary();

    // `diagnostic` may be null: then nothing is recorded. Throws MobException.
    ParsedDataset parse(const QString &text, MobileAction action, AuthDiagnostic *diagnostic) const;

    // What the body held, for the diagnostic record: from `body`, the names of the
    // elements on each branch, at most 4 names per path, the first 4 children at each
    // level, at most 16 paths.
    static QList<MobStructurePath> structurePaths(const XmlNode &body);

private:
    enum class DocumentStage { soap, dataset };

    // The dataset's root element, taken out of the reply.
    XmlNode _datasetElement(const QString &text, AuthDiagnostic *diagnostic) const;
    XmlDocument _document(const QString &text, DocumentStage stage, AuthDiagnostic *diagnostic) const;
    XmlNode &_datasetRoot(XmlNode &result, XmlDocument &datasetDocument, AuthDiagnostic *diagnostic) const;
    ParsedDataset _parseDataset(XmlNode datasetRoot, MobileAction action, AuthDiagnostic *diagnostic) const;

    std::shared_ptr<const DatasetTextParser> _parser;
    QString _serviceNamespace;
};

} // namespace ventora
