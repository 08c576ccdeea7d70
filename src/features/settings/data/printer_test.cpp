#include "features/settings/data/printer_test.h"

#include "core/settings/settings_controller.h"

namespace ventora {

QByteArray printerTestTicket(int paperWidth)
{
    QByteArray ticket;
    ticket.append("\x1B\x40", 2);     // ESC @: initialise
    ticket.append("\x1B\x61\x01", 3); // ESC a 1: centre
    ticket.append("Kelmar - Ventora\nPrinter test\n");
    ticket.append(QByteArray::number(paperWidth));
    ticket.append(" mm\n\n\n");
    ticket.append("\x1D\x56\x00", 3); // GS V 0: full cut
    return ticket;
}

QCoro::Task<void> printTest(const SettingsController &settings, std::chrono::milliseconds flushTimeout)
{
    // Everything is read before the first suspension: the settings may change meanwhile.
    QByteArray ticket = printerTestTicket(settings.paperWidth);
    NetworkPrinterAddress address = networkPrinterAddress(settings);
    co_await sendTicket(std::move(address), std::move(ticket), flushTimeout);
}

} // namespace ventora
