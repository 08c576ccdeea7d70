#include "cli_session.h"

#include "cli_controller_failure.h"
#include "cli_failure.h"
#include "core/localization/app_translations.h"
#include "core/net/https_exchange.h"
#include "core/net/shared_trust_anchors.h"
#include "features/auth/data/auth_repository_factory.h"
#include "features/auth/data/device_identity.h"
#include "features/authorization/domain/authorized_context_controller.h"

#include <chrono>

namespace ventora {

CliService CliService::resolve(const std::optional<QString> &endpoint, const std::optional<QString> &caFile)
{
    AuthBuildSettings build = AuthBuildSettings::fromBuild();
    if (endpoint) {
        build.apiUrl = *endpoint;
    }
    CliService service{AuthModeConfiguration::resolve(build), std::nullopt};
    if (service.configuration.mode == AuthMode::real && service.configuration.accessConfiguration) {
        service.settings = MobServiceSettings::fromBuild(*service.configuration.accessConfiguration);
        if (caFile) {
            service.settings->extraTrustAnchors =
                sharedTrustAnchors([path = *caFile] { return loadExtraCaCertificates(path); });
        }
    }
    return service;
}

CliSession::CliSession(CliService service) : _service(std::move(service)) {}

CliSession::~CliSession()
{
    // Factories handed out share the store and may outlive the session, so its contents are
    // cleared explicitly rather than left to the last owner.
    _diagnostic->close();
    _store->clear();
}

std::shared_ptr<const MobClientFactory> CliSession::clientFactory() const
{
    // Outside the real mode the controllers are told that the service is off and never
    // ask for a client.
    if (!_service.settings) {
        return nullptr;
    }
    return std::make_shared<SoapMobClientFactory>(_store, *_service.settings);
}

GuideRepositoryFactory CliSession::guideRepositoryFactory() const
{
    // Captures a copy of the settings and a share of the store, not this session, so the factory
    // stays usable after it. Calling it without settings throws std::bad_optional_access from
    // value(), so it is meant for the real mode.
    return [settings = _service.settings, store = _store] {
        return GuideRepository(settings.value(), store);
    };
}

GuideDetailRepositoryFactory CliSession::guideDetailRepositoryFactory() const
{
    // Captures and precondition are the same as in guideRepositoryFactory.
    return [settings = _service.settings, store = _store] {
        return GuideDetailRepository(settings.value(), store);
    };
}

QCoro::Task<void> CliSession::signIn(QString user, QString password)
{
    // Without settings the repository receives an empty namespace and no extra trust anchors.
    const std::shared_ptr<AuthRepository> repository = AuthRepositoryFactory::create(
        _service.configuration, _diagnostic, _store, std::make_shared<DesktopDeviceIdentityChannel>(),
        _service.settings ? _service.settings->serviceNamespace : QString(),
        _service.settings ? _service.settings->extraTrustAnchors : MobServiceSettings::TrustAnchors());
    // Only the user name is trimmed; spaces in a password may belong to it. The password is moved
    // on, so no copy stays in this coroutine.
    const AuthResult result = co_await repository->signIn(user.trimmed(), std::move(password));
    // As at the login screen: a sign-in that offered several companies is finished by the
    // company choice.
    if (!result.success || result.session) {
        _diagnostic->finish();
    }
    // The diagnostic is finished by now, so the snapshot sent with the failure includes its end.
    if (!result.success) {
        const AuthFailureKind kind = result.failureKind.value_or(AuthFailureKind::credentialsRejected);
        throw CliFailure(cliExitFor(kind), result.message.value_or(authFailureMessage(kind)),
                         _diagnostic->snapshot());
    }
}

void CliSession::refuseCompanyChoice(QStringList lines)
{
    // Collects every code on offer, so the user can repeat the command with one of them, for
    // example "A1, B2".
    QStringList codes;
    for (const auto &company : _store->companies()) {
        codes.append(company->companyCode());
    }
    lines.append(
        labelled(AppTranslations::mark("Escolha a empresa com --company"), codes.join(QStringLiteral(", "))));
    // As when the company screen is left without a choice.
    _diagnostic->record(AuthDiagnosticStage::contextSelection, AuthDiagnosticCategory::context,
                        AuthDiagnosticCode::contextCancelled);
    _diagnostic->finish();
    throw CliFailure(CliExit::usage, lines, _diagnostic->snapshot());
}

void CliSession::selectCompany(const std::optional<QString> &code)
{
    const std::shared_ptr<const AccessContext> selected = _store->selectedCompany();
    if (!code) {
        // A company already selected after the sign-in needs no option. With none selected, the
        // run stops and lists the codes.
        if (selected) {
            return;
        }
        refuseCompanyChoice({});
    }
    for (const auto &company : _store->companies()) {
        if (company->companyCode() != *code) {
            continue;
        }
        // This compares pointers, not codes. Naming the company that is already selected changes
        // nothing and records nothing; signIn has finished the diagnostic in that case.
        if (company != selected) {
            try {
                _store->select(company);
            } catch (const std::invalid_argument &error) {
                // The store reports a refused choice with std::invalid_argument; it is translated
                // so that callers meet CliFailure alone.
                throw CliFailure(CliExit::session, QString::fromUtf8(error.what()));
            }
            _diagnostic->record(AuthDiagnosticStage::contextSelection, AuthDiagnosticCategory::context,
                                AuthDiagnosticCode::contextSelected);
            _diagnostic->finish();
        }
        return;
    }
    // Reached when no company has the given code; the message names that code and then the ones
    // offered.
    refuseCompanyChoice({labelled(AppTranslations::mark("Empresa não disponível neste acesso"), *code)});
}

QCoro::Task<void> CliSession::selectOperationalContext(std::optional<qint64> sequence,
                                                       std::optional<AuthorizedProfile> profile)
{
    AuthorizedContextController controller(clientFactory(), serviceEnabled(), _store,
                                           std::chrono::milliseconds(0));
    co_await controller.load();
    if (controller.status() != AuthorizedContextStatus::success) {
        throwControllerFailure(controller);
    }
    // Holds the contexts that qualify without a sequence: supported, and of the given profile if
    // there is one.
    QList<std::shared_ptr<const AuthorizedContext>> supported;
    for (const auto &context : controller.contexts()) {
        if (context->isSupportedOperational() && (!profile || context->profile() == *profile)) {
            supported.append(context);
        }
    }
    std::shared_ptr<const AuthorizedContext> chosen;
    // A sequence is looked up among all contexts, so the profile plays no part in this branch. An
    // unknown sequence and an unsupported context give the same failure.
    if (sequence) {
        const auto &all = controller.contexts();
        const auto found = std::find_if(
            all.cbegin(), all.cend(), [&](const auto &context) { return context->sequence() == *sequence; });
        if (found == all.cend() || !(*found)->isSupportedOperational()) {
            throw CliFailure(CliExit::session, labelled(AppTranslations::mark("Contexto não disponível"),
                                                        QString::number(*sequence)));
        }
        chosen = *found;
    } else if (supported.isEmpty()) {
        throw CliFailure(CliExit::session,
                         AppTranslations::mark("Não existe um contexto válido para esta consulta."));
    } else if (profile || supported.size() == 1) {
        // With a profile, the first match in the controller's order wins. If contexts 3 and 7 are
        // both transporter, "--profile transporter" takes 3; with neither option the run stops and
        // lists "3, 7".
        chosen = supported.first();
    } else {
        QStringList sequences;
        for (const auto &context : std::as_const(supported)) {
            sequences.append(QString::number(context->sequence()));
        }
        throw CliFailure(CliExit::usage,
                         labelled(AppTranslations::mark("Escolha o contexto com --context ou --profile"),
                                  sequences.join(QStringLiteral(", "))));
    }
    // Choosing is not the end: the controller can still turn the selection down, and that failure
    // is reported with the session exit code.
    if (!co_await controller.selectOperationalContext(chosen)) {
        throwControllerFailure(controller, CliExit::session);
    }
}

} // namespace ventora
