#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

namespace ventora {

class SettingsController;

// Why a ticket did not reach the receipt printer.
class PrinterError : public std::runtime_error {
public:
    enum class Kind {
        state,       // the settings do not name a printer that can be used
        unsupported, // the connection kind cannot print on this platform
        connection,  // the platform's own connection or write error
        timeout,     // the ticket was not flushed within the bound
        cancelled,   // the user stopped it
    };

    PrinterError(Kind kind, const QString &message);

    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

// The user's way to stop a ticket on its way: a printer that never answers holds the connection
// attempt for as long as the platform tries, over a minute.
class TicketCancel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void cancel();
    bool cancelled() const { return _cancelled; }

Q_SIGNALS:
    void cancelRequested();

private:
    bool _cancelled = false;
};

// Where a ticket goes: the settings' network printer, its host trimmed.
struct NetworkPrinterAddress {
    QString host;
    quint16 port = 0;
};

// Why the settings name no network printer that this platform can reach (a state or
// unsupported error with the printer test's messages); none when they do.
std::optional<PrinterError> networkPrinterProblem(const SettingsController &settings);
// The network printer the settings name; throws networkPrinterProblem() when there is one.
NetworkPrinterAddress networkPrinterAddress(const SettingsController &settings);

// Sends `ticket` over raw TCP: connect, write it all, wait at most `flushTimeout` for it to be
// flushed, that is acknowledged by the printer to its last byte (a reset drops whatever is still
// unsent, the cut first), then close abortively (reset, no lingering, no reading) whatever
// happened. Completes once the printer has the whole ticket; fails with PrinterError
// otherwise, whose timeout says `notReceived` (a text that names the ticket). `cancel`, when
// given, stops it at once, connecting or flushing, with a cancelled error.
QCoro::Task<void> sendTicket(NetworkPrinterAddress address, QByteArray ticket, QString notReceived,
                             std::chrono::milliseconds flushTimeout = std::chrono::seconds(8),
                             std::shared_ptr<TicketCancel> cancel = {});

} // namespace ventora
