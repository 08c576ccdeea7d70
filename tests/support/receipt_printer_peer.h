#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTimer>
#include <array>
#include <vector>

class QTcpSocket;

namespace ventora::test {

// A network receipt printer on 127.0.0.1. One that reads keeps what its first connection
// sent until the client ended it; one that never reads accepts connections and leaves
// them unread behind a small receive window, as a printer that has stalled. One that reads
// slowly takes a few bytes at a time behind a small receive window, as a printer busy
// printing does, and sends status bytes back all the while, which the client never reads.
class ReceiptPrinterPeer : public QTcpServer {
public:
    enum class Mode { reads, neverReads, readsSlowly };

    explicit ReceiptPrinterPeer(Mode mode = Mode::reads);
    ~ReceiptPrinterPeer() override;

    int connectionCount() const { return _connections; }
    // The first connection was closed or reset by the client.
    bool ended() const { return _ended; }
    const QByteArray &received() const { return _received; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void readSome();

    Mode _mode;
    int _connections = 0;
    bool _ended = false;
    QByteArray _received;
    QTcpSocket *_first = nullptr;
    std::vector<int> _unread;
    int _slow = -1;
    QTimer _slowReading;
};

// A printer whose queue of connections is full and which never takes one: the system leaves
// every further attempt unanswered, as it does for a printer switched off behind a switch.
class UnansweredPrinter {
public:
    UnansweredPrinter();
    ~UnansweredPrinter();
    UnansweredPrinter(const UnansweredPrinter &) = delete;
    UnansweredPrinter &operator=(const UnansweredPrinter &) = delete;

    quint16 port() const { return _port; }

private:
    int _listener = -1;
    std::array<int, 2> _fillers{-1, -1};
    quint16 _port = 0;
};

} // namespace ventora::test
