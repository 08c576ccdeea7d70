#include "app/app_start.h"

#include "build_config.h"
#include "ui/accessibility.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ventora {

namespace {

constexpr char platformThemeVariable[] = "QT_QPA_PLATFORMTHEME";
bool portalAsked = false;

// The launcher's icon (desktop/), drawn at the sizes a window manager shows.
QIcon windowIcon()
{
    QSvgRenderer renderer(QStringLiteral(":/ventora/icon/com.kelmar.Ventora.svg"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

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
    // The installed launcher entry, by which a desktop ties the windows to their launcher
    // (Wayland's application id); on X11 the window's class does, as StartupWMClass names it.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(build::appId));
    QApplication::setWindowIcon(windowIcon());
    installAppFonts();
    installAccessibility();
    AppStyle::install();
}

} // namespace ventora
