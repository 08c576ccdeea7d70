/*
 * Holds at most one connection to a controller's changed signal, which start() replaces and end()
 * or the destructor drops.
 */
#include "ui/settings_listener.h"

#include "core/settings/settings_controller.h"

namespace ventora {

SettingsListener::~SettingsListener()
{
    end();
}

void SettingsListener::start(QObject *screen, std::function<void()> onChange)
{
    start(screen, SettingsController::instance(), std::move(onChange));
}

void SettingsListener::start(QObject *screen, SettingsController &settings, std::function<void()> onChange)
{
    // Without this, a second start() would leave the earlier callback connected as well.
    end();
    // The screen is the connection's context: once it is gone nothing is called.
    _connection = QObject::connect(&settings, &SettingsController::changed, screen, std::move(onChange));
}

void SettingsListener::end()
{
    if (_connection) {
        QObject::disconnect(_connection);
    }
    _connection = {};
}

bool SettingsListener::listening() const
{
    // Qt also reports the connection as gone once the screen or the controller is destroyed.
    return static_cast<bool>(_connection);
}

} // namespace ventora
