#include "features/catalogs/domain/manual_catalog_controller.h"

#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_client_factory.h"
#include "core/xml/mobile_job_builder.h"

#include <QPointer>
#include <stdexcept>

namespace ventora {

namespace {

// clang-format off
const MobFailureMessages failureMessages(
    {{MobFailureKind::sessionMissing, AppTranslations::mark("É necessário entrar novamente para consultar este catálogo.")},
     {MobFailureKind::timeout, AppTranslations::mark("A consulta demorou demasiado. Tente novamente.")},
     {MobFailureKind::soapFault, AppTranslations::mark("O serviço não conseguiu processar a consulta.")},
     {MobFailureKind::business, AppTranslations::mark("Não foi possível consultar este catálogo.")}},
    AppTranslations::mark("Não foi possível concluir a consulta."));
// clang-format on

// The catalog's title in lower case, one whole sentence each so that each is translated.
QString contractMessage(ManualCatalog catalog)
{
    switch (catalog) {
    case ManualCatalog::operations:
        return AppTranslations::mark("A resposta de operações não corresponde ao contrato esperado.");
    case ManualCatalog::groupsAndFlows:
        // clang-format off
        return AppTranslations::mark("A resposta de grupos e fluxos não corresponde ao contrato esperado.");
        // clang-format on
    case ManualCatalog::ler:
        break;
    }
    return AppTranslations::mark("A resposta de códigos ler não corresponde ao contrato esperado.");
}

} // namespace

ManualCatalogController::ManualCatalogController(ManualCatalog catalog,
                                                 std::shared_ptr<const MobClientFactory> clientFactory,
                                                 bool enabled, std::shared_ptr<MemorySessionStore> store,
                                                 QObject *parent)
    : QObject(parent), _catalog(catalog), _clientFactory(std::move(clientFactory)), _enabled(enabled),
      _store(std::move(store))
{}

QString ManualCatalogController::message() const
{
    if (_unavailable) {
        return AppTranslations::mark("O catálogo não está disponível nesta configuração.");
    }
    const MobFailureKind kind = failure().value_or(MobFailureKind::unexpected);
    if (kind == MobFailureKind::xml || kind == MobFailureKind::contract) {
        return contractMessage(_catalog);
    }
    return failureMessages.text(kind);
}

qint64 ManualCatalogController::currentPage() const
{
    // Read from the reply, not from the page last asked for: with no reply, as after a failure,
    // the page counts as 1 and there is no previous one.
    if (_dataset && _dataset->result().pagination()) {
        return _dataset->result().pagination()->page();
    }
    return 1;
}

bool ManualCatalogController::canNext() const
{
    if (status() == ManualCatalogStatus::loading || !_dataset || !_dataset->result().pagination()) {
        return false;
    }
    const CatalogPagination &pagination = *_dataset->result().pagination();
    return pagination.page() < lastPage &&
           pagination.page() * pagination.pageSize() < pagination.totalRecords();
}

bool ManualCatalogController::canPrevious() const
{
    return status() != ManualCatalogStatus::loading && currentPage() > 1;
}

QCoro::Task<void> ManualCatalogController::load()
{
    return request(1);
}

QCoro::Task<void> ManualCatalogController::search(QString text, qint64 page)
{
    if (disposed() || status() == ManualCatalogStatus::loading || _catalog != ManualCatalog::ler) {
        return MobLoadState::nothing();
    }
    QString trimmed = text.trimmed();
    try {
        MobileJobBuilder::build(MobileAction::listLerCodes, MobileJobBuilder::validationComId,
                                {.page = page, .pageSize = lerPageSize, .search = trimmed});
    } catch (const std::invalid_argument &) {
        // clang-format off
        _searchError = AppTranslations::mark("Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.");
        // clang-format on
        Q_EMIT changed();
        return MobLoadState::nothing();
    }
    _searchText = std::move(trimmed);
    _pageSize = lerPageSize;
    return request(page);
}

QCoro::Task<void> ManualCatalogController::next()
{
    if (disposed() || _catalog != ManualCatalog::ler || !canNext()) {
        return MobLoadState::nothing();
    }
    return request(currentPage() + 1);
}

QCoro::Task<void> ManualCatalogController::previous()
{
    if (disposed() || _catalog != ManualCatalog::ler || !canPrevious()) {
        return MobLoadState::nothing();
    }
    return request(currentPage() - 1);
}

QCoro::Task<void> ManualCatalogController::request(qint64 page)
{
    if (disposed() || status() == ManualCatalogStatus::loading) {
        return MobLoadState::nothing();
    }
    _load.start();
    _dataset.reset();
    _searchError.reset();
    _unavailable = false;

    std::shared_ptr<const AccessContext> company = _store->selectedCompany();
    const auto &session = _store->session();
    if (!company || !session || session->id() != company->sessionId()) {
        fail(MobFailureKind::sessionMissing,
             Recording{AuthDiagnosticStage::contextSelection, AuthDiagnosticCode::mobContextMissing});
        return MobLoadState::nothing();
    }
    if (!_enabled) {
        _unavailable = true;
        fail(MobFailureKind::unexpected);
        return MobLoadState::nothing();
    }
    _load.setLoading();
    Q_EMIT changed();
    MobCallOptions options{.trace = _load.diagnostic()};
    if (_catalog == ManualCatalog::ler) {
        // Sent even when empty, as an empty "Search" element.
        options.search = _searchText;
        options.page = page;
        options.pageSize = lerPageSize;
    }
    return runRequest(_store, _clientFactory, std::move(company), std::move(options));
}

QCoro::Task<void> ManualCatalogController::runRequest(std::shared_ptr<MemorySessionStore> store,
                                                      std::shared_ptr<const MobClientFactory> clientFactory,
                                                      std::shared_ptr<const AccessContext> company,
                                                      MobCallOptions options)
{
    QPointer<ManualCatalogController> self(this);
    const bool paged = _catalog == ManualCatalog::ler;
    const std::optional<qint64> askedPage = options.page;
    QCoro::Task<MobReply> request = MobLoadState::settle(
        mobActionRequest(std::move(clientFactory), manualCatalogAction(_catalog), std::move(options)));
    MobReply reply = co_await request;
    if (!self || disposed()) {
        co_return;
    }
    if (reply.unexpected) {
        _unavailable = reply.notMade;
        fail(MobFailureKind::unexpected);
        co_return;
    }
    if (reply.failure == MobFailureKind::business) {
        fail(MobFailureKind::business,
             Recording{AuthDiagnosticStage::datasetParser, AuthDiagnosticCode::mobBusinessFailure});
        co_return;
    }
    if (!reply.dataset) {
        fail(reply.failure);
        co_return;
    }
    if (store->selectedCompany() != company) {
        fail(MobFailureKind::sessionMissing,
             Recording{AuthDiagnosticStage::contextSelection, AuthDiagnosticCode::mobContextMismatch});
        co_return;
    }
    if (paged) {
        const auto &pagination = reply.dataset->result().pagination();
        if (!pagination || pagination->page() != askedPage || pagination->pageSize() != lerPageSize) {
            fail(MobFailureKind::contract,
                 Recording{AuthDiagnosticStage::datasetParser, AuthDiagnosticCode::mobDatasetContract},
                 DatasetDiagnostic(DatasetDiagnosticCode::paginationRequestMismatch));
            co_return;
        }
    }
    _dataset = std::move(reply.dataset);
    _load.succeed();
    Q_EMIT changed();
}

void ManualCatalogController::fail(MobFailureKind kind, std::optional<Recording> recording,
                                   std::optional<DatasetDiagnostic> datasetDiagnostic)
{
    _load.fail(kind);
    AuthDiagnostic &diagnostic = *_load.diagnostic();
    if (recording) {
        const AuthDiagnosticCategory category =
            kind == MobFailureKind::business   ? AuthDiagnosticCategory::business
            : kind == MobFailureKind::contract ? AuthDiagnosticCategory::contract
                                               : AuthDiagnosticCategory::context;
        diagnostic.record(recording->stage, category, recording->code);
    } else if (!diagnostic.snapshot()) {
        diagnostic.record(AuthDiagnosticStage::mobTransport, AuthDiagnosticCategory::unexpected,
                          AuthDiagnosticCode::mobUnexpected);
    }
    if (datasetDiagnostic) {
        diagnostic.recordDatasetDiagnostic(*datasetDiagnostic);
    }
    Q_EMIT changed();
}

void ManualCatalogController::dispose()
{
    _load.dispose();
    _dataset.reset();
    _searchText.clear();
    disconnect(this, &ManualCatalogController::changed, nullptr, nullptr);
}

} // namespace ventora
