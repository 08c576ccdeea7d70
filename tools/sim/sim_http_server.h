#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSslConfiguration>
#include <QSslServer>
#include <functional>

class QSslSocket;

namespace ventora::sim {

struct SimHttpRequest {
    QByteArray method;
    QByteArray path;
    QByteArray contentType;
    QByteArray soapAction;
    QByteArray body;
};

struct SimHttpResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

// A small HTTP/1.1 server over TLS on 127.0.0.1: reads one request at a time per
// connection (Content-Length bodies only), hands it to the handler, and keeps the
// connection open unless the client asks to close it.
class SimHttpServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<SimHttpResponse(const SimHttpRequest &)>;

    SimHttpServer(QSslConfiguration configuration, Handler handler, QObject *parent = nullptr);

    // Listens on 127.0.0.1; port 0 picks a free port. Returns the port, 0 on failure.
    quint16 listen(quint16 port);
    QString errorString() const { return _server.errorString(); }

private:
    void acceptConnections();
    void readRequests(QSslSocket *socket);
    void respond(QSslSocket *socket, const SimHttpResponse &response, bool close);

    QSslServer _server;
    Handler _handler;
    // Bytes received and not yet consumed, per open connection.
    QHash<QSslSocket *, QByteArray> _buffers;
};

} // namespace ventora::sim
