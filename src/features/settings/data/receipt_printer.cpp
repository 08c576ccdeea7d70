#include "features/settings/data/receipt_printer.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"

#include <QCoroSignal>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <linux/sockios.h>
#include <memory>
#include <optional>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace ventora {

namespace {

// How often a flushed ticket is looked at again until the printer acknowledged all of it.
constexpr std::chrono::milliseconds drainCheck{10};

// One connection to the printer: connect, write the ticket, wait for it to be
// flushed within the bound, then reset the connection. Emits `settled` once,
// from the event loop, never from inside one of the socket's own signals.
class TicketDelivery : public QObject {
    Q_OBJECT

public:
    TicketDelivery(QByteArray ticket, QString notReceived, std::chrono::milliseconds flushTimeout)
        : _ticket(std::move(ticket)), _notReceived(std::move(notReceived)), _socket(new QTcpSocket(this))
    {
        _flushTimer.setSingleShot(true);
        _flushTimer.setInterval(flushTimeout);
        connect(&_flushTimer, &QTimer::timeout, this, &TicketDelivery::failFlush);
        _drainTimer.setSingleShot(true);
        _drainTimer.setInterval(drainCheck);
        connect(&_drainTimer, &QTimer::timeout, this, &TicketDelivery::checkFlushed);
        connect(_socket, &QTcpSocket::connected, this, &TicketDelivery::writeTicket);
        connect(_socket, &QTcpSocket::bytesWritten, this, &TicketDelivery::checkFlushed);
        connect(_socket, &QTcpSocket::errorOccurred, this,
                [this] { fail(PrinterError::Kind::connection, _socket->errorString()); });
    }

    void start(const QString &host, quint16 port, const std::shared_ptr<TicketCancel> &cancel)
    {
        if (cancel) {
            connect(cancel.get(), &TicketCancel::cancelRequested, this, &TicketDelivery::failCancelled);
            if (cancel->cancelled()) {
                failCancelled();
                return;
            }
        }
        _socket->connectToHost(host, port);
    }

    const std::optional<PrinterError> &error() const { return _error; }

Q_SIGNALS:
    void settled();

private:
    void writeTicket()
    {
        _flushTimer.start();
        _flushDeadline.setRemainingTime(_flushTimer.intervalAsDuration());
        if (_socket->write(_ticket) != _ticket.size()) {
            fail(PrinterError::Kind::connection, _socket->errorString());
            return;
        }
        checkFlushed();
    }

    void checkFlushed()
    {
        if (_socket->state() != QAbstractSocket::ConnectedState || _socket->bytesToWrite() != 0) {
            return;
        }
        // Qt has handed it all to the system, which may still hold the end of it (a printer
        // that reads slowly keeps its window small); the reset would drop that.
        if (unacknowledged() > 0) {
            if (!_flushDeadline.hasExpired()) {
                _drainTimer.start();
            }
            return;
        }
        // A flush that completes after the bound is still a printer that did not drain in time.
        if (_flushDeadline.hasExpired()) {
            failFlush();
        } else {
            settle();
        }
    }

    void failFlush() { fail(PrinterError::Kind::timeout, _notReceived); }

    void failCancelled()
    {
        fail(PrinterError::Kind::cancelled, AppTranslations::mark("Impressão cancelada."));
    }

    // The bytes written that the printer has not acknowledged yet.
    int unacknowledged() const
    {
        int pending = 0;
        const qintptr descriptor = _socket->socketDescriptor();
        if (descriptor == -1 || ::ioctl(static_cast<int>(descriptor), SIOCOUTQ, &pending) != 0) {
            return 0;
        }
        return pending;
    }

    void fail(PrinterError::Kind kind, const QString &message)
    {
        if (_settling) {
            return;
        }
        _error.emplace(kind, message);
        settle();
    }

    void settle()
    {
        if (_settling) {
            return;
        }
        _settling = true;
        _flushTimer.stop();
        _drainTimer.stop();
        resetConnection();
        QMetaObject::invokeMethod(this, &TicketDelivery::settled, Qt::QueuedConnection);
    }

    // Abortive close: with a zero linger time the kernel drops whatever is unsent and
    // answers with a reset, so no socket is left lingering behind a printer that hangs.
    void resetConnection()
    {
        _socket->disconnect(this);
        const qintptr descriptor = _socket->socketDescriptor();
        if (descriptor != -1) {
            const linger abortive{1, 0};
            ::setsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        }
        _socket->abort();
    }

    QByteArray _ticket;
    QString _notReceived;
    QTcpSocket *_socket;
    QTimer _flushTimer;
    QTimer _drainTimer;
    QDeadlineTimer _flushDeadline;
    std::optional<PrinterError> _error;
    bool _settling = false;
};

struct DeferredDelete {
    void operator()(QObject *object) const { object->deleteLater(); }
};

} // namespace

PrinterError::PrinterError(Kind kind, const QString &message)
    : std::runtime_error(message.toStdString()), _kind(kind)
{}

std::optional<PrinterError> networkPrinterProblem(const SettingsController &settings)
{
    switch (settings.printer) {
    case PrinterConnection::bluetooth:
        return PrinterError(PrinterError::Kind::state,
                            AppTranslations::mark("Selecione uma impressora Bluetooth."));
    case PrinterConnection::system:
        return PrinterError(
            PrinterError::Kind::unsupported,
            AppTranslations::mark("Selecione Rede ou Bluetooth para imprimir nesta plataforma."));
    case PrinterConnection::network:
        break;
    }
    if (settings.host.trimmed().isEmpty()) {
        return PrinterError(PrinterError::Kind::state,
                            AppTranslations::mark("Indique o endereço da impressora."));
    }
    if (settings.port < 1 || settings.port > 65535) {
        return PrinterError(PrinterError::Kind::state, AppTranslations::mark("Indique uma porta válida."));
    }
    return std::nullopt;
}

NetworkPrinterAddress networkPrinterAddress(const SettingsController &settings)
{
    if (std::optional<PrinterError> problem = networkPrinterProblem(settings)) {
        throw *problem;
    }
    return {settings.host.trimmed(), static_cast<quint16>(settings.port)};
}

void TicketCancel::cancel()
{
    if (!_cancelled) {
        _cancelled = true;
        Q_EMIT cancelRequested();
    }
}

QCoro::Task<void> sendTicket(NetworkPrinterAddress address, QByteArray ticket, QString notReceived,
                             std::chrono::milliseconds flushTimeout, std::shared_ptr<TicketCancel> cancel)
{
    const std::unique_ptr<TicketDelivery, DeferredDelete> delivery(
        new TicketDelivery(std::move(ticket), std::move(notReceived), flushTimeout));
    delivery->start(address.host, address.port, cancel);
    co_await qCoro(delivery.get(), &TicketDelivery::settled);
    if (delivery->error()) {
        throw *delivery->error();
    }
}

} // namespace ventora

#include "receipt_printer.moc"
