#pragma once

#include <QString>

namespace ventora {

// The SOAP 1.1 envelope namespace.
inline QString soapEnvelopeNamespace()
{
    return QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
}

// The largest reply, or XML text read from one, in characters and in UTF-8 bytes.
inline constexpr qsizetype maxReplySize = 2'097'152;

} // namespace ventora
