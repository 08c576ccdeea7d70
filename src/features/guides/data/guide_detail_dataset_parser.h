#pragma once

#include "core/models/parsed_dataset.h"
#include "core/soap/dataset_text_parser.h"
#include "core/xml/mobile_action.h"

#include <QString>
#include <QtGlobal>

namespace ventora {

// The reader of one `getGuide` reply, made for the one guide that was requested: a reply
// about any other guide is a contract failure, never a detail. It reads nothing but
// `getGuide` datasets; the generic parser is never asked.
class GuideDetailDatasetParser final : public DatasetTextParser {
public:
    explicit GuideDetailDatasetParser(qint64 guideId);

    qint64 guideId() const { return _guideId; }

    // The result carries the success flag and the code; the guide detail is set when the
    // reply is successful and null otherwise. Throws DatasetParseException: error xml
    // (datasetXml) when the text is not well-formed, error contract with the code of the
    // first broken rule otherwise, datasetStructureInvalid for any other action or when
    // this parser was made for a guide identifier below 1.
    ParsedDataset parse(const QString &text, MobileAction action) const override;
    ParsedDataset parseElement(XmlNode root, MobileAction action) const override;

private:
    void _requireOwnRequest(MobileAction action) const;
    ParsedDataset _read(const XmlDocument &document) const;

    qint64 _guideId;
};

} // namespace ventora
