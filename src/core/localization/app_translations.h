#pragma once

#include <QString>

#include <optional>

namespace ventora {

// Translates the European Portuguese source texts of the screens into the language
// chosen in the settings, at display time.
class AppTranslations {
public:
    // The text to show for `source` in the settings' current language.
    static QString text(const QString &source);
    // The text to show for `source` in the language with code `languageCode`; an
    // unknown code uses the European Portuguese table.
    static QString text(const QString &source, const QString &languageCode);
    // Absent stays absent; otherwise text(source).
    static std::optional<QString> maybe(const std::optional<QString> &source);
};

} // namespace ventora
