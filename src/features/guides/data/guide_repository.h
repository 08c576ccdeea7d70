#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/models/parsed_dataset.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_service_settings.h"
#include "core/soap/secure_com_id_generator.h"
#include "core/soap/soap_mob_transport.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace ventora {

// Asks the service for one page of the guides of the active operational context, with the
// filters given, and reads the reply with the guide list contract. One repository per load;
// a running fetch keeps what it needs alive, so the repository may go away meanwhile.
class GuideRepository {
public:
    // The transport is made on `settings` (its time limit, 15 seconds in the product) with a
    // response parser holding the guide list parser.
    GuideRepository(MobServiceSettings settings, std::shared_ptr<const MemorySessionStore> store,
                    SecureComIdGenerator comIds = SecureComIdGenerator());

    // The parsed page, successful or not: a negative answer is returned, not raised, and
    // recorded as a business failure. Throws MobException, or std::invalid_argument with the
    // job builder's message when it refuses a filter value.
    QCoro::Task<ParsedDataset> fetch(qint64 page, qint64 pageSize, std::optional<QString> stateCode,
                                     std::optional<QString> dateFrom, std::optional<QString> dateTo,
                                     std::shared_ptr<AuthDiagnostic> diagnostic) const;

    // The store holds a company with its own session and an operational context fit to
    // be used, with a valid context identifier.
    static bool hasSelectedOperationalContext(const MemorySessionStore &store);

private:
    struct Request {
        qint64 page;
        qint64 pageSize;
        std::optional<QString> stateCode;
        std::optional<QString> dateFrom;
        std::optional<QString> dateTo;
    };

    static QCoro::Task<ParsedDataset> run(std::shared_ptr<const MemorySessionStore> store,
                                          SoapMobTransport transport, SecureComIdGenerator comIds,
                                          Request request, std::shared_ptr<AuthDiagnostic> diagnostic);

    std::shared_ptr<const MemorySessionStore> _store;
    SoapMobTransport _transport;
    SecureComIdGenerator _comIds;
};

// Called once per load; the composer resolves the service configuration afresh each time.
using GuideRepositoryFactory = std::function<GuideRepository()>;

} // namespace ventora
