#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <chrono>
#include <exception>
#include <functional>

namespace ventora {

// One request header, sent exactly as given.
struct HttpsHeader {
    QByteArray name;
    QByteArray value;
};

// One POST over HTTPS. `headers` are the only headers we choose; beside them go only
// Host, Content-Length, "Connection: close" and "Accept-Encoding: gzip, deflate", the
// two encodings the exchange decompresses on its own.
struct HttpsRequest {
    static constexpr qint64 defaultBodyCap = 2097152;

    QUrl endpoint;
    QList<HttpsHeader> headers;
    QByteArray body;
    // Bounds the whole exchange: connecting, sending, the response head and the whole body.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(15);
    // The largest response body accepted, in bytes, counted once decompressed; one byte
    // more fails.
    qint64 bodyCap = defaultBodyCap;
    // Trusted on top of the system's trust anchors, never instead of them
    // (setUpExchangeTls()).
    QList<QSslCertificate> extraCaCertificates;
};

// Called back while the exchange runs, never after it ended. Whatever a hook
// captures must stay valid until then: capture shared ownership, not a raw `this`.
// A hook that throws ends the exchange with that exception.
struct HttpsExchangeHooks {
    // Right before the request is handed to the network.
    std::function<void()> dispatched;
    // Once, when the response head arrives, before its declared length is checked.
    std::function<void(int statusCode)> headReceived;
};

// What came back. The status code is passed through unjudged, redirects included.
struct HttpsResponse {
    int statusCode = 0;
    QString body;
};

// Why the exchange failed. The transports map each kind to their own failure kind
// and diagnostic, so the kinds say what happened on the wire and nothing more.
class HttpsExchangeError : public std::exception {
public:
    enum class Kind {
        timeLimit,   // the time limit ran out before the whole body was read
        tooLarge,    // the body, declared or read or decompressed, went over the cap
        notUtf8,     // the body is not well-formed UTF-8
        certificate, // TLS handshake refused or the server's certificate not trusted
        connection,  // anything else: name resolution, refused, reset, malformed HTTP framing
                     // (see HttpResponseReader), a compressed body that does not decompress
                     // or an encoding not asked for
    };

    explicit HttpsExchangeError(Kind kind);

    Kind kind() const { return _kind; }
    const char *what() const noexcept override;

private:
    Kind _kind;
};

// Posts `request.body` to `request.endpoint` with exactly `request.headers`, without
// following redirects, and returns the status and the body decoded as strict UTF-8
// (a byte order mark is kept as U+FEFF). Fails with HttpsExchangeError; an endpoint
// that is not an https address is refused with std::invalid_argument before anything
// is sent. Each call has its own TLS connection, closed when it ends; the response is
// read by HttpResponseReader, so a malformed one fails at the byte that shows it. The
// request is sent at most once, never again after a connection that closed without an
// answer. A caller may drop the task:
// the exchange then still runs to its end, bounded by the time limit, and frees itself.
QCoro::Task<HttpsResponse> exchangeHttps(HttpsRequest request, HttpsExchangeHooks hooks = {});

// The certificates of the PEM file `path`, to be trusted as extra anchors. An empty
// path means none. A file that was named but cannot be read, holds no certificate or
// holds one that does not parse fails with HttpsExchangeError(certificate), so a
// broken setting surfaces as a certificate failure of the exchange that needed it.
QList<QSslCertificate> loadExtraCaCertificates(const QString &path);

// loadExtraCaCertificates() of the build setting `extraCaFile`.
QList<QSslCertificate> buildExtraCaCertificates();

} // namespace ventora
