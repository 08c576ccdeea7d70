#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTranslator;

namespace ventora {

// The tables of the interface languages: one QTranslator per language of
// AppLanguage::all(), each read the first time it is asked for and kept from then on,
// so a start-up reads only the language it shows.
class TranslationCatalog {
public:
    // Reads the table of one language code; null when it cannot be read.
    using Reader = std::function<std::unique_ptr<QTranslator>(const QString &languageCode)>;

    // Over the tables compiled into the program (resources :/translations/ventora_<code>.qm).
    TranslationCatalog();
    explicit TranslationCatalog(Reader read);
    ~TranslationCatalog();

    TranslationCatalog(const TranslationCatalog &) = delete;
    TranslationCatalog &operator=(const TranslationCatalog &) = delete;

    // The table of `languageCode` exactly (codes are case-sensitive, no fallback), or
    // nullptr when it is not an interface language or its table cannot be read.
    const QTranslator *table(QStringView languageCode);

    // The text `table` holds for `source`; empty when it holds none.
    static QString find(const QTranslator &table, QStringView source);

    // Reads the table compiled into the program for `languageCode`.
    static std::unique_ptr<QTranslator> readCompiled(const QString &languageCode);

private:
    // The context every row of the tables is filed under.
    static constexpr const char *context = "Ventora";

    Reader _read;
    // One per interface language, in the order of AppLanguage::all(); empty until read.
    std::vector<std::optional<std::unique_ptr<QTranslator>>> _tables;
};

} // namespace ventora
