#include "features/authorization/domain/authorized_context_controller.h"

#include "core/diagnostics/auth_diagnostic.h"
#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_client_factory.h"

#include <QCoroTimer>
#include <QPointer>

namespace ventora {

namespace {

QCoro::Task<bool> refused()
{
    co_return false;
}

// The match is exact and case-sensitive. SESSION_EXPIRED, for instance, sets _sessionInvalid while
// the failure kind stays business; an unlisted code leaves only the business failure.
bool isSessionCode(const QString &code)
{
    return code == QLatin1String("SESSION_NOT_FOUND") || code == QLatin1String("SESSION_INACTIVE") ||
           code == QLatin1String("SESSION_EXPIRED");
}

// clang-format off
const MobFailureMessages failureMessages(
    {{MobFailureKind::sessionMissing, AppTranslations::mark("É necessário entrar novamente.")},
     {MobFailureKind::business, AppTranslations::mark("Não foi possível consultar os contextos autorizados.")},
     {MobFailureKind::soapFault, AppTranslations::mark("O serviço não conseguiu processar a consulta.")},
     {MobFailureKind::contract, AppTranslations::mark("A resposta dos contextos autorizados não corresponde ao contrato esperado.")},
     {MobFailureKind::timeout, AppTranslations::mark("A consulta demorou demasiado.")}},
    AppTranslations::mark("Não foi possível concluir a consulta."));
// clang-format on

} // namespace

AuthorizedContextController::AuthorizedContextController(
    std::shared_ptr<const MobClientFactory> clientFactory, bool serviceEnabled,
    std::shared_ptr<MemorySessionStore> store, std::chrono::milliseconds selectionPause, QObject *parent)
    : QObject(parent), _clientFactory(std::move(clientFactory)), _serviceEnabled(serviceEnabled),
      _store(std::move(store)), _selectionPause(selectionPause)
{}

QString AuthorizedContextController::message() const
{
    if (_sessionInvalid) {
        return AppTranslations::mark("A sessão não está válida. Entre novamente.");
    }
    if (_unavailable) {
        return AppTranslations::mark("A consulta não está disponível nesta configuração.");
    }
    if (_companyInactive) {
        return AppTranslations::mark("A empresa não está ativa. Escolha outra empresa no menu.");
    }
    return failureMessages.text(failure().value_or(MobFailureKind::unexpected));
}

QCoro::Task<void> AuthorizedContextController::load()
{
    if (disposed() || busy() || _selected) {
        return MobLoadState::nothing();
    }
    _store->clearAuthorization();
    _selectionFailed = false;
    AuthDiagnostic &diagnostic = _load.start();
    _contexts.clear();
    _sessionInvalid = false;
    _companyInactive = false;
    _unavailable = false;

    std::shared_ptr<const AccessContext> company = _store->selectedCompany();
    const auto &session = _store->session();
    if (!company || !session || session->id() != company->sessionId()) {
        diagnostic.record(AuthDiagnosticStage::contextSelection, AuthDiagnosticCategory::context,
                          AuthDiagnosticCode::mobContextMissing);
        fail(MobFailureKind::sessionMissing);
        return MobLoadState::nothing();
    }
    if (!_serviceEnabled) {
        _unavailable = true;
        diagnostic.record(AuthDiagnosticStage::mobTransport, AuthDiagnosticCategory::unexpected,
                          AuthDiagnosticCode::mobUnexpected);
        fail(MobFailureKind::unexpected);
        return MobLoadState::nothing();
    }
    _load.setLoading();
    Q_EMIT changed();
    return runLoad(_store, _clientFactory, _load.diagnostic(), std::move(company));
}

QCoro::Task<void> AuthorizedContextController::runLoad(std::shared_ptr<MemorySessionStore> store,
                                                       std::shared_ptr<const MobClientFactory> clientFactory,
                                                       std::shared_ptr<AuthDiagnostic> diagnostic,
                                                       std::shared_ptr<const AccessContext> company)
{
    QPointer<AuthorizedContextController> self(this);
    QCoro::Task<MobReply> request = MobLoadState::settle(
        mobActionRequest(std::move(clientFactory), MobileAction::listAuthorized, {.trace = diagnostic}));
    const MobReply reply = co_await request;
    if (!self || disposed()) {
        co_return;
    }
    if (reply.unexpected) {
        _unavailable = true;
        diagnostic->record(AuthDiagnosticStage::mobTransport, AuthDiagnosticCategory::unexpected,
                           AuthDiagnosticCode::mobUnexpected);
        fail(MobFailureKind::unexpected);
        co_return;
    }
    if (!reply.dataset) {
        fail(reply.failure);
        co_return;
    }
    const ParsedDataset &dataset = *reply.dataset;
    if (store->selectedCompany() != company) {
        diagnostic->record(AuthDiagnosticStage::contextSelection, AuthDiagnosticCategory::context,
                           AuthDiagnosticCode::mobContextMismatch);
        fail(MobFailureKind::sessionMissing);
        co_return;
    }
    if (!dataset.result().success()) {
        // The dataset itself was fine; the record must tell the refusal the user sees.
        diagnostic->record(AuthDiagnosticStage::datasetParser, AuthDiagnosticCategory::business,
                           AuthDiagnosticCode::mobBusinessFailure);
        _sessionInvalid = isSessionCode(dataset.result().code());
        _companyInactive = dataset.result().code() == u"COMPANY_INACTIVE";
        fail(MobFailureKind::business);
        co_return;
    }
    _contexts = dataset.authorizedContexts();
    store->publishAuthorizedContexts(_contexts, company);
    _load.succeed();
    Q_EMIT changed();
}

QCoro::Task<bool>
AuthorizedContextController::selectOperationalContext(std::shared_ptr<const AuthorizedContext> context)
{
    if (disposed() || busy() || _selected) {
        return refused();
    }
    _selectionFailed = false;
    const bool offered = context && _contexts.contains(context);
    if (_serviceEnabled && status() == AuthorizedContextStatus::success && offered &&
        context->isSupportedOperational()) {
        _selecting = true;
        Q_EMIT changed();
        return runSelection(_store, std::move(context), _selectionPause);
    }
    _store->clearAuthorization();
    _selectionFailed = true;
    Q_EMIT changed();
    return refused();
}

QCoro::Task<bool> AuthorizedContextController::runSelection(std::shared_ptr<MemorySessionStore> store,
                                                            std::shared_ptr<const AuthorizedContext> context,
                                                            std::chrono::milliseconds pause)
{
    QPointer<AuthorizedContextController> self(this);
    co_await QCoro::sleepFor(pause);
    if (!self || disposed()) {
        co_return false;
    }
    // The store refuses a context of a company that is no longer the selected one.
    const bool answer = store->selectOperationalContext(std::move(context));
    _selecting = false;
    _selectionFailed = !answer;
    _selected = answer;
    Q_EMIT changed();
    co_return answer;
}

void AuthorizedContextController::fail(MobFailureKind kind)
{
    _store->clearAuthorization();
    _load.fail(kind);
    Q_EMIT changed();
}

void AuthorizedContextController::dispose()
{
    _load.dispose();
    _contexts.clear();
    disconnect(this, &AuthorizedContextController::changed, nullptr, nullptr);
}

} // namespace ventora
