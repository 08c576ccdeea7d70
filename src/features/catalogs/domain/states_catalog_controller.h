#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/models/catalog_records.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/mob_load_state.h"
#include "features/guides/domain/guide_states_catalog.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace ventora {

class AccessContext;
class MemorySessionStore;
class MobClientFactory;

using StatesCatalogStatus = MobLoadStatus;

// Loads the states a guide can be in for the selected company, once per request, and
// turns every failure into one fixed message. Never raises to its caller.
class StatesCatalogController : public QObject, public GuideStatesCatalog {
    Q_OBJECT

public:
    // `enabled` is false in the demonstration mode.
    StatesCatalogController(std::shared_ptr<const MobClientFactory> clientFactory,
                            std::shared_ptr<MemorySessionStore> store, bool enabled = true,
                            QObject *parent = nullptr);

    StatesCatalogStatus status() const { return _load.status(); }
    // The states of the last successful load, in dataset order.
    QList<RecyclingState> states() const override { return _states; }
    std::optional<MobFailureKind> failure() const { return _load.failure(); }
    bool unavailable() const { return _unavailable; }
    bool disposed() const { return _load.disposed(); }
    bool enabled() const { return _enabled; }
    // The record of the current load; null before the first one.
    const std::shared_ptr<AuthDiagnostic> &diagnostic() const { return _load.diagnostic(); }
    // The European Portuguese source text for the current failure.
    QString message() const;

    // Ignored while a load runs.
    QCoro::Task<void> load() override;
    // For good: closes the record, drops the states and the listeners.
    void dispose() override;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> runLoad(std::shared_ptr<MemorySessionStore> store, MobRequest request,
                              std::shared_ptr<const AccessContext> company);
    // Records (stage, category by kind, code) when they are given.
    void fail(MobFailureKind kind, std::optional<AuthDiagnosticStage> stage = std::nullopt,
              std::optional<AuthDiagnosticCode> code = std::nullopt);

    std::shared_ptr<const MobClientFactory> _clientFactory;
    std::shared_ptr<MemorySessionStore> _store;
    bool _enabled;
    MobLoadState _load;
    QList<RecyclingState> _states;
    bool _unavailable = false;
};

} // namespace ventora
