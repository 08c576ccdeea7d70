#include "ui/theme/app_fonts.h"

#include "ui/theme/font_vendor.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QWidget>

namespace ventora {

namespace {

QString &iconFamily()
{
    static QString family;
    return family;
}

const QPalette *&iconPalette()
{
    static const QPalette *palette = nullptr;
    return palette;
}

// Draws the glyph at whatever size and scale the icon is asked for, so icons stay
// sharp at every device pixel ratio, in the colour the palette in force gives its role.
class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(char32_t codePoint, QPalette::ColorRole role) : _codePoint(codePoint), _role(role) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette *palette = iconPalette();
        const auto *widget = dynamic_cast<const QWidget *>(painter->device());
        const QPalette fallback = palette != nullptr  ? QPalette()
                                  : widget != nullptr ? widget->palette()
                                                      : QGuiApplication::palette();
        const QPalette &colours = palette != nullptr ? *palette : fallback;
        const QColor color =
            colours.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, _role);
        painter->save();
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->setFont(iconFont(std::min(rect.width(), rect.height())));
        painter->setPen(color);
        painter->drawText(rect, Qt::AlignCenter, iconText(_codePoint));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new GlyphIconEngine(_codePoint, _role); }

private:
    char32_t _codePoint;
    QPalette::ColorRole _role;
};

QByteArray embeddedFont(const char *file)
{
    return QResource(QStringLiteral(":/ventora/fonts/") + QLatin1String(file)).uncompressedData();
}

// Registers a font embedded in the binary where it lies: the resources are stored
// uncompressed, so neither Qt nor FreeType copies its bytes.
void addEmbeddedFont(const char *file)
{
    QFontDatabase::addApplicationFontFromData(embeddedFont(file));
}

// Registers the embedded icon font under a foundry of its own, returning the name that
// asks for it. The system may have Material Icons as well, as TrueType, WOFF and WOFF2
// files of one family and foundry, and for the bare family the font database picks one
// of those, a WOFF2 file even, whose decompression costs more than loading all the rest
// of the first screen's fonts.
QString addEmbeddedIconFont()
{
    constexpr QByteArrayView vendor = "VNTR";
    const QByteArray font = embeddedFont("MaterialIcons-Regular.ttf");
    const QByteArray marked = withFontVendor(font, vendor);
    const QStringList families = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFontFromData(marked.isEmpty() ? font : marked));
    const QString family = families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
    return marked.isEmpty() ? family : family + QStringLiteral(" [") + QString::fromLatin1(vendor) + u']';
}

} // namespace

void installAppFonts()
{
    if (!iconFamily().isEmpty()) {
        return;
    }
    for (const char *file : {"Roboto-Regular.ttf", "Roboto-Medium.ttf", "Roboto-Bold.ttf"}) {
        addEmbeddedFont(file);
    }
    iconFamily() = addEmbeddedIconFont();

    QFont font(QStringLiteral("Roboto"));
    font.setPointSizeF(10.5);
    QApplication::setFont(font);
}

QFont iconFont(int pixelSize)
{
    installAppFonts();
    QFont font(iconFamily());
    font.setPixelSize(std::max(1, pixelSize));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QString iconText(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

QIcon materialIcon(char32_t codePoint, QPalette::ColorRole role)
{
    return QIcon(new GlyphIconEngine(codePoint, role));
}

IconPalette::IconPalette(const QPalette &palette) : _previous(iconPalette())
{
    iconPalette() = &palette;
}

IconPalette::~IconPalette()
{
    iconPalette() = _previous;
}

} // namespace ventora
