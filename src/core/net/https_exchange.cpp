#include "core/net/https_exchange.h"

#include "build_config.h"

#include <QCoroSignal>
#include <QFile>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <zlib.h>

namespace ventora {

namespace {

// Qt reports an HTTP status of 400 or more as a reply error once the whole body has
// been read. Those errors are only the status again, which is not ours to judge; every
// other error means the response did not arrive whole.
bool reportsOnlyTheStatus(QNetworkReply::NetworkError error, int statusCode)
{
    if (statusCode < 400) {
        return false;
    }
    switch (error) {
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return statusCode == 407;
    default:
        return false;
    }
}

// The request body, readable once. Qt's HTTP stack quietly sends a request again when
// the connection closes before any answer; a body that cannot be rewound turns that
// second sending into a failure, so each request reaches the service at most once.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray bytes, QObject *parent) : QIODevice(parent), _bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return _bytes.size() - _position + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, _bytes.size() - _position);
        if (count <= 0) {
            return -1;
        }
        std::memcpy(data, _bytes.constData() + _position, static_cast<size_t>(count));
        _position += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray _bytes;
    qint64 _position = 0;
};

// Decompresses a gzip or zlib ("deflate") body as it arrives, never into more than one
// byte over the cap, so a small body that would decompress into gigabytes costs no more
// memory than a plain one.
class BodyInflater {
public:
    enum class Outcome { fits, tooLarge, corrupt };

    BodyInflater()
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
        if (!_ready || (_ended && !compressed.isEmpty())) {
            return Outcome::corrupt;
        }
        _begun = _begun || !compressed.isEmpty();
        _stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
        _stream.avail_in = static_cast<uInt>(compressed.size());
        for (;;) {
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
                return _stream.avail_in == 0 ? Outcome::fits : Outcome::corrupt;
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
    bool _ready = false;
    bool _begun = false;
    bool _ended = false;
};

// One exchange on its own network access manager. Emits `settled` once, queued, so
// the awaiting coroutine never resumes inside one of the reply's own signals.
class ExchangeRun : public QObject {
    Q_OBJECT

public:
    ExchangeRun(std::chrono::milliseconds timeLimit, qint64 bodyCap, HttpsExchangeHooks hooks)
        : _manager(new QNetworkAccessManager(this)), _bodyCap(bodyCap), _hooks(std::move(hooks))
    {
        _manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        _timer.setSingleShot(true);
        _timer.setInterval(timeLimit);
        connect(&_timer, &QTimer::timeout, this, [this] { fail(HttpsExchangeError::Kind::timeLimit); });
    }

    void start(const HttpsRequest &request)
    {
        _timer.start();
        QNetworkRequest networkRequest(request.endpoint);
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                    QNetworkRequest::ManualRedirectPolicy);
        for (const HttpsHeader &header : request.headers) {
            networkRequest.setRawHeader(header.name, header.value);
        }
        // Named here, so Qt leaves compressed bodies as they come: it would decompress one
        // whole before a single byte could be counted, and fail one that grows too large
        // as if the connection had broken.
        networkRequest.setRawHeader("Accept-Encoding", "gzip, deflate");
        networkRequest.setSslConfiguration(httpsExchangeTlsConfiguration(request.extraCaCertificates));
        if (_hooks.dispatched) {
            _hooks.dispatched();
        }
        // The length Qt would send for the bytes anyway; it cannot measure a one-shot body itself.
        networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        networkRequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        _reply = _manager->post(networkRequest, new OneShotBody(request.body, this));
        connect(_reply, &QNetworkReply::metaDataChanged, this, &ExchangeRun::readHead);
        connect(_reply, &QNetworkReply::readyRead, this, &ExchangeRun::readChunks);
        connect(_reply, &QNetworkReply::sslErrors, this, [this] { _certificateRejected = true; });
        connect(_reply, &QNetworkReply::finished, this, &ExchangeRun::finish);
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
    void readHead()
    {
        if (_settled || _headReceived) {
            return;
        }
        const QVariant status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {
            return;
        }
        _headReceived = true;
        _statusCode = status.toInt();
        if (_hooks.headReceived) {
            // An exception must not unwind through Qt's signal delivery; it ends the exchange instead.
            try {
                _hooks.headReceived(_statusCode);
            } catch (...) {
                _hookFailure = std::current_exception();
                end();
                return;
            }
        }
        const QVariant declared = _reply->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid()) {
            const qint64 declaredLength = declared.toLongLong();
            if (declaredLength > _bodyCap) {
                fail(HttpsExchangeError::Kind::tooLarge);
                return;
            }
            _body.reserve(declaredLength);
        }
        const QByteArray encoding = _reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
            _inflater = std::make_unique<BodyInflater>();
        } else if (!encoding.isEmpty() && encoding != "identity") {
            // Not one that was asked for: the body cannot be read.
            fail(HttpsExchangeError::Kind::connection);
        }
    }

