#pragma once

#include "core/access/auth_failure_kind.h"
#include "core/session/access_context.h"

#include <QList>
#include <memory>
#include <optional>

namespace ventora {

// The outcome of one Access reply: the companies offered, or the refusal of the
// credentials. Only the two factories below make one.
class AccessResult {
public:
    using Contexts = QList<std::shared_ptr<const AccessContext>>;

    // A fixed copy of `contexts`, in order. Throws
    // std::invalid_argument("Resultado de acesso inválido.") when the list is empty or
    // holds a null entry.
    static AccessResult success(Contexts contexts);
    // Refused credentials: no contexts, failure kind credentialsRejected.
    static AccessResult refusal();

    bool success() const { return _success; }
    const Contexts &contexts() const { return _contexts; }
    std::optional<AuthFailureKind> failureKind() const { return _failureKind; }

private:
    AccessResult(bool succeeded, Contexts contexts, std::optional<AuthFailureKind> kind);

    bool _success;
    Contexts _contexts;
    std::optional<AuthFailureKind> _failureKind;
};

} // namespace ventora
