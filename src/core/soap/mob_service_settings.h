#pragma once

#include "core/access/access_configuration.h"

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <chrono>
#include <functional>

namespace ventora {

// Where and how "Mob" requests are sent; fixed when a transport or client is composed.
struct MobServiceSettings {
    using TrustAnchors = std::function<QList<QSslCertificate>()>;

    static constexpr std::chrono::milliseconds defaultTimeLimit{15'000};

    // The validated endpoint.
    AccessConfiguration configuration;
    // The namespace of "Mob", "MobResponse" and "MobResult", and the SOAPAction prefix.
    QString serviceNamespace;
    // Trusted beside the system's anchors; read when a request is made, so a broken
    // file surfaces as that request's certificate failure.
    TrustAnchors extraTrustAnchors;
    // Bounds one whole exchange.
    std::chrono::milliseconds timeLimit = defaultTimeLimit;

    // The product's settings: the build's namespace and extra anchors, 15 seconds.
    static MobServiceSettings fromBuild(AccessConfiguration configuration);
};

// Where the service is, as configured, before validation: read into settings afresh
// for every client, so each request checks the endpoint again.
struct MobServiceSource {
    QString endpointText;
    QString serviceNamespace;
    MobServiceSettings::TrustAnchors extraTrustAnchors;
    std::chrono::milliseconds timeLimit = MobServiceSettings::defaultTimeLimit;

    // The build's endpoint, namespace and extra anchors, 15 seconds.
    static MobServiceSource fromBuild();
    // Throws AccessProtocolException(configurationInvalid) for an unusable endpoint.
    MobServiceSettings settings() const;
};

} // namespace ventora
