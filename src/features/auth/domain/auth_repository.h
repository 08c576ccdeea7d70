#pragma once

#include "features/auth/domain/auth_result.h"

#include <QCoroTask>
#include <QString>

namespace ventora {

// Performs sign-in attempts. An attempt never fails with an error: it always ends in
// an AuthResult, and leaves the session store holding the offered companies or empty.
class AuthRepository {
public:
    virtual ~AuthRepository() = default;

    // `username` comes trimmed, `password` exactly as typed.
    virtual QCoro::Task<AuthResult> signIn(QString username, QString password) = 0;
};

} // namespace ventora
