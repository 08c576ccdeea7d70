#include "core/localization/app_translations.h"

#include "features/settings/data/settings_controller.h"

namespace ventora {

QString AppTranslations::text(const QString &source)
{
    return text(source, SettingsController::instance().languageCode);
}

QString AppTranslations::text(const QString &source, const QString &languageCode)
{
    // The translation table and its composition rules are not in yet: every language
    // shows the source text until they are.
    Q_UNUSED(languageCode);
    return source;
}

std::optional<QString> AppTranslations::maybe(const std::optional<QString> &source)
{
    if (!source) {
        return std::nullopt;
    }
    return text(*source);
}

} // namespace ventora
