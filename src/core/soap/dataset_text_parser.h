#pragma once

#include "core/models/parsed_dataset.h"
#include "core/xml/mobile_action.h"
#include "core/xml/xml_document.h"

#include <QString>

namespace ventora {

// What the Mob response parser hands a reply's dataset to: the generic dataset parser,
// or the parser of the guide list or guide detail. Implementations keep no state
// between calls and reject a dataset only with DatasetParseException; anything else
// they throw is treated as a fault of the parser itself.
class DatasetTextParser {
public:
    virtual ~DatasetTextParser() = default;

    // `text` is a whole "Message" document; `action` the action of the request.
    virtual ParsedDataset parse(const QString &text, MobileAction action) const = 0;

    // `root` is the "Message" element as read inside a reply, no element of it prefixed
    // or in a namespace. Answers what parse() answers for writeDatasetText(root); this
    // default writes that text, parsers that read the element itself override it.
    virtual ParsedDataset parseElement(XmlNode root, MobileAction action) const;

protected:
    DatasetTextParser() = default;
    DatasetTextParser(const DatasetTextParser &) = default;
    DatasetTextParser &operator=(const DatasetTextParser &) = default;
};

} // namespace ventora
