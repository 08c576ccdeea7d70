#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/diagnostics/dataset_diagnostic.h"
#include "core/models/parsed_dataset.h"
#include "core/soap/mob_client.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/mob_load_state.h"
#include "features/catalogs/domain/manual_catalog.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace ventora {

class AccessContext;
class MemorySessionStore;
class MobClientFactory;

using ManualCatalogStatus = MobLoadStatus;

// Serves one manual catalog per screen: loads it on request and, for the LER codes, adds
// a free-text search and paging of 25, checking that the service answered the page that
// was asked for. Never raises to its caller.
class ManualCatalogController : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 lerPageSize = 25;
    static constexpr qint64 lastPage = 1'000'000;

    // `enabled` is false in the demonstration mode.
    ManualCatalogController(ManualCatalog catalog, std::shared_ptr<const MobClientFactory> clientFactory,
                            bool enabled, std::shared_ptr<MemorySessionStore> store,
                            QObject *parent = nullptr);

    ManualCatalog catalog() const { return _catalog; }
    bool enabled() const { return _enabled; }
    ManualCatalogStatus status() const { return _load.status(); }
    // The reply of the last successful request: operations(), groups() and flows(), or
    // lerCodes() with result().pagination().
    const std::optional<ParsedDataset> &dataset() const { return _dataset; }
    std::optional<MobFailureKind> failure() const { return _load.failure(); }
    // Why the last search was refused; shown under the search field.
    const std::optional<QString> &searchError() const { return _searchError; }
    bool unavailable() const { return _unavailable; }
    bool disposed() const { return _load.disposed(); }
    // The record of the current request; null before the first one.
    const std::shared_ptr<AuthDiagnostic> &diagnostic() const { return _load.diagnostic(); }
    // The LER search in force, trimmed.
    const QString &searchText() const { return _searchText; }
    qint64 pageSize() const { return _pageSize; }
    bool canNext() const;
    bool canPrevious() const;
    // The European Portuguese source text for the current failure.
    QString message() const;

    // Page 1 of the catalog (with the search in force for the LER codes).
    QCoro::Task<void> load();
    // LER only: checks the trimmed text and `page` as the job builder would and, when they
    // fit, makes the text the search in force and asks for that page.
    QCoro::Task<void> search(QString text, qint64 page = 1);
    // LER paging, keeping the search in force.
    QCoro::Task<void> next();
    QCoro::Task<void> previous();
    // For good: closes the record, drops the reply, the search and the listeners.
    void dispose();

Q_SIGNALS:
    void changed();

private:
    struct Recording {
        AuthDiagnosticStage stage;
        AuthDiagnosticCode code;
    };

    QCoro::Task<void> request(qint64 page);
    QCoro::Task<void> runRequest(std::shared_ptr<MemorySessionStore> store,
                                 std::shared_ptr<const MobClientFactory> clientFactory,
                                 std::shared_ptr<const AccessContext> company, MobCallOptions options);
    qint64 currentPage() const;
    void fail(MobFailureKind kind, std::optional<Recording> recording = std::nullopt,
              std::optional<DatasetDiagnostic> datasetDiagnostic = std::nullopt);

    ManualCatalog _catalog;
    std::shared_ptr<const MobClientFactory> _clientFactory;
    bool _enabled;
    std::shared_ptr<MemorySessionStore> _store;
    MobLoadState _load;
    std::optional<ParsedDataset> _dataset;
    std::optional<QString> _searchError;
    bool _unavailable = false;
    QString _searchText;
    qint64 _pageSize = lerPageSize;
};

} // namespace ventora
