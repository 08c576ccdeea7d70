#include "features/guides/domain/guide_list_controller.h"

#include "core/diagnostics/dataset_diagnostic.h"
#include "core/localization/app_translations.h"
#include "core/xml/mobile_job_builder.h"
#include "features/guides/domain/guide_business_codes.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace ventora {

namespace {

// clang-format off
const MobFailureMessages failureMessages(
    {{MobFailureKind::contract, AppTranslations::mark("A resposta das guias não corresponde ao contrato esperado.")},
     {MobFailureKind::timeout, AppTranslations::mark("A consulta de guias demorou demasiado.")},
     {MobFailureKind::soapFault, AppTranslations::mark("O serviço não conseguiu processar a consulta de guias.")}},
    AppTranslations::mark("Não foi possível consultar as guias locais."));
// clang-format on

} // namespace

// The bound company and context are read through the _store member, as the parameter has been
// moved from by then. That relies on _store being declared before them in the class.
GuideListController::GuideListController(GuideRepositoryFactory repositoryFactory,
                                         std::shared_ptr<const MemorySessionStore> store,
                                         std::shared_ptr<GuideStatesCatalog> statesCatalog, QObject *parent)
    : GuideDetailIssuer(parent), _repositoryFactory(std::move(repositoryFactory)), _store(std::move(store)),
      _statesCatalog(std::move(statesCatalog)), _boundCompany(_store->selectedCompany()),
      _boundContext(_store->activeOperationalContext())
{
    connect(_store.get(), &MemorySessionStore::changed, this, &GuideListController::onStoreChanged);
}

GuideListController::~GuideListController()
{
    if (!disposed()) {
        dispose();
    }
}

bool GuideListController::valid() const
{
    if (!_boundCompany || !_boundContext || !GuideRepository::hasSelectedOperationalContext(*_store)) {
        return false;
    }
    // Company and context are compared by address, so an equal object put in the store in their
    // place counts as a switch.
    return _store->selectedCompany() == _boundCompany &&
           _store->activeOperationalContext() == _boundContext &&
           _store->session()->id() == _boundCompany->sessionId();
}

std::optional<AuthorizedProfile> GuideListController::boundProfile() const
{
    // Asks for a bound context only, not for valid(): message() words a sessionMissing failure by
    // profile, and load() sets that failure exactly when valid() is false.
    return _boundContext ? std::optional(_boundContext->profile()) : std::nullopt;
}

QString GuideListController::profileLabel() const
{
    return valid() ? authorizedProfileTitle(*_boundContext) : QString();
}

bool GuideListController::hasNext() const
{
    return !_loading && status() == GuideListStatus::success && _pagination &&
           _pagination->page() * _pagination->pageSize() < _pagination->totalRecords();
}

bool GuideListController::hasPrevious() const
{
    return !_loading && status() == GuideListStatus::success && (_pagination ? _pagination->page() : 1) > 1;
}

QString GuideListController::filterSummary() const
{
    QStringList parts;
    if (_appliedStateCode) {
        parts << QStringLiteral("Estado: ") + *_appliedStateCode;
    }
    if (_appliedDateFrom) {
        parts << QStringLiteral("De: ") + *_appliedDateFrom;
    }
    if (_appliedDateTo) {
        parts << QStringLiteral("Até: ") + *_appliedDateTo;
    }
    return parts.join(QStringLiteral(" · "));
}

QString GuideListController::message() const
{
    if (_sessionInvalid) {
        return AppTranslations::mark("A sessão não está válida. Entre novamente.");
    }
    if (_contextNotAuthorized) {
        return AppTranslations::mark("O contexto não está autorizado. Escolha novamente o perfil.");
    }
    if (!failure()) {
        return {};
    }
    if (*failure() != MobFailureKind::sessionMissing) {
        return failureMessages.text(*failure());
    }
    if (boundProfile() == AuthorizedProfile::transporter) {
        // clang-format off
        return AppTranslations::mark("É necessário selecionar um contexto Transportador — Gestor válido.");
        // clang-format on
    }
    if (boundProfile() == AuthorizedProfile::recipient) {
        return AppTranslations::mark("É necessário selecionar um contexto Destinatário válido.");
    }
    return AppTranslations::mark("É necessário selecionar um contexto Produtor válido.");
}

QCoro::Task<> GuideListController::load(std::optional<qint64> page)
{
    if (disposed() || _loading) {
        return MobLoadState::nothing();
    }
    ++_generation;
    _pendingSelection.reset();
    AuthDiagnostic &diagnostic = _load.start();

    _requestedPage = page ? *page : (_pagination ? _pagination->page() : _requestedPage);
    _guides.clear();
    _pagination.reset();
    _sessionInvalid = false;
    _contextNotAuthorized = false;

    if (!valid()) {
        diagnostic.record(AuthDiagnosticStage::contextSelection, AuthDiagnosticCategory::context,
                          AuthDiagnosticCode::mobContextMissing);
        fail(MobFailureKind::sessionMissing);
        return MobLoadState::nothing();
    }
    _loadRequested = true;
    _loading = true;
    _load.setLoading();
    LoadRequest request{_requestedPage,   _pageSize,      _generation,        _appliedStateCode,
                        _appliedDateFrom, _appliedDateTo, _load.diagnostic(), _repositoryFactory};
    Q_EMIT changed();
    return runLoad(this, std::move(request));
}

