#include "features/guides/domain/guide_detail_controller.h"

#include "core/localization/app_translations.h"
#include "features/guides/domain/guide_business_codes.h"
#include "features/guides/domain/guide_detail_issuer.h"

namespace ventora {

namespace {

// clang-format off
const MobFailureMessages failureMessages(
    {{MobFailureKind::contract, AppTranslations::mark("A resposta do detalhe da guia não corresponde ao contrato esperado.")},
     {MobFailureKind::timeout, AppTranslations::mark("A consulta do detalhe demorou demasiado.")},
     {MobFailureKind::soapFault, AppTranslations::mark("O serviço não conseguiu processar o detalhe da guia.")}},
    AppTranslations::mark("Não foi possível consultar o detalhe local da guia."));
// clang-format on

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
            if (!self->disposed()) {
                Q_EMIT self->changed();
            }
        }
    });
}

GuideDetailController::~GuideDetailController()
{
    if (!disposed()) {
        dispose();
    }
}

bool GuideDetailController::valid() const
{
    return !disposed() && _selection && _selection->valid();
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
    if (!failure()) {
        return {};
    }
    if (*failure() != MobFailureKind::sessionMissing) {
        return failureMessages.text(*failure());
    }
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

QCoro::Task<> GuideDetailController::load()
{
    if (disposed() || _loading) {
        return MobLoadState::nothing();
    }
    _detail.reset();
    _sessionInvalid = false;
    _contextNotAuthorized = false;
    _guideNotFound = false;
    AuthDiagnostic &diagnostic = _load.start();

    if (!valid()) {
        diagnostic.record(AuthDiagnosticStage::contextSelection, AuthDiagnosticCategory::context,
                          AuthDiagnosticCode::mobContextMissing);
        _load.fail(MobFailureKind::sessionMissing);
        Q_EMIT changed();
        return MobLoadState::nothing();
    }
    _loading = true;
    _load.setLoading();
    Q_EMIT changed();
    return runLoad(this, _repositoryFactory, _selection, _load.diagnostic());
}

QCoro::Task<> GuideDetailController::runLoad(QPointer<GuideDetailController> self,
                                             GuideDetailRepositoryFactory factory,
                                             std::shared_ptr<GuideDetailSelection> selection,
                                             std::shared_ptr<AuthDiagnostic> diagnostic)
{
    QCoro::Task<MobReply> request = MobLoadState::settle(
        [factory, selection, diagnostic] { return factory().fetch(selection, diagnostic); });
    const MobReply reply = co_await request;
    if (!self) {
        co_return;
    }
    GuideDetailController &controller = *self;
    // A reply for a ticket that stopped being valid meanwhile is never shown.
    if (!controller.disposed() && selection->valid()) {
        if (reply.dataset) {
            controller.finishLoad(*reply.dataset);
        } else {
            if (reply.unexpected) {
                diagnostic->record(AuthDiagnosticStage::mobTransport, AuthDiagnosticCategory::unexpected,
                                   AuthDiagnosticCode::mobUnexpected);
            }
            controller._load.fail(reply.failure);
        }
    }
    controller._loading = false;
    if (!controller.disposed()) {
        Q_EMIT controller.changed();
    }
}

void GuideDetailController::finishLoad(const ParsedDataset &dataset)
{
    const ActionResult &result = dataset.result();
    if (result.success() && dataset.guideDetail()) {
        _detail = dataset.guideDetail();
        _load.succeed();
        return;
    }
    _sessionInvalid = isSessionInvalidCode(result.code());
    _contextNotAuthorized = isContextNotAuthorizedCode(result.code());
    _guideNotFound = result.code() == u"GUIDE_NOT_FOUND";
    _load.fail(MobFailureKind::business);
}

void GuideDetailController::forget()
{
    _detail.reset();
    _load.reset();
    _load.dropRecord();
    _sessionInvalid = false;
    _contextNotAuthorized = false;
    _guideNotFound = false;
}

void GuideDetailController::onListChanged()
{
    if (disposed() || valid()) {
        return;
    }
    forget();
    Q_EMIT changed();
}

void GuideDetailController::dispose()
{
    if (disposed()) {
        return;
    }
    _load.dispose();
    _detail.reset();
    disconnect(_listConnection);
    if (_selection) {
        _selection->setOnClearMemory({});
        _selection->release();
    }
}

} // namespace ventora
