#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "features/auth/data/auth_mode_configuration.h"
#include "features/auth/data/soap_access_transport.h"
#include "features/auth/domain/auth_repository.h"

#include <memory>

namespace ventora {

class DeviceIdentityChannel;

// Chooses the sign-in repository for the authentication mode, once, at start-up.
class AuthRepositoryFactory {
public:
    static std::shared_ptr<AuthRepository> create(const AuthModeConfiguration &configuration,
                                                  std::shared_ptr<AuthDiagnostic> diagnostic,
                                                  std::shared_ptr<MemorySessionStore> sessions);
    // As above, with the platform channel that answers the device identifier.
    static std::shared_ptr<AuthRepository> create(const AuthModeConfiguration &configuration,
                                                  std::shared_ptr<AuthDiagnostic> diagnostic,
                                                  std::shared_ptr<MemorySessionStore> sessions,
                                                  std::shared_ptr<DeviceIdentityChannel> deviceChannel);
    // As above, speaking to the service with `serviceNamespace` and trusting
    // `extraTrustAnchors` beside the system's anchors instead of the build's.
    static std::shared_ptr<AuthRepository>
    create(const AuthModeConfiguration &configuration, std::shared_ptr<AuthDiagnostic> diagnostic,
           std::shared_ptr<MemorySessionStore> sessions, std::shared_ptr<DeviceIdentityChannel> deviceChannel,
           QString serviceNamespace, SoapAccessTransport::TrustAnchors extraTrustAnchors);
};

} // namespace ventora
