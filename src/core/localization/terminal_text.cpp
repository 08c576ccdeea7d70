#include "core/localization/terminal_text.h"

#include "build_config.h"
#include "core/localization/app_translations.h"

#include <algorithm>

namespace ventora {

QString helpSection(const QString &title, const QList<HelpEntry> &entries, const QString &languageCode)
{
    // A long syntax puts its meaning on the next line instead of widening the column.
    constexpr qsizetype widest = 30;
    qsizetype width = 0;
    for (const auto &[syntax, meaning] : entries) {
        if (syntax.size() <= widest) {
            width = std::max(width, syntax.size());
        }
    }
    QString text = AppTranslations::text(title, languageCode) + QStringLiteral(":\n");
    for (const auto &[syntax, meaning] : entries) {
        const QString gap = syntax.size() <= widest ? QString(width - syntax.size() + 2, u' ')
                                                    : u'\n' + QString(width + 4, u' ');
        text += QStringLiteral("  ") + syntax + gap + AppTranslations::text(meaning, languageCode) + u'\n';
    }
    return text;
}

QString versionLine(const QString &program)
{
    return program + u' ' + QString::fromUtf8(build::appVersion) + u'\n';
}

} // namespace ventora
