#pragma once

#include "core/settings/settings_choices.h"

#include <QColor>
#include <QPalette>
#include <QString>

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

// The neutral grey colours of the consultation screens, in place of the tinted theme.
struct NeutralColors {
    QColor background; // screen and title bar
    QColor card;
    QColor border;
    QColor inputFill;
    QColor inputIcon;
    QColor badge;
    QColor subdued;

    static NeutralColors forDark(bool dark);
};

// One of the two visual themes: a tonal scheme generated from the seed colour, with
// the brand colours fixed on top of it, and the palettes the widgets are drawn with.
class AppTheme {
public:
    static constexpr QRgb seedColor = 0x075E59;

    static const AppTheme &light();
    static const AppTheme &dark();
    // The theme for a stored mode; `system` follows the desktop where Qt can tell it.
    static const AppTheme &forMode(ThemeMode mode);
    // Whether the desktop asks for a dark scheme, as its platform theme tells; false when
    // it cannot be told. The application's own palette plays no part in it.
    static bool systemPrefersDark();

    // The toolkit's tonal scheme for `seed`, before the brand overrides.
    static ColorScheme tonalScheme(QColor seed, bool dark);

    bool isDark() const { return _dark; }
    const ColorScheme &scheme() const { return _scheme; }
    NeutralColors neutral() const { return NeutralColors::forDark(_dark); }
    // The application's palette in this theme.
    QPalette palette() const;
    // The palette of the consultation screens: the same roles in neutral greys.
    QPalette neutralPalette() const;

private:
    explicit AppTheme(bool dark);

    bool _dark;
    ColorScheme _scheme;
};

// `color` with `opacity` (0..1).
QColor withOpacity(QColor color, float opacity);

} // namespace ventora
