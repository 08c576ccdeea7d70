#pragma once

// An HTTPS service inside the test process, on 127.0.0.1 (or another loopback address)
// and a free port, scripted per test. It answers every request with the current script and records what it
// received.
//
//     FakeHttpsService service;                  // serves certs/server.pem (test CA)
//     QVERIFY(service.isListening());
//     FakeHttpsResponse script;
//     script.status = 500;
//     script.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
//     script.chunks = {"<a>", "</a>"};            // sent one by one
//     script.chunkDelay = std::chrono::milliseconds(20);
//     script.gzip = true;                          // compressed on the wire
//     service.setResponse(script);
//
//     HttpsRequest request;
//     request.endpoint = service.url(QStringLiteral("/Servico.asmx"));
//     request.extraCaCertificates = FakeHttpsService::testCaCertificates();
//     ... exchange ...
//     QCOMPARE(service.requests().size(), 1);
//     QCOMPARE(service.requests().first().header("SOAPAction"), ...);
//
// Request bodies are read by their Content-Length (what Qt's HTTP stack sends).

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSslServer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <utility>

namespace ventora {

// One request as the service read it off the wire.
struct FakeHttpsRequest {
    QByteArray method;
    QByteArray path;
    // In the order received, names as sent.
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of the header `name` (any letter case); empty when absent.
    QByteArray header(const QByteArray &name) const;
    // How many times the header `name` (any letter case) was sent.
    int headerCount(const QByteArray &name) const;
};

// How the service answers.
struct FakeHttpsResponse {
    // How the end of the body is told to the client.
    enum class Framing {
        contentLength, // a Content-Length header with the total of the chunks is added
        chunked,       // Transfer-Encoding: chunked is added, each chunk is one HTTP chunk
        none,          // nothing is added: the body ends when the service closes the connection
    };
    // What the service does after the head.
    enum class Ending {
        finish, // sends every chunk and ends the body as the framing says
        stall,  // sends every chunk, then nothing more, and keeps the connection open
    };
    // What the service does once the request is read.
    enum class Behaviour {
        answer,      // sends the head and the body
        neverAnswer, // sends nothing and keeps the connection open
        close,       // closes the connection without a word
    };

    int status = 200;
    // Sent as given, after the status line and before the framing header.
    QList<std::pair<QByteArray, QByteArray>> headers;
    QList<QByteArray> chunks;
    // The pause before each chunk.
    std::chrono::milliseconds chunkDelay{0};
    Framing framing = Framing::contentLength;
    Ending ending = Ending::finish;
    Behaviour behaviour = Behaviour::answer;
    // Whether the service announces each close it makes with TLS close_notify before the
    // TCP close, as a TLS peer should; without it the TCP connection is just closed, as
    // when an attacker or a broken middlebox cuts it.
    bool closeNotify = true;
    // When set, the chunks joined are sent gzip-compressed, in pieces of 64 KiB, with
    // Content-Encoding: gzip; the framing then counts the compressed bytes.
    bool gzip = false;
    // When either is set, the answer is these bytes exactly, in place of everything
    // above, and the connection then stays open, unless `closeAfterRaw`: only the
    // framing they carry can end the response. `raw` goes first, then `endless` again
    // and again for as long as the client takes it, never more than a few blocks ahead
    // of what it has read.
    QByteArray raw;
    QByteArray endless;
    // The service closes the connection once `raw` is sent (there is no `endless`).
    bool closeAfterRaw = false;
};

class FakeHttpsService : public QObject {
    Q_OBJECT

public:
    enum class Certificate {
        trusted,   // certs/server.pem, signed by the test CA
        untrusted, // certs/untrusted.pem, self-signed and trusted by nobody
    };

    // Its certificates name 127.0.0.1 and localhost; on another `address` (127.0.0.2, say)
    // the service is reached under a name its certificate does not give.
    explicit FakeHttpsService(Certificate certificate = Certificate::trusted,
                              const QHostAddress &address = QHostAddress(QHostAddress::LocalHost),
                              QObject *parent = nullptr);
    ~FakeHttpsService() override;

    bool isListening() const { return _server.isListening(); }
    quint16 port() const { return _server.serverPort(); }
    // https://<address>:<port><path>
    QUrl url(const QString &path = QStringLiteral("/")) const;

    using Responder = std::function<FakeHttpsResponse(const FakeHttpsRequest &)>;

    // Used for every request from now on; the default answers 200 with an empty body.
    void setResponse(FakeHttpsResponse response) { _response = std::move(response); }
    // Chooses the answer by the request, for a client that makes several different ones;
    // it takes precedence over setResponse().
    void setResponder(Responder responder) { _responder = std::move(responder); }
    // Every request read so far, in the order they arrived.
    const QList<FakeHttpsRequest> &requests() const { return _requests; }
    // Connections that never completed the TLS handshake.
    int failedHandshakes() const { return _failedHandshakes; }

    // The test CA, to be trusted as an extra anchor by the client under test.
    static QList<QSslCertificate> testCaCertificates();
    // An https address on 127.0.0.1 where nothing listens.
    static QUrl unusedUrl();
    // `bytes` as one gzip member, the way FakeHttpsResponse::gzip sends them.
    static QByteArray gzip(const QByteArray &bytes);

Q_SIGNALS:
    void requestReceived();

private:
    class Connection;

    void accept();
    void record(FakeHttpsRequest request) { _requests.append(std::move(request)); }

    QSslServer _server;
    FakeHttpsResponse _response;
    Responder _responder;
    QList<FakeHttpsRequest> _requests;
    int _failedHandshakes = 0;
};

} // namespace ventora
