/*
 * Checks identifier text character by character, with the two stricter checks built on the plain
 * UUID shape check.
 */
#include "core/soap/identifier_text.h"

#include <array>

namespace ventora {

namespace {

constexpr qsizetype uuidLength = 36;
constexpr std::array<qsizetype, 4> hyphenPositions{8, 13, 18, 23};
// Index 14 opens the third group, just after the hyphen at 13, and index 19 opens the fourth, just
// after the hyphen at 18.
constexpr qsizetype versionPosition = 14;
constexpr qsizetype variantPosition = 19;

bool isHexDigit(QChar character)
{
    // Only the ASCII ranges count, so decimal digits of other scripts are refused.
    const char16_t unit = character.unicode();
    return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f') || (unit >= u'A' && unit <= u'F');
}

bool isHyphenPosition(qsizetype index)
{
    for (const qsizetype position : hyphenPositions) {
        if (position == index) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isUuidText(QStringView text)
{
    if (text.size() != uuidLength) {
        return false;
    }
    for (qsizetype i = 0; i < uuidLength; ++i) {
        const bool valid = isHyphenPosition(i) ? text[i] == u'-' : isHexDigit(text[i]);
        if (!valid) {
            return false;
        }
    }
    return true;
}

bool isIdentifierText(QStringView text)
{
    return isUuidText(text) && text != u"00000000-0000-0000-0000-000000000000";
}

bool isVersion4CorrelationId(QStringView text)
{
    // The shape check must come first: it proves a length of 36, without which indexes 14 and 19
    // could lie outside a short or empty text.
    if (!isUuidText(text) || text[versionPosition] != u'4') {
        return false;
    }
    const char16_t variant = text[variantPosition].unicode();
    return variant == u'8' || variant == u'9' || variant == u'a' || variant == u'b' || variant == u'A' ||
           variant == u'B';
}

} // namespace ventora
