/*
 * Keeps one fixed table of languages and finds entries in it by code. The order of the table
 * carries meaning, because its first entry answers for every unknown code and is also the default
 * of the settings.
 */
#include "core/settings/app_language.h"

namespace ventora {

QLocale AppLanguage::locale() const
{
    // Joins the parts as "pt_BR" for Brazilian Portuguese; Galician has no country and gives just
    // "gl".
    return QLocale(localeCountry.isEmpty() ? localeLanguage : localeLanguage + u'_' + localeCountry);
}

const QList<AppLanguage> &AppLanguage::all()
{
    // Built on the first call and kept until the program ends, so references into it stay valid.
    static const QList<AppLanguage> languages{
        {QStringLiteral("pt-PT"), QStringLiteral("Português de Portugal"), QStringLiteral("pt"),
         QStringLiteral("PT")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português do Brasil"), QStringLiteral("pt"),
         QStringLiteral("BR")},
        {QStringLiteral("gl"), QStringLiteral("Galego"), QStringLiteral("gl"), {}},
        {QStringLiteral("eu"), QStringLiteral("Euskara"), QStringLiteral("eu"), {}},
        {QStringLiteral("ca"), QStringLiteral("Català"), QStringLiteral("ca"), {}},
        {QStringLiteral("es"), QStringLiteral("Castellano"), QStringLiteral("es"), {}},
        {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("fr"), {}},
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("en"), {}},
        {QStringLiteral("it"), QStringLiteral("Italiano"), QStringLiteral("it"), {}},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("de"), {}},
        {QStringLiteral("nl"), QStringLiteral("Nederlands"), QStringLiteral("nl"), {}},
    };
    return languages;
}

const AppLanguage &AppLanguage::fromCode(const QString &code)
{
    const auto &languages = all();
    for (const auto &language : languages) {
        if (language.code == code) {
            return language;
        }
    }
    // Partial codes do not match: "pt" or "en-US" both end here and give "pt-PT". The table must
    // therefore never be empty.
    return languages.first();
}

} // namespace ventora
