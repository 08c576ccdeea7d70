#pragma once

#include "core/settings/settings_choices.h"

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>

class QWidget;

namespace ventora {

// The colour roles the screens draw with.
struct ColorScheme {
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;
    QColor surface;
    QColor onSurface;
    QColor surfaceVariant;
    QColor onSurfaceVariant;
    QColor outline;
    QColor outlineVariant;
    QColor inverseSurface;
    QColor onInverseSurface;
    // The screen and the title bar.
    QColor background;
};

// One of the two visual themes: a tonal scheme generated from the seed colour, with
// the brand colours fixed on top of it, and the shapes every screen shares.
class AppTheme {
public:
    static constexpr int cardRadius = 16;
    static constexpr int buttonRadius = 16;
    static constexpr int inputRadius = 16;
    static constexpr QSize outlinedButtonMinimumSize{48, 52};
    static constexpr QRgb seedColor = 0x075E59;

    static const AppTheme &light();
    static const AppTheme &dark();
    // The theme for a stored mode; `system` follows the desktop where Qt can tell it.
    static const AppTheme &forMode(ThemeMode mode);
    // The theme a widget is drawn with now, judged by its window's palette.
    static const AppTheme &of(const QWidget *widget);
    // Whether the desktop asks for a dark scheme; false when it cannot be told. Read once,
    // and again by readSystemPreference().
    static bool systemPrefersDark();
    // Reads the desktop's scheme anew, after the platform said that it changed.
    static void readSystemPreference();
    // What the platform's own palette says now, whatever palette the application set.
    static bool platformPrefersDark();

    // The toolkit's tonal scheme for `seed`, before the brand overrides.
    static ColorScheme tonalScheme(QColor seed, bool dark);

    bool isDark() const { return _dark; }
    const ColorScheme &scheme() const { return _scheme; }
    QPalette palette() const;
    // Shapes and colours of the standard controls, applied to the whole application.
    QString styleSheet() const;

private:
    explicit AppTheme(bool dark);

    bool _dark;
    ColorScheme _scheme;
};

// #RRGGBB, the form the style sheets take.
QString colorName(const QColor &color);
// `color` with `opacity` (0..1) written as rgba() for the style sheets.
QString colorWithOpacity(const QColor &color, double opacity);

} // namespace ventora
