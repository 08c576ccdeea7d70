#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/models/action_result.h"
#include "core/session/access_context.h"
#include "core/session/authorized_context.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/mob_load_state.h"
#include "features/guides/data/guide_repository.h"
#include "features/guides/domain/guide_detail_issuer.h"
#include "features/guides/domain/guide_detail_selection.h"
#include "features/guides/domain/guide_states_catalog.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

namespace ventora {

// The guide list of one screen: a page of the guides of the company and operational
// context that were selected when it was made, the filters being edited and those in
// force, the paging, and the one detail ticket it may hand out. It stays bound to that
// company and context: the moment the store holds anything else it empties itself for
// good. Never raises to its caller; notifies through changed().
class GuideListController final : public GuideDetailIssuer {
    Q_OBJECT

public:
    // The page sizes a list may ask for; the first is the one it starts with.
    static const QList<qint64> &pageSizes();

    // Binds to the store's selected company and active operational context as they are now
    // and listens to the store from then on. Owns `statesCatalog` and disposes it.
    GuideListController(GuideRepositoryFactory repositoryFactory,
                        std::shared_ptr<const MemorySessionStore> store,
                        std::shared_ptr<GuideStatesCatalog> statesCatalog, QObject *parent = nullptr);
    ~GuideListController() override;

    bool disposed() const override { return _load.disposed(); }
    bool valid() const override;
    GuideListStatus status() const override { return _load.status(); }
    bool loading() const override { return _loading; }
    qint64 generation() const override { return _generation; }
    // The current page, in sequence order.
    const QList<std::shared_ptr<const GuideSummary>> &guides() const override { return _guides; }
    const GuideDetailSelection *pendingSelection() const override { return _pendingSelection.get(); }
    const MemorySessionStore *store() const override { return _store.get(); }
    // "Produtor", "Transportador — Gestor" or "Destinatário" while valid; else empty.
    QString profileLabel() const override;
    std::optional<AuthorizedProfile> boundProfile() const override;

    const std::optional<CatalogPagination> &pagination() const { return _pagination; }
    qint64 requestedPage() const { return _requestedPage; }
    // The number of guides a page holds, for the next load.
    qint64 pageSize() const { return _pageSize; }
    bool loadRequested() const { return _loadRequested; }
    const std::optional<QString> &pendingStateCode() const { return _pendingStateCode; }
    const std::optional<QString> &pendingDateFrom() const { return _pendingDateFrom; }
    const std::optional<QString> &pendingDateTo() const { return _pendingDateTo; }
    const std::optional<QString> &appliedStateCode() const { return _appliedStateCode; }
    const std::optional<QString> &appliedDateFrom() const { return _appliedDateFrom; }
    const std::optional<QString> &appliedDateTo() const { return _appliedDateTo; }
    // Why applying the filters was refused; none otherwise.
    const std::optional<QString> &filterError() const { return _filterError; }
    const std::shared_ptr<GuideStatesCatalog> &statesCatalog() const { return _statesCatalog; }
    const std::shared_ptr<const AccessContext> &boundCompany() const { return _boundCompany; }
    const std::shared_ptr<const AuthorizedContext> &boundContext() const { return _boundContext; }
    const std::optional<MobFailureKind> &failure() const { return _load.failure(); }
    bool sessionInvalid() const { return _sessionInvalid; }
    bool contextNotAuthorized() const { return _contextNotAuthorized; }
    // The record of the current load; null before the first.
    const std::shared_ptr<AuthDiagnostic> &diagnostic() const { return _load.diagnostic(); }

    bool hasNext() const;
    bool hasPrevious() const;
    // "Estado: AB · De: 2024-01-01 · Até: 2024-02-01", each part only when applied.
    QString filterSummary() const;
    // The text for the last failure (a European Portuguese source text); empty when none.
    QString message() const;

    // Every operation below completes without raising; the returned task may be dropped.
    // Without a page: the current page, else the page last asked for.
    QCoro::Task<> load(std::optional<qint64> page = std::nullopt);
    QCoro::Task<> next();
    QCoro::Task<> previous();
    // Checks the pending filters without sending anything; in force and `page` loaded
    // when they pass, `filterError` set when not.
    QCoro::Task<> applyFilters(qint64 page = 1);
    QCoro::Task<> clearFilters();
    QCoro::Task<> loadStates();
    // Dates as yyyy-MM-dd; none clears that filter.
    void editFilters(std::optional<QString> stateCode, std::optional<QString> dateFrom,
                     std::optional<QString> dateTo);
    // One of pageSizes() for the pages from now on: page 1 of that size loads when a page
    // was asked for before, else it is only kept. Ignored while loading, disposed or
    // invalid, and for a size not offered.
    QCoro::Task<> setPageSize(qint64 size);
    // A list bound to the same company and context as this one, with this one's filters in
    // force and nothing loaded: it reads other pages under the same rules without touching
    // what this one shows. Null unless this one is valid.
    std::unique_ptr<GuideListController> withFiltersInForce() const;
    // The ticket for one guide of the page shown now, or null when none may be issued.
    std::shared_ptr<GuideDetailSelection> selectForDetail(const std::shared_ptr<const GuideSummary> &summary);
    // For good; calls the detail side's clear-memory callback of a pending ticket.
    void dispose();
    void takeBack(const GuideDetailSelection *ticket) override;

private:
    struct LoadRequest {
        qint64 page;
        qint64 pageSize;
        qint64 generation;
        std::optional<QString> stateCode;
        std::optional<QString> dateFrom;
        std::optional<QString> dateTo;
        std::shared_ptr<AuthDiagnostic> diagnostic;
        GuideRepositoryFactory repositoryFactory;
    };

    static QCoro::Task<> runLoad(QPointer<GuideListController> self, LoadRequest request);
    static QCoro::Task<> runStates(std::shared_ptr<GuideStatesCatalog> catalog);

    bool filtersAcceptable() const;
    void finishLoad(const ParsedDataset &dataset, qint64 page, qint64 pageSize);
    void fail(MobFailureKind kind);
    void onStoreChanged();
    void invalidate();
    void disposeStatesCatalog();
    void clearFilterValues();

    GuideRepositoryFactory _repositoryFactory;
    std::shared_ptr<const MemorySessionStore> _store;
    std::shared_ptr<GuideStatesCatalog> _statesCatalog;
    std::shared_ptr<const AccessContext> _boundCompany;
    std::shared_ptr<const AuthorizedContext> _boundContext;
    std::optional<QString> _pendingStateCode;
    std::optional<QString> _pendingDateFrom;
    std::optional<QString> _pendingDateTo;
    std::optional<QString> _appliedStateCode;
    std::optional<QString> _appliedDateFrom;
    std::optional<QString> _appliedDateTo;
    std::optional<QString> _filterError;
    bool _loadRequested = false;
    bool _loading = false;
    bool _statesDisposed = false;
    std::shared_ptr<GuideDetailSelection> _pendingSelection;
    qint64 _generation = 0;
    qint64 _requestedPage = 1;
    qint64 _pageSize = pageSizes().constFirst();
    MobLoadState _load;
    QList<std::shared_ptr<const GuideSummary>> _guides;
    std::optional<CatalogPagination> _pagination;
    bool _sessionInvalid = false;
    bool _contextNotAuthorized = false;
};

} // namespace ventora
