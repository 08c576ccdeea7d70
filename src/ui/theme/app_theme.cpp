#include "ui/theme/app_theme.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace ventora {

namespace {

// The tonal palettes are drawn in CIE L*C*h: the tone is the lightness L*, so tone 40
// of any hue has the same perceived lightness, as in the toolkit's own generator.
struct Lch {
    // 0 is black and 100 is white; the tones asked of the palettes are values of this field.
    double lightness;
    // Distance from grey: at 0 the colour is a grey and the hue has no effect.
    double chroma;
    double hue; // degrees
};

// Undoes the sRGB transfer curve for a channel in 0..1, because the matrix in toLch holds only for
// linear light. Values up to 0.04045 lie on the straight part of the curve: 0.04 becomes about
// 0.0031.
double toLinear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double fromLinear(double channel)
{
    // A colour outside sRGB can arrive here with a negative channel. It takes the straight branch,
    // so pow never gets a negative base and the result stays a number that the range check in
    // fromLch can reject.
    return channel <= 0.0031308 ? channel * 12.92 : 1.055 * std::pow(channel, 1.0 / 2.4) - 0.055;
}

// The white point. It agrees with the row sums of the matrix in toLch (0.9505, 1.0 and 1.0890), so
// white and greys come out with a chroma close to 0.
constexpr double whiteX = 0.95047;
constexpr double whiteY = 1.0;
constexpr double whiteZ = 1.08883;

double labF(double t)
{
    constexpr double delta = 6.0 / 29.0;
    // The cube root is replaced by a straight line near black, where it would be too steep. The
    // two meet at delta cubed, about 0.00886, where both give about 0.207.
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

double labInverse(double t)
{
    constexpr double delta = 6.0 / 29.0;
    // The limit is delta itself, about 0.207, as t is already on the cube root's side. It must
    // match the limit in labF, or colours near black would not survive the round trip.
    return t > delta ? t * t * t : 3 * delta * delta * (t - 4.0 / 29.0);
}

// Goes from sRGB to linear light, then XYZ, then Lab, and reads the last as polar coordinates. The
// seed 0x075E59 comes out at a lightness of about 35.5, a chroma of about 25 and a hue of about
// 189 degrees.
Lch toLch(const QColor &color)
{
    const double r = toLinear(color.redF());
    const double g = toLinear(color.greenF());
    const double b = toLinear(color.blueF());
    const double x = 0.4124 * r + 0.3576 * g + 0.1805 * b;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
    const double fx = labF(x / whiteX);
    const double fy = labF(y / whiteY);
    const double fz = labF(z / whiteZ);
    const double l = 116 * fy - 16;
    const double a = 500 * (fx - fy);
    const double bb = 200 * (fy - fz);
    double hue = std::atan2(bb, a) * 180 / std::numbers::pi;
    // atan2 answers in -180..180 degrees; the seed's -171 becomes 189.
    if (hue < 0) {
        hue += 360;
    }
    return {l, std::hypot(a, bb), hue};
}

// The colour of `lch`, or nothing when it lies outside sRGB.
std::optional<QColor> fromLch(const Lch &lch)
{
    const double radians = lch.hue * std::numbers::pi / 180;
    const double a = lch.chroma * std::cos(radians);
    const double b = lch.chroma * std::sin(radians);
    // The steps of toLch backwards: the lightness alone gives fy, and a and b move fx and fz away
    // from it.
    const double fy = (lch.lightness + 16) / 116;
    const double x = whiteX * labInverse(fy + a / 500);
    const double y = whiteY * labInverse(fy);
    const double z = whiteZ * labInverse(fy - b / 200);
    const std::array<double, 3> linear{3.2406 * x - 1.5372 * y - 0.4986 * z,
                                       -0.9689 * x + 1.8758 * y + 0.0415 * z,
                                       0.0557 * x - 0.2040 * y + 1.0570 * z};
    std::array<double, 3> channels{};
    for (std::size_t i = 0; i < linear.size(); ++i) {
        const double value = fromLinear(linear[i]);
        // The small margin absorbs the rounding of the matrix constants. Pure white gives a green
        // of about 1.00003; with a strict limit it would be refused, and tone(100) would have no
        // grey to fall back on.
        if (value < -0.001 || value > 1.001) {
            return std::nullopt;
        }
        // What passed within the margin is brought back to 0..1, the range fromRgbF takes.
        channels[i] = std::clamp(value, 0.0, 1.0);
    }
    return QColor::fromRgbF(static_cast<float>(channels[0]), static_cast<float>(channels[1]),
                            static_cast<float>(channels[2]));
}

// One hue and chroma at every tone; the chroma is lowered until the colour fits sRGB.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma) : _hue(hue), _chroma(chroma) {}

    // Keeps lightness and hue and gives up only chroma, so the contrast between two tones holds
    // even where the full chroma cannot be shown. `lightness` must be in 0..100.
    QColor tone(double lightness) const
    {
        // Tries the wanted chroma first and goes down in steps of 0.5, so the first hit is the
        // strongest colour that fits, to within one step.
        for (double chroma = _chroma; chroma > 0; chroma -= 0.5) {
            if (const auto color = fromLch({lightness, chroma, _hue})) {
                return *color;
            }
        }
        // The loop stops before 0. A grey with a lightness in 0..100 fits sRGB, which is why the
        // result is used without a check.
        return *fromLch({lightness, 0, _hue});
    }

private:
    double _hue;
    double _chroma;
};

} // namespace