    // Takes what has arrived, unless it would carry the body over the cap: then the
    // reply is aborted before those bytes are read.
    void readChunks()
    {
        if (_settled) {
            return;
        }
        const qint64 available = _reply->bytesAvailable();
        if (available <= 0) {
            return;
        }
        if (_inflater) {
            switch (_inflater->inflateInto(_body, _reply->read(available), _bodyCap)) {
            case BodyInflater::Outcome::fits:
                return;
            case BodyInflater::Outcome::tooLarge:
                fail(HttpsExchangeError::Kind::tooLarge);
                return;
            case BodyInflater::Outcome::corrupt:
                fail(HttpsExchangeError::Kind::connection);
                return;
            }
        }
        if (available > _bodyCap - _body.size()) {
            fail(HttpsExchangeError::Kind::tooLarge);
            return;
        }
        _body.append(_reply->read(available));
    }

    void finish()
    {
        readChunks();
        if (_settled) {
            return;
        }
        const QNetworkReply::NetworkError error = _reply->error();
        // A compressed body that stops before the end of its stream did not arrive whole.
        const bool cutShort = _inflater && _inflater->cutShort();
        if (!_headReceived || cutShort ||
            (error != QNetworkReply::NoError && !reportsOnlyTheStatus(error, _statusCode))) {
            const bool tlsFailure = _certificateRejected || error == QNetworkReply::SslHandshakeFailedError;
            fail(tlsFailure ? HttpsExchangeError::Kind::certificate : HttpsExchangeError::Kind::connection);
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
        if (_reply) {
            _reply->disconnect(this);
            if (!_reply->isFinished()) {
                _reply->abort();
            }
        }
        QMetaObject::invokeMethod(this, &ExchangeRun::settled, Qt::QueuedConnection);
    }

    QNetworkAccessManager *_manager;
    QPointer<QNetworkReply> _reply;
    QTimer _timer;
    qint64 _bodyCap;
    HttpsExchangeHooks _hooks;
    // Set when the body comes compressed; _body then holds it decompressed.
    std::unique_ptr<BodyInflater> _inflater;
    QByteArray _body;
    QString _text;
    int _statusCode = 0;
    bool _headReceived = false;
    bool _certificateRejected = false;
    bool _settled = false;
    std::optional<HttpsExchangeError::Kind> _error;
    std::exception_ptr _hookFailure;
};

// The manager and the reply are its children. They are released from the event loop
// because the coroutine may resume while Qt is still delivering one of their signals.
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

QSslConfiguration httpsExchangeTlsConfiguration(const QList<QSslCertificate> &extraCaCertificates)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraCaCertificates.isEmpty()) {
        // Once anchors are set on a configuration Qt no longer loads the system's own on
        // demand, so they are named here explicitly, or the extra file would replace them.
        // Reading the system's store takes long enough to be done once per process.
        static const QList<QSslCertificate> systemAnchors = QSslConfiguration::systemCaCertificates();
        configuration.setCaCertificates(systemAnchors + extraCaCertificates);
    }
    return configuration;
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
