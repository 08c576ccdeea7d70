#pragma once

#include "core/models/parsed_dataset.h"
#include "core/soap/dataset_text_parser.h"
#include "core/xml/mobile_action.h"

#include <QString>

namespace ventora {

// The reader of guide list pages. A `listGuides` dataset must meet the guide list
// contract: one page of guides whose paging, item count and sequences agree with each
// other, each guide's fields within their limits. Every other action's dataset goes to
// the generic DatasetParser unchanged. Stateless: one instance serves every reply.
class GuideDatasetParser final : public DatasetTextParser {
public:
    // The result carries the success flag, the code and the paging (page, page size,
    // total); the guides come sorted by sequence. Throws DatasetParseException: error xml
    // (datasetXml) when the text is not well-formed, error contract with the code of the
    // first broken rule otherwise.
    ParsedDataset parse(const QString &text, MobileAction action) const override;
    ParsedDataset parseElement(XmlNode root, MobileAction action) const override;
};

} // namespace ventora
