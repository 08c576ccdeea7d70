#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/models/parsed_dataset.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_service_settings.h"
#include "core/soap/secure_com_id_generator.h"
#include "features/guides/domain/guide_detail_selection.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace ventora {

// Asks the service for the detail of the guide a valid ticket names, in the active
// operational context, and reads the reply with a detail parser made for that guide.
// One repository per load; a running fetch keeps what it needs alive.
class GuideDetailRepository {
public:
    // Each fetch makes its transport on `settings` (its time limit, 15 seconds in the product).
    GuideDetailRepository(MobServiceSettings settings, std::shared_ptr<const MemorySessionStore> store,
                          SecureComIdGenerator comIds = SecureComIdGenerator());

    // The parsed reply, successful or not: a negative answer is returned, not raised, and
    // recorded as a business failure. Throws MobException: sessionMissing unless the
    // ticket is valid and was issued by a list on this repository's store.
    QCoro::Task<ParsedDataset> fetch(std::shared_ptr<const GuideDetailSelection> selection,
                                     std::shared_ptr<AuthDiagnostic> diagnostic) const;

private:
    static QCoro::Task<ParsedDataset> run(MobServiceSettings settings,
                                          std::shared_ptr<const MemorySessionStore> store,
                                          SecureComIdGenerator comIds, qint64 guideId,
                                          std::shared_ptr<AuthDiagnostic> diagnostic);

    MobServiceSettings _settings;
    std::shared_ptr<const MemorySessionStore> _store;
    SecureComIdGenerator _comIds;
};

// Called once per load; the composer resolves the service configuration afresh each time.
using GuideDetailRepositoryFactory = std::function<GuideDetailRepository()>;

} // namespace ventora
