/*
 * Rewrites the four vendor characters inside a font held in memory and returns the changed copy.
 * It walks the table directory to the OS/2 record, checks that the table lies within the data,
 * patches it and renews that table's checksum. Whatever does not fit gives an empty array, and the
 * input is left as it was.
 */
#include "ui/theme/font_vendor.h"

#include <QtEndian>

namespace ventora {

namespace {

constexpr qsizetype offsetTableSize = 12;
// A record holds a tag, a checksum, an offset and a length, four bytes each.
constexpr qsizetype tableRecordSize = 16;
// Where the vendor's four characters (achVendID) lie in the OS/2 table, in every version.
constexpr qsizetype vendorOffset = 58;

// The sum of the table's big-endian 32-bit words, the last one padded with zeros.
quint32 tableChecksum(QByteArrayView table)
{
    // Wraps modulo 2^32. The six bytes 01 02 03 04 05 06 add up as 0x01020304 + 0x05060000 =
    // 0x06080304.
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4) {
        quint32 word = 0;
        for (qsizetype byte = 0; byte < 4; ++byte) {
            word = (word << 8) | (at + byte < table.size() ? quint8(table[at + byte]) : 0U);
        }
        sum += word;
    }
    return sum;
}

} // namespace

QByteArray withFontVendor(const QByteArray &font, QByteArrayView vendor)
{
    if (vendor.size() != 4 || font.size() < offsetTableSize) {
        return {};
    }
    const auto version = qFromBigEndian<quint32>(font.constData());
    if (version != 0x00010000U && version != 0x4F54544FU /* "OTTO" */) {
        return {};
    }
    const quint16 tableCount = qFromBigEndian<quint16>(font.constData() + 4);
    for (qsizetype index = 0; index < tableCount; ++index) {
        const qsizetype record = offsetTableSize + index * tableRecordSize;
        if (record + tableRecordSize > font.size()) {
            return {};
        }
        if (QByteArrayView(font).sliced(record, 4) != "OS/2") {
            continue;
        }
        const qsizetype offset = qFromBigEndian<quint32>(font.constData() + record + 8);
        const qsizetype length = qFromBigEndian<quint32>(font.constData() + record + 12);
        // The offset is compared before it is subtracted, so the last test cannot go negative.
        if (length < vendorOffset + 4 || offset > font.size() || length > font.size() - offset) {
            return {};
        }
        QByteArray patched = font;
        // Four bytes replace four, so no table moves and the offsets stay valid.
        patched.replace(offset + vendorOffset, 4, vendor.constData(), 4);
        // Summed after the patch, since the vendor's bytes are part of the table.
        qToBigEndian(tableChecksum(QByteArrayView(patched).sliced(offset, length)),
                     patched.data() + record + 4);
        return patched;
    }
    return {};
}

} // namespace ventora
