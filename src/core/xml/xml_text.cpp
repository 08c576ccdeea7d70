#include "core/xml/xml_text.h"

#include <QChar>

namespace ventora {

namespace {

bool isXmlValidScalar(char32_t value)
{
    return value == 0x9 || value == 0xA || value == 0xD || (value >= 0x20 && value <= 0xD7FF) ||
           (value >= 0xE000 && value <= 0xFFFD) || (value >= 0x10000 && value <= 0x10FFFF);
}

// The surrogate pairs in `text`: a high surrogate followed by a low one. A low surrogate
// is never high, so pairs cannot overlap and each position is tested on its own: plain
// counts the compiler can vectorise.
qsizetype countSurrogatePairs(const char16_t *units, qsizetype size)
{
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < size; ++i) {
        pairs += ((units[i] & 0xFC00) == 0xD800) & ((units[i + 1] & 0xFC00) == 0xDC00);
    }
    return pairs;
}

} // namespace

bool isXmlValidText(QStringView text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 >= size || !QChar::isLowSurrogate(text[i + 1].unicode())) {
                return false;
            }
            ++i; // a paired supplementary character is always valid
            continue;
        }
        if (QChar::isLowSurrogate(unit) || !isXmlValidScalar(unit)) {
            return false;
        }
    }
    return true;
}

qsizetype countCodePoints(QStringView text)
{
    return text.size() - countSurrogatePairs(text.utf16(), text.size());
}

qsizetype utf8Length(QStringView text)
{
    // Every unit takes one byte, one more from U+0080 and another from U+0800; a valid
    // surrogate pair, counted as 3 + 3 that way, takes 4.
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype extra = 0;
    qsizetype surrogates = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        extra += (unit >= 0x80) + (unit >= 0x800);
        surrogates += (unit & 0xF800) == 0xD800;
    }
    return size + extra - (surrogates > 0 ? 2 * countSurrogatePairs(units, size) : 0);
}

bool fitsTextLimit(QStringView text, qsizetype limit)
{
    return fitsTextLimit(text.size(), limit, [&] { return utf8Length(text); });
}

} // namespace ventora
