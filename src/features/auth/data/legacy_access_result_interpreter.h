#pragma once

#include "core/xml/xml_document.h"
#include "features/auth/domain/access_result.h"

#include <QString>

namespace ventora {

// Reads the legacy payload of an Access reply ("Message" with one "Session" record per
// company) into an AccessResult. Strict: whatever does not fit the contract is refused
// as a whole, and a company listed twice is accepted only when the records repeat each
// other exactly. Holds no state between calls.
class LegacyAccessResultInterpreter {
public:
    // Accepts payloads without namespace or in the service namespace of the build.
    LegacyAccessResultInterpreter();
    explicit LegacyAccessResultInterpreter(QString serviceNamespace);

    // `element` is the payload element of an already parsed document. Returns the
    // success or the refusal of the credentials; throws AccessProtocolException(contract)
    // for anything else.
    AccessResult interpret(const XmlNode &element) const;

private:
    QString _serviceNamespace;
};

} // namespace ventora
