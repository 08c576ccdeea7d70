#pragma once

#include "core/session/authorized_context.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/mob_load_state.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace ventora {

class AccessContext;
class AuthDiagnostic;
class MemorySessionStore;
class MobClientFactory;

using AuthorizedContextStatus = MobLoadStatus;

// The route argument of the authorized-context screen when a guard sends the user back
// to recover a lost or invalid selection, instead of right after sign-in.
enum class AuthorizedEntry { manualRecovery };

// Loads the operational contexts the service authorizes for the selected company and
// selects one of them in the session store. One load or selection at a time; after a
// successful selection it accepts no further work. Never raises to its caller.
class AuthorizedContextController : public QObject {
    Q_OBJECT

public:
    using Contexts = QList<std::shared_ptr<const AuthorizedContext>>;

    static constexpr std::chrono::milliseconds defaultSelectionPause{150};

    // `serviceEnabled` is false in the demonstration mode. `selectionPause` is how long a
    // selection shows as pending before the store is asked.
    AuthorizedContextController(std::shared_ptr<const MobClientFactory> clientFactory, bool serviceEnabled,
                                std::shared_ptr<MemorySessionStore> store,
                                std::chrono::milliseconds selectionPause = defaultSelectionPause,
                                QObject *parent = nullptr);

    AuthorizedContextStatus status() const { return _load.status(); }
    // Every context of the last successful load, supported or not, in dataset order.
    const Contexts &contexts() const { return _contexts; }
    std::optional<MobFailureKind> failure() const { return _load.failure(); }
    bool sessionInvalid() const { return _sessionInvalid; }
    // The service refused the company as inactive: asking again cannot help.
    bool companyInactive() const { return _companyInactive; }
    bool unavailable() const { return _unavailable; }
    bool disposed() const { return _load.disposed(); }
    bool selecting() const { return _selecting; }
    bool selectionFailed() const { return _selectionFailed; }
    bool selected() const { return _selected; }
    bool serviceEnabled() const { return _serviceEnabled; }
    // The record of the current load; null before the first one.
    const std::shared_ptr<AuthDiagnostic> &diagnostic() const { return _load.diagnostic(); }
    // The European Portuguese source text for the last failure.
    QString message() const;
    bool busy() const { return status() == AuthorizedContextStatus::loading || _selecting; }

    // Lists the contexts of the selected company and publishes them in the store.
    QCoro::Task<void> load();
    // True when `context` is now the store's active operational context.
    QCoro::Task<bool> selectOperationalContext(std::shared_ptr<const AuthorizedContext> context);
    // For good: closes the record, drops the contexts and the listeners; a running load
    // or selection ends without touching this controller.
    void dispose();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> runLoad(std::shared_ptr<MemorySessionStore> store,
                              std::shared_ptr<const MobClientFactory> clientFactory,
                              std::shared_ptr<AuthDiagnostic> diagnostic,
                              std::shared_ptr<const AccessContext> company);
    QCoro::Task<bool> runSelection(std::shared_ptr<MemorySessionStore> store,
                                   std::shared_ptr<const AuthorizedContext> context,
                                   std::chrono::milliseconds pause);
    void fail(MobFailureKind kind);

    std::shared_ptr<const MobClientFactory> _clientFactory;
    bool _serviceEnabled;
    std::shared_ptr<MemorySessionStore> _store;
    std::chrono::milliseconds _selectionPause;
    MobLoadState _load;
    Contexts _contexts;
    bool _sessionInvalid = false;
    bool _companyInactive = false;
    bool _unavailable = false;
    bool _selecting = false;
    bool _selectionFailed = false;
    bool _selected = false;
};

} // namespace ventora
