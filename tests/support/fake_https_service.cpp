#include "support/fake_https_service.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <array>
#include <stdexcept>
#include <sys/socket.h>

namespace ventora {

namespace {

QString certificatePath(const char *fileName)
{
    return QString::fromUtf8(VTA_TEST_SUPPORT_DIR "/certs/") + QString::fromUtf8(fileName);
}

// Throws instead of returning empty data, so a missing certificate file stops the constructor at
// once and does not show up later as a failed handshake.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read test file " + path.toStdString());
    }
    return file.readAll();
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Computes the CRC-32 that a gzip trailer carries, one byte at a time through a table built on
// first use. Empty input gives 0, since the start value is inverted back at the end.
quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 index = 0; index < entries.size(); ++index) {
            quint32 value = index;
            for (int bit = 0; bit < 8; ++bit) {
                // The subtraction makes a mask without a branch: a low bit of 1 gives 0xFFFFFFFF
                // and applies the polynomial, a low bit of 0 gives 0 and leaves just the shift.
                // For index 1 the first round yields 0xEDB88320.
                value = (value >> 1) ^ (0xEDB88320u & (0u - (value & 1u)));
            }
            entries[index] = value;
        }
        return entries;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = (crc >> 8) ^ table[(crc ^ static_cast<quint8>(byte)) & 0xFFu];
    }
    return ~crc;
}

// Lowest byte first whatever the machine's own order, as gzip requires: 0x01020304 becomes 04 03
// 02 01.
QByteArray littleEndian(quint32 value)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.append(static_cast<char>((value >> shift) & 0xFFu));
    }
    return bytes;
}

// The script's own chunk borders are lost, because the joined body is compressed as a whole. A
// result of 150000 bytes is cut into 65536, 65536 and 18928.
QList<QByteArray> gzipped(const QList<QByteArray> &chunks)
{
    QByteArray plain;
    for (const QByteArray &chunk : chunks) {
        plain += chunk;
    }
    const QByteArray compressed = FakeHttpsService::gzip(plain);
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at < compressed.size(); at += 65536) {
        pieces.append(compressed.mid(at, 65536));
    }
    return pieces;
}

} // namespace

