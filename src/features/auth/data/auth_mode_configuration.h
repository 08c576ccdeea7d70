#pragma once

#include "core/access/access_configuration.h"
#include "core/access/auth_failure_kind.h"

#include <QString>
#include <optional>

namespace ventora {

enum class AuthMode { demo, real, unavailable };

// The build settings that decide how users sign in.
struct AuthBuildSettings {
    QString apiUrl;
    bool demoRequested = false;
    bool releaseBuild = false;

    static AuthBuildSettings fromBuild();
};

// How this process signs users in; decided once at start-up.
struct AuthModeConfiguration {
    AuthMode mode = AuthMode::unavailable;
    std::optional<AccessConfiguration> accessConfiguration; // mode real only
    std::optional<AuthFailureKind> failureKind;             // mode unavailable only

    // Never fails: an unusable setting yields the unavailable mode with its reason.
    static AuthModeConfiguration resolve();
    static AuthModeConfiguration resolve(const AuthBuildSettings &settings);
};

} // namespace ventora
