/*
 * Turns an access reply, or a bare failure kind, into the result of a sign-in attempt, adding the
 * message that belongs to the failure kind.
 */
#include "features/auth/domain/auth_result.h"

namespace ventora {

AuthResult AuthResult::access(const AccessResult &result)
{
    AuthResult outcome;
    outcome.success = result.success();
    outcome.failureKind = result.failureKind();
    if (outcome.failureKind) {
        outcome.message = authFailureMessage(*outcome.failureKind);
    }
    // With two or more companies no single session id can be picked yet, so session stays empty.
    if (result.success() && result.contexts().size() == 1) {
        outcome.session.emplace(result.contexts().front()->sessionId());
    }
    outcome.accessResult = result;
    return outcome;
}

AuthResult AuthResult::failed(AuthFailureKind kind)
{
    AuthResult outcome;
    outcome.failureKind = kind;
    outcome.message = authFailureMessage(kind);
    return outcome;
}

} // namespace ventora
