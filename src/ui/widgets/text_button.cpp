#include "ui/widgets/text_button.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"

namespace ventora {

TextButton::TextButton(const QString &source, QWidget *parent)
    : TextButton(source, SettingsController::instance(), parent)
{}

TextButton::TextButton(const QString &source, SettingsController &settings, QWidget *parent)
    : QPushButton(parent), _source(source), _settings(&settings)
{
    setCursor(Qt::PointingHandCursor);
    connect(&settings, &SettingsController::languageChanged, this, &TextButton::retranslate);
    retranslate();
}

void TextButton::setSource(const QString &source)
{
    _source = source;
    retranslate();
}

void TextButton::retranslate()
{
    // Falls back to the source once the settings object is destroyed.
    const QString shown = _settings ? AppTranslations::text(_source, _settings->languageCode) : _source;
    setText(shown);
    setAccessibleName(shown);
}

} // namespace ventora
