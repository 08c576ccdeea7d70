/*
 * Keeps a button's caption and accessible name equal to the translation of its source text,
 * updated through retranslate() at construction, on setSource() and when the settings change. It
 * also lets Enter press the button.
 */
#include "ui/widgets/text_button.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"

#include <QKeyEvent>

namespace ventora {

TextButton::TextButton(const QString &source, QWidget *parent)
    : TextButton(source, SettingsController::instance(), parent)
{}

TextButton::TextButton(const QString &source, SettingsController &settings, QWidget *parent)
    : QPushButton(parent), _source(source), _settings(&settings)
{
    setCursor(Qt::PointingHandCursor);
    connect(&settings, &SettingsController::changed, this, &TextButton::retranslate);
    retranslate();
}

void TextButton::setSource(const QString &source)
{
    _source = source;
    retranslate();
}

void TextButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses a focused button, as users of the other desktop toolkits expect.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Shows the button pressed and emits clicked() a moment later, after this handler has
        // returned.
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TextButton::retranslate()
{
    // Falls back to the source once the settings object is destroyed.
    const QString shown = _settings ? AppTranslations::text(_source, _settings->languageCode) : _source;
    setText(shown);
    setAccessibleName(shown);
}

} // namespace ventora
