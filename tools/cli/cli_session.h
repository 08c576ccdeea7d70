#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/authorized_context.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_client_factory.h"
#include "core/soap/mob_service_settings.h"
#include "features/auth/data/auth_mode_configuration.h"
#include "features/guides/data/guide_detail_repository.h"
#include "features/guides/data/guide_repository.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace ventora {

// Where the service is: the build's settings, or the endpoint and extra trusted CA
// given on the command line (certificate checks stay on either way).
struct CliService {
    AuthModeConfiguration configuration;
    // Only in the real mode.
    std::optional<MobServiceSettings> settings;

    static CliService resolve(const std::optional<QString> &endpoint, const std::optional<QString> &caFile);
};

// The signed-in state of one run, kept in memory only as the application does: signs in,
// selects the company and the operational context through the same repository, store
// and controllers as the screens. Every step throws CliFailure when it cannot go on.
class CliSession {
public:
    explicit CliSession(CliService service);
    ~CliSession();

    const std::shared_ptr<MemorySessionStore> &store() const { return _store; }
    bool serviceEnabled() const { return _service.configuration.mode == AuthMode::real; }
    std::shared_ptr<const MobClientFactory> clientFactory() const;
    GuideRepositoryFactory guideRepositoryFactory() const;
    GuideDetailRepositoryFactory guideDetailRepositoryFactory() const;

    // `user` trimmed; the password is used for this one request and not kept.
    QCoro::Task<void> signIn(QString user, QString password);
    // As the company selection screen does; without `code`, only a sign-in that offered
    // one company goes on, otherwise the codes offered are listed.
    void selectCompany(const std::optional<QString> &code);
    // Loads the authorized contexts and selects the one with `sequence`, the first
    // supported one of `profile`, or the only supported one.
    QCoro::Task<void> selectOperationalContext(std::optional<qint64> sequence,
                                               std::optional<AuthorizedProfile> profile);

private:
    // Stops the run with `lines` and the codes that may be chosen.
    [[noreturn]] void refuseCompanyChoice(QStringList lines);

    CliService _service;
    std::shared_ptr<AuthDiagnostic> _diagnostic = std::make_shared<AuthDiagnostic>();
    std::shared_ptr<MemorySessionStore> _store = std::make_shared<MemorySessionStore>();
};

} // namespace ventora
