#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>

namespace ventora {

// Code points of the Material Design icons the screens show.
namespace icons {
inline constexpr char32_t addCircleOutline = 0xE148;
inline constexpr char32_t arrowBack = 0xE5C4;
inline constexpr char32_t arrowDropDown = 0xE5C5;
inline constexpr char32_t arrowForward = 0xE5C8;
inline constexpr char32_t assignment = 0xE85D;
inline constexpr char32_t assignmentInd = 0xE85E;
inline constexpr char32_t business = 0xE0AF;
inline constexpr char32_t category = 0xE574;
inline constexpr char32_t check = 0xE5CA;
inline constexpr char32_t checklist = 0xE6B1;
inline constexpr char32_t chevronLeft = 0xE5CB;
inline constexpr char32_t chevronRight = 0xE5CC;
inline constexpr char32_t dashboard = 0xE871;
inline constexpr char32_t description = 0xE873;
inline constexpr char32_t directionsCar = 0xE531;
inline constexpr char32_t eco = 0xEA35;
inline constexpr char32_t edit = 0xE3C9;
inline constexpr char32_t engineering = 0xEA3D;
inline constexpr char32_t errorOutline = 0xE001;
inline constexpr char32_t event = 0xE878;
inline constexpr char32_t factory = 0xEBBC;
inline constexpr char32_t group = 0xE7EF;
inline constexpr char32_t groupWork = 0xE886;
inline constexpr char32_t history = 0xE889;
inline constexpr char32_t home = 0xE88A;
inline constexpr char32_t hub = 0xE9F4;
inline constexpr char32_t inbox = 0xE156;
inline constexpr char32_t infoOutline = 0xE88F;
inline constexpr char32_t language = 0xE894;
inline constexpr char32_t list = 0xE896;
inline constexpr char32_t localShipping = 0xE558;
inline constexpr char32_t logout = 0xE9BA;
inline constexpr char32_t map = 0xE55B;
inline constexpr char32_t moreVert = 0xE5D4;
inline constexpr char32_t pendingActions = 0xF1BB;
inline constexpr char32_t person = 0xE7FD;
inline constexpr char32_t print = 0xE8AD;
inline constexpr char32_t recycling = 0xE760;
inline constexpr char32_t report = 0xE160;
inline constexpr char32_t save = 0xE161;
inline constexpr char32_t search = 0xE8B6;
inline constexpr char32_t settings = 0xE8B8;
inline constexpr char32_t swapHoriz = 0xE8D4;
inline constexpr char32_t tableChart = 0xE265;
} // namespace icons

// Registers Roboto and the icon font, embedded in the binary, and makes Roboto the
// application's font. Safe to call more than once.
void installAppFonts();

// The icon font at `pixelSize`.
QFont iconFont(int pixelSize);
// One glyph of the icon font as text, for labels that draw an icon.
QString iconText(char32_t codePoint);
// One glyph of the icon font at any requested size, drawn when it is painted in the
// `role` colour of the palette in force then (see IconPalette), so that it follows a change
// of theme without being made anew; in the disabled colour when disabled.
QIcon materialIcon(char32_t codePoint, QPalette::ColorRole role = QPalette::ButtonText);

// The palette the glyph icons take their colours from while this lives. Qt asks an icon
// for a picture without saying for which widget, so the style names the palette of the
// control it draws; without one, an icon painted straight onto a widget takes the
// widget's, and any other the application's.
class IconPalette {
public:
    explicit IconPalette(const QPalette &palette);
    ~IconPalette();
    IconPalette(const IconPalette &) = delete;
    IconPalette &operator=(const IconPalette &) = delete;

private:
    const QPalette *_previous;
};

} // namespace ventora
