#pragma once

// The objects of the application's window for a running ventora-sim: real mode, signing
// in at the stand-in's endpoint and sending the screens' requests there, trusting the
// test CA. Header only: it needs the window's types, which the rest of the support
// library, linked by the core's tests too, does without.

#include "app/app_shell.h"
#include "build_config.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_service_settings.h"
#include "features/auth/data/auth_repository_factory.h"
#include "features/auth/data/company_validation.h"
#include "features/auth/data/device_identity.h"
#include "support/sim_process.h"

#include <memory>

namespace ventora {

inline AppShellObjects simShellObjects(const SimProcess &sim, std::shared_ptr<MemorySessionStore> sessions,
                                       std::shared_ptr<DeviceIdentityChannel> device)
{
    auto diagnostic = std::make_shared<AuthDiagnostic>();
    const QString endpoint = sim.endpoint().toString();
    const AuthModeConfiguration configuration = AuthModeConfiguration::resolve({endpoint, false, false});
    const QString serviceNamespace = QString::fromUtf8(build::serviceNamespace);
    const MobServiceSource service{endpoint, serviceNamespace, &SimProcess::caCertificates,
                                   MobServiceSettings::defaultTimeLimit};
    auto repository = AuthRepositoryFactory::create(configuration, diagnostic, sessions, std::move(device),
                                                    serviceNamespace, &SimProcess::caCertificates);
    return AppShellObjects{diagnostic,
                           std::move(sessions),
                           configuration,
                           std::move(repository),
                           [service](std::shared_ptr<const AccessContext> company) {
                               return validateCompany(service.settings(), std::move(company));
                           },
                           service};
}

} // namespace ventora
