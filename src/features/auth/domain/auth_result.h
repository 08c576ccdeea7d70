#pragma once

#include "core/access/auth_failure_kind.h"
#include "core/session/auth_session.h"
#include "features/auth/domain/access_result.h"

#include <QString>
#include <optional>

namespace ventora {

// What one sign-in attempt ends in; the login screen shows it.
struct AuthResult {
    bool success = false;
    std::optional<AccessResult> accessResult;
    std::optional<QString> message;
    std::optional<AuthSession> session; // only after a success with exactly one company
    std::optional<AuthFailureKind> failureKind;

    static AuthResult access(const AccessResult &result);
    static AuthResult failed(AuthFailureKind kind);
};

} // namespace ventora
