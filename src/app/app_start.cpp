#include "app/app_start.h"

#include "ui/accessibility.h"
#include "ui/theme/app_fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace ventora {

namespace {

constexpr char platformThemeVariable[] = "QT_QPA_PLATFORMTHEME";
bool portalAsked = false;

} // namespace

void preferDesktopFileChooser()
{
    if (qEnvironmentVariableIsSet(platformThemeVariable)) {
        return;
    }
    portalAsked = qputenv(platformThemeVariable, "xdgdesktopportal");
}

void prepareApplication()
{
    if (portalAsked) {
        qunsetenv(platformThemeVariable);
        portalAsked = false;
    }
    installAppFonts();
    installAccessibility();
    if (QApplication::style()->name() != QLatin1String("fusion")) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
}

} // namespace ventora
