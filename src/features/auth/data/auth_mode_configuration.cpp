/*
 * Maps the build settings to one sign-in mode, turning a refused address into a failure kind
 * instead of an exception.
 */
#include "features/auth/data/auth_mode_configuration.h"

#include "build_config.h"

namespace ventora {

AuthBuildSettings AuthBuildSettings::fromBuild()
{
    return {QString::fromUtf8(build::apiUrl), build::demoModeRequested, build::releaseBuild};
}

AuthModeConfiguration AuthModeConfiguration::resolve()
{
    return resolve(AuthBuildSettings::fromBuild());
}

AuthModeConfiguration AuthModeConfiguration::resolve(const AuthBuildSettings &settings)
{
    // Decided before the address is looked at, so demo mode works without a usable one, and a
    // release build that requests it is blocked rather than switched to real mode.
    if (settings.demoRequested) {
        if (settings.releaseBuild) {
            return {AuthMode::unavailable, std::nullopt, AuthFailureKind::demoReleaseBlocked};
        }
        return {AuthMode::demo, std::nullopt, std::nullopt};
    }
    try {
        return {AuthMode::real, AccessConfiguration(settings.apiUrl), std::nullopt};
    } catch (const AccessProtocolException &error) {
        return {AuthMode::unavailable, std::nullopt, error.kind()};
    }
}

} // namespace ventora
