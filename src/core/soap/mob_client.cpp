/*
 * Carries one request from the selected company to a parsed dataset. A correlation identifier is
 * drawn first, the job is built around it, the envelope adds the company's session identifier, and
 * only then is the transport awaited. Refusals that go through fail() are noted in the trace, when
 * there is one, before the MobException is thrown.
 */
#include "core/soap/mob_client.h"

#include "core/soap/identifier_text.h"
#include "core/soap/mob_failure_kind.h"
#include "core/xml/mobile_job_builder.h"

namespace ventora {

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

[[noreturn]] void fail(AuthDiagnostic *trace, Category category, Code code, MobFailureKind kind)
{
    if (trace) {
        trace->record(Stage::sessionValidation, category, code);
    }
    throw MobException(kind);
}

} // namespace

QString drawCorrelationId(const SecureComIdGenerator &comIds, AuthDiagnostic *trace)
{
    QString comId = comIds.next();
    // Checked before it is noted, so the trace only receives an identifier that passed.
    if (!isVersion4CorrelationId(comId)) {
        fail(trace, Category::contract, Code::mobUnexpected, MobFailureKind::contract);
    }
    if (trace) {
        trace->noteCorrelationId(comId);
    }
    return comId;
}

MobClient::MobClient(std::shared_ptr<const MemorySessionStore> store, SoapMobTransport transport,
                     SecureComIdGenerator comIds)
    : _store(std::move(store)), _transport(std::move(transport)), _comIds(std::move(comIds))
{}

QCoro::Task<ParsedDataset> MobClient::call(MobileAction action, MobCallOptions options) const
{
    // The coroutine is static and takes its values by copy, because it keeps such parameters in
    // its own frame, whereas a member coroutine would hold a bare this pointer across the wait.
    return run(_store, _transport, _comIds, action, std::move(options));
}

QCoro::Task<ParsedDataset> MobClient::run(std::shared_ptr<const MemorySessionStore> store,
                                          SoapMobTransport transport, SecureComIdGenerator comIds,
                                          MobileAction action, MobCallOptions options)
{
    // The raw pointer stays valid throughout, since options lives in the coroutine frame and
    // shares ownership of the trace.
    AuthDiagnostic *const trace = options.trace.get();
    // Read once: a company switched while the request runs does not change it.
    const std::shared_ptr<const AccessContext> company = store->selectedCompany();
    if (!company) {
        fail(trace, Category::context, Code::mobContextMissing, MobFailureKind::sessionMissing);
    }
    const QString comId = drawCorrelationId(comIds, trace);
    QString job;
    try {
        job = MobileJobBuilder::build(
            action, comId, {.page = options.page, .pageSize = options.pageSize, .search = options.search});
    } catch (const std::invalid_argument &) {
        // Arguments the builder refuses end the call here, before anything is sent.
        fail(trace, Category::unexpected, Code::mobUnexpected, MobFailureKind::contract);
    }
    QString envelope =
        MobEnvelopeBuilder(transport.settings().serviceNamespace).build(job, company->sessionId());

    ParsedDataset dataset = co_await transport.send(std::move(envelope), action, options.trace);
    // The reply was read without error at this point; an unsuccessful result inside it becomes an
    // exception only here.
    if (!dataset.result().success()) {
        if (action == MobileAction::listAuthorized) {
            co_return dataset;
        }
        fail(trace, Category::business, Code::mobBusinessFailure, MobFailureKind::business);
    }
    co_return dataset;
}

} // namespace ventora
