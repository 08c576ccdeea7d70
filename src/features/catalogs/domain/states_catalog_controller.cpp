#include "features/catalogs/domain/states_catalog_controller.h"

#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_client_factory.h"

#include <QPointer>

namespace ventora {

namespace {

// clang-format off
const MobFailureMessages failureMessages(
    {{MobFailureKind::sessionMissing, AppTranslations::mark("É necessário entrar novamente para consultar os estados.")},
     {MobFailureKind::timeout, AppTranslations::mark("A consulta demorou demasiado. Tente novamente.")},
     {MobFailureKind::connection, AppTranslations::mark("Não foi possível ligar ao serviço de estados.")},
     {MobFailureKind::http, AppTranslations::mark("O serviço de estados não respondeu com sucesso.")},
     {MobFailureKind::soapFault, AppTranslations::mark("O serviço não conseguiu processar a consulta de estados.")},
     {MobFailureKind::contract, AppTranslations::mark("A resposta dos estados não corresponde ao contrato esperado.")},
     {MobFailureKind::business, AppTranslations::mark("Não foi possível consultar os estados.")}},
    AppTranslations::mark("Não foi possível concluir a consulta de estados."));
// clang-format on

} // namespace

StatesCatalogController::StatesCatalogController(std::shared_ptr<const MobClientFactory> clientFactory,
                                                 std::shared_ptr<MemorySessionStore> store, bool enabled,
                                                 QObject *parent)
    : QObject(parent), _clientFactory(std::move(clientFactory)), _store(std::move(store)), _enabled(enabled)
{}

QString StatesCatalogController::message() const
{
    if (_unavailable) {
        return AppTranslations::mark("O catálogo não está disponível nesta configuração.");
    }
    return failureMessages.text(failure().value_or(MobFailureKind::unexpected));
}

QCoro::Task<void> StatesCatalogController::load()
{
    if (disposed() || status() == StatesCatalogStatus::loading) {
        return MobLoadState::nothing();
    }
    _load.start();
    _states.clear();
    _unavailable = false;

    std::shared_ptr<const AccessContext> company = _store->selectedCompany();
    const auto &session = _store->session();
    if (!company || !session || session->id() != company->sessionId()) {
        fail(MobFailureKind::sessionMissing, AuthDiagnosticStage::contextSelection,
             AuthDiagnosticCode::mobContextMissing);
        return MobLoadState::nothing();
    }
    if (!_enabled) {
        _unavailable = true;
        fail(MobFailureKind::unexpected, AuthDiagnosticStage::mobTransport,
             AuthDiagnosticCode::mobUnexpected);
        return MobLoadState::nothing();
    }
    _load.setLoading();
    Q_EMIT changed();
    return runLoad(_store,
                   mobActionRequest(_clientFactory, MobileAction::listStates, {.trace = _load.diagnostic()}),
                   std::move(company));
}

QCoro::Task<void> StatesCatalogController::runLoad(std::shared_ptr<MemorySessionStore> store,
                                                   MobRequest request,
                                                   std::shared_ptr<const AccessContext> company)
{
    QPointer<StatesCatalogController> self(this);
    QCoro::Task<MobReply> settling = MobLoadState::settle(std::move(request));
    const MobReply reply = co_await settling;
    if (!self || disposed()) {
        co_return;
    }
    if (reply.unexpected) {
        _unavailable = reply.notMade;
        fail(MobFailureKind::unexpected, AuthDiagnosticStage::mobTransport,
             AuthDiagnosticCode::mobUnexpected);
    } else if (reply.failure == MobFailureKind::business) {
        fail(MobFailureKind::business, AuthDiagnosticStage::datasetParser,
             AuthDiagnosticCode::mobBusinessFailure);
    } else if (!reply.dataset) {
        fail(reply.failure);
    } else if (store->selectedCompany() != company) {
        fail(MobFailureKind::sessionMissing, AuthDiagnosticStage::contextSelection,
             AuthDiagnosticCode::mobContextMismatch);
    } else {
        _states = reply.dataset->states();
        _load.succeed();
        Q_EMIT changed();
    }
}

void StatesCatalogController::fail(MobFailureKind kind, std::optional<AuthDiagnosticStage> stage,
                                   std::optional<AuthDiagnosticCode> code)
{
    _load.fail(kind);
    if (stage && code) {
        _load.diagnostic()->record(*stage,
                                   kind == MobFailureKind::business ? AuthDiagnosticCategory::business
                                                                    : AuthDiagnosticCategory::context,
                                   *code);
    }
    Q_EMIT changed();
}

void StatesCatalogController::dispose()
{
    _load.dispose();
    _states.clear();
    disconnect(this, &StatesCatalogController::changed, nullptr, nullptr);
}

} // namespace ventora
