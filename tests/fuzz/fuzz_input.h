#pragma once

// What every fuzz target shares: turning libFuzzer's bytes into the input a parser
// receives, and stopping on a fault the parser let through.

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace ventora::fuzz {

inline QByteArrayView bytesOf(const std::uint8_t *data, std::size_t size)
{
    return {data, static_cast<qsizetype>(size)};
}

// One of `count` cases, picked by the input's first byte, and the bytes after it.
struct Choice {
    std::size_t index;
    QByteArrayView rest;
};

// The first byte counts from '0', so that seeds stay readable text ("2<soap:Envelope…");
// every byte picks some case. Nothing for an empty input.
std::optional<Choice> choose(QByteArrayView input, std::size_t count);

// `bytes` decoded as UTF-8 with `flags`; nothing when they are not well-formed UTF-8.
std::optional<QString> decodeUtf8(QByteArrayView bytes, QStringConverter::Flags flags);

// Reports a fault the parser let through and aborts, so that libFuzzer keeps the input
// and a replay fails.
[[noreturn]] void finding(const char *what);

} // namespace ventora::fuzz
