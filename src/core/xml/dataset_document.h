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

// A dataset element read inside a reply, written as a document of its own, leaving out
// every empty default namespace declaration (xmlns=""): they only kept the dataset out
// of the service namespace inside the reply. A prefix that attributes use without a
// declaration inside the dataset gets that declaration written once, on the root, so
// the text stays well-formed and the dataset parser, not the XML reader, judges the
// attributes. Character data is escaped as escapeXmlText does, a ">" only after "]]".
QString writeDatasetText(const XmlNode &root);

// What readDatasetDocument(writeDatasetText(root)) answers, without writing the text or
// reading it again: the size limit is counted on the written form, comments and
// instructions are searched for declarations, and `root` becomes the element that
// reading would give, with its namespace declarations as written, each run of text and
// CDATA one text node with its line ends read as XML reads them, an empty run none.
// `root` must come from parseXmlDocument with no element prefixed or in a namespace.
// Throws DatasetParseException.
XmlDocument readDatasetElement(XmlNode root);

} // namespace ventora
