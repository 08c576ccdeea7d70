// A response off the wire, read by the exchange's HTTP reader: once in one read and
// again in pieces of the size the first byte picks, as a slow or split connection
// hands them over. The framing must not depend on how the bytes were cut, and what it
// promises must hold: a complete body is exactly its declared length, and only a close
// the peer announced can end one.

#include "core/net/http_response_reader.h"
#include "fuzz_input.h"

#include <array>

using namespace ventora;

namespace {

constexpr std::array<qsizetype, 8> pieceSizes{1, 2, 3, 7, 64, 1000, 16384, 65536};

struct Reading {
    HttpResponseReader::State state;
    HttpResponseReader::State afterClose;
    int statusCode;
    QByteArray body;
};

Reading readInPieces(QByteArrayView input, qsizetype pieceSize)
{
    HttpResponseReader reader;
    QByteArray body;
    for (qsizetype at = 0; at < input.size(); at += pieceSize) {
        reader.read(input.sliced(at, std::min(pieceSize, input.size() - at)), body);
    }
    const HttpResponseReader::State state = reader.state();
    const int statusCode = state == HttpResponseReader::State::head ? 0 : reader.statusCode();
    if (state == HttpResponseReader::State::complete && reader.contentLength() &&
        reader.statusCode() != 204 && reader.statusCode() != 304 && body.size() != *reader.contentLength()) {
        fuzz::finding("a complete body differs from its declared length");
    }
    // A cut the peer did not announce completes nothing that was not complete already.
    HttpResponseReader cut = reader;
    if (cut.close(false) == HttpResponseReader::State::complete &&
        state != HttpResponseReader::State::complete) {
        fuzz::finding("a connection cut short completed a response");
    }
    return {state, reader.close(true), statusCode, body};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto choice = fuzz::choose(fuzz::bytesOf(data, size), pieceSizes.size());
    if (!choice) {
        return 0;
    }
    const Reading whole = readInPieces(choice->rest, std::max<qsizetype>(choice->rest.size(), 1));
    const Reading split = readInPieces(choice->rest, pieceSizes.at(choice->index));
    if (whole.state != split.state || whole.afterClose != split.afterClose) {
        fuzz::finding("the verdict depends on how the bytes were cut");
    }
    if (whole.statusCode != split.statusCode) {
        fuzz::finding("the status depends on how the bytes were cut");
    }
    // A malformed response may have handed out part of its body before the fault showed,
    // at a point that depends on the cut; a body read to its end may not.
    if (whole.state != HttpResponseReader::State::malformed && whole.body != split.body) {
        fuzz::finding("the body depends on how the bytes were cut");
    }
    if (whole.state == HttpResponseReader::State::head &&
        choice->rest.size() > HttpResponseReader::headByteLimit) {
        fuzz::finding("a head over the bound is still being read");
    }
    return 0;
}
