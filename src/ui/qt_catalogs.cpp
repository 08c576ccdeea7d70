#include "ui/qt_catalogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ventora {

namespace {

std::unique_ptr<QTranslator> installed(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

QtCatalogs::QtCatalogs() = default;

QtCatalogs::~QtCatalogs()
{
    removeInstalled();
}

void QtCatalogs::install(const QLocale &locale)
{
    removeInstalled();
    _qt = installed(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed last, so asked first: it only holds what Qt's catalogue leaves out.
    _ours = installed(locale, QStringLiteral("qt_dialogs"), QStringLiteral(":/translations"));
}

void QtCatalogs::removeInstalled()
{
    for (std::unique_ptr<QTranslator> *translator : {&_ours, &_qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}

} // namespace ventora
