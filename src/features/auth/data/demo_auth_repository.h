/*
 * Declares a sign-in that needs only a session store, a pair of expected credentials and a delay.
 * The store is shared with the caller, which reads the signed-in companies from it.
 */
#pragma once

#include "core/session/memory_session_store.h"
#include "features/auth/domain/auth_repository.h"

#include <chrono>
#include <memory>

namespace ventora {

// The demonstration user name and password (build settings).
struct DemoCredentials {
    QString username;
    QString password;

    static DemoCredentials fromBuild();
};

// Sign-in against two fixed sample companies, without any network call.
class DemoAuthRepository : public AuthRepository {
public:
    // The delay stands in for the duration of a real call; a caller that must not wait can pass a
    // shorter one.
    DemoAuthRepository(std::shared_ptr<MemorySessionStore> sessions, DemoCredentials credentials,
                       std::chrono::milliseconds delay = std::chrono::milliseconds(700));

    QCoro::Task<AuthResult> signIn(QString username, QString password) override;

private:
    // Static and fed by value, so a running attempt keeps the store alive even if the repository
    // is destroyed meanwhile.
    static QCoro::Task<AuthResult> attempt(std::shared_ptr<MemorySessionStore> sessions,
                                           DemoCredentials credentials, std::chrono::milliseconds delay,
                                           QString username, QString password);

    std::shared_ptr<MemorySessionStore> _sessions;
    DemoCredentials _credentials;
    std::chrono::milliseconds _delay;
};

} // namespace ventora
