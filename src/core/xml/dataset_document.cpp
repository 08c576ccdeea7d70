#include "core/xml/dataset_document.h"

#include "core/xml/dataset_parse_exception.h"
#include "core/xml/xml_text.h"

namespace ventora {

bool exceedsDatasetSizeLimit(const QString &text)
{
    return !fitsTextLimit(text, datasetSizeLimit);
}

XmlDocument readDatasetDocument(const QString &text)
{
    if (exceedsDatasetSizeLimit(text)) {
        rejectDataset(DatasetDiagnosticCode::datasetLimit);
    }
    if (containsXmlDeclarationOfTypeOrEntity(text)) {
        rejectDataset(DatasetDiagnosticCode::datasetDtd);
    }
    try {
        return parseXmlDocument(text);
    } catch (const XmlSyntaxError &) {
        throw DatasetParseException(DatasetParseError::xml,
                                    DatasetDiagnostic(DatasetDiagnosticCode::datasetXml));
    }
}

} // namespace ventora
