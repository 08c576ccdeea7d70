#pragma once

#include <QLatin1StringView>

// The widget properties through which a screen asks the style for one of its looks.
// Every name and value the style reads is here, so that screens and style cannot drift.
namespace ventora::style_properties {

// On a QPushButton: "outlined", "tonal" or "text"; none is the filled button.
inline constexpr char variant[] = "variant";
inline constexpr QLatin1StringView outlined{"outlined"};
inline constexpr QLatin1StringView tonal{"tonal"};
inline constexpr QLatin1StringView text{"text"};

// On a QLabel: "subdued" (the palette's placeholder colour), "primary" (the brand colour),
// "error" (the theme's error colour) or "container" (the text on a primary container).
inline constexpr char role[] = "role";
inline constexpr QLatin1StringView subdued{"subdued"};
inline constexpr QLatin1StringView primary{"primary"};
inline constexpr QLatin1StringView error{"error"};
inline constexpr QLatin1StringView container{"container"};
// On a QLabel: an AuthorizedProfile, whose accent (light or dark with the theme) the text takes.
inline constexpr char accent[] = "accent";

// On a QFrame: drawn as a card (surface fill, thin border, round corners).
inline constexpr char card[] = "card";
// On a QFrame: "inverse" (a dark bar on the inverse surface, the message bar), "chip" (a
// small outlined pill) or "tag" (a small pill on the primary container).
inline constexpr char surface[] = "surface";
inline constexpr QLatin1StringView inverse{"inverse"};
inline constexpr QLatin1StringView chip{"chip"};
inline constexpr QLatin1StringView tag{"tag"};
// On a field: drawn with the error colour's border.
inline constexpr char invalid[] = "invalid";

} // namespace ventora::style_properties
