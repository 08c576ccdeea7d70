/*
 * Turns sixteen bytes drawn from an injected source into the text of a random UUID.
 */
#include "core/soap/secure_com_id_generator.h"

#include <QRandomGenerator>
#include <array>
#include <stdexcept>

namespace ventora {

SecureComIdGenerator::ByteSource SecureComIdGenerator::systemByteSource()
{
    return [] {
        // The bound is exclusive, so values run from 0 to 255 and the cast loses nothing.
        return static_cast<quint8>(QRandomGenerator::system()->bounded(256u));
    };
}

SecureComIdGenerator::SecureComIdGenerator(ByteSource source) : _source(std::move(source))
{
    // An empty function would otherwise throw only when next() first calls it.
    if (!_source) {
        throw std::invalid_argument("A random source is required.");
    }
}

QString SecureComIdGenerator::next() const
{
    std::array<quint8, 16> bytes{};
    for (auto &byte : bytes) {
        byte = _source();
    }
    // Only the high bits are replaced: 0xFF becomes 0x4F here and 0xBF in byte 8.
    bytes[6] = static_cast<quint8>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<quint8>((bytes[8] & 0x3F) | 0x80);

    static constexpr char digits[] = "0123456789abcdef";
    QString text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += QLatin1Char('-');
        }
        text += QLatin1Char(digits[bytes[i] >> 4]);
        text += QLatin1Char(digits[bytes[i] & 0x0F]);
    }
    return text;
}

} // namespace ventora
