#pragma once

#include "features/settings/data/receipt_printer.h"

#include <QByteArray>
#include <QCoroTask>
#include <chrono>

namespace ventora {

class SettingsController;

// Why the test ticket did not reach the printer.
using PrinterTestError = PrinterError;

// The ESC/POS test ticket for a paper `paperWidth` millimetres wide.
QByteArray printerTestTicket(int paperWidth);

// Sends the test ticket to the printer the settings name. Completes once the
// ticket was handed to the network; fails with PrinterTestError otherwise. The
// connection is always closed abortively (reset, no lingering) before it ends.
QCoro::Task<void> printTest(const SettingsController &settings,
                            std::chrono::milliseconds flushTimeout = std::chrono::seconds(8),
                            std::shared_ptr<TicketCancel> cancel = {});

} // namespace ventora
