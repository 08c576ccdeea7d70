/*
 * Builds the outcome of an access reply through two factories, so that a success carries contexts
 * and no failure kind, and a refusal the reverse.
 */
#include "features/auth/domain/access_result.h"

#include <stdexcept>

namespace ventora {

AccessResult::AccessResult(bool succeeded, Contexts contexts, std::optional<AuthFailureKind> kind)
    : _success(succeeded), _contexts(std::move(contexts)), _failureKind(kind)
{}

AccessResult AccessResult::success(Contexts contexts)
{
    // Readers such as AuthResult::access() dereference the entries without a null test of their
    // own.
    if (contexts.isEmpty() || contexts.contains(nullptr)) {
        throw std::invalid_argument("Resultado de acesso inválido.");
    }
    return AccessResult(true, std::move(contexts), std::nullopt);
}

AccessResult AccessResult::refusal()
{
    return AccessResult(false, {}, AuthFailureKind::credentialsRejected);
}

} // namespace ventora
