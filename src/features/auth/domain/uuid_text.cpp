/*
 * Checks identifier text character by character, without allocating or converting it.
 * isVersion4UuidText() builds on isValidUuidText() and then looks at two fixed positions.
 */
#include "features/auth/domain/uuid_text.h"

#include <array>

namespace ventora {

namespace {

constexpr qsizetype uuidLength = 36;
// Zero-based indexes: 8 digits put the first hyphen at 8, and each group of 4 adds 5, giving 13,
// 18 and 23. The 32 digits and 4 hyphens make the length 36.
constexpr std::array<qsizetype, 4> hyphenPositions{8, 13, 18, 23};
constexpr qsizetype versionPosition = 14;
constexpr qsizetype variantPosition = 19;

// ASCII only: a regular expression's \d or a locale-aware test would let other digits in.
bool isHexDigit(QChar character)
{
    const char16_t unit = character.unicode();
    return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f') || (unit >= u'A' && unit <= u'F');
}

bool isHyphenPosition(qsizetype index)
{
    for (const auto position : hyphenPositions) {
        if (index == position) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isValidUuidText(QStringView text)
{
    if (text.size() != uuidLength) {
        return false;
    }
    bool allZero = true;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        if (isHyphenPosition(index)) {
            if (character != u'-') {
                return false;
            }
            continue;
        }
        if (!isHexDigit(character)) {
            return false;
        }
        // Stays true only while each digit so far is 0; hyphens skip this line and do not count.
        allZero = allZero && character == u'0';
    }
    return !allZero;
}

bool isVersion4UuidText(QStringView text)
{
    // The validity test comes first because it guarantees 36 characters, which makes indexes 14
    // and 19 valid.
    if (!isValidUuidText(text) || text[versionPosition] != u'4') {
        return false;
    }
    const char16_t variant = text[variantPosition].unicode();
    return variant == u'8' || variant == u'9' || variant == u'a' || variant == u'b' || variant == u'A' ||
           variant == u'B';
}

} // namespace ventora
