#pragma once

#include "core/models/parsed_dataset.h"
#include "core/soap/dataset_text_parser.h"
#include "core/xml/mobile_action.h"

#include <QString>

namespace ventora {

// The strict reader of every action's dataset except the guide actions', which have
// parsers of their own. Stateless: each call builds its result from scratch, and the
// first departure from the action's contract rejects the whole dataset.
class DatasetParser : public DatasetTextParser {
public:
    // Throws DatasetParseException: error xml (datasetXml) when the text is not
    // well-formed, error contract with the departure's code otherwise.
    ParsedDataset parse(const QString &text, MobileAction action) const override;
    ParsedDataset parseElement(XmlNode root, MobileAction action) const override;
};

} // namespace ventora