QCoro::Task<> GuideListController::runLoad(QPointer<GuideListController> self, LoadRequest request)
{
    QCoro::Task<MobReply> fetch = MobLoadState::settle([request] {
        return request.repositoryFactory().fetch(request.page, request.pageSize, request.stateCode,
                                                 request.dateFrom, request.dateTo, request.diagnostic);
    });
    const MobReply reply = co_await fetch;
    if (!self) {
        co_return;
    }
    GuideListController &list = *self;
    const bool dropped = list.disposed() || list._generation != request.generation || !list.valid();
    if (!dropped) {
        if (reply.dataset) {
            list.finishLoad(*reply.dataset, request.page, request.pageSize);
        } else {
            // The job builder's refusal of a value, or anything else: nothing the user can fix.
            if (reply.unexpected) {
                request.diagnostic->record(AuthDiagnosticStage::mobTransport,
                                           AuthDiagnosticCategory::unexpected,
                                           AuthDiagnosticCode::mobUnexpected);
            }
            list.fail(reply.failure);
        }
    }
    list._loading = false;
    if (!list.disposed()) {
        Q_EMIT list.changed();
    }
}

void GuideListController::finishLoad(const ParsedDataset &dataset, qint64 page, qint64 pageSize)
{
    const ActionResult &result = dataset.result();
    if (!result.success()) {
        _sessionInvalid = isSessionInvalidCode(result.code());
        _contextNotAuthorized = isContextNotAuthorizedCode(result.code());
        fail(MobFailureKind::business);
        return;
    }
    const std::optional<CatalogPagination> &pagination = result.pagination();
    if (!pagination || pagination->page() != page || pagination->pageSize() != pageSize) {
        // A well-formed page, but not the one asked for: never shown in its place.
        _load.diagnostic()->record(AuthDiagnosticStage::datasetParser, AuthDiagnosticCategory::contract,
                                   AuthDiagnosticCode::mobDatasetContract);
        _load.diagnostic()->recordDatasetDiagnostic(
            DatasetDiagnostic(DatasetDiagnosticCode::paginationRequestMismatch));
        fail(MobFailureKind::contract);
        return;
    }
    _guides = dataset.guides();
    _pagination = pagination;
    _load.succeed();
}

void GuideListController::fail(MobFailureKind kind)
{
    _load.fail(kind);
    if (!_loading && !disposed()) {
        Q_EMIT changed();
    }
}

const QList<qint64> &GuideListController::pageSizes()
{
    // The service takes 1 to 100 guides a page.
    static const QList<qint64> sizes{25, 50, 100};
    return sizes;
}

QCoro::Task<> GuideListController::setPageSize(qint64 size)
{
    if (disposed() || _loading || !valid() || !pageSizes().contains(size) || size == _pageSize) {
        return MobLoadState::nothing();
    }
    _pageSize = size;
    if (_loadRequested) {
        return load(1);
    }
    Q_EMIT changed();
    return MobLoadState::nothing();
}

QCoro::Task<> GuideListController::next()
{
    return hasNext() ? load(_pagination->page() + 1) : MobLoadState::nothing();
}

QCoro::Task<> GuideListController::previous()
{
    return hasPrevious() ? load((_pagination ? _pagination->page() : 1) - 1) : MobLoadState::nothing();
}

void GuideListController::editFilters(std::optional<QString> stateCode, std::optional<QString> dateFrom,
                                      std::optional<QString> dateTo)
{
    if (disposed() || _loading || !valid()) {
        return;
    }
    _pendingStateCode = std::move(stateCode);
    _pendingDateFrom = std::move(dateFrom);
    _pendingDateTo = std::move(dateTo);
    _filterError.reset();
    Q_EMIT changed();
}

// Precondition: a bound context, which is dereferenced here; applyFilters() makes sure of it by
// testing valid() first.
bool GuideListController::filtersAcceptable() const
{
    // A trial build whose result is thrown away. Only the exception matters, so the rules for
    // dates and codes stay in the job builder.
    try {
        MobileJobBuilder::build(MobileAction::listGuides, MobileJobBuilder::validationComId,
                                {.contextId = _boundContext->contextId(),
                                 .dateFrom = _pendingDateFrom,
                                 .dateTo = _pendingDateTo,
                                 .stateCode = _pendingStateCode});
    } catch (const std::invalid_argument &) {
        return false;
    }
    if (!_pendingStateCode) {
        return true;
    }
    // Without a catalog, or with one that has no states, the list is empty and any state code is
    // refused.
    const QList<RecyclingState> states = _statesCatalog ? _statesCatalog->states() : QList<RecyclingState>();
    return std::any_of(states.cbegin(), states.cend(),
                       [this](const RecyclingState &state) { return state.code() == *_pendingStateCode; });
}

