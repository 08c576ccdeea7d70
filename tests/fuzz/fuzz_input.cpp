/*
 * Splits a fuzzer's input into a case number and its data, decodes text strictly and stops the
 * process on a finding.
 */
#include "fuzz_input.h"

#include <QStringDecoder>
#include <cstdio>
#include <cstdlib>

namespace ventora::fuzz {

std::optional<Choice> choose(QByteArrayView input, std::size_t count)
{
    if (input.isEmpty()) {
        return std::nullopt;
    }
    const auto first = static_cast<std::uint8_t>(input.front());
    // The difference wraps within eight bits, so bytes below '0' work too: with a count of 7, '9'
    // gives 2 and '/' gives 255 % 7 = 3.
    const auto index = static_cast<std::uint8_t>(first - std::uint8_t{'0'}) % count;
    return Choice{index, input.sliced(1)};
}

std::optional<QString> decodeUtf8(QByteArrayView bytes, QStringConverter::Flags flags)
{
    QStringDecoder decoder(QStringConverter::Utf8, flags);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

void finding(const char *what)
{
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

} // namespace ventora::fuzz
