#include "support/receipt_printer_peer.h"

#include <QTcpSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace ventora::test {

ReceiptPrinterPeer::ReceiptPrinterPeer(Mode mode) : _mode(mode)
{
    if (!listen(QHostAddress::LocalHost)) {
        qFatal("the receipt printer peer cannot listen");
    }
    if (_mode == Mode::neverReads) {
        // Accepted connections inherit it: the window stays small and fills at once.
        const int small = 4096;
        ::setsockopt(static_cast<int>(socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    }
}

ReceiptPrinterPeer::~ReceiptPrinterPeer()
{
    for (const int descriptor : _unread) {
        ::close(descriptor);
    }
}

void ReceiptPrinterPeer::incomingConnection(qintptr descriptor)
{
    ++_connections;
    if (_mode == Mode::neverReads || _first != nullptr) {
        _unread.push_back(static_cast<int>(descriptor));
        return;
    }
    _first = new QTcpSocket(this);
    _first->setSocketDescriptor(descriptor);
    connect(_first, &QTcpSocket::readyRead, this, [this] { _received += _first->readAll(); });
    connect(_first, &QTcpSocket::disconnected, this, [this] {
        _received += _first->readAll();
        _ended = true;
    });
    connect(_first, &QTcpSocket::errorOccurred, this, [this] {
        _received += _first->readAll();
        _ended = true;
    });
}

} // namespace ventora::test
