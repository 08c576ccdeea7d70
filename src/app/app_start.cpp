#include "app/app_start.h"

#include "ui/accessibility.h"
#include "ui/theme/app_fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace ventora {

void prepareApplication()
{
    installAppFonts();
    installAccessibility();
    if (QApplication::style()->name() != QLatin1String("fusion")) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
}

} // namespace ventora
