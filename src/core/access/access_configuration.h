#pragma once

#include <QString>
#include <QUrl>

namespace ventora {

// The service endpoint, validated once. The setting must already be a canonical
// HTTPS address: anything that normalisation would rewrite is refused, so the
// address used is exactly the address configured.
class AccessConfiguration {
public:
    // Validates the build-time endpoint.
    AccessConfiguration();
    // Validates `endpointText`; throws AccessProtocolException(configurationInvalid).
    explicit AccessConfiguration(const QString &endpointText);

    const QUrl &endpoint() const { return _endpoint; }

private:
    QUrl _endpoint;
};

} // namespace ventora
