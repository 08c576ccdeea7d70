#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "features/auth/data/auth_mode_configuration.h"
#include "features/auth/domain/auth_repository.h"

#include <QObject>
#include <memory>

namespace ventora {

// The platform's application life-cycle states.
enum class AppLifecycleState { resumed, inactive, hidden, paused, detached };

// The composition root: creates, once for the life of the process and in this order,
// the diagnostic record, the session store, the authentication mode and the sign-in
// repository. No request is made while composing.
class VentoraApp : public QObject {
    Q_OBJECT

public:
    // With the build's own settings.
    explicit VentoraApp(QObject *parent = nullptr);
    explicit VentoraApp(const AuthBuildSettings &settings, QObject *parent = nullptr);
    // Closes the diagnostic record and clears the session store.
    ~VentoraApp() override;

    const std::shared_ptr<AuthDiagnostic> &diagnostic() const { return _diagnostic; }
    const std::shared_ptr<MemorySessionStore> &sessions() const { return _sessions; }
    const AuthModeConfiguration &configuration() const { return _configuration; }
    const std::shared_ptr<AuthRepository> &repository() const { return _repository; }

    // Only `detached` matters: the diagnostic record is closed for good.
    void didChangeAppLifecycleState(AppLifecycleState state);

private:
    const std::shared_ptr<AuthDiagnostic> _diagnostic;
    const std::shared_ptr<MemorySessionStore> _sessions;
    const AuthModeConfiguration _configuration;
    const std::shared_ptr<AuthRepository> _repository;
};

} // namespace ventora
