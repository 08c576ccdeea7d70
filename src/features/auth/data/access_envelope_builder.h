#pragma once

#include <QString>

namespace ventora {

// The SOAP 1.1 request of the service's "Access" operation, as one line of XML.
class AccessEnvelopeBuilder {
public:
    // Uses the build's service namespace.
    AccessEnvelopeBuilder();
    explicit AccessEnvelopeBuilder(QString serviceNamespace);

    QString build(const QString &cellularId, const QString &password, const QString &username) const;

private:
    QString _serviceNamespace;
};

} // namespace ventora
