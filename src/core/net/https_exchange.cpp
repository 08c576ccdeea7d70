#include "core/net/https_exchange.h"

#include "build_config.h"
#include "core/net/exchange_tls.h"
#include "core/net/http_response_reader.h"

#include <QCoroSignal>
#include <QFile>
#include <QSslSocket>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <zlib.h>

namespace ventora {

namespace {

// Decompresses a gzip or zlib ("deflate") body as it arrives, never into more than one
// byte over the cap, so a small body that would decompress into gigabytes costs no more
// memory than a plain one.
class BodyInflater {
public:
    enum class Outcome { fits, tooLarge, corrupt };

    // A gzip body may be a series of members (RFC 1952), a zlib one is a single stream.
    explicit BodyInflater(bool members) : _members(members)
    {
        // 32 on top of the window size: zlib tells a gzip header from a zlib one itself.
        _ready = inflateInit2(&_stream, MAX_WBITS + 32) == Z_OK;
    }
    ~BodyInflater() { inflateEnd(&_stream); }
    BodyInflater(const BodyInflater &) = delete;
    BodyInflater &operator=(const BodyInflater &) = delete;

    // Appends to `body` what `compressed` decompresses to.
    Outcome inflateInto(QByteArray &body, const QByteArray &compressed, qint64 cap)
    {
        if (!_ready) {
            return Outcome::corrupt;
        }
        _begun = _begun || !compressed.isEmpty();
        _stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
        _stream.avail_in = static_cast<uInt>(compressed.size());
        for (;;) {
            if (_ended) {
                if (_stream.avail_in == 0) {
                    return Outcome::fits;
                }
                // More after the end of a stream: the next member, or nothing that belongs.
                if (!_members || inflateReset(&_stream) != Z_OK) {
                    return Outcome::corrupt;
                }
                _ended = false;
            }
            constexpr qint64 step = 65536;
            const qsizetype before = body.size();
            const auto room = static_cast<uInt>(std::min(step, cap - before + 1));
            body.resize(before + room);
            _stream.next_out = reinterpret_cast<Bytef *>(body.data() + before);
            _stream.avail_out = room;
            const int result = inflate(&_stream, Z_NO_FLUSH);
            body.resize(before + (room - _stream.avail_out));
            if (body.size() > cap) {
                return Outcome::tooLarge;
            }
            if (result == Z_STREAM_END) {
                _ended = true;
                continue;
            }
            // Everything taken and nothing more to write: the rest is still on its way.
            const bool waiting = _stream.avail_in == 0 && (result == Z_BUF_ERROR || _stream.avail_out > 0);
            if (waiting) {
                return Outcome::fits;
            }
            if (result != Z_OK) {
                return Outcome::corrupt;
            }
        }
    }

    // True when compressed bytes came but their stream never reached its end; an empty
    // body is simply empty.
    bool cutShort() const { return _begun && !_ended; }

private:
    z_stream _stream{};
    bool _members;
    bool _ready = false;
    bool _begun = false;
    bool _ended = false;
};

// The request as it goes on the wire: exactly the caller's headers, the framing of the
// body, and the closing of the connection after the one answer.
QByteArray requestBytes(const HttpsRequest &request)
{
    const QUrl &endpoint = request.endpoint;
    QByteArray target = endpoint.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) {
        target = "/";
    }
    if (endpoint.hasQuery()) {
        target += '?' + endpoint.query(QUrl::FullyEncoded).toLatin1();
    }
    QByteArray host = endpoint.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) {
        host = '[' + host + ']';
    }
    if (endpoint.port() != -1 && endpoint.port() != 443) {
        host += ':' + QByteArray::number(endpoint.port());
    }
    QByteArray bytes = "POST " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const HttpsHeader &header : request.headers) {
        bytes += header.name + ": " + header.value + "\r\n";
    }
    bytes += "Accept-Encoding: gzip, deflate\r\nContent-Length: " + QByteArray::number(request.body.size()) +
             "\r\nConnection: close\r\n\r\n" + request.body;
    return bytes;
}

