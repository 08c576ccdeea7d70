/*
 * Serves HTTP/1.x over TLS on the loopback address, driven by socket signals. Bytes that don't yet
 * form a whole request wait in `_buffers` under their socket; each readyRead makes readRequests()
 * join them with the new ones and cut off complete requests in turn. respond() writes the
 * handler's reply, or an error made here. The connection then stays open unless the client's
 * request or a framing error calls for closing it.
 */
#include "sim_http_server.h"

#include <QHostAddress>
#include <QSslSocket>

namespace ventora::sim {

namespace {

constexpr qsizetype maxHeadBytes = 16 * 1024;
// Far above any request the client can make (its job is capped at 64 KiB).
constexpr qsizetype maxBodyBytes = 1024 * 1024;

// Statuses not listed get a neutral phrase; clients go by the number.
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    default:
        return "Status";
    }
}

SimHttpResponse plain(int status, const QByteArray &text)
{
    return {status, "text/plain; charset=utf-8", text + '\n'};
}

} // namespace

SimHttpServer::SimHttpServer(QSslConfiguration configuration, Handler handler, QObject *parent)
    : QObject(parent), _handler(std::move(handler))
{
    _server.setSslConfiguration(configuration);
    connect(&_server, &QTcpServer::pendingConnectionAvailable, this, &SimHttpServer::acceptConnections);
}

// Returns the port in use, which matters when `port` is 0 and the system picks one, or 0 on
// failure.
quint16 SimHttpServer::listen(quint16 port)
{
    if (!_server.listen(QHostAddress::LocalHost, port)) {
        return 0;
    }
    return _server.serverPort();
}

void SimHttpServer::acceptConnections()
{
    while (_server.hasPendingConnections()) {
        auto *socket = qobject_cast<QSslSocket *>(_server.nextPendingConnection());
        if (socket == nullptr) {
            continue;
        }
        // Deletion is deferred because the signal can arrive while readRequests() is still using
        // the socket.
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        // Drops leftover bytes, so a later socket at the same address can't inherit them. The
        // pointer serves only as a key here, as the object is already being destroyed.
        connect(socket, &QObject::destroyed, this, [this, socket] { _buffers.remove(socket); });
        connect(socket, &QIODevice::readyRead, this, [this, socket] { readRequests(socket); });
        // Data may have arrived before readyRead was connected, and no signal would announce it
        // again.
        readRequests(socket);
    }
}

void SimHttpServer::readRequests(QSslSocket *socket)
{
    // take() leaves no entry behind, so the early returns below, all on closing connections,
    // discard what is left.
    QByteArray buffer = _buffers.take(socket) + socket->readAll();
    while (socket->state() == QAbstractSocket::ConnectedState) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            // Keeps a head that never ends from growing the buffer without limit.
            if (buffer.size() > maxHeadBytes) {
                respond(socket, plain(413, "Request head too large"), true);
                return;
            }
            break;
        }
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
            respond(socket, plain(400, "Malformed request line"), true);
            return;
        }
        SimHttpRequest request;
        request.method = requestLine[0];
        request.path = requestLine[1];
        // HTTP/1.0 closes after the reply; later 1.x versions keep the connection unless a
        // "Connection: close" header is sent.
        bool close = requestLine[2] == "HTTP/1.0";
        // -1 means that no length was given, which a POST answers with 411; 0 is a valid empty
        // body.
        qint64 contentLength = -1;
        bool chunked = false;
        for (qsizetype index = 1; index < lines.size(); ++index) {
            const QByteArray line = lines[index].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) {
                respond(socket, plain(400, "Malformed header"), true);
                return;
            }
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") {
                bool ok = false;
                contentLength = value.toLongLong(&ok);
                if (!ok || contentLength < 0) {
                    respond(socket, plain(400, "Malformed Content-Length"), true);
                    return;
                }
            } else if (name == "transfer-encoding") {
                chunked = true;
            } else if (name == "content-type") {
                request.contentType = value;
            } else if (name == "soapaction") {
                request.soapAction = value;
            } else if (name == "connection") {
                close = close || value.toLower() == "close";
            }
        }
        // Without a length the end of the body, and so the start of the next request, is unknown;
        // hence the close.
        if (chunked) {
            respond(socket, plain(501, "Chunked request bodies are not supported"), true);
            return;
        }
        // Decided from the header alone, before waiting for the body to arrive.
        if (contentLength > maxBodyBytes) {
            respond(socket, plain(413, "Request body too large"), true);
            return;
        }
        const qsizetype bodyStart = headEnd + 4;
        const qsizetype length = contentLength < 0 ? 0 : contentLength;
        // With the head ending at 100 the body starts at 104, so a length of 50 needs 154 bytes.
        // Until then nothing is removed, and the head is parsed again on the next read.
        if (buffer.size() - bodyStart < length) {
            break;
        }
        request.body = buffer.mid(bodyStart, length);
        // What remains starts with the next request, if the client sent several at once.
        buffer.remove(0, bodyStart + length);

        // The declared body is already removed, so the connection can go on after a 405.
        if (request.method != "POST") {
            respond(socket, plain(405, "Only POST is served"), close);
        } else if (contentLength < 0) {
            respond(socket, plain(411, "Content-Length required"), true);
            return;
        } else {
            respond(socket, _handler(request), close);
        }
        if (close) {
            return;
        }
    }
    _buffers.insert(socket, buffer);
}

void SimHttpServer::respond(QSslSocket *socket, const SimHttpResponse &response, bool close)
{
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    // Counts bytes, which tells a client on an open connection where the reply ends.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    head += "\r\n";
    socket->write(head + response.body);
    if (close) {
        // Qt sends the data still waiting to be written before it closes, so the reply is not cut
        // off.
        socket->disconnectFromHost();
    }
}

} // namespace ventora::sim
