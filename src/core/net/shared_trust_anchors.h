#pragma once

#include <QList>
#include <QSslCertificate>
#include <functional>

namespace ventora {

using TrustAnchorSource = std::function<QList<QSslCertificate>()>;

// Extra trust anchors read by `load` at their first use and shared from then on by every
// exchange that asks: reading and parsing certificates takes long enough to be done once
// per process. A load that fails fails that use and is tried again at the next, so a
// broken setting still surfaces as the failure of each exchange that needed it.
TrustAnchorSource sharedTrustAnchors(TrustAnchorSource load);

// The build's extra anchors (buildExtraCaCertificates()), shared by the whole process.
QList<QSslCertificate> sharedBuildExtraCaCertificates();

} // namespace ventora
