/*
 * Installs the fonts first, then switches the application to the Fusion style unless a style of
 * that name is already running.
 */
#include "app/app_start.h"

#include "ui/theme/app_fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace ventora {

void prepareApplication()
{
    installAppFonts();
    if (QApplication::style()->name() != QLatin1String("fusion")) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
}

} // namespace ventora