QCoro::Task<> GuideListController::applyFilters(qint64 page)
{
    if (disposed() || _loading || !valid()) {
        return MobLoadState::nothing();
    }
    if (!filtersAcceptable()) {
        // clang-format off
        _filterError = AppTranslations::mark("Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.");
        // clang-format on
        Q_EMIT changed();
        return MobLoadState::nothing();
    }
    _filterError.reset();
    _appliedStateCode = _pendingStateCode;
    _appliedDateFrom = _pendingDateFrom;
    _appliedDateTo = _pendingDateTo;
    return load(page);
}

QCoro::Task<> GuideListController::clearFilters()
{
    if (disposed() || _loading || !valid()) {
        return MobLoadState::nothing();
    }
    clearFilterValues();
    if (_loadRequested) {
        return load(1);
    }
    Q_EMIT changed();
    return MobLoadState::nothing();
}

QCoro::Task<> GuideListController::loadStates()
{
    if (disposed() || !valid() || _loading || !_statesCatalog || _statesDisposed) {
        return MobLoadState::nothing();
    }
    return runStates(_statesCatalog);
}

QCoro::Task<> GuideListController::runStates(std::shared_ptr<GuideStatesCatalog> catalog)
{
    // The catalog stays alive for the whole load even if this list goes away.
    co_await catalog->load();
}

std::unique_ptr<GuideListController> GuideListController::withFiltersInForce() const
{
    if (disposed() || !valid()) {
        return nullptr;
    }
    // Made while this one is valid, it binds to the very same company and context.
    auto reader = std::make_unique<GuideListController>(_repositoryFactory, _store, nullptr);
    reader->_appliedStateCode = _appliedStateCode;
    reader->_appliedDateFrom = _appliedDateFrom;
    reader->_appliedDateTo = _appliedDateTo;
    reader->_pageSize = _pageSize;
    return reader;
}

std::shared_ptr<GuideDetailSelection>
GuideListController::selectForDetail(const std::shared_ptr<const GuideSummary> &summary)
{
    if (disposed() || _loading || !valid() || status() != GuideListStatus::success || _pendingSelection ||
        !summary || summary->guideId() <= 0 || !_guides.contains(summary)) {
        return nullptr;
    }
    _pendingSelection = std::make_shared<GuideDetailSelection>(this, summary, _generation);
    return _pendingSelection;
}

void GuideListController::takeBack(const GuideDetailSelection *ticket)
{
    if (ticket == nullptr || _pendingSelection.get() != ticket) {
        return;
    }
    _pendingSelection.reset();
    Q_EMIT changed();
}

void GuideListController::onStoreChanged()
{
    if (disposed() || (!_boundCompany && !_boundContext) || valid()) {
        return;
    }
    invalidate();
}

void GuideListController::invalidate()
{
    ++_generation;
    _pendingSelection.reset();
    disposeStatesCatalog();
    clearFilterValues();
    _loadRequested = false;
    // For good: the same company and context selected again do not make it valid again.
    _boundCompany.reset();
    _boundContext.reset();
    _sessionInvalid = false;
    _contextNotAuthorized = false;
    _guides.clear();
    _pagination.reset();
    _load.reset();
    _requestedPage = 1;
    if (!disposed()) {
        Q_EMIT changed();
    }
}

void GuideListController::dispose()
{
    if (disposed()) {
        return;
    }
    _load.dispose();
    disposeStatesCatalog();
    clearFilterValues();
    // Kept alive across the callback, which may drop the detail side's own reference.
    if (const std::shared_ptr<GuideDetailSelection> ticket = std::move(_pendingSelection)) {
        ticket->clearMemory();
    }
    _boundCompany.reset();
    _boundContext.reset();
    disconnect(_store.get(), nullptr, this, nullptr);
    _guides.clear();
    _pagination.reset();
}

void GuideListController::disposeStatesCatalog()
{
    // Both invalidate() and dispose() come here, and the flag keeps the catalog from being
    // disposed twice. The pointer stays set, so statesCatalog() goes on returning it.
    if (!_statesDisposed && _statesCatalog) {
        _statesDisposed = true;
        _statesCatalog->dispose();
    }
}

void GuideListController::clearFilterValues()
{
    _pendingStateCode.reset();
    _pendingDateFrom.reset();
    _pendingDateTo.reset();
    _appliedStateCode.reset();
    _appliedDateFrom.reset();
    _appliedDateTo.reset();
    _filterError.reset();
}

} // namespace ventora
