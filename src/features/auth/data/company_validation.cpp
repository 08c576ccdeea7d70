/*
 * Asks the service to validate a session for a given company context and answers with a bool. The
 * context is selected in a store made for this one call, and exceptions during the call become
 * false.
 */
#include "features/auth/data/company_validation.h"

#include "core/session/memory_session_store.h"
#include "core/soap/mob_client.h"

namespace ventora {

// Parameters are taken by value because they must live in the coroutine across the suspension.
QCoro::Task<bool> validateCompany(std::optional<MobServiceSettings> settings,
                                  std::shared_ptr<const AccessContext> context)
{
    if (!context) {
        co_return false;
    }
    const auto store = std::make_shared<MemorySessionStore>();
    bool valid = false;
    try {
        store->select(context);
        if (settings) {
            const MobClient client(store, SoapMobTransport(*std::move(settings)));
            QCoro::Task<ParsedDataset> call = client.call(MobileAction::validateSession, MobCallOptions());
            const ParsedDataset dataset = co_await call;
            const auto &validation = dataset.result().sessionValidation();
            valid = !validation || !validation->companyCode() ||
                    *validation->companyCode() == context->companyCode();
        }
    } catch (...) {
        valid = false;
    }
    // Placed after the handler so that the context is dropped on success and failure alike.
    store->clear();
    co_return valid;
}

CompanyValidator companyValidator(const AuthModeConfiguration &configuration)
{
    // Stays empty outside real mode, and the validator then answers false without a call.
    std::optional<MobServiceSettings> settings;
    if (configuration.mode == AuthMode::real && configuration.accessConfiguration) {
        settings = MobServiceSettings::fromBuild(*configuration.accessConfiguration);
    }
    return [settings](std::shared_ptr<const AccessContext> context) {
        // Passes a copy of the captured settings, since validateCompany moves from its own and the
        // validator may be called again.
        return validateCompany(settings, std::move(context));
    };
}

} // namespace ventora