QColor withOpacity(QColor color, float opacity)
{
    color.setAlphaF(opacity);
    return color;
}

NeutralColors NeutralColors::forDark(bool dark)
{
    if (dark) {
        return {QColor::fromRgb(0x111315), QColor::fromRgb(0x1F2225), QColor::fromRgb(0x3C4146),
                QColor::fromRgb(0x1F2225), QColor::fromRgb(0xEEEEEE), QColor::fromRgb(0x2C3034),
                QColor::fromRgb(0xA9AEB3)};
    }
    return {QColor::fromRgb(0xF6F7F8), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xDDE0E3),
            QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0x4A4F55), QColor::fromRgb(0xF2F3F4),
            QColor::fromRgb(0x5F6368)};
}

// The two brightnesses share the same five palettes and differ only in the tone each role takes. A
// role and its "on" partner sit far apart in tone, such as 40 and 100 or 80 and 20, which keeps
// text readable on its fill.
ColorScheme AppTheme::tonalScheme(QColor seed, bool dark)
{
    const Lch source = toLch(seed);
    // A dull seed is raised to a chroma of 48 so that the primary colour stays vivid; the brand
    // seed, at about 25, is such a case. The next three palettes keep only the seed's hue.
    const TonalPalette primary(source.hue, std::max(source.chroma, 48.0));
    const TonalPalette secondary(source.hue, 16);
    const TonalPalette neutral(source.hue, 4);
    const TonalPalette neutralVariant(source.hue, 8);
    // A fixed hue and chroma, so errors stay red whatever the seed.
    const TonalPalette error(25, 84);

    ColorScheme scheme;
    // Light tone first, dark tone second: pick(40, 80) is 40 in the light theme and 80 in the dark
    // one.
    const auto pick = [dark](double lightTone, double darkTone) {
        return dark ? darkTone : lightTone;
    };
    scheme.primary = primary.tone(pick(40, 80));
    scheme.onPrimary = primary.tone(pick(100, 20));
    scheme.primaryContainer = primary.tone(pick(90, 30));
    scheme.onPrimaryContainer = primary.tone(pick(10, 90));
    scheme.secondary = secondary.tone(pick(40, 80));
    scheme.onSecondary = secondary.tone(pick(100, 20));
    scheme.secondaryContainer = secondary.tone(pick(90, 30));
    scheme.onSecondaryContainer = secondary.tone(pick(10, 90));
    scheme.error = error.tone(pick(40, 80));
    scheme.onError = error.tone(pick(100, 20));
    scheme.errorContainer = error.tone(pick(90, 30));
    scheme.onErrorContainer = error.tone(pick(10, 90));
    scheme.surface = neutral.tone(pick(99, 10));
    scheme.onSurface = neutral.tone(pick(10, 90));
    scheme.surfaceVariant = neutralVariant.tone(pick(90, 30));
    scheme.onSurfaceVariant = neutralVariant.tone(pick(30, 80));
    scheme.outline = neutralVariant.tone(pick(50, 60));
    scheme.outlineVariant = neutralVariant.tone(pick(80, 30));
    scheme.inverseSurface = neutral.tone(pick(20, 90));
    scheme.onInverseSurface = neutral.tone(pick(95, 20));
    scheme.background = neutral.tone(pick(99, 10));
    return scheme;
}

