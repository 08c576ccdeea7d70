/*
 * Moves the signed-in state forward in steps: companies are published, one is selected with its
 * session, its authorized contexts are published, and one of those becomes active. Each later step
 * checks that the earlier ones still hold, since listeners of changed() run inside these methods
 * and may alter the store. State is assigned before the signal goes out, so listeners see the
 * finished result.
 */
#include "core/session/memory_session_store.h"

#include "core/soap/identifier_text.h"

#include <stdexcept>

namespace ventora {

namespace {

constexpr qsizetype maxProfileDescriptionLength = 100;

} // namespace

MemorySessionStore::MemorySessionStore(QObject *parent) : QObject(parent) {}

std::shared_ptr<const AuthorizedContext> MemorySessionStore::activeTransporterManager() const
{
    if (_activeOperationalContext && _activeOperationalContext->isTransporterManager()) {
        return _activeOperationalContext;
    }
    return nullptr;
}

void MemorySessionStore::publishCompanies(Companies contexts)
{
    _companies = std::move(contexts);
}

void MemorySessionStore::select(std::shared_ptr<const AccessContext> context)
{
    if (!context) {
        throw std::invalid_argument("Contexto de acesso inválido.");
    }
    // The session is built before anything is assigned: a refused identifier must not
    // leave the new company selected with the previous company's session.
    AuthSession session(context->sessionId());
    _selectedCompany = std::move(context);
    _session = std::move(session);
    // Comes last, so that the single notification already shows the new company and session.
    clearAuthorization();
}

void MemorySessionStore::publishAuthorizedContexts(AuthorizedContexts contexts,
                                                   std::shared_ptr<const AccessContext> company)
{
    clearAuthorization();
    // Tested after the notification on purpose: a listener may have signed out or
    // switched company meanwhile.
    if (!company || company != _selectedCompany) {
        return;
    }
    // Compares with letter case; this matches after select() because AccessContext already stores
    // the identifier trimmed.
    if (!_session || _session->id() != company->sessionId()) {
        return;
    }
    // Nothing is emitted here: the notification above went out while the list was still empty.
    _authorizationCompany = std::move(company);
    _authorizedContexts = std::move(contexts);
}

bool MemorySessionStore::selectOperationalContext(std::shared_ptr<const AuthorizedContext> context)
{
    if (!isSelectable(context)) {
        clearAuthorization();
        return false;
    }
    _activeOperationalContext = std::move(context);
    // Consuming the list makes a choice final: selecting the same context again finds an empty
    // list, returns false and drops the active context too.
    _authorizedContexts.clear();
    Q_EMIT changed();
    return true;
}

bool MemorySessionStore::isSelectable(const std::shared_ptr<const AuthorizedContext> &context) const
{
    if (!_selectedCompany || _selectedCompany != _authorizationCompany) {
        return false;
    }
    if (!_session || _session->id() != _selectedCompany->sessionId()) {
        return false;
    }
    // Matches the shared pointer, so an equal context built separately is refused.
    if (!context || !_authorizedContexts.contains(context)) {
        return false;
    }
    if (!context->isSupportedOperational() || context->sequence() < 1) {
        return false;
    }
    const QString &description = context->profileDescription();
    // The limit counts the untrimmed text: 100 UTF-16 units pass and 101 fail, surrounding spaces
    // included.
    if (description.trimmed().isEmpty() || description.size() > maxProfileDescriptionLength) {
        return false;
    }
    return isIdentifierText(context->contextId());
}

void MemorySessionStore::clearAuthorization()
{
    _activeOperationalContext.reset();
    _authorizationCompany.reset();
    _authorizedContexts.clear();
    Q_EMIT changed();
}

void MemorySessionStore::clear()
{
    _companies.clear();
    _session.reset();
    _selectedCompany.reset();
    // Runs after the other fields are reset, so listeners find the store fully signed out.
    clearAuthorization();
}

} // namespace ventora