// One exchange on its own TLS connection. Emits `settled` once, queued, so the awaiting
// coroutine never resumes inside one of the socket's own signals.
class ExchangeRun : public QObject {
    Q_OBJECT

public:
    ExchangeRun(std::chrono::milliseconds timeLimit, qint64 bodyCap, HttpsExchangeHooks hooks)
        : _socket(new QSslSocket(this)), _bodyCap(bodyCap), _hooks(std::move(hooks))
    {
        _timer.setSingleShot(true);
        _timer.setInterval(timeLimit);
        connect(&_timer, &QTimer::timeout, this, [this] { fail(HttpsExchangeError::Kind::timeLimit); });
        // The socket holds no more than one read's worth: a server sending faster than
        // the reader takes waits in its own buffers, not in ours.
        _socket->setReadBufferSize(readSize);
        connect(_socket, &QSslSocket::encrypted, this, [this] {
            _encrypted = true;
            // Sent once; the request may carry a password, which is held no longer than that.
            _socket->write(std::exchange(_requestBytes, QByteArray()));
        });
        connect(_socket, &QSslSocket::readyRead, this, &ExchangeRun::readResponse);
        connect(_socket, &QSslSocket::sslErrors, this, [this] { _certificateRejected = true; });
        // Qt reports the peer's close_notify and a bare TCP close alike as the remote
        // host closing; only the alert, which comes first, tells a body that ended from
        // one that was cut off.
        connect(_socket, &QSslSocket::alertReceived, this, [this](QSsl::AlertLevel, QSsl::AlertType type) {
            _closeAnnounced = _closeAnnounced || type == QSsl::AlertType::CloseNotify;
        });
        connect(_socket, &QSslSocket::errorOccurred, this, &ExchangeRun::socketFailed);
        connect(_socket, &QSslSocket::disconnected, this, &ExchangeRun::connectionClosed);
    }

    void start(const HttpsRequest &request)
    {
        _timer.start();
        _requestBytes = requestBytes(request);
        setUpExchangeTls(*_socket, request.extraCaCertificates);
        if (_hooks.dispatched) {
            _hooks.dispatched();
        }
        const int port = request.endpoint.port(443);
        _socket->connectToHostEncrypted(request.endpoint.host(), static_cast<quint16>(port));
    }

    // Returns the response or throws why there is none.
    HttpsResponse outcome()
    {
        if (_hookFailure) {
            std::rethrow_exception(_hookFailure);
        }
        if (_error) {
            throw HttpsExchangeError(*_error);
        }
        return {_statusCode, std::move(_text)};
    }

Q_SIGNALS:
    void settled();

private:
    static constexpr qint64 readSize = 65536;

    void readResponse()
    {
        while (!_settled && _socket->bytesAvailable() > 0) {
            const QByteArray bytes = _socket->read(readSize);
            QByteArray piece;
            const HttpResponseReader::State state = _reader.read(bytes, piece);
            if (state == HttpResponseReader::State::malformed) {
                fail(HttpsExchangeError::Kind::connection);
                return;
            }
            if (state != HttpResponseReader::State::head && !_headReceived && !receiveHead()) {
                return;
            }
            if (!withinCap()) {
                return;
            }
            if (!piece.isEmpty() && !takeBody(piece)) {
                return;
            }
            if (state == HttpResponseReader::State::complete) {
                finish();
                return;
            }
        }
    }

    // The final head is whole; false when the exchange ended on it.
    bool receiveHead()
    {
        _headReceived = true;
        _statusCode = _reader.statusCode();
        if (_hooks.headReceived) {
            // An exception must not unwind through Qt's signal delivery; it ends the exchange instead.
            try {
                _hooks.headReceived(_statusCode);
            } catch (...) {
                _hookFailure = std::current_exception();
                end();
                return false;
            }
        }
        if (!withinCap()) {
            return false;
        }
        const std::optional<qint64> declared = _reader.contentLength();
        const QByteArray encoding =
            _reader.field("content-encoding").value_or(QByteArray()).trimmed().toLower();
        if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
            _inflater = std::make_unique<BodyInflater>(encoding != "deflate");
        } else if (!encoding.isEmpty() && encoding != "identity") {
            // Not one that was asked for: the body cannot be read.
            fail(HttpsExchangeError::Kind::connection);
            return false;
        }
        if (declared) {
            _body.reserve(_inflater ? std::min<qint64>(*declared, readSize) : *declared);
        }
        return true;
    }

    // A body whose framing announces more than the cap, a declared length or the chunks
    // begun so far, is refused before its bytes come; false when the exchange ended so.
    bool withinCap()
    {
        if (_reader.announcedBodyBytes() > _bodyCap) {
            fail(HttpsExchangeError::Kind::tooLarge);
            return false;
        }
        return true;
    }

    // Takes the next piece of the body, unless it would carry the body over the cap;
    // false when the exchange ended on it.
    bool takeBody(const QByteArray &piece)
    {
        if (_inflater) {
            switch (_inflater->inflateInto(_body, piece, _bodyCap)) {
            case BodyInflater::Outcome::fits:
                return true;
            case BodyInflater::Outcome::tooLarge:
                fail(HttpsExchangeError::Kind::tooLarge);
                return false;
            case BodyInflater::Outcome::corrupt:
                fail(HttpsExchangeError::Kind::connection);
                return false;
            }
        }
        if (piece.size() > _bodyCap - _body.size()) {
            fail(HttpsExchangeError::Kind::tooLarge);
            return false;
        }
        _body.append(piece);
        return true;
    }

    void socketFailed(QAbstractSocket::SocketError error)
    {
        if (_settled) {
            return;
        }
        if (error == QAbstractSocket::RemoteHostClosedError && _encrypted) {
            connectionClosed();
            return;
        }
        const bool tlsFailure = _certificateRejected || error == QAbstractSocket::SslHandshakeFailedError;
        fail(tlsFailure ? HttpsExchangeError::Kind::certificate : HttpsExchangeError::Kind::connection);
    }

    // The server closed the connection: what arrived before is still to be read, and
    // the close may be what ends the body.
    void connectionClosed()
    {
        readResponse();
        if (_settled) {
            return;
        }
        if (_reader.close(_closeAnnounced) == HttpResponseReader::State::complete) {
            if (!_headReceived && !receiveHead()) {
                return;
            }
            finish();
            return;
        }
        fail(HttpsExchangeError::Kind::connection);
    }

    void finish()
    {
        // A compressed body that stops before the end of its stream did not arrive whole.
        if (_inflater && _inflater->cutShort()) {
            fail(HttpsExchangeError::Kind::connection);
            return;
        }
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        _text = decoder.decode(_body);
        _body = QByteArray();
        if (decoder.hasError()) {
            _text = QString();
            fail(HttpsExchangeError::Kind::notUtf8);
            return;
        }
        end();
    }

    void fail(HttpsExchangeError::Kind kind)
    {
        if (_settled) {
            return;
        }
        _error = kind;
        _body = QByteArray();
        end();
    }

    void end()
    {
        if (_settled) {
            return;
        }
        _settled = true;
        _timer.stop();
        _socket->disconnect(this);
        _socket->abort();
        QMetaObject::invokeMethod(this, &ExchangeRun::settled, Qt::QueuedConnection);
    }

    QSslSocket *_socket;
    QTimer _timer;
    qint64 _bodyCap;
    HttpsExchangeHooks _hooks;
    QByteArray _requestBytes;
    HttpResponseReader _reader;
    // Set when the body comes compressed; _body then holds it decompressed.
    std::unique_ptr<BodyInflater> _inflater;
    QByteArray _body;
    QString _text;
    int _statusCode = 0;
    bool _headReceived = false;
    bool _encrypted = false;
    bool _certificateRejected = false;
    bool _closeAnnounced = false;
    bool _settled = false;
    std::optional<HttpsExchangeError::Kind> _error;
    std::exception_ptr _hookFailure;
};

