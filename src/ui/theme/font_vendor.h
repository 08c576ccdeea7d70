#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace ventora {

// A copy of the TrueType or OpenType font `font` whose OS/2 table names `vendor`, four
// ASCII characters, as the font's vendor: the font database takes it for the foundry, so
// the face can be asked for as "family [vendor]" apart from the system's faces of the
// same family. An empty array when `font` is not a font of that kind or has no OS/2
// table.
QByteArray withFontVendor(const QByteArray &font, QByteArrayView vendor);

} // namespace ventora
