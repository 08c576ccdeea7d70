#pragma once

#include "features/auth/domain/auth_repository.h"

namespace ventora {

// Sign-in when the build cannot sign anyone in: every attempt fails at once with
// the configuration's reason, without touching the store or the network.
class UnavailableAuthRepository : public AuthRepository {
public:
    explicit UnavailableAuthRepository(AuthFailureKind kind) : _kind(kind) {}

    AuthResult result() const { return AuthResult::failed(_kind); }
    QCoro::Task<AuthResult> signIn(QString username, QString password) override;

private:
    AuthFailureKind _kind;
};

} // namespace ventora
