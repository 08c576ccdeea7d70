#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <vector>

class QTcpSocket;

namespace ventora::test {

// A network receipt printer on 127.0.0.1. One that reads keeps what its first connection
// sent until the client ended it; one that never reads accepts connections and leaves
// them unread behind a small receive window, as a printer that has stalled.
class ReceiptPrinterPeer : public QTcpServer {
public:
    enum class Mode { reads, neverReads };

    explicit ReceiptPrinterPeer(Mode mode = Mode::reads);
    ~ReceiptPrinterPeer() override;

    int connectionCount() const { return _connections; }
    // The first connection was closed or reset by the client.
    bool ended() const { return _ended; }
    const QByteArray &received() const { return _received; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Mode _mode;
    int _connections = 0;
    bool _ended = false;
    QByteArray _received;
    QTcpSocket *_first = nullptr;
    std::vector<int> _unread;
};

} // namespace ventora::test
