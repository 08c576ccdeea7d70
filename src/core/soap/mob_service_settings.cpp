#include "core/soap/mob_service_settings.h"

#include "build_config.h"
#include "core/net/shared_trust_anchors.h"

namespace ventora {

MobServiceSettings MobServiceSettings::fromBuild(AccessConfiguration configuration)
{
    return {std::move(configuration), QString::fromUtf8(build::serviceNamespace),
            &sharedBuildExtraCaCertificates, defaultTimeLimit};
}

MobServiceSource MobServiceSource::fromBuild()
{
    return {QString::fromUtf8(build::apiUrl), QString::fromUtf8(build::serviceNamespace),
            &sharedBuildExtraCaCertificates, MobServiceSettings::defaultTimeLimit};
}

MobServiceSettings MobServiceSource::settings() const
{
    // The endpoint text is parsed anew on each call, so an unusable endpoint throws here and not
    // in fromBuild().
    return {AccessConfiguration(endpointText), serviceNamespace, extraTrustAnchors, timeLimit};
}

} // namespace ventora
