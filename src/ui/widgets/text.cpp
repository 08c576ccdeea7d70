#include "ui/widgets/text.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"

namespace ventora {

Text::Text(const QString &source, QWidget *parent) : Text(source, SettingsController::instance(), parent) {}

Text::Text(const QString &source, SettingsController &settings, QWidget *parent)
    : QLabel(parent), _source(source), _settings(&settings)
{
    setTextFormat(Qt::PlainText);
    connect(&settings, &SettingsController::languageChanged, this, &Text::retranslate);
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
    // With the settings object gone, the source itself is shown.
    const QString shown =
        _settings && !_verbatim ? AppTranslations::text(_source, _settings->languageCode) : _source;
    setText(shown);
    setAccessibleName(shown);
}

int Text::heightForWidth(int width) const
{
    Measured now = measured();
    // A difference in the inputs drops the remembered heights, so no setter has to invalidate
    // them.
    if (now != _measuredFor) {
        _measuredFor = std::move(now);
        _heights.clear();
    }
    for (const Height &known : _heights) {
        if (known.width == width) {
            return known.height;
        }
    }
    const int height = QLabel::heightForWidth(width);
    // Staying within the eight inline slots avoids allocation: a ninth width pushes out the
    // oldest.
    if (_heights.size() == _heights.capacity()) {
        _heights.remove(0);
    }
    _heights.append({width, height});
    return height;
}

Text::Measured Text::measured() const
{
    return {text(),
            font(),
            contentsMargins(),
            minimumSize(),
            textInteractionFlags(),
            margin(),
            indent(),
            logicalDpiY(),
            alignment(),
            textFormat(),
            wordWrap(),
            buddy() != nullptr};
}

} // namespace ventora
