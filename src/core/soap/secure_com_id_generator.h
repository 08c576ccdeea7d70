#pragma once

#include <QString>
#include <functional>

namespace ventora {

// Draws the correlation identifier ("ComId") each job carries: a random version-4,
// variant-1 UUID in lower case.
class SecureComIdGenerator {
public:
    // One byte, 0 to 255, from a cryptographically secure source.
    using ByteSource = std::function<quint8()>;

    // Bytes from QRandomGenerator::system().
    static ByteSource systemByteSource();

    // The composer always passes the system source; tests pass fixed bytes to check the
    // layout of the text.
    explicit SecureComIdGenerator(ByteSource source = systemByteSource());

    // Sixteen bytes from the source, byte 6 forced to version 4 and byte 8 to variant 1,
    // written as 8-4-4-4-12 lower-case hexadecimal digits.
    QString next() const;

private:
    ByteSource _source;
};

} // namespace ventora
