/*
 * Ends each sign-in attempt at once with the fixed failure, ignoring both credentials.
 */
#include "features/auth/data/unavailable_auth_repository.h"

namespace ventora {

QCoro::Task<AuthResult> UnavailableAuthRepository::signIn(QString, QString)
{
    co_return result();
}

} // namespace ventora
