/*
 * Wires the shared sign-in objects together in the constructor and shuts them down on quit or
 * destruction.
 */
#include "app/ventora_app.h"

#include "features/auth/data/auth_repository_factory.h"

#include <QCoreApplication>

namespace ventora {

VentoraApp::VentoraApp(QObject *parent) : VentoraApp(AuthBuildSettings::fromBuild(), parent) {}

// Members are initialised in the order the header declares them, whatever the order here. The
// repository takes the other three, so it must stay declared last.
VentoraApp::VentoraApp(const AuthBuildSettings &settings, QObject *parent)
    : QObject(parent), _diagnostic(std::make_shared<AuthDiagnostic>()),
      _sessions(std::make_shared<MemorySessionStore>()),
      _configuration(AuthModeConfiguration::resolve(settings)),
      _repository(AuthRepositoryFactory::create(_configuration, _diagnostic, _sessions))
{
    // The desktop's "detached": the application is about to end.
    if (auto *application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this,
                [this] { didChangeAppLifecycleState(AppLifecycleState::detached); });
    }
}

VentoraApp::~VentoraApp()
{
    disconnect();
    // Holders of the shared pointers may outlive this object, so the contents are emptied
    // explicitly. Closing again after aboutToQuit changes nothing.
    _diagnostic->close();
    _sessions->clear();
}

void VentoraApp::didChangeAppLifecycleState(AppLifecycleState state)
{
    if (state == AppLifecycleState::detached) {
        _diagnostic->close();
    }
}

} // namespace ventora
