#include "ui/theme/app_theme.h"

#include "ui/theme/app_fonts.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ventora {

namespace {

// The tonal palettes are drawn in CIE L*C*h: the tone is the lightness L*, so tone 40
// of any hue has the same perceived lightness, as in the toolkit's own generator.
struct Lch {
    double lightness;
    double chroma;
    double hue; // degrees
};

double toLinear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double fromLinear(double channel)
{
    return channel <= 0.0031308 ? channel * 12.92 : 1.055 * std::pow(channel, 1.0 / 2.4) - 0.055;
}

constexpr double whiteX = 0.95047;
constexpr double whiteY = 1.0;
constexpr double whiteZ = 1.08883;

double labF(double t)
{
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

double labInverse(double t)
{
    constexpr double delta = 6.0 / 29.0;
    return t > delta ? t * t * t : 3 * delta * delta * (t - 4.0 / 29.0);
}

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
        if (value < -0.001 || value > 1.001) {
            return std::nullopt;
        }
        channels[i] = std::clamp(value, 0.0, 1.0);
    }
    return QColor::fromRgbF(static_cast<float>(channels[0]), static_cast<float>(channels[1]),
                            static_cast<float>(channels[2]));
}

// One hue and chroma at every tone; the chroma is lowered until the colour fits sRGB.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma) : _hue(hue), _chroma(chroma) {}

    QColor tone(double lightness) const
    {
        for (double chroma = _chroma; chroma > 0; chroma -= 0.5) {
            if (const auto color = fromLch({lightness, chroma, _hue})) {
                return *color;
            }
        }
        return *fromLch({lightness, 0, _hue});
    }

private:
    double _hue;
    double _chroma;
};

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

} // namespace

static QColor disabledColor(QColor color)
{
    color.setAlphaF(0.38F);
    return color;
}

QString colorName(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

QString colorWithOpacity(const QColor &color, double opacity)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(qRound(opacity * 255));
}

ColorScheme AppTheme::tonalScheme(QColor seed, bool dark)
{
    const Lch source = toLch(seed);
    const TonalPalette primary(source.hue, std::max(source.chroma, 48.0));
    const TonalPalette secondary(source.hue, 16);
    const TonalPalette neutral(source.hue, 4);
    const TonalPalette neutralVariant(source.hue, 8);
    const TonalPalette error(25, 84);

    ColorScheme scheme;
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

namespace {

std::optional<bool> &systemPreference()
{
    static std::optional<bool> prefersDark;
    return prefersDark;
}

} // namespace

bool AppTheme::platformPrefersDark()
{
    // Qt 6.4 has no colour-scheme hint; the palette the platform theme hands the
    // application is the best sign there is. It shows through only while the
    // application sets none of its own, so ours steps aside for the reading.
    if (QGuiApplication::instance() == nullptr) {
        return false;
    }
    if (!QCoreApplication::testAttribute(Qt::AA_SetPalette)) {
        return isDarkPalette(QGuiApplication::palette());
    }
    const QPalette ours = QGuiApplication::palette();
    QPalette none;
    none.setResolveMask(0);
    QApplication::setPalette(none);
    const bool dark = isDarkPalette(QGuiApplication::palette());
    QApplication::setPalette(ours);
    return dark;
}

bool AppTheme::systemPrefersDark()
{
    std::optional<bool> &prefersDark = systemPreference();
    if (!prefersDark) {
        prefersDark = platformPrefersDark();
    }
    return *prefersDark;
}

void AppTheme::readSystemPreference()
{
    systemPreference() = platformPrefersDark();
}

const AppTheme &AppTheme::forMode(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::light:
        return light();
    case ThemeMode::dark:
        return dark();
    case ThemeMode::system:
        break;
    }
    return systemPrefersDark() ? dark() : light();
}

const AppTheme &AppTheme::of(const QWidget *widget)
{
    // Not the widget's own palette: a style sheet sets the palettes of the widgets it styles,
    // and those keep its colours until they are polished anew. A window given a palette of
    // its own is drawn with it; any other window with the application's, which is already
    // the new one while a change of theme reaches the widgets one after another.
    const QWidget *window = widget != nullptr ? widget->window() : nullptr;
    const QPalette palette = window != nullptr && window->testAttribute(Qt::WA_SetPalette)
                                 ? window->palette()
                                 : QGuiApplication::palette();
    return isDarkPalette(palette) ? dark() : light();
}

QPalette AppTheme::palette() const
{
    const ColorScheme &s = _scheme;
    QPalette palette;
    palette.setColor(QPalette::Window, s.background);
    palette.setColor(QPalette::WindowText, s.onSurface);
    palette.setColor(QPalette::Base, s.surface);
    palette.setColor(QPalette::AlternateBase, s.surfaceVariant);
    palette.setColor(QPalette::Text, s.onSurface);
    palette.setColor(QPalette::PlaceholderText, s.onSurfaceVariant);
    palette.setColor(QPalette::Button, s.surface);
    palette.setColor(QPalette::ButtonText, s.primary);
    palette.setColor(QPalette::BrightText, s.onPrimary);
    palette.setColor(QPalette::Highlight, s.primary);
    palette.setColor(QPalette::HighlightedText, s.onPrimary);
    palette.setColor(QPalette::ToolTipBase, s.inverseSurface);
    palette.setColor(QPalette::ToolTipText, s.onInverseSurface);
    palette.setColor(QPalette::Link, s.primary);
    palette.setColor(QPalette::Light, s.surface);
    palette.setColor(QPalette::Midlight, s.outlineVariant);
    palette.setColor(QPalette::Mid, s.outline);
    palette.setColor(QPalette::Dark, s.outline);
    palette.setColor(QPalette::Shadow, s.inverseSurface);
    QColor disabled = s.onSurface;
    disabled.setAlphaF(0.38F);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    return palette;
}

