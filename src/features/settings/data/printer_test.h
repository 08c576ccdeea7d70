#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <chrono>
#include <stdexcept>

namespace ventora {

class SettingsController;

// Why the test ticket did not reach the printer.
class PrinterTestError : public std::runtime_error {
public:
    enum class Kind {
        state,       // the settings do not name a printer that can be used
        unsupported, // the connection kind cannot print on this platform
        connection,  // the platform's own connection or write error
        timeout,     // the ticket was not flushed within the bound
    };

    PrinterTestError(Kind kind, const QString &message);

    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

// The ESC/POS test ticket for a paper `paperWidth` millimetres wide.
QByteArray printerTestTicket(int paperWidth);

// Sends the test ticket to the printer the settings name. Completes once the
// ticket was handed to the network; fails with PrinterTestError otherwise. The
// connection is always closed abortively (reset, no lingering) before it ends.
QCoro::Task<void> printTest(const SettingsController &settings,
                            std::chrono::milliseconds flushTimeout = std::chrono::seconds(8));

} // namespace ventora
