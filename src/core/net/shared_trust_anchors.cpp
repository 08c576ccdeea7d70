#include "core/net/shared_trust_anchors.h"

#include "core/net/https_exchange.h"

#include <memory>
#include <optional>

namespace ventora {

TrustAnchorSource sharedTrustAnchors(TrustAnchorSource load)
{
    // Every exchange runs on the GUI thread, so the first use needs no lock.
    auto loaded = std::make_shared<std::optional<QList<QSslCertificate>>>();
    return [load = std::move(load), loaded] {
        if (!loaded->has_value()) {
            *loaded = load();
        }
        return **loaded;
    };
}

QList<QSslCertificate> sharedBuildExtraCaCertificates()
{
    static const TrustAnchorSource anchors = sharedTrustAnchors(&buildExtraCaCertificates);
    return anchors();
}

} // namespace ventora