// Returns the first match when a header was sent more than once. An empty result can also mean an
// empty value; headerCount() tells the two apart.
QByteArray FakeHttpsRequest::header(const QByteArray &name) const
{
    for (const auto &[headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

int FakeHttpsRequest::headerCount(const QByteArray &name) const
{
    int count = 0;
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            ++count;
        }
    }
    return count;
}

// One accepted, encrypted connection: reads requests and plays the script for each.
class FakeHttpsService::Connection : public QObject {
public:
    Connection(FakeHttpsService *service, QSslSocket *socket)
        : QObject(service), _service(service), _socket(socket)
    {
        // Ties the socket's life to the connection, so deleting the connection deletes the socket
        // too.
        _socket->setParent(this);
        connect(_socket, &QSslSocket::readyRead, this, &Connection::readRequests);
        connect(_socket, &QSslSocket::disconnected, this, &QObject::deleteLater);
        // Request bytes may have arrived before readyRead was connected, and no further signal is
        // certain to follow for them.
        readRequests();
    }

private:
    // Parses from the start of the buffer on each call, so an incomplete head or body simply waits
    // there for more bytes. While an answer is under way, new bytes are stored but not parsed.
    void readRequests()
    {
        _buffer.append(_socket->readAll());
        while (!_answering) {
            const qsizetype headEnd = _buffer.indexOf("\r\n\r\n");
            if (headEnd < 0) {
                return;
            }
            FakeHttpsRequest request;
            // Splitting at the line feed leaves a carriage return on the lines, which trimmed()
            // takes off.
            const QList<QByteArray> lines = _buffer.left(headEnd).split('\n');
            const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
            request.method = requestLine.value(0);
            request.path = requestLine.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon > 0) {
                    request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
                }
            }
            // A missing header converts to 0, meaning no body. With the head ending at 100 and a
            // length of 20, the body starts at 104 and the buffer must hold 124 bytes.
            const qsizetype bodyLength = request.header("Content-Length").toLongLong();
            const qsizetype bodyStart = headEnd + 4;
            if (_buffer.size() < bodyStart + bodyLength) {
                return;
            }
            request.body = _buffer.mid(bodyStart, bodyLength);
            _buffer.remove(0, bodyStart + bodyLength);
            // The responder runs before the request is moved into the record, so requests() does
            // not yet contain it at that point. The response is also fixed before the signal, so a
            // slot that calls setResponse() changes the next answer and not this one.
            const FakeHttpsResponse response =
                _service->_responder ? _service->_responder(request) : _service->_response;
            _service->record(std::move(request));
            Q_EMIT _service->requestReceived();
            answer(response);
        }
    }

    void answer(const FakeHttpsResponse &response)
    {
        _response = response;
        switch (_response.behaviour) {
        case FakeHttpsResponse::Behaviour::neverAnswer:
            _answering = true;
            return;
        case FakeHttpsResponse::Behaviour::close:
            _answering = true;
            closeConnection();
            return;
        case FakeHttpsResponse::Behaviour::answer:
            break;
        }
        _answering = true;
        if (!_response.raw.isEmpty() || !_response.endless.isEmpty()) {
            _socket->write(_response.raw);
            if (!_response.endless.isEmpty()) {
                connect(_socket, &QSslSocket::encryptedBytesWritten, this, &Connection::writeEndlessly);
                writeEndlessly();
            } else if (_response.closeAfterRaw) {
                closeConnection();
            }
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(_response.status) + ' ' +
                          reasonPhrase(_response.status) + "\r\n";
        for (const auto &[name, value] : _response.headers) {
            head += name + ": " + value + "\r\n";
        }
        if (_response.gzip) {
            _response.chunks = gzipped(_response.chunks);
            head += "Content-Encoding: gzip\r\n";
        }
        switch (_response.framing) {
        case FakeHttpsResponse::Framing::contentLength: {
            qsizetype total = 0;
            for (const QByteArray &chunk : _response.chunks) {
                total += chunk.size();
            }
            head += "Content-Length: " + QByteArray::number(total) + "\r\n";
            break;
        }
        case FakeHttpsResponse::Framing::chunked:
            head += "Transfer-Encoding: chunked\r\n";
            break;
        case FakeHttpsResponse::Framing::none:
            break;
        }
        head += "\r\n";
        _socket->write(head);
        _nextChunk = 0;
        scheduleNextChunk();
    }

    // Keeps a few blocks of the endless part in flight, so the service holds little
    // whatever the client does with them.
    void writeEndlessly()
    {
        constexpr qint64 block = 16384;
        constexpr qint64 ahead = 4 * block;
        QByteArray repeated;
        while (repeated.size() < block) {
            repeated += _response.endless;
        }
        while (_socket->encryptedBytesToWrite() + _socket->bytesToWrite() < ahead) {
            _socket->write(repeated);
        }
    }

    void scheduleNextChunk()
    {
        if (_nextChunk == _response.chunks.size()) {
            endBody();
            return;
        }
        // Passing this as the context cancels the timer when the connection is deleted during the
        // pause. A delay of 0 still goes through the event loop.
        QTimer::singleShot(_response.chunkDelay, this, [this] {
            const QByteArray &chunk = _response.chunks.at(_nextChunk++);
            if (_response.framing == FakeHttpsResponse::Framing::chunked) {
                // In chunked coding a chunk of size 0 marks the end of the body, so an empty one
                // from the script must not be written. Sizes are in hexadecimal: 26 bytes are
                // announced as 1a.
                if (!chunk.isEmpty()) {
                    _socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
                }
            } else {
                _socket->write(chunk);
            }
            scheduleNextChunk();
        });
    }

    void endBody()
    {
        if (_response.ending == FakeHttpsResponse::Ending::stall) {
            return;
        }
        switch (_response.framing) {
        case FakeHttpsResponse::Framing::chunked:
            _socket->write("0\r\n\r\n");
            break;
        case FakeHttpsResponse::Framing::none:
            closeConnection();
            return;
        case FakeHttpsResponse::Framing::contentLength:
            break;
        }
        // The connection stays open for the client's next request.
        _answering = false;
        readRequests();
    }

    void closeConnection()
    {
        if (_response.closeNotify) {
            _socket->disconnectFromHost();
            return;
        }
        // Everything written goes out first; then the TCP connection ends under TLS's
        // feet, with no close_notify before it.
        _socket->flush();
        if (_socket->bytesToWrite() + _socket->encryptedBytesToWrite() > 0) {
            connect(_socket, &QSslSocket::encryptedBytesWritten, this, &Connection::closeConnection,
                    Qt::UniqueConnection);
            return;
        }
        ::shutdown(static_cast<int>(_socket->socketDescriptor()), SHUT_WR);
    }

    FakeHttpsService *_service;
    QSslSocket *_socket;
    QByteArray _buffer;
    FakeHttpsResponse _response;
    qsizetype _nextChunk = 0;
    // True from the start of an answer until its body has ended. It stays true after neverAnswer,
    // close, a stalled ending or a body ended by closing, so nothing more is parsed on such a
    // connection.
    bool _answering = false;
};

