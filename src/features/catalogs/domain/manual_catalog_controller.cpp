#include "features/catalogs/domain/manual_catalog_controller.h"

#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_client_factory.h"
#include "core/xml/mobile_job_builder.h"

#include <QPointer>
#include <stdexcept>

namespace ventora {

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

QCoro::Task<void> nothingToDo()
{
    co_return;
}

} // namespace

ManualCatalogController::ManualCatalogController(ManualCatalog catalog,
                                                 std::shared_ptr<const MobClientFactory> clientFactory,
                                                 bool enabled, std::shared_ptr<MemorySessionStore> store,
                                                 QObject *parent)
    : QObject(parent), _catalog(catalog), _clientFactory(std::move(clientFactory)), _enabled(enabled),
      _store(std::move(store))
{}

ManualCatalogController::~ManualCatalogController()
{
    if (_diagnostic) {
        _diagnostic->close();
    }
}

QString ManualCatalogController::message() const
{
    if (_unavailable) {
        return AppTranslations::mark("O catálogo não está disponível nesta configuração.");
    }
    switch (_failure.value_or(MobFailureKind::unexpected)) {
    case MobFailureKind::sessionMissing:
        return AppTranslations::mark("É necessário entrar novamente para consultar este catálogo.");
    case MobFailureKind::timeout:
        return AppTranslations::mark("A consulta demorou demasiado. Tente novamente.");
    case MobFailureKind::connection:
        return AppTranslations::mark("Não foi possível ligar ao serviço.");
    case MobFailureKind::certificate:
        return AppTranslations::mark("Não foi possível validar a ligação segura.");
    case MobFailureKind::http:
        return AppTranslations::mark("O serviço não respondeu com sucesso.");
    case MobFailureKind::soapFault:
        return AppTranslations::mark("O serviço não conseguiu processar a consulta.");
    case MobFailureKind::xml:
    case MobFailureKind::contract:
        // The catalog's title in lower case, one whole sentence each so that each is translated.
        switch (_catalog) {
        case ManualCatalog::operations:
            return AppTranslations::mark("A resposta de operações não corresponde ao contrato esperado.");
        case ManualCatalog::groupsAndFlows:
            // clang-format off
            return AppTranslations::mark("A resposta de grupos e fluxos não corresponde ao contrato esperado.");
            // clang-format on
        case ManualCatalog::ler:
            return AppTranslations::mark("A resposta de códigos ler não corresponde ao contrato esperado.");
        }
        break;
    case MobFailureKind::business:
        return AppTranslations::mark("Não foi possível consultar este catálogo.");
    case MobFailureKind::unexpected:
        break;
    }
    return AppTranslations::mark("Não foi possível concluir a consulta.");
}

qint64 ManualCatalogController::currentPage() const
{
    if (_dataset && _dataset->result().pagination()) {
        return _dataset->result().pagination()->page();
    }
    return 1;
}

bool ManualCatalogController::canNext() const
{
    if (_status == ManualCatalogStatus::loading || !_dataset || !_dataset->result().pagination()) {
        return false;
    }
    const CatalogPagination &pagination = *_dataset->result().pagination();
    return pagination.page() < lastPage &&
           pagination.page() * pagination.pageSize() < pagination.totalRecords();
}

bool ManualCatalogController::canPrevious() const
{
    return _status != ManualCatalogStatus::loading && currentPage() > 1;
}

QCoro::Task<void> ManualCatalogController::load()
{
    return request(1);
}

QCoro::Task<void> ManualCatalogController::search(QString text, qint64 page)
{
    if (_disposed || _status == ManualCatalogStatus::loading || _catalog != ManualCatalog::ler) {
        return nothingToDo();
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
        return nothingToDo();
    }
    _searchText = std::move(trimmed);
    _pageSize = lerPageSize;
    return request(page);
}

QCoro::Task<void> ManualCatalogController::next()
{
    if (_disposed || _catalog != ManualCatalog::ler || !canNext()) {
        return nothingToDo();
    }
    return request(currentPage() + 1);
}