// The generated scheme comes first and the body then overwrites the primary roles, the surface and
// the background. Roles not set here, such as onSurface, outline and error, stay as tonalScheme
// made them.
AppTheme::AppTheme(bool dark) : _dark(dark), _scheme(tonalScheme(QColor::fromRgb(seedColor), dark))
{
    const QColor white = QColor::fromRgb(0xFFFFFF);
    const QColor mint = QColor::fromRgb(0xA9DED0);
    const QColor deep = QColor::fromRgb(0x101D1B);
    const QColor brand = QColor::fromRgb(seedColor);
    if (dark) {
        _scheme.primary = mint;
        _scheme.onPrimary = deep;
        _scheme.primaryContainer = brand;
        _scheme.onPrimaryContainer = white;
        // The generated scheme has surface and background at the same tone. These two differ, so a
        // card stands out from the screen behind it.
        _scheme.surface = QColor::fromRgb(0x192B27);
        _scheme.background = deep;
    } else {
        _scheme.primary = brand;
        _scheme.onPrimary = white;
        _scheme.primaryContainer = mint;
        _scheme.onPrimaryContainer = deep;
        _scheme.surface = white;
        _scheme.background = QColor::fromRgb(0xF3F8F6);
    }
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const AppTheme &AppTheme::light()
{
    static const AppTheme theme(false);
    return theme;
}

const AppTheme &AppTheme::dark()
{
    static const AppTheme theme(true);
    return theme;
}

bool AppTheme::systemPrefersDark()
{
    // Qt 6.4 has no public colour-scheme hint; the platform theme knows the desktop's
    // appearance, or else hands over the desktop's own palette, which the application's
    // palette never replaces.
    const QPlatformTheme *platform = QGuiApplicationPrivate::platformTheme();
    if (platform == nullptr) {
        return false;
    }
    switch (platform->appearance()) {
    case QPlatformTheme::Appearance::Dark:
        return true;
    case QPlatformTheme::Appearance::Light:
        return false;
    case QPlatformTheme::Appearance::Unknown:
        break;
    }
    const QPalette *desktop = platform->palette(QPlatformTheme::SystemPalette);
    return desktop != nullptr && desktop->color(QPalette::Window).lightnessF() < 0.5;
}

const AppTheme &AppTheme::forMode(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::light:
        return light();
    case ThemeMode::dark:
        return dark();
    // Leaves the switch for the desktop's preference below, as would a value that matches no case.
    case ThemeMode::system:
        break;
    }
    return systemPrefersDark() ? dark() : light();
}

namespace {

// The grounds a palette differs in: the tinted theme's or the neutral greys.
struct Grounds {
    QColor window;
    QColor surface;
    QColor alternate;
    QColor cardBorder;
    QColor fieldBorder;
    QColor outlinedBorder;
    QColor subdued;
};

QPalette paletteOn(const ColorScheme &s, const Grounds &grounds)
{
    QPalette palette;
    palette.setColor(QPalette::Window, grounds.window);
    palette.setColor(QPalette::WindowText, s.onSurface);
    palette.setColor(QPalette::Base, grounds.surface);
    palette.setColor(QPalette::AlternateBase, grounds.alternate);
    palette.setColor(QPalette::Text, s.onSurface);
    palette.setColor(QPalette::PlaceholderText, grounds.subdued);
    palette.setColor(QPalette::Button, grounds.surface);
    palette.setColor(QPalette::ButtonText, s.onSurface);
    palette.setColor(QPalette::BrightText, s.onPrimary);
    palette.setColor(QPalette::Highlight, s.primary);
    palette.setColor(QPalette::HighlightedText, s.onPrimary);
    palette.setColor(QPalette::ToolTipBase, s.inverseSurface);
    palette.setColor(QPalette::ToolTipText, s.onInverseSurface);
    palette.setColor(QPalette::Link, s.primary);
    palette.setColor(QPalette::LinkVisited, s.primary);
    palette.setColor(QPalette::Light, grounds.surface);
    // The style draws cards' borders in Midlight, fields' in Mid and outlined buttons'
    // in Dark.
    palette.setColor(QPalette::Midlight, grounds.cardBorder);
    palette.setColor(QPalette::Mid, grounds.fieldBorder);
    palette.setColor(QPalette::Dark, grounds.outlinedBorder);
    palette.setColor(QPalette::Shadow, s.inverseSurface);
    const QColor disabled = withOpacity(s.onSurface, 0.38F);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText}) {
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    const QColor disabledBorder = withOpacity(s.onSurface, 0.12F);
    for (const auto role : {QPalette::Mid, QPalette::Dark}) {
        palette.setColor(QPalette::Disabled, role, disabledBorder);
    }
    return palette;
}

} // namespace

QPalette AppTheme::palette() const
{
    const ColorScheme &s = _scheme;
    return paletteOn(s, {s.background, s.surface, s.surfaceVariant, s.outlineVariant, s.outline, s.outline,
                         s.onSurfaceVariant});
}

QPalette AppTheme::neutralPalette() const
{
    const NeutralColors grey = neutral();
    return paletteOn(_scheme, {grey.background, grey.card, grey.badge, grey.border, grey.border,
                               withOpacity(_scheme.primary, 0.35F), grey.subdued});
}

} // namespace ventora
