#include "features/auth/data/auth_repository_factory.h"

#include "build_config.h"
#include "core/net/shared_trust_anchors.h"
#include "features/auth/data/demo_auth_repository.h"
#include "features/auth/data/real_auth_repository.h"
#include "features/auth/data/unavailable_auth_repository.h"

namespace ventora {

std::shared_ptr<AuthRepository> AuthRepositoryFactory::create(const AuthModeConfiguration &configuration,
                                                              std::shared_ptr<AuthDiagnostic> diagnostic,
                                                              std::shared_ptr<MemorySessionStore> sessions)
{
    return create(configuration, std::move(diagnostic), std::move(sessions),
                  std::make_shared<DesktopDeviceIdentityChannel>());
}

std::shared_ptr<AuthRepository> AuthRepositoryFactory::create(
    const AuthModeConfiguration &configuration, std::shared_ptr<AuthDiagnostic> diagnostic,
    std::shared_ptr<MemorySessionStore> sessions, std::shared_ptr<DeviceIdentityChannel> deviceChannel)
{
    return create(configuration, std::move(diagnostic), std::move(sessions), std::move(deviceChannel),
                  QString::fromUtf8(build::serviceNamespace), &sharedBuildExtraCaCertificates);
}

std::shared_ptr<AuthRepository> AuthRepositoryFactory::create(
    const AuthModeConfiguration &configuration, std::shared_ptr<AuthDiagnostic> diagnostic,
    std::shared_ptr<MemorySessionStore> sessions, std::shared_ptr<DeviceIdentityChannel> deviceChannel,
    QString serviceNamespace, SoapAccessTransport::TrustAnchors extraTrustAnchors)
{
    switch (configuration.mode) {
    case AuthMode::demo:
        // Demo mode uses the session store and the build's credentials; the diagnostic and the
        // device channel are dropped.
        return std::make_shared<DemoAuthRepository>(std::move(sessions), DemoCredentials::fromBuild());
    case AuthMode::real:
        try {
            // Real mode requires an access configuration: value() throws std::bad_optional_access
            // without one, which the handler below does not catch.
            return std::make_shared<RealAuthRepository>(
                RealAuthRepository::Parts{SoapAccessTransport(configuration.accessConfiguration.value(),
                                                              std::move(serviceNamespace),
                                                              std::move(extraTrustAnchors)),
                                          AndroidDeviceIdentityProvider(std::move(deviceChannel)),
                                          AccessEnvelopeBuilder(), AccessResponseParser()},
                std::move(sessions), std::move(diagnostic));
        } catch (const AccessProtocolException &error) {
            // Takes nothing but the error's kind, since the shared pointers may already have been
            // moved from.
            return std::make_shared<UnavailableAuthRepository>(error.kind());
        }
    case AuthMode::unavailable:
        break;
    }
    // Reached in unavailable mode; a configuration without a reason is reported as
    // configurationInvalid.
    return std::make_shared<UnavailableAuthRepository>(
        configuration.failureKind.value_or(AuthFailureKind::configurationInvalid));
}

} // namespace ventora
