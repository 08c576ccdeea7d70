#include "ui/widgets/text.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"

namespace ventora {

Text::Text(const QString &source, QWidget *parent) : Text(source, SettingsController::instance(), parent) {}

Text::Text(const QString &source, SettingsController &settings, QWidget *parent)
    : QLabel(parent), _source(source), _settings(&settings)
{
    setTextFormat(Qt::PlainText);
    connect(&settings, &SettingsController::changed, this, &Text::retranslate);
    retranslate();
}

void Text::setSource(const QString &source)
{
    _source = source;
    _verbatim = false;
    retranslate();
}

void Text::setVerbatim(const QString &text)
{
    _source = text;
    _verbatim = true;
    retranslate();
}

void Text::retranslate()
{
    const QString shown =
        _settings && !_verbatim ? AppTranslations::text(_source, _settings->languageCode) : _source;
    setText(shown);
    setAccessibleName(shown);
}

} // namespace ventora