QString AppTheme::styleSheet() const
{
    const ColorScheme &s = _scheme;
    const QString disabled = colorWithOpacity(s.onSurface, 0.38);
    const QString disabledFill = colorWithOpacity(s.onSurface, 0.12);
    return QStringLiteral(R"(
QWidget#title_bar { background: %1; }
QWidget#title_bar QLabel#title_bar_title { color: %2; }
QWidget[screen="true"], QScrollArea[screen="true"] > QWidget > QWidget { background: %1; }
QFrame[card="true"] { background: %3; border: 1px solid %4; border-radius: %5px; }
QPushButton { min-height: %15px; padding: 0 20px; border-radius: %6px; background: %7; color: %8;
              border: 2px solid transparent; font-weight: 500; }
QPushButton:hover { background: %9; }
QPushButton:focus { outline: none; border: 2px solid %10; }
QPushButton:disabled { background: %11; color: %12; }
QPushButton[variant="outlined"] { background: transparent; color: %7; border: 1px solid %13;
              padding: 1px 21px; min-width: %14px; }
QPushButton[variant="outlined"]:focus { border: 2px solid %7; padding: 0 20px; }
QPushButton[variant="outlined"]:disabled { color: %12; border-color: %11; }
QPushButton[variant="text"] { background: transparent; color: %7; min-height: 36px; padding: 0 12px; }
QPushButton[variant="text"]:hover { background: %20; }
QPushButton[variant="text"]:focus { border: 2px solid %7; }
QPushButton[variant="text"]:disabled { background: transparent; color: %12; }
QPushButton[variant="tonal"] { background: %18; color: %19; }
QPushButton[variant="tonal"]:focus { border: 2px solid %7; }
QLineEdit, QComboBox { background: %3; color: %2; border: 1px solid %13; border-radius: %16px;
              min-height: 40px; padding: 4px 12px; }
QLineEdit:focus, QComboBox:focus { border: 2px solid %7; }
QLineEdit:disabled, QComboBox:disabled { color: %12; border-color: %11; }
QLineEdit[invalid="true"] { border: 2px solid %17; }
QComboBox { padding-right: 36px; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 36px;
              border: none; background: transparent; }
QComboBox::down-arrow { image: url(%24); width: 24px; height: 24px; }
QComboBox::down-arrow:disabled { image: url(%25); }
QCheckBox::indicator { width: 16px; height: 16px; border: 2px solid %13; border-radius: 3px; background: transparent; }
QCheckBox::indicator:checked { background: %7; border-color: %7; image: url(%26); }
QCheckBox::indicator:focus { border-color: %7; }
QCheckBox::indicator:disabled { border-color: %11; }
/* Qt's own print dialog packs its fields for small controls. */
QPrintDialog QLineEdit, QPrintDialog QComboBox { min-height: 0; padding: 2px 8px; }
QPrintDialog QComboBox { padding-right: 28px; }
QPrintDialog QComboBox::drop-down { width: 28px; }
QComboBox QAbstractItemView { background: %3; color: %2; selection-background-color: %18;
              selection-color: %19; border: 1px solid %4; }
QToolButton { border: none; border-radius: 20px; padding: 8px; color: %2; }
QToolButton:hover { background: %20; }
QToolButton:focus { border: 2px solid %7; }
QToolButton::menu-indicator { image: none; }
QMenu { background: %3; color: %2; border: 1px solid %4; padding: 4px 0; }
QMenu::item { padding: 8px 24px 8px 32px; }
QMenu::item:selected { background: %20; }
QMenu::item:disabled { color: %21; }
QMenu::indicator { left: 8px; }
QProgressBar { border: none; background: %18; max-height: 4px; min-height: 4px; }
QProgressBar::chunk { background: %7; }
QLabel[role="error"] { color: %17; }
QLabel[role="subdued"] { color: %21; }
QToolTip { background: %22; color: %23; border: none; padding: 4px 8px; }
QScrollArea { border: none; background: transparent; }
)")
        .arg(colorName(s.background), colorName(s.onSurface), colorName(s.surface),
             colorName(s.outlineVariant))
        .arg(cardRadius)
        .arg(buttonRadius)
        .arg(colorName(s.primary), colorName(s.onPrimary), colorName(s.primary.lighter(_dark ? 90 : 115)),
             colorName(s.onSurface), disabledFill, disabled, colorWithOpacity(s.outline, 1.0))
        .arg(outlinedButtonMinimumSize.width())
        // Every button keeps two pixels of border room, drawn or not, so that filled and
        // outlined buttons are one height and none grows when it takes the focus.
        .arg(outlinedButtonMinimumSize.height() - 4)
        .arg(inputRadius)
        .arg(colorName(s.error), colorName(s.primaryContainer), colorName(s.onPrimaryContainer),
             colorWithOpacity(s.onSurface, 0.08), colorName(s.onSurfaceVariant), colorName(s.inverseSurface),
             colorName(s.onInverseSurface))
        .arg(glyphImageUrl(icons::arrowDropDown, s.onSurfaceVariant),
             glyphImageUrl(icons::arrowDropDown, disabledColor(s.onSurface)),
             glyphImageUrl(icons::check, s.onPrimary));
}

} // namespace ventora