FakeHttpsService::FakeHttpsService(Certificate certificate, const QHostAddress &address, QObject *parent)
    : QObject(parent)
{
    const bool trusted = certificate == Certificate::trusted;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(
        QSslCertificate(readFile(certificatePath(trusted ? "server.pem" : "untrusted.pem")), QSsl::Pem));
    configuration.setPrivateKey(
        QSslKey(readFile(certificatePath(trusted ? "server.key" : "untrusted.key")), QSsl::Rsa, QSsl::Pem));
    _server.setSslConfiguration(configuration);
    connect(&_server, &QSslServer::pendingConnectionAvailable, this, &FakeHttpsService::accept);
    connect(&_server, &QSslServer::errorOccurred, this, [this](QSslSocket *socket) {
        if (!socket->isEncrypted()) {
            ++_failedHandshakes;
        }
    });
    _server.listen(address, 0);
}

FakeHttpsService::~FakeHttpsService()
{
    _server.close();
    // Connections call back into the service, so they go while it is still whole.
    const QObjectList owned = children();
    // Deleting a child takes it out of children(), so the loop goes over a copy. Connection has no
    // Q_OBJECT, hence dynamic_cast; for other children it gives null, and deleting null does
    // nothing.
    for (QObject *child : owned) {
        delete dynamic_cast<Connection *>(child);
    }
}

QUrl FakeHttpsService::url(const QString &path) const
{
    QUrl address;
    address.setScheme(QStringLiteral("https"));
    address.setHost(_server.serverAddress().toString());
    address.setPort(port());
    address.setPath(path);
    return address;
}

void FakeHttpsService::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied. The cast
    // holds because QSslServer queues QSslSocket objects.
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        new Connection(this, static_cast<QSslSocket *>(socket));
    }
}

QList<QSslCertificate> FakeHttpsService::testCaCertificates()
{
    return QSslCertificate::fromData(readFile(certificatePath("test-ca.pem")), QSsl::Pem);
}

QByteArray FakeHttpsService::gzip(const QByteArray &bytes)
{
    // qCompress wraps the raw deflate stream in a length prefix and a zlib header and
    // checksum; a gzip member wraps it in a header of its own and a CRC-32 and length.
    const QByteArray zlib = qCompress(bytes, 9);
    // The three sizes are what surrounds the raw deflate data: 6 bytes before it and 4 after, so a
    // qCompress result of 110 bytes holds 100 of deflate.
    constexpr qsizetype lengthPrefix = 4;
    constexpr qsizetype zlibHeader = 2;
    constexpr qsizetype zlibChecksum = 4;
    const QByteArray deflate =
        zlib.mid(lengthPrefix + zlibHeader, zlib.size() - lengthPrefix - zlibHeader - zlibChecksum);
    // The length is given explicitly because the header contains zero bytes, which would end a
    // plain C string early.
    const QByteArray header("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
    return header + deflate + littleEndian(crc32(bytes)) + littleEndian(static_cast<quint32>(bytes.size()));
}

QUrl FakeHttpsService::unusedUrl()
{
    // The port is free once this server is gone; nothing else in the test binds it.
    QTcpServer probe;
    // Binding is what makes the system assign a port; serverPort() would return 0 without it.
    probe.listen(QHostAddress::LocalHost, 0);
    QUrl address;
    address.setScheme(QStringLiteral("https"));
    address.setHost(QStringLiteral("127.0.0.1"));
    address.setPort(probe.serverPort());
    address.setPath(QStringLiteral("/"));
    return address;
}

} // namespace ventora
