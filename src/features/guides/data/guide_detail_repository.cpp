/*
 * Fetches the detail of one guide: it checks the ticket, builds the job and envelope from the
 * session store, sends them and returns the parsed reply. The ticket is reduced to a guide
 * identifier at the call, and the static coroutine that does the rest works only on its own copies
 * and that number.
 */
#include "features/guides/data/guide_detail_repository.h"

#include "core/soap/mob_client.h"
#include "core/soap/mob_envelope_builder.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/mob_response_parser.h"
#include "core/soap/soap_mob_transport.h"
#include "core/xml/mobile_job_builder.h"
#include "features/guides/data/guide_detail_dataset_parser.h"
#include "features/guides/domain/guide_detail_issuer.h"

namespace ventora {

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

} // namespace

GuideDetailRepository::GuideDetailRepository(MobServiceSettings settings,
                                             std::shared_ptr<const MemorySessionStore> store,
                                             SecureComIdGenerator comIds)
    : _settings(std::move(settings)), _store(std::move(store)), _comIds(std::move(comIds))
{}

QCoro::Task<ParsedDataset> GuideDetailRepository::fetch(std::shared_ptr<const GuideDetailSelection> selection,
                                                        std::shared_ptr<AuthDiagnostic> diagnostic) const
{
    // Everything about the ticket is decided now: the request does not look at it again.
    const bool usable = selection && selection->controller() != nullptr &&
                        selection->controller()->store() == _store.get() && selection->valid();
    // An unusable ticket is passed on as 0, which run refuses. The exception therefore arises
    // inside the coroutine and reaches the caller on awaiting the task, not at the call itself.
    return run(_settings, _store, _comIds, usable ? selection->summary()->guideId() : 0,
               std::move(diagnostic));
}

// Parameters are taken by value because the coroutine can outlive the call and the repository;
// references to members could dangle after a suspension.
QCoro::Task<ParsedDataset> GuideDetailRepository::run(MobServiceSettings settings,
                                                      std::shared_ptr<const MemorySessionStore> store,
                                                      SecureComIdGenerator comIds, qint64 guideId,
                                                      std::shared_ptr<AuthDiagnostic> diagnostic)
{
    AuthDiagnostic *const trace = diagnostic.get();
    if (guideId < 1) {
        if (trace) {
            trace->record(Stage::contextSelection, Category::context, Code::mobContextMissing);
        }
        throw MobException(MobFailureKind::sessionMissing);
    }
    const QString comId = drawCorrelationId(comIds, trace);
    // Context and session are read before the suspension, so a later change in the store does not
    // alter the request being sent.
    const QString job = MobileJobBuilder::build(
        MobileAction::getGuide, comId,
        {.contextId = store->activeOperationalContext()->contextId(), .guideId = guideId});
    QString envelope =
        MobEnvelopeBuilder(settings.serviceNamespace).build(job, store->selectedCompany()->sessionId());
    // The detail parser is bound to one guide identifier, so the response parser and transport are
    // made anew for each request.
    const SoapMobTransport transport(
        settings, std::make_shared<const MobResponseParser>(
                      std::make_shared<const GuideDetailDatasetParser>(guideId), settings.serviceNamespace));
    ParsedDataset dataset = co_await transport.send(std::move(envelope), MobileAction::getGuide, diagnostic);
    if (!dataset.result().success() && trace) {
        trace->record(Stage::datasetParser, Category::business, Code::mobBusinessFailure);
    }
    co_return dataset;
}

} // namespace ventora
