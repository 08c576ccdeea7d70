#include "core/xml/dataset_document.h"

#include "core/xml/dataset_parse_exception.h"

namespace ventora {

namespace {

// Counts without encoding, and stops as soon as the limit is crossed.
bool utf8LengthExceeds(const QString &text, qsizetype limit)
{
    qsizetype bytes = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar unit = text.at(index);
        if (unit.unicode() < 0x80) {
            bytes += 1;
        } else if (unit.unicode() < 0x800) {
            bytes += 2;
        } else if (unit.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
            bytes += 4;
            ++index;
        } else {
            // A lone surrogate is written as U+FFFD, three bytes like the rest of the plane.
            bytes += 3;
        }
        if (bytes > limit) {
            return true;
        }
    }
    return false;
}

} // namespace

bool exceedsDatasetSizeLimit(const QString &text)
{
    return text.size() > datasetSizeLimit || utf8LengthExceeds(text, datasetSizeLimit);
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
