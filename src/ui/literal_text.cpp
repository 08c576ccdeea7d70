#include "ui/literal_text.h"

namespace ventora {

QString literalActionText(const QString &text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace ventora
