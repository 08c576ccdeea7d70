/*
 * Loads translation tables on demand and caches each one in a slot at its language's position.
 * Lookups then run against the cached table under one fixed context.
 */
#include "core/localization/translation_catalog.h"

#include "core/settings/app_language.h"

#include <QTranslator>
#include <algorithm>

namespace ventora {

TranslationCatalog::TranslationCatalog() : TranslationCatalog(&TranslationCatalog::readCompiled) {}

TranslationCatalog::TranslationCatalog(Reader read)
    : _read(std::move(read)), _tables(static_cast<std::size_t>(AppLanguage::all().size()))
{}

// Defined here because destroying the tables needs the complete QTranslator type, which the header
// only declares.
TranslationCatalog::~TranslationCatalog() = default;

const QTranslator *TranslationCatalog::table(QStringView languageCode)
{
    const QList<AppLanguage> &languages = AppLanguage::all();
    const auto language =
        std::find_if(languages.begin(), languages.end(),
                     [languageCode](const AppLanguage &each) { return each.code == languageCode; });
    if (language == languages.end()) {
        return nullptr;
    }
    auto &slot = _tables[static_cast<std::size_t>(language - languages.begin())];
    // The outer optional records that a read was attempted. A failed read stores a null pointer in
    // it, so the table is not read again on every request.
    if (!slot) {
        slot = _read(language->code);
    }
    return slot->get();
}

QString TranslationCatalog::find(const QTranslator &table, QStringView source)
{
    return table.translate(context, source.toUtf8().constData());
}

std::unique_ptr<QTranslator> TranslationCatalog::readCompiled(const QString &languageCode)
{
    QString fileName = languageCode;
    // Resource names use an underscore: "pt-PT" loads ventora_pt_PT.qm.
    fileName.replace(u'-', u'_');
    auto table = std::make_unique<QTranslator>();
    if (!table->load(QStringLiteral(":/translations/ventora_") + fileName + QStringLiteral(".qm"))) {
        return nullptr;
    }
    return table;
}

} // namespace ventora
