#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/models/parsed_dataset.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_envelope_builder.h"
#include "core/soap/secure_com_id_generator.h"
#include "core/soap/soap_mob_transport.h"
#include "core/xml/mobile_action.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace ventora {

// The optional arguments of MobClient::call; only listLerCodes admits paging and a
// search. Written with designated initializers: {.page = 2, .trace = diagnostic}.
struct MobCallOptions {
    std::optional<qint64> page{};
    std::optional<qint64> pageSize{};
    std::optional<QString> search{};
    // The record of the current load; null records nothing.
    std::shared_ptr<AuthDiagnostic> trace{};
};

// A fresh correlation identifier from `comIds`. One that is not a version-4 UUID is
// recorded in `trace` (when given) as (sessionValidation, contract, mobUnexpected) and
// fails with MobException(contract).
QString drawCorrelationId(const SecureComIdGenerator &comIds, AuthDiagnostic *trace);

// Performs one "Mob" action for the selected company, end to end, and turns a negative
// answer of the service into the business failure. Serves the actions without context
// parameters: session validation, authorized contexts and the catalogs. A call keeps
// what it needs alive by itself, so the client may go away while it runs.
class MobClient {
public:
    // The envelope is written in the transport's service namespace.
    MobClient(std::shared_ptr<const MemorySessionStore> store, SoapMobTransport transport,
              SecureComIdGenerator comIds = SecureComIdGenerator());

    // The parsed dataset of the reply. Throws MobException; every failure is in `trace`.
    // A listAuthorized reply with Success false is returned as it is, for the caller to
    // read its business code.
    QCoro::Task<ParsedDataset> call(MobileAction action, MobCallOptions options = {}) const;

private:
    static QCoro::Task<ParsedDataset> run(std::shared_ptr<const MemorySessionStore> store,
                                          SoapMobTransport transport, SecureComIdGenerator comIds,
                                          MobileAction action, MobCallOptions options);

    std::shared_ptr<const MemorySessionStore> _store;
    SoapMobTransport _transport;
    SecureComIdGenerator _comIds;
};

} // namespace ventora
