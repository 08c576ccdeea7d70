#pragma once

#include <QChar>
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

// The same rule for a text of `units` UTF-16 code units whose UTF-8 bytes `countBytes()`
// answers. A UTF-8 encoding is never shorter than its UTF-16 unit count and never longer
// than three bytes a unit, so the bytes are counted only when the units leave them open.
template<typename CountBytes> bool fitsTextLimit(qsizetype units, qsizetype limit, CountBytes countBytes)
{
    return units <= limit && (units <= limit / 3 || countBytes() <= limit);
}

// '0' to '9' only, not the other Unicode digits.
inline bool isAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

} // namespace ventora
