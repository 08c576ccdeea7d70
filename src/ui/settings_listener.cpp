#include "ui/settings_listener.h"

#include "core/settings/settings_controller.h"

#include <utility>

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
    end();
    // The screen is the connections' context: once it is gone nothing is called.
    _language = QObject::connect(&settings, &SettingsController::languageChanged, screen, onChange);
    _theme = QObject::connect(&settings, &SettingsController::themeChanged, screen, std::move(onChange));
}

void SettingsListener::end()
{
    QObject::disconnect(std::exchange(_language, {}));
    QObject::disconnect(std::exchange(_theme, {}));
}

bool SettingsListener::listening() const
{
    return static_cast<bool>(_language);
}

} // namespace ventora
