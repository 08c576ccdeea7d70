#pragma once

#include <QString>
#include <cstddef>
#include <optional>

namespace ventora {

// Translates the European Portuguese source texts of the screens into the language
// chosen in the settings, at display time.
//
// The table is the set of Qt Linguist files translations/ventora_<language>.ts, one per
// language, whose sources are the European Portuguese texts exactly as the code writes
// them; lrelease compiles them into the program.
//
// Every visible text is written where it is used as AppTranslations::mark("…"), a plain
// narrow string literal in European Portuguese, and is translated only when shown:
//
//     auto *title = new Text(AppTranslations::mark("Carregar guias"));            // a Text label
//     button->setToolTip(AppTranslations::text(AppTranslations::mark("Menu")));   // other widgets
//
// mark() hands the text back unchanged; it is there so that every text to translate can be
// found in the sources: tst_translation_files fails while a marked text is not a row of
// every .ts file. (Qt's lupdate cannot be used: it files such calls under the class's own
// context and misses most of them, and would mark the table's rows obsolete.)
// Texts assembled at run time ("Total: " + count) keep their fixed part marked on its own
// ("Total"); the composition rules of text() translate such a label.
class AppTranslations {
public:
    // The source text itself, as a QString; see above.
    template<std::size_t N> static QString mark(const char (&source)[N])
    {
        return QString::fromUtf8(source, static_cast<qsizetype>(N) - 1);
    }

    // The text to show for `source` in the settings' current language.
    static QString text(const QString &source);
    // The text to show for `source` in the language with code `languageCode`; an
    // unknown code uses the European Portuguese table.
    static QString text(const QString &source, const QString &languageCode);
    // Absent stays absent; otherwise text(source).
    static std::optional<QString> maybe(const std::optional<QString> &source);
};

} // namespace ventora
