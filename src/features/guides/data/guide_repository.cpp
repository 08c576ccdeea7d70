#include "features/guides/data/guide_repository.h"

#include "core/soap/identifier_text.h"
#include "core/soap/mob_client.h"
#include "core/soap/mob_envelope_builder.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/mob_response_parser.h"
#include "core/xml/mobile_job_builder.h"
#include "features/guides/data/guide_dataset_parser.h"

namespace ventora {

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

std::shared_ptr<const MobResponseParser> guideListResponseParser(const MobServiceSettings &settings)
{
    // The list parser is made without any request value, so the one built with the repository
    // serves each fetch.
    return std::make_shared<const MobResponseParser>(std::make_shared<const GuideDatasetParser>(),
                                                     settings.serviceNamespace);
}

} // namespace

// The settings feed two arguments of one call, whose evaluation order is unspecified, so neither
// may move from them.
GuideRepository::GuideRepository(MobServiceSettings settings, std::shared_ptr<const MemorySessionStore> store,
                                 SecureComIdGenerator comIds)
    : _store(std::move(store)), _transport(settings, guideListResponseParser(settings)),
      _comIds(std::move(comIds))
{}

QCoro::Task<ParsedDataset> GuideRepository::fetch(qint64 page, qint64 pageSize,
                                                  std::optional<QString> stateCode,
                                                  std::optional<QString> dateFrom,
                                                  std::optional<QString> dateTo,
                                                  std::shared_ptr<AuthDiagnostic> diagnostic) const
{
    return run(_store, _transport, _comIds,
               Request{page, pageSize, std::move(stateCode), std::move(dateFrom), std::move(dateTo)},
               std::move(diagnostic));
}

bool GuideRepository::hasSelectedOperationalContext(const MemorySessionStore &store)
{
    const std::shared_ptr<const AccessContext> &company = store.selectedCompany();
    // A company chosen under an earlier session does not count: its session identifier must equal
    // that of the store's present session.
    if (!company || !store.session() || store.session()->id() != company->sessionId()) {
        return false;
    }
    const std::shared_ptr<const AuthorizedContext> &context = store.activeOperationalContext();
    // The null test must come first, since the other two conditions go through the pointer.
    return context && context->isSupportedOperational() && isIdentifierText(context->contextId());
}

QCoro::Task<ParsedDataset> GuideRepository::run(std::shared_ptr<const MemorySessionStore> store,
                                                SoapMobTransport transport, SecureComIdGenerator comIds,
                                                Request request, std::shared_ptr<AuthDiagnostic> diagnostic)
{
    AuthDiagnostic *const trace = diagnostic.get();
    if (!hasSelectedOperationalContext(*store)) {
        if (trace) {
            trace->record(Stage::contextSelection, Category::context, Code::mobContextMissing);
        }
        throw MobException(MobFailureKind::sessionMissing);
    }
    const QString comId = drawCorrelationId(comIds, trace);
    // A refused value leaves here as the builder's own argument error.
    const QString job = MobileJobBuilder::build(MobileAction::listGuides, comId,
                                                {.contextId = store->activeOperationalContext()->contextId(),
                                                 .dateFrom = request.dateFrom,
                                                 .dateTo = request.dateTo,
                                                 .page = request.page,
                                                 .pageSize = request.pageSize,
                                                 .stateCode = request.stateCode});
    QString envelope = MobEnvelopeBuilder(transport.settings().serviceNamespace)
                           .build(job, store->selectedCompany()->sessionId());
    ParsedDataset dataset =
        co_await transport.send(std::move(envelope), MobileAction::listGuides, diagnostic);
    if (!dataset.result().success() && trace) {
        trace->record(Stage::datasetParser, Category::business, Code::mobBusinessFailure);
    }
    co_return dataset;
}

} // namespace ventora
