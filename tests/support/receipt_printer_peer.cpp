#include "support/receipt_printer_peer.h"

#include <QTcpSocket>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ventora::test {

ReceiptPrinterPeer::ReceiptPrinterPeer(Mode mode) : _mode(mode)
{
    if (!listen(QHostAddress::LocalHost)) {
        qFatal("the receipt printer peer cannot listen");
    }
    if (_mode == Mode::neverReads || _mode == Mode::readsSlowly) {
        // Accepted connections inherit it: the window stays small and fills at once.
        const int small = 4096;
        ::setsockopt(static_cast<int>(socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    }
}

ReceiptPrinterPeer::~ReceiptPrinterPeer()
{
    if (_slow != -1) {
        ::close(_slow);
    }
    for (const int descriptor : _unread) {
        ::close(descriptor);
    }
}

void ReceiptPrinterPeer::incomingConnection(qintptr descriptor)
{
    ++_connections;
    if (_mode == Mode::readsSlowly && _slow == -1) {
        _slow = static_cast<int>(descriptor);
        connect(&_slowReading, &QTimer::timeout, this, &ReceiptPrinterPeer::readSome);
        _slowReading.start(5);
        return;
    }
    if (_mode != Mode::reads || _first != nullptr) {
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

void ReceiptPrinterPeer::readSome()
{
    // A status byte (paper present, cover closed), as printers send them unasked.
    const char status = 0x12;
    ::send(_slow, &status, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    char bytes[64];
    const ssize_t read = ::recv(_slow, bytes, sizeof bytes, MSG_DONTWAIT);
    if (read > 0) {
        _received.append(bytes, static_cast<qsizetype>(read));
    } else if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
        _ended = true;
        _slowReading.stop();
    }
}

UnansweredPrinter::UnansweredPrinter()
{
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::listen(_listener, 0) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        qFatal("the unanswered printer cannot listen");
    }
    _port = ntohs(address.sin_port);
    // Fill the queue: the system answers the first of these, and no one takes it.
    for (int &filler : _fillers) {
        filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr *>(&address), length);
    }
}

UnansweredPrinter::~UnansweredPrinter()
{
    for (const int filler : _fillers) {
        ::close(filler);
    }
    ::close(_listener);
}

} // namespace ventora::test
