#include "features/guides/domain/guide_detail_controller.h"

#include "core/localization/app_translations.h"
#include "features/guides/domain/guide_business_codes.h"
#include "features/guides/domain/guide_detail_issuer.h"

namespace ventora {

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

QCoro::Task<> nothing()
{
    co_return;
}

} // namespace

GuideDetailController::GuideDetailController(GuideDetailRepositoryFactory repositoryFactory,
                                             std::shared_ptr<GuideDetailSelection> selection, QObject *parent)
    : QObject(parent), _repositoryFactory(std::move(repositoryFactory)), _selection(std::move(selection))
{
    if (!_selection) {
        return;
    }
    if (GuideDetailIssuer *list = _selection->controller()) {
        _listConnection =
            connect(list, &GuideDetailIssuer::changed, this, &GuideDetailController::onListChanged);
    }
    QPointer<GuideDetailController> self(this);
    _selection->setOnClearMemory([self] {
        if (self) {
            self->forget();
            if (!self->_disposed) {
                Q_EMIT self->changed();
            }
        }
    });
}

GuideDetailController::~GuideDetailController()
{
    if (!_disposed) {
        dispose();
    }
}

bool GuideDetailController::valid() const
{
    return !_disposed && _selection && _selection->valid();
}

QString GuideDetailController::message() const
{
    if (_sessionInvalid) {
        return AppTranslations::mark("A sessão não está válida. Entre novamente.");
    }
    if (_contextNotAuthorized) {
        return AppTranslations::mark("O contexto não está autorizado. Escolha novamente o perfil.");
    }
    if (_guideNotFound) {
        return AppTranslations::mark("A guia não está disponível para este contexto.");
    }
    if (!_failure) {
        return {};
    }
    switch (*_failure) {
    case MobFailureKind::contract:
    case MobFailureKind::xml:
        return AppTranslations::mark("A resposta do detalhe da guia não corresponde ao contrato esperado.");
    case MobFailureKind::sessionMissing: {
        const GuideDetailIssuer *list = _selection ? _selection->controller() : nullptr;
        const std::optional<AuthorizedProfile> profile = list ? list->boundProfile() : std::nullopt;
        if (profile == AuthorizedProfile::transporter) {
            return AppTranslations::mark("Selecione uma guia da lista válida do Transportador — Gestor.");
        }
        if (profile == AuthorizedProfile::recipient) {
            return AppTranslations::mark("Selecione uma guia da lista válida do Destinatário.");
        }
        return AppTranslations::mark("Selecione uma guia da lista válida do Produtor.");
    }
    case MobFailureKind::timeout:
        return AppTranslations::mark("A consulta do detalhe demorou demasiado.");
    case MobFailureKind::certificate:
        return AppTranslations::mark("Não foi possível validar a ligação segura.");
    case MobFailureKind::http:
        return AppTranslations::mark("O serviço não respondeu com sucesso.");
    case MobFailureKind::soapFault:
        return AppTranslations::mark("O serviço não conseguiu processar o detalhe da guia.");
    case MobFailureKind::connection:
        return AppTranslations::mark("Não foi possível ligar ao serviço.");
    case MobFailureKind::business:
    case MobFailureKind::unexpected:
        break;
    }
    return AppTranslations::mark("Não foi possível consultar o detalhe local da guia.");
}

QCoro::Task<> GuideDetailController::load()
{
    if (_disposed || _loading) {
        return nothing();
    }
    _detail.reset();
    _failure.reset();
    _sessionInvalid = false;
    _contextNotAuthorized = false;
    _guideNotFound = false;
    if (_diagnostic) {
        _diagnostic->close();
    }
    _diagnostic = std::make_shared<AuthDiagnostic>();

    if (!valid()) {
        _diagnostic->record(Stage::contextSelection, Category::context, Code::mobContextMissing);
        fail(MobFailureKind::sessionMissing);
        Q_EMIT changed();
        return nothing();
    }
    _loading = true;
    _status = GuideDetailStatus::loading;
    Q_EMIT changed();
    return runLoad(this, _repositoryFactory, _selection, _diagnostic);
}

QCoro::Task<> GuideDetailController::runLoad(QPointer<GuideDetailController> self,
                                             GuideDetailRepositoryFactory factory,
                                             std::shared_ptr<GuideDetailSelection> selection,
                                             std::shared_ptr<AuthDiagnostic> diagnostic)
{
    std::optional<ParsedDataset> dataset;
    std::optional<MobFailureKind> mobFailure;
    bool unexpected = false;
    try {
        const GuideDetailRepository repository = factory();
        dataset = co_await repository.fetch(selection, diagnostic);
    } catch (const MobException &error) {
        mobFailure = error.kind();
    } catch (...) {
        mobFailure = MobFailureKind::unexpected;
        unexpected = true;
    }
    if (!self) {
        co_return;
    }
    GuideDetailController &controller = *self;
    // A reply for a ticket that stopped being valid meanwhile is never shown.
    if (!controller._disposed && selection->valid()) {
        if (dataset) {
            controller.finishLoad(*dataset);
        } else {
            if (unexpected) {
                diagnostic->record(Stage::mobTransport, Category::unexpected, Code::mobUnexpected);
            }
            controller.fail(*mobFailure);
        }
    }
    controller._loading = false;
    if (!controller._disposed) {
        Q_EMIT controller.changed();
    }
}

void GuideDetailController::finishLoad(const ParsedDataset &dataset)
{
    const ActionResult &result = dataset.result();
    if (result.success() && dataset.guideDetail()) {
        _detail = dataset.guideDetail();
        _status = GuideDetailStatus::success;
        return;
    }
    _sessionInvalid = isSessionInvalidCode(result.code());
    _contextNotAuthorized = isContextNotAuthorizedCode(result.code());
    _guideNotFound = result.code() == u"GUIDE_NOT_FOUND";
    fail(MobFailureKind::business);
}

void GuideDetailController::fail(MobFailureKind kind)
{
    _failure = kind;
    _status = GuideDetailStatus::failure;
}

void GuideDetailController::forget()
{
    _detail.reset();
    if (_diagnostic) {
        _diagnostic->close();
        _diagnostic.reset();
    }
    _status = GuideDetailStatus::initial;
    _failure.reset();
    _sessionInvalid = false;
    _contextNotAuthorized = false;
    _guideNotFound = false;
}

void GuideDetailController::onListChanged()
{
    if (_disposed || valid()) {
        return;
    }
    forget();
    Q_EMIT changed();
}

void GuideDetailController::dispose()
{
    if (_disposed) {
        return;
    }
    _disposed = true;
    _detail.reset();
    if (_diagnostic) {
        _diagnostic->close();
    }
    disconnect(_listConnection);
    if (_selection) {
        _selection->setOnClearMemory({});
        _selection->release();
    }
}

} // namespace ventora
