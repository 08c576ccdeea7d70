/*
 * Translates a Portuguese source text by exact lookup first, then by a fixed sequence of
 * composition rules for texts assembled at run time. The language code selects a table from a
 * shared catalog, falling back to European Portuguese. The first rule that applies decides the
 * result, so their order matters. Two rules translate an inner part by running the whole sequence
 * on it again. When nothing applies, the source is returned as written.
 */
#include "core/localization/app_translations.h"

#include "core/localization/translation_catalog.h"
#include "core/settings/app_language.h"
#include "core/settings/settings_controller.h"

#include <QTranslator>
#include <array>
#include <initializer_list>
#include <utility>

namespace ventora {

namespace {

constexpr QStringView placeholder = u"{value}";
constexpr QStringView defaultLanguage = u"pt-PT";

// Replaces every placeholder in the pattern; a pattern without one comes back unchanged, which the
// callers rely on when they pass the source itself as the fallback.
QString filled(QString pattern, QStringView value)
{
    return pattern.replace(placeholder.constData(), placeholder.size(), value.constData(), value.size());
}

QString joined(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (const QStringView part : parts) {
        size += part.size();
    }
    QString result;
    result.reserve(size);
    for (const QStringView part : parts) {
        result.append(part);
    }
    return result;
}

// The rows the composition rules read. They are marked like any screen text so that the
// table is checked to hold them; built once.
struct CompositionKeys {
    QString versionTemplate = AppTranslations::mark("Versão {value}");
    QString optionTemplate = AppTranslations::mark("Opção {value}");
    QString tapToStartTemplate = AppTranslations::mark("Toque em {value} para iniciar a consulta.");
    QString stateDate = AppTranslations::mark("Data do estado");
    QString from = AppTranslations::mark("de");
    QString to = AppTranslations::mark("até");
    QString noRecords = AppTranslations::mark("Nenhum registo encontrado.");
    QString page = AppTranslations::mark("Página");
    QString total = AppTranslations::mark("Total");
};

// Built on first use and shared afterwards, so the marked literals are converted to QString only
// once.
const CompositionKeys &keys()
{
    static const CompositionKeys compositionKeys;
    return compositionKeys;
}

TranslationCatalog &catalog()
{
    static TranslationCatalog tables;
    return tables;
}

// The table of `languageCode`, or of European Portuguese for a code without one; null
// only when neither can be read.
const QTranslator *tableFor(QStringView languageCode)
{
    if (const auto *table = catalog().table(languageCode)) {
        return table;
    }
    return catalog().table(defaultLanguage);
}

// The row of `table` for `key`; empty when it has none.
QString find(const QTranslator *table, QStringView key)
{
    return table ? TranslationCatalog::find(*table, key) : QString();
}

// For fixed parts of a composed text: a missing row shows the Portuguese part instead of leaving a
// gap.
QString valueOr(const QTranslator *table, const QString &key)
{
    QString value = find(table, key);
    return value.isEmpty() ? key : value;
}

bool isOneLine(QStringView text)
{
    for (const QChar c : text) {
        // The last two are Unicode's line separator and paragraph separator.
        if (c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029)) {
            return false;
        }
    }
    return true;
}

// Declared ahead because translated() and compose() call each other. The recursion ends because
// each nested call receives a strictly shorter piece of the source.
std::optional<QString> compose(const QTranslator *table, QStringView source);

QString translated(const QTranslator *table, QStringView source)
{
    auto result = compose(table, source);
    return result ? *std::move(result) : source.toString();
}

// The steps after the language and its table, in their order; empty when none applies
// and the source is to be shown as written.
std::optional<QString> compose(const QTranslator *table, QStringView source)
{
    const CompositionKeys &key = keys();

    // An exact row wins over every rule below, so a complete sentence can have its own translation
    // even if it begins like a composed one.
    if (QString value = find(table, source); !value.isEmpty()) {
        return value;
    }

    const std::array<std::pair<QStringView, const QString *>, 2> prefixTemplates{{
        {u"Versão ", &key.versionTemplate},
        {u"Opção ", &key.optionTemplate},
    }};
    for (const auto &[prefix, templateKey] : prefixTemplates) {
        // "Versão 1.2" leaves "1.2" after the seven-character prefix, and that value is inserted
        // without being translated.
        if (source.startsWith(prefix)) {
            const QString pattern = find(table, *templateKey);
            return filled(pattern.isEmpty() ? source.toString() : pattern, source.sliced(prefix.size()));
        }
    }

    // A text shorter than prefix and suffix together would have them overlap; the screens
    // never produce one, and it is not this rule's shape.
    constexpr QStringView tapPrefix = u"Toque em ";
    constexpr QStringView tapSuffix = u" para iniciar a consulta.";
    if (source.size() >= tapPrefix.size() + tapSuffix.size() && source.startsWith(tapPrefix) &&
        source.endsWith(tapSuffix)) {
        // The part between the fixed ends is usually a label with its own row: "Toque em Menu para
        // iniciar a consulta." yields "Menu", which is translated before it is put into the
        // template.
        const QStringView inner =
            source.sliced(tapPrefix.size(), source.size() - tapPrefix.size() - tapSuffix.size());
        const QString pattern = find(table, key.tapToStartTemplate);
        return filled(pattern.isEmpty() ? source.toString() : pattern, translated(table, inner));
    }

    constexpr QStringView stateDateHead = u"Data do estado — ";
    if (source.startsWith(stateDateHead)) {
        const QStringView rest = source.sliced(stateDateHead.size());
        // Chooses which bound follows the dash; with neither, the text goes on to the later rules.
        const QString *bound = rest.startsWith(u"de: ")    ? &key.from
                               : rest.startsWith(u"até: ") ? &key.to
                                                           : nullptr;
        if (bound) {
            // The 2 skips the colon and space after the bound: "de: " is 2 + 2 characters, "até: "
            // is 3 + 2.
            const QStringView date = rest.sliced(bound->size() + 2);
            // An empty or multi-line remainder is not this shape, so it also falls through to the
            // rules below.
            if (!date.isEmpty() && isOneLine(date)) {
                return joined({valueOr(table, key.stateDate), u" — ", valueOr(table, *bound), u": ",
                               translated(table, date)});
            }
        }
    }

    // Whatever follows this opening is discarded, and one general message replaces the whole text.
    if (source.startsWith(u"Não foram encontrados ")) {
        return valueOr(table, key.noRecords);
    }

    const qsizetype separator = source.indexOf(u": ");
    // Excludes both a missing separator (-1) and an empty label (0). For "Total: 12" the separator
    // is at 5, so "Total" is looked up and "12" is copied unchanged.
    if (separator > 0) {
        if (const QString label = find(table, source.first(separator)); !label.isEmpty()) {
            return joined({label, u": ", source.sliced(separator + 2)});
        }
    }

    constexpr QStringView pageHead = u"Página ";
    if (source.startsWith(pageHead)) {
        // Cuts by the label without its space, so the space stays in the remainder and needs no
        // adding back. "Página 2 · Total: 40" leaves " 2 · Total: 40", with the total at 5; the
        // pieces between the two labels are copied as they stand.
        const QStringView rest = source.sliced(key.page.size());
        const qsizetype total = rest.indexOf(u"Total:");
        if (total < 0) {
            return joined({valueOr(table, key.page), rest});
        }
        return joined({valueOr(table, key.page), rest.first(total), valueOr(table, key.total),
                       rest.sliced(total + key.total.size())});
    }

    // Tells the caller that no rule matched, which differs from a match whose result equals the
    // source.
    return std::nullopt;
}

} // namespace

QString AppTranslations::text(const QString &source)
{
    // Reads the setting on each call, so a changed language applies to the next text requested.
    return text(source, SettingsController::instance().languageCode);
}

QString AppTranslations::text(const QString &source, const QString &languageCode)
{
    auto result = compose(tableFor(languageCode), source);
    return result ? *std::move(result) : source;
}

std::optional<QString> AppTranslations::maybe(const std::optional<QString> &source)
{
    if (!source) {
        return std::nullopt;
    }
    return text(*source);
}

} // namespace ventora
