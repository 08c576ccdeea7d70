#include "app/app_start.h"

#include "build_config.h"
#include "ui/accessibility.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace ventora {

namespace {

constexpr char platformThemeVariable[] = "QT_QPA_PLATFORMTHEME";
bool portalAsked = false;

// The launcher's icon (desktop/), drawn at a size only when the platform asks for that size:
// a window manager that shows it asks once the window is made, others never.
class WindowIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // Read at the first size asked for, once for all of them.
        if (!_drawing) {
            _drawing = std::make_unique<QSvgRenderer>(QStringLiteral(":/ventora/icon/com.kelmar.Ventora.svg"));
        }
        _drawing->render(painter, rect);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    // The sizes a window manager shows, for a platform that asks for every size offered.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QIconEngine *clone() const override { return new WindowIconEngine; }

private:
    std::unique_ptr<QSvgRenderer> _drawing;
};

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
    QApplication::setWindowIcon(QIcon(new WindowIconEngine));
    installAppFonts();
    installAccessibility();
    AppStyle::install();
}

} // namespace ventora