// The socket is its child. It is released from the event loop because the coroutine
// may resume while Qt is still delivering one of the socket's signals.
struct DeferredDelete {
    void operator()(QObject *object) const { object->deleteLater(); }
};

} // namespace

HttpsExchangeError::HttpsExchangeError(Kind kind) : _kind(kind) {}

const char *HttpsExchangeError::what() const noexcept
{
    switch (_kind) {
    case Kind::timeLimit:
        return "HTTPS exchange: time limit ran out";
    case Kind::tooLarge:
        return "HTTPS exchange: response body over the cap";
    case Kind::notUtf8:
        return "HTTPS exchange: response body is not UTF-8";
    case Kind::certificate:
        return "HTTPS exchange: TLS handshake or certificate refused";
    case Kind::connection:
        return "HTTPS exchange: connection failed";
    }
    return "HTTPS exchange failed";
}

QCoro::Task<HttpsResponse> exchangeHttps(HttpsRequest request, HttpsExchangeHooks hooks)
{
    // Only ever over TLS: a mistyped endpoint must not send a password in clear text.
    if (request.endpoint.scheme() != QLatin1String("https") || request.endpoint.host().isEmpty()) {
        throw std::invalid_argument("The endpoint of an HTTPS exchange must be an https address.");
    }
    const std::unique_ptr<ExchangeRun, DeferredDelete> run(
        new ExchangeRun(request.timeLimit, request.bodyCap, std::move(hooks)));
    run->start(request);
    co_await qCoro(run.get(), &ExchangeRun::settled);
    co_return run->outcome();
}

QList<QSslCertificate> loadExtraCaCertificates(const QString &path)
{
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw HttpsExchangeError(HttpsExchangeError::Kind::certificate);
    }
    const QByteArray pem = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw HttpsExchangeError(HttpsExchangeError::Kind::certificate);
    }
    // Qt skips blocks it cannot parse, so the blocks are counted to notice one that was dropped.
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(pem, QSsl::Pem);
    const qsizetype blocks = pem.count("-----BEGIN CERTIFICATE-----");
    if (certificates.isEmpty() || certificates.size() != blocks) {
        throw HttpsExchangeError(HttpsExchangeError::Kind::certificate);
    }
    for (const QSslCertificate &certificate : certificates) {
        if (certificate.isNull()) {
            throw HttpsExchangeError(HttpsExchangeError::Kind::certificate);
        }
    }
    return certificates;
}

QList<QSslCertificate> buildExtraCaCertificates()
{
    return loadExtraCaCertificates(QString::fromUtf8(build::extraCaFile));
}

} // namespace ventora

#include "https_exchange.moc"
