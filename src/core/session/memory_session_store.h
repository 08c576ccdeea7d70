#pragma once

#include "core/session/access_context.h"
#include "core/session/auth_session.h"
#include "core/session/authorized_context.h"

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

namespace ventora {

// The only holder of the signed-in state, in memory: the companies offered by the last
// sign-in, the selected company with its session, the authorized contexts published for
// that company and the operational context chosen from them. Companies and contexts are
// compared by identity (the same shared object), never by value. Whatever it holds about
// authorization always belongs to the company selected now, with the session held now.
class MemorySessionStore : public QObject {
    Q_OBJECT

public:
    using Companies = QList<std::shared_ptr<const AccessContext>>;
    using AuthorizedContexts = QList<std::shared_ptr<const AuthorizedContext>>;

    explicit MemorySessionStore(QObject *parent = nullptr);

    const Companies &companies() const { return _companies; }
    const std::shared_ptr<const AccessContext> &selectedCompany() const { return _selectedCompany; }
    const std::optional<AuthSession> &session() const { return _session; }
    const std::shared_ptr<const AuthorizedContext> &activeOperationalContext() const
    {
        return _activeOperationalContext;
    }
    // The active operational context when it is a transporter manager context; else null.
    std::shared_ptr<const AuthorizedContext> activeTransporterManager() const;
    // The company the published list belongs to, and that list; internal to the
    // authorization steps, readable for inspection.
    const std::shared_ptr<const AccessContext> &authorizationCompany() const { return _authorizationCompany; }
    const AuthorizedContexts &authorizedContexts() const { return _authorizedContexts; }

    // Keeps a copy of the list. Does not notify.
    void publishCompanies(Companies contexts);
    // Makes `context` the selected company with its session and drops the authorization
    // state of the previous one; notifies once. Throws std::invalid_argument with the
    // AuthSession message for an invalid session identifier, and with
    // "Contexto de acesso inválido." for a null context; the store is then unchanged.
    void select(std::shared_ptr<const AccessContext> context);
    // Drops the authorization state and notifies once, then keeps `contexts` only when
    // `company` is the selected company object and the session held is its session.
    void publishAuthorizedContexts(AuthorizedContexts contexts, std::shared_ptr<const AccessContext> company);
    // Makes `context` the active operational context when it is one of the published
    // contexts of the selected company and fit to be used; the published list is consumed.
    // Otherwise drops the authorization state. Notifies once either way; never throws.
    bool selectOperationalContext(std::shared_ptr<const AuthorizedContext> context);
    // Drops the active operational context and the published list; always notifies once.
    void clearAuthorization();
    // Back to signed out; notifies once.
    void clear();

Q_SIGNALS:
    void changed();

private:
    bool isSelectable(const std::shared_ptr<const AuthorizedContext> &context) const;

    Companies _companies;
    std::shared_ptr<const AuthorizedContext> _activeOperationalContext;
    std::shared_ptr<const AccessContext> _authorizationCompany;
    AuthorizedContexts _authorizedContexts;
    std::optional<AuthSession> _session;
    std::shared_ptr<const AccessContext> _selectedCompany;
};

} // namespace ventora
