#pragma once

#include <QSettings>

namespace ventora {

// The INI files of QSettings::IniFormat, with its sections, comments, quoting and key and
// value escapes, so that every file written so far reads the same and QSettings reads
// what this writes; but only plain text values are read: text and lists of text (a text
// holding a NUL, which QSettings writes as "@String(…)", included).
//
// A value that QSettings would decode from a serialised Qt type ("@Variant(…)",
// "@DateTime(…)", "@ByteArray(…)", "@Rect(…)", "@Size(…)", "@Point(…)", "@Invalid()") is
// left out, as if the line were not there. Nothing here writes one, and decoding one
// from a damaged or hostile file runs QDataStream over it, which sets aside whatever
// memory its length fields claim before it finds the bytes are not there.
QSettings::Format plainIniFormat();

} // namespace ventora