QCoro::Task<void> ManualCatalogController::previous()
{
    if (_disposed || _catalog != ManualCatalog::ler || !canPrevious()) {
        return nothingToDo();
    }
    return request(currentPage() - 1);
}

QCoro::Task<void> ManualCatalogController::request(qint64 page)
{
    if (_disposed || _status == ManualCatalogStatus::loading) {
        return nothingToDo();
    }
    if (_diagnostic) {
        _diagnostic->close();
    }
    _diagnostic = std::make_shared<AuthDiagnostic>();
    _dataset.reset();
    _failure.reset();
    _searchError.reset();
    _unavailable = false;

    std::shared_ptr<const AccessContext> company = _store->selectedCompany();
    const auto &session = _store->session();
    if (!company || !session || session->id() != company->sessionId()) {
        fail(MobFailureKind::sessionMissing, Recording{Stage::contextSelection, Code::mobContextMissing});
        return nothingToDo();
    }
    if (!_enabled) {
        _unavailable = true;
        fail(MobFailureKind::unexpected);
        return nothingToDo();
    }
    _status = ManualCatalogStatus::loading;
    Q_EMIT changed();
    MobCallOptions options{.trace = _diagnostic};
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
    const MobileAction action = manualCatalogAction(_catalog);
    const bool paged = _catalog == ManualCatalog::ler;
    std::optional<MobClient> client;
    try {
        if (!clientFactory) {
            throw std::logic_error("no Mob client factory");
        }
        client.emplace(clientFactory->create());
    } catch (...) {
        _unavailable = true;
        fail(MobFailureKind::unexpected);
        co_return;
    }
    try {
        const std::optional<qint64> askedPage = options.page;
        QCoro::Task<ParsedDataset> call = client->call(action, std::move(options));
        ParsedDataset dataset = co_await call;
        if (!self || _disposed) {
            co_return;
        }
        if (store->selectedCompany() != company) {
            fail(MobFailureKind::sessionMissing,
                 Recording{Stage::contextSelection, Code::mobContextMismatch});
            co_return;
        }
        if (paged) {
            const auto &pagination = dataset.result().pagination();
            if (!pagination || pagination->page() != askedPage || pagination->pageSize() != lerPageSize) {
                fail(MobFailureKind::contract, Recording{Stage::datasetParser, Code::mobDatasetContract},
                     DatasetDiagnostic(DatasetDiagnosticCode::paginationRequestMismatch));
                co_return;
            }
        }
        _dataset = std::move(dataset);
        _status = ManualCatalogStatus::success;
        Q_EMIT changed();
    } catch (const MobException &error) {
        if (self && !_disposed) {
            if (error.kind() == MobFailureKind::business) {
                fail(MobFailureKind::business, Recording{Stage::datasetParser, Code::mobBusinessFailure});
            } else {
                fail(error.kind());
            }
        }
    } catch (...) {
        if (self && !_disposed) {
            fail(MobFailureKind::unexpected);
        }
    }
}

void ManualCatalogController::fail(MobFailureKind kind, std::optional<Recording> recording,
                                   std::optional<DatasetDiagnostic> datasetDiagnostic)
{
    if (_disposed) {
        return;
    }
    _failure = kind;
    _status = ManualCatalogStatus::failure;
    if (_diagnostic) {
        if (recording) {
            const Category category = kind == MobFailureKind::business   ? Category::business
                                      : kind == MobFailureKind::contract ? Category::contract
                                                                         : Category::context;
            _diagnostic->record(recording->stage, category, recording->code);
        } else if (!_diagnostic->snapshot()) {
            _diagnostic->record(Stage::mobTransport, Category::unexpected, Code::mobUnexpected);
        }
        if (datasetDiagnostic) {
            _diagnostic->recordDatasetDiagnostic(*datasetDiagnostic);
        }
    }
    Q_EMIT changed();
}

void ManualCatalogController::dispose()
{
    _disposed = true;
    if (_diagnostic) {
        _diagnostic->close();
    }
    _dataset.reset();
    _searchText.clear();
    disconnect(this, &ManualCatalogController::changed, nullptr, nullptr);
}

} // namespace ventora
