#pragma once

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
};

// Turns a named route into the page to show.
class AppRoutes {
public:
    // The page for `settings`, or null when the path is not one of ours.
    static QWidget *generate(const RouteSettings &settings, const RouteServices &services);
    // The not-found page.
    static QWidget *unknown(const RouteSettings &settings);
};

} // namespace ventora
