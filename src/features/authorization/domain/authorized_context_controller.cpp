#include "features/authorization/domain/authorized_context_controller.h"

#include "core/diagnostics/auth_diagnostic.h"
#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_client_factory.h"

#include <QCoroTimer>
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

QCoro::Task<bool> refused()
{
    co_return false;
}

bool isSessionCode(const QString &code)
{
    return code == QLatin1String("SESSION_NOT_FOUND") || code == QLatin1String("SESSION_INACTIVE") ||
           code == QLatin1String("SESSION_EXPIRED");
}

} // namespace

AuthorizedContextController::AuthorizedContextController(
    std::shared_ptr<const MobClientFactory> clientFactory, bool serviceEnabled,
    std::shared_ptr<MemorySessionStore> store, std::chrono::milliseconds selectionPause, QObject *parent)
    : QObject(parent), _clientFactory(std::move(clientFactory)), _serviceEnabled(serviceEnabled),
      _store(std::move(store)), _selectionPause(selectionPause)
{}

AuthorizedContextController::~AuthorizedContextController()
{
    if (_diagnostic) {
        _diagnostic->close();
    }
}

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
    switch (_failure.value_or(MobFailureKind::unexpected)) {
    case MobFailureKind::sessionMissing:
        return AppTranslations::mark("É necessário entrar novamente.");
    case MobFailureKind::business:
        return AppTranslations::mark("Não foi possível consultar os contextos autorizados.");
    case MobFailureKind::http:
        return AppTranslations::mark("O serviço não respondeu com sucesso.");
    case MobFailureKind::soapFault:
        return AppTranslations::mark("O serviço não conseguiu processar a consulta.");
    case MobFailureKind::contract:
    case MobFailureKind::xml:
        // clang-format off
        return AppTranslations::mark("A resposta dos contextos autorizados não corresponde ao contrato esperado.");
        // clang-format on
    case MobFailureKind::timeout:
        return AppTranslations::mark("A consulta demorou demasiado.");
    case MobFailureKind::connection:
        return AppTranslations::mark("Não foi possível ligar ao serviço.");
    case MobFailureKind::certificate:
        return AppTranslations::mark("Não foi possível validar a ligação segura.");
    case MobFailureKind::unexpected:
        break;
    }
    return AppTranslations::mark("Não foi possível concluir a consulta.");
}

QCoro::Task<void> AuthorizedContextController::load()
{
    if (_disposed || _status == AuthorizedContextStatus::loading || _selecting || _selected) {
        return nothingToDo();
    }
    _store->clearAuthorization();
    _selectionFailed = false;
    if (_diagnostic) {
        _diagnostic->close();
    }
    _diagnostic = std::make_shared<AuthDiagnostic>();
    _contexts.clear();
    _failure.reset();
    _sessionInvalid = false;
    _companyInactive = false;
    _unavailable = false;

    std::shared_ptr<const AccessContext> company = _store->selectedCompany();
    const auto &session = _store->session();
    if (!company || !session || session->id() != company->sessionId()) {
        _diagnostic->record(Stage::contextSelection, Category::context, Code::mobContextMissing);
        fail(MobFailureKind::sessionMissing);
        return nothingToDo();
    }
    if (!_serviceEnabled) {
        _unavailable = true;
        _diagnostic->record(Stage::mobTransport, Category::unexpected, Code::mobUnexpected);
        fail(MobFailureKind::unexpected);
        return nothingToDo();
    }
    _status = AuthorizedContextStatus::loading;
    Q_EMIT changed();
    return runLoad(_store, _clientFactory, _diagnostic, std::move(company));
}

QCoro::Task<void> AuthorizedContextController::runLoad(std::shared_ptr<MemorySessionStore> store,
                                                       std::shared_ptr<const MobClientFactory> clientFactory,
                                                       std::shared_ptr<AuthDiagnostic> diagnostic,
                                                       std::shared_ptr<const AccessContext> company)
{
    QPointer<AuthorizedContextController> self(this);
    try {
        if (!clientFactory) {
            throw std::logic_error("no Mob client factory");
        }
        const MobClient client = clientFactory->create();
        MobCallOptions options;
        options.trace = diagnostic;
        QCoro::Task<ParsedDataset> call = client.call(MobileAction::listAuthorized, std::move(options));
        const ParsedDataset dataset = co_await call;
        if (!self || _disposed) {
            co_return;
        }
        if (store->selectedCompany() != company) {
            diagnostic->record(Stage::contextSelection, Category::context, Code::mobContextMismatch);
            fail(MobFailureKind::sessionMissing);
            co_return;
        }
        if (!dataset.result().success()) {
            // The dataset itself was fine; the record must tell the refusal the user sees.
            diagnostic->record(Stage::datasetParser, Category::business, Code::mobBusinessFailure);
            _sessionInvalid = isSessionCode(dataset.result().code());
            _companyInactive = dataset.result().code() == u"COMPANY_INACTIVE";
            fail(MobFailureKind::business);
            co_return;
        }
        _contexts = dataset.authorizedContexts();
        store->publishAuthorizedContexts(_contexts, company);
        _status = AuthorizedContextStatus::success;
        Q_EMIT changed();
    } catch (const MobException &error) {
        if (self && !_disposed) {
            fail(error.kind());
        }
    } catch (...) {
        if (self && !_disposed) {
            _unavailable = true;
            diagnostic->record(Stage::mobTransport, Category::unexpected, Code::mobUnexpected);
            fail(MobFailureKind::unexpected);
        }
    }
}

QCoro::Task<bool>
AuthorizedContextController::selectOperationalContext(std::shared_ptr<const AuthorizedContext> context)
{
    if (_disposed || _status == AuthorizedContextStatus::loading || _selecting || _selected) {
        return refused();
    }
    _selectionFailed = false;
    const bool offered = context && _contexts.contains(context);
    if (_serviceEnabled && _status == AuthorizedContextStatus::success && offered &&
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
    if (!self || _disposed) {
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
    _failure = kind;
    _status = AuthorizedContextStatus::failure;
    Q_EMIT changed();
}

void AuthorizedContextController::dispose()
{
    _disposed = true;
    if (_diagnostic) {
        _diagnostic->close();
    }
    _contexts.clear();
    disconnect(this, &AuthorizedContextController::changed, nullptr, nullptr);
}

} // namespace ventora
