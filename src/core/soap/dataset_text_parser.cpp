/*
 * Lets a parser that only reads text accept an already parsed element, by writing the element back
 * to text first.
 */
#include "core/soap/dataset_text_parser.h"

#include "core/xml/dataset_document.h"

namespace ventora {

ParsedDataset DatasetTextParser::parseElement(XmlNode root, MobileAction action) const
{
    return parse(writeDatasetText(root), action);
}

} // namespace ventora
