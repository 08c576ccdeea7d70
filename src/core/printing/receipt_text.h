#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>

namespace ventora {

// Text for an ESC/POS receipt printer in code page PC858 (PC850 with the euro sign), which
// holds every letter of Portuguese and of the other interface languages' Latin scripts.
namespace ReceiptText {

// The ESC/POS commands the tickets use.
inline constexpr char initialise[] = "\x1B\x40";     // ESC @
inline constexpr char centre[] = "\x1B\x61\x01";     // ESC a 1
inline constexpr char left[] = "\x1B\x61\x00";       // ESC a 0
inline constexpr char doubleSize[] = "\x1D\x21\x11"; // GS ! 0x11
inline constexpr char normalSize[] = "\x1D\x21\x00"; // GS ! 0
inline constexpr char fullCut[] = "\x1D\x56\x00";    // GS V 0
// ESC t 19: the printer reads the following text bytes in PC858.
inline constexpr char selectCodePage[] = "\x1B\x74\x13";

// The bytes of one of the commands above (which may hold a zero byte).
template<std::size_t N> QByteArray command(const char (&bytes)[N])
{
    return QByteArray(bytes, static_cast<qsizetype>(N) - 1);
}

// One byte per character: the PC858 byte when the code page has the character (after
// composing accents written apart); typographic dashes, quotes and the ellipsis as their
// plain forms; tabs and line breaks as spaces; "?" for anything else, so that no text can
// reach the printer as one of its commands.
QByteArray encode(const QString &text);

// Font A columns on a paper `paperWidth` millimetres wide: 48 on 80 mm, otherwise 32 (58 mm).
int columns(int paperWidth);

// `line` (one byte per column) broken into lines of at most `columns`, at spaces; a word is
// cut only when it is longer than a whole line. Runs of spaces collapse into one; an empty
// line gives no line.
QList<QByteArray> wrap(const QByteArray &line, int columns);

} // namespace ReceiptText

} // namespace ventora
