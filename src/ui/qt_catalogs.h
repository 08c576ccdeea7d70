#pragma once

#include <QLocale>
#include <memory>

class QTranslator;

namespace ventora {

// Qt's own texts (its file and print dialogs, its standard buttons, a field's context
// menu) in the application's language. Qt's catalogue is used where Debian ships one
// (qt6-translations-l10n). Ours stands beside it: it has what that catalogue lacks for
// those dialogs, and the whole of them where Qt ships no catalogue at all (European
// Portuguese, Galician, Basque).
class QtCatalogs {
public:
    QtCatalogs();
    ~QtCatalogs();
    QtCatalogs(const QtCatalogs &) = delete;
    QtCatalogs &operator=(const QtCatalogs &) = delete;

    // Puts the catalogues of `locale` in place of those installed before.
    void install(const QLocale &locale);
    // Whether Qt's own catalogue was found for the language installed last.
    bool qtCatalogueFound() const { return _qt != nullptr; }

private:
    void removeInstalled();

    std::unique_ptr<QTranslator> _qt;
    std::unique_ptr<QTranslator> _ours;
};

} // namespace ventora
