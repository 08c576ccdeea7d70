#pragma once

#include "core/xml/xml_document.h"

#include <QString>

namespace ventora {

// The most a dataset may hold, both in UTF-16 code units and in UTF-8 bytes.
inline constexpr qsizetype datasetSizeLimit = 2'097'152;

bool exceedsDatasetSizeLimit(const QString &text);

// The checks every dataset parser runs before it looks at rows, in this order: the size
// limit (datasetLimit), a DOCTYPE or ENTITY declaration (datasetDtd), then the XML
// itself (error xml, datasetXml). Throws DatasetParseException.
XmlDocument readDatasetDocument(const QString &text);

} // namespace ventora
