#include "ui/theme/app_fonts.h"

#include "ui/theme/font_vendor.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QPainter>
#include <QPixmap>
#include <QResource>

namespace ventora {

namespace {

QString &iconFamily()
{
    static QString family;
    return family;
}

// Draws the glyph at whatever size and scale the icon is asked for, so icons stay
// sharp at every device pixel ratio.
class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(char32_t codePoint, QColor color) : _codePoint(codePoint), _color(color) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = _color;
        if (mode == QIcon::Disabled) {
            color.setAlphaF(0.38F);
        }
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

    QIconEngine *clone() const override { return new GlyphIconEngine(_codePoint, _color); }

private:
    char32_t _codePoint;
    QColor _color;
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

// glyphImageUrl() names: prefix, code point and ARGB colour in hexadecimal, suffix (the
// key of the plugin's metadata). The prefix is a resource folder that holds nothing, so
// a name is never looked for on disk.
constexpr QStringView glyphImagePrefix = u":/ventora/glyphs/";
constexpr QStringView glyphImageSuffix = u".glyph";

} // namespace

// Makes the names of glyphImageUrl() images: QIcon hands a file name to the icon engine
// plugin registered for its suffix, here a static one (imported below).
class GlyphIconEnginePlugin : public QIconEnginePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "glyph_icon_engine.json")

public:
    // Null for a name glyphImageUrl() did not make.
    QIconEngine *create(const QString &fileName) override
    {
        if (!fileName.startsWith(glyphImagePrefix) || !fileName.endsWith(glyphImageSuffix)) {
            return nullptr;
        }
        const QStringView name =
            QStringView(fileName).sliced(glyphImagePrefix.size()).chopped(glyphImageSuffix.size());
        const qsizetype separator = name.indexOf(u'-');
        bool codePointRead = false;
        bool colorRead = false;
        const uint codePoint = separator > 0 ? name.first(separator).toUInt(&codePointRead, 16) : 0;
        const QRgb color = separator > 0 ? name.sliced(separator + 1).toUInt(&colorRead, 16) : 0;
        if (!codePointRead || !colorRead) {
            return nullptr;
        }
        return new GlyphIconEngine(codePoint, QColor::fromRgba(color));
    }
};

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

QIcon materialIcon(char32_t codePoint, const QColor &color)
{
    return QIcon(new GlyphIconEngine(codePoint, color));
}

QString glyphImageUrl(char32_t codePoint, const QColor &color)
{
    return glyphImagePrefix.toString() + QString::number(codePoint, 16) + u'-' +
           QString::number(color.rgba(), 16) + glyphImageSuffix.toString();
}

} // namespace ventora

#include "app_fonts.moc"

Q_IMPORT_PLUGIN(GlyphIconEnginePlugin)
