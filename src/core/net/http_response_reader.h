#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>
#include <utility>

namespace ventora {

// Reads the one HTTP/1.1 response to a POST as its bytes arrive, strictly. It holds at
// most one unfinished line of the head, of a chunk size or of the trailer, so whatever a
// server sends costs no more than the head's bound; the body is handed out as it is read.
//
// Refused as malformed, at the byte that shows it: a head over `headByteLimit` bytes
// (status line to the empty line, line ends counted) or over `headFieldLimit` fields;
// a line not ended by CR LF, a control character in a field, a folded line with no
// field before it; a status line other than "HTTP/1.x nnn reason"; Content-Length
// fields that are not plain decimal or that differ; Content-Length beside
// Transfer-Encoding; Transfer-Encoding in an HTTP/1.0 response; a transfer coding other
// than "chunked" alone; a chunk size that is not hexadecimal digits (optionally followed
// by extensions after ";"); chunk data not followed by CR LF; chunk lines, chunk ends
// and trailer that together outgrow `headByteLimit` plus the data they frame; a 101
// switch nobody asked for; a body that runs until the close, cut by a close the peer
// did not announce. A folded field (obsolete line folding) is read with its line
// breaks as spaces. Interim 1xx heads are skipped and count against the same bound as
// the final head.
class HttpResponseReader {
public:
    static constexpr qsizetype headByteLimit = 65536;
    static constexpr int headFieldLimit = 100;

    enum class State {
        head,      // the final response head is not yet whole
        body,      // the head is whole, the body still arriving
        complete,  // the response ended as its framing says; later bytes are ignored
        malformed, // refused; nothing more is read
    };

    // Reads `bytes`, the next ones off the connection, and appends to `body` what they
    // carry of the response body. Returns the state after them.
    State read(QByteArrayView bytes, QByteArray &body);
    // The connection closed. `announced` tells that the peer said it would close (TLS
    // close_notify) rather than the connection being cut: only then does a body that
    // runs until the close end complete. Any other response that is not complete by
    // now is cut short, which is malformed.
    State close(bool announced);

    State state() const { return _state; }
    // Valid from the state `body` on.
    int statusCode() const { return _statusCode; }
    // The declared body length, when the response has one.
    std::optional<qint64> contentLength() const { return _contentLength; }
    // The body bytes the framing has announced so far: the declared length, or the
    // sizes of the chunks begun, saturated at the largest qint64. A caller with a cap
    // can refuse a body the moment its framing goes over it.
    qint64 announcedBodyBytes() const { return _announcedBody; }
    // The values of every field `name` (any letter case) of the final head, joined by
    // ", " as HTTP joins repeated fields; nothing when there is none.
    std::optional<QByteArray> field(QByteArrayView name) const;

private:
    enum class Phase {
        statusLine,
        fieldLine,
        lengthData,
        untilClose,
        chunkSize,
        chunkData,
        chunkEnd,
        trailer
    };

    // Takes bytes up to the end of the current line into `_line`; true once it is whole
    // (without its CR LF), false when more is needed or the line broke a rule.
    bool takeLine(QByteArrayView bytes, qsizetype &at, qsizetype budget);
    // What a chunk line may still take of the framing's allowance.
    qsizetype chunkLineBudget() const;
    void readStatusLine();
    void readFieldLine();
    void readTrailerLine();
    void readChunkSize();
    // The head is whole: decides how the body is framed.
    void beginBody();
    bool decideContentLength();
    void fail() { _state = State::malformed; }

    State _state = State::head;
    Phase _phase = Phase::statusLine;
    QByteArray _line;
    // Bytes and fields of the heads (then of the trailer) so far.
    qsizetype _headBytes = 0;
    int _fieldCount = 0;
    int _statusCode = 0;
    // The "x" of "HTTP/1.x".
    int _minorVersion = 1;
    QList<std::pair<QByteArray, QByteArray>> _fields;
    std::optional<qint64> _contentLength;
    // What is left of the declared body or of the current chunk.
    quint64 _remaining = 0;
    qint64 _announcedBody = 0;
    // Bytes of chunk lines, chunk ends and trailer, and of the chunk data they framed.
    qint64 _framingBytes = 0;
    qint64 _chunkDataBytes = 0;
};

} // namespace ventora
