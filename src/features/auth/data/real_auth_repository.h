/*
 * Declares the sign-in that talks to the service. Its collaborators come in as one bundle, while
 * the session store and the diagnostic are shared objects in which the caller finds the outcome
 * and the trace of an attempt.
 */
#pragma once

#include "core/session/memory_session_store.h"
#include "features/auth/data/access_envelope_builder.h"
#include "features/auth/data/access_response_parser.h"
#include "features/auth/data/device_identity.h"
#include "features/auth/data/soap_access_transport.h"
#include "features/auth/domain/auth_repository.h"

#include <memory>

namespace ventora {

// Sign-in against the service's "Access" operation.
class RealAuthRepository : public AuthRepository {
public:
    struct Parts {
        SoapAccessTransport transport;
        AndroidDeviceIdentityProvider deviceIdentity;
        AccessEnvelopeBuilder envelopeBuilder;
        AccessResponseParser parser;
    };

    // Takes over the bundle; the two shared objects must not be null, since an attempt uses both
    // at once.
    RealAuthRepository(Parts parts, std::shared_ptr<MemorySessionStore> sessions,
                       std::shared_ptr<AuthDiagnostic> diagnostic);

    QCoro::Task<AuthResult> signIn(QString username, QString password) override;

private:
    static QCoro::Task<AuthResult> attempt(std::shared_ptr<const Parts> parts,
                                           std::shared_ptr<MemorySessionStore> sessions,
                                           std::shared_ptr<AuthDiagnostic> diagnostic, QString username,
                                           QString password);
    // Reports failure only by throwing and never touches the session store, which is left to
    // attempt.
    static QCoro::Task<AccessResult> access(std::shared_ptr<const Parts> parts,
                                            std::shared_ptr<AuthDiagnostic> diagnostic, QString username,
                                            QString password);

    // Immutable and shared, so attempts can hold the bundle beyond the repository's life without
    // copying it.
    std::shared_ptr<const Parts> _parts;
    std::shared_ptr<MemorySessionStore> _sessions;
    std::shared_ptr<AuthDiagnostic> _diagnostic;
};

} // namespace ventora
