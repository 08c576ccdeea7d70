// A document read by the XML reader as the reply parsers read every document: within
// the reply cap, refused outright when it declares a type or an entity, then parsed.
// The input is a reply body. The tree is walked afterwards with the accessors the
// parsers use.

#include "core/soap/soap_namespaces.h"
#include "core/xml/xml_document.h"
#include "fuzz_input.h"
#include "reply_input.h"

#include <vector>

using namespace ventora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto text = fuzz::replyText(fuzz::bytesOf(data, size), maxReplySize);
    if (!text) {
        return 0;
    }
    const auto document = fuzz::replyDocument(*text);
    if (!document) {
        return 0;
    }
    std::vector<const XmlNode *> pending = document->topLevelElements();
    while (!pending.empty()) {
        const XmlNode &element = *pending.back();
        pending.pop_back();
        if (element.hasNonBlankText() && element.textContent().trimmed().isEmpty()) {
            fuzz::finding("an element has non-blank text whose content is blank");
        }
        for (const XmlNode *child : element.childElements()) {
            pending.push_back(child);
        }
    }
    return 0;
}
