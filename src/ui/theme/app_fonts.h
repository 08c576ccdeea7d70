#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

namespace ventora {

// Code points of the Material Design icons the screens show.
namespace icons {
inline constexpr char32_t arrowBack = 0xE5C4;
inline constexpr char32_t arrowForward = 0xE5C8;
inline constexpr char32_t check = 0xE5CA;
inline constexpr char32_t chevronRight = 0xE5CC;
inline constexpr char32_t dashboard = 0xE871;
inline constexpr char32_t errorOutline = 0xE001;
inline constexpr char32_t home = 0xE88A;
inline constexpr char32_t infoOutline = 0xE88F;
inline constexpr char32_t language = 0xE894;
inline constexpr char32_t localShipping = 0xE558;
inline constexpr char32_t moreVert = 0xE5D4;
inline constexpr char32_t print = 0xE8AD;
inline constexpr char32_t recycling = 0xE760;
inline constexpr char32_t save = 0xE161;
inline constexpr char32_t settings = 0xE8B8;
} // namespace icons

// Registers Roboto and the icon font, embedded in the binary, and makes Roboto the
// application's font. Safe to call more than once.
void installAppFonts();

// The icon font at `pixelSize`.
QFont iconFont(int pixelSize);
// One glyph of the icon font as text, for labels that draw an icon.
QString iconText(char32_t codePoint);
// One glyph of the icon font drawn in `color` at any requested size; greyed when disabled.
QIcon materialIcon(char32_t codePoint, const QColor &color);

} // namespace ventora
