#pragma once

#include <QStringView>

namespace ventora {

// True when every Unicode scalar value in `text` is U+0009, U+000A, U+000D or lies in
// U+0020–U+D7FF, U+E000–U+FFFD or U+10000–U+10FFFF. A surrogate pair is one scalar
// value; an unpaired surrogate makes the text invalid.
bool isXmlValidText(QStringView text);

// The number of code points in `text`: a surrogate pair counts once, every other
// UTF-16 unit (an unpaired surrogate included) counts once.
qsizetype countCodePoints(QStringView text);

// The number of bytes of the UTF-8 encoding of `text`; an unpaired surrogate counts as
// the three bytes of the replacement character it is encoded as.
qsizetype utf8Length(QStringView text);

// True when `text` has at most `limit` UTF-16 code units and its UTF-8 encoding at most
// `limit` bytes: the size caps on jobs, replies and datasets count both.
bool fitsTextLimit(QStringView text, qsizetype limit);

} // namespace ventora
