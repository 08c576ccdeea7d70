#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace ventora {

// One of the languages the interface is offered in.
struct AppLanguage {
    QString code;
    QString nativeName;
    QString localeLanguage;
    QString localeCountry; // empty when the locale names no country

    QLocale locale() const;

    // The eleven languages, in menu order; the first is the default.
    static const QList<AppLanguage> &all();
    // The language whose code equals `code` exactly, or the default one.
    static const AppLanguage &fromCode(const QString &code);
};

} // namespace ventora
