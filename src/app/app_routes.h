#pragma once

#include "core/session/authorized_context.h"
#include "core/soap/mob_service_settings.h"
#include "ui/route_settings.h"

#include <QString>
#include <memory>

class QWidget;

namespace ventora {

class AuthDiagnostic;
class AuthRepository;
class MemorySessionStore;

// The long-lived objects the routes hand to the screens they build.
struct RouteServices {
    std::shared_ptr<AuthDiagnostic> diagnostic;
    std::shared_ptr<MemorySessionStore> sessions;
    std::shared_ptr<AuthRepository> repository;
    bool demoMode = false;
    // Where the controllers' requests go; read afresh for every request.
    MobServiceSource service;
};

// Turns a named route into the page to show, creating the controllers the page owns,
// and guards it against the session store: a failed guard shows a redirect to the
// login, the authorized-context screen or the guide list instead, never the page.
class AppRoutes {
public:
    // The page for `settings`, or null when the path is not one of ours. Every route names
    // the argument types it takes; asking for one with an argument of another type is a
    // mistake of the caller's and throws std::logic_error.
    static QWidget *generate(const RouteSettings &settings, const RouteServices &services);
    // The not-found page.
    static QWidget *unknown(const RouteSettings &settings);
    // The guide list path of the current operational context.
    static const QString &guidesFor(const MemorySessionStore &store);
    // The profile a guide list or guide detail path belongs to.
    static AuthorizedProfile guideProfile(const QString &path);
};

} // namespace ventora
