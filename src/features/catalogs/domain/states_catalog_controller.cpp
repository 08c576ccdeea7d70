#include "features/catalogs/domain/states_catalog_controller.h"

#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_client_factory.h"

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

StatesCatalogController::StatesCatalogController(std::shared_ptr<const MobClientFactory> clientFactory,
                                                 std::shared_ptr<MemorySessionStore> store, bool enabled,
                                                 QObject *parent)
    : QObject(parent), _clientFactory(std::move(clientFactory)), _store(std::move(store)), _enabled(enabled)
{}

StatesCatalogController::~StatesCatalogController()
{
    if (_diagnostic) {
        _diagnostic->close();
    }
}

QString StatesCatalogController::message() const
{
    if (_unavailable) {
        return AppTranslations::mark("O catálogo não está disponível nesta configuração.");
    }
    switch (_failure.value_or(MobFailureKind::unexpected)) {
    case MobFailureKind::sessionMissing:
        return AppTranslations::mark("É necessário entrar novamente para consultar os estados.");
    case MobFailureKind::timeout:
        return AppTranslations::mark("A consulta demorou demasiado. Tente novamente.");
    case MobFailureKind::connection:
        return AppTranslations::mark("Não foi possível ligar ao serviço de estados.");
    case MobFailureKind::certificate:
        return AppTranslations::mark("Não foi possível validar a ligação segura.");
    case MobFailureKind::http:
        return AppTranslations::mark("O serviço de estados não respondeu com sucesso.");
    case MobFailureKind::soapFault:
        return AppTranslations::mark("O serviço não conseguiu processar a consulta de estados.");
    case MobFailureKind::xml:
    case MobFailureKind::contract:
        return AppTranslations::mark("A resposta dos estados não corresponde ao contrato esperado.");
    case MobFailureKind::business:
        return AppTranslations::mark("Não foi possível consultar os estados.");
    case MobFailureKind::unexpected:
        break;
    }
    return AppTranslations::mark("Não foi possível concluir a consulta de estados.");
}

QCoro::Task<void> StatesCatalogController::load()
{
    if (_disposed || _status == StatesCatalogStatus::loading) {
        return nothingToDo();
    }
    if (_diagnostic) {
        _diagnostic->close();
    }
    _diagnostic = std::make_shared<AuthDiagnostic>();
    _states.clear();
    _failure.reset();
    _unavailable = false;

    std::shared_ptr<const AccessContext> company = _store->selectedCompany();
    const auto &session = _store->session();
    if (!company || !session || session->id() != company->sessionId()) {
        fail(MobFailureKind::sessionMissing, Stage::contextSelection, Code::mobContextMissing);
        return nothingToDo();
    }
    if (!_enabled) {
        _unavailable = true;
        fail(MobFailureKind::unexpected, Stage::mobTransport, Code::mobUnexpected);
        return nothingToDo();
    }
    _status = StatesCatalogStatus::loading;
    Q_EMIT changed();
    return runLoad(_store, _clientFactory, _diagnostic, std::move(company));
}

QCoro::Task<void> StatesCatalogController::runLoad(std::shared_ptr<MemorySessionStore> store,
                                                   std::shared_ptr<const MobClientFactory> clientFactory,
                                                   std::shared_ptr<AuthDiagnostic> diagnostic,
                                                   std::shared_ptr<const AccessContext> company)
{
    QPointer<StatesCatalogController> self(this);
    std::optional<MobClient> client;
    try {
        if (!clientFactory) {
            throw std::logic_error("no Mob client factory");
        }
        client.emplace(clientFactory->create());
    } catch (...) {
        _unavailable = true;
        fail(MobFailureKind::unexpected, Stage::mobTransport, Code::mobUnexpected);
        co_return;
    }
    try {
        MobCallOptions options;
        options.trace = diagnostic;
        QCoro::Task<ParsedDataset> call = client->call(MobileAction::listStates, std::move(options));
        const ParsedDataset dataset = co_await call;
        if (!self || _disposed) {
            co_return;
        }
        if (store->selectedCompany() != company) {
            fail(MobFailureKind::sessionMissing, Stage::contextSelection, Code::mobContextMismatch);
            co_return;
        }
        _states = dataset.states();
        _status = StatesCatalogStatus::success;
        Q_EMIT changed();
    } catch (const MobException &error) {
        if (self && !_disposed) {
            if (error.kind() == MobFailureKind::business) {
                fail(MobFailureKind::business, Stage::datasetParser, Code::mobBusinessFailure);
            } else {
                fail(error.kind());
            }
        }
    } catch (...) {
        if (self && !_disposed) {
            fail(MobFailureKind::unexpected, Stage::mobTransport, Code::mobUnexpected);
        }
    }
}

void StatesCatalogController::fail(MobFailureKind kind, std::optional<AuthDiagnosticStage> stage,
                                   std::optional<AuthDiagnosticCode> code)
{
    if (_disposed) {
        return;
    }
    _failure = kind;
    _status = StatesCatalogStatus::failure;
    if (stage && code && _diagnostic) {
        _diagnostic->record(*stage, kind == MobFailureKind::business ? Category::business : Category::context,
                            *code);
    }
    Q_EMIT changed();
}

void StatesCatalogController::dispose()
{
    _disposed = true;
    if (_diagnostic) {
        _diagnostic->close();
    }
    _states.clear();
    disconnect(this, &StatesCatalogController::changed, nullptr, nullptr);
}

} // namespace ventora
