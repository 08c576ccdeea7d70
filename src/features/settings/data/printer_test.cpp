#include "features/settings/data/printer_test.h"

#include "core/localization/app_translations.h"
#include "core/printing/receipt_text.h"
#include "core/settings/settings_controller.h"

namespace ventora {

QByteArray printerTestTicket(int paperWidth)
{
    QByteArray ticket;
    ticket.append(ReceiptText::command(ReceiptText::initialise));
    ticket.append(ReceiptText::command(ReceiptText::centre));
    ticket.append("Kelmar - Ventora\nPrinter test\n");
    ticket.append(QByteArray::number(paperWidth));
    ticket.append(" mm\n\n\n");
    ticket.append(ReceiptText::command(ReceiptText::fullCut));
    return ticket;
}

QCoro::Task<void> printTest(const SettingsController &settings, std::chrono::milliseconds flushTimeout,
                            std::shared_ptr<TicketCancel> cancel)
{
    // Everything is read before the first suspension: the settings may change meanwhile.
    QByteArray ticket = printerTestTicket(settings.paperWidth);
    NetworkPrinterAddress address = networkPrinterAddress(settings);
    co_await sendTicket(std::move(address), std::move(ticket),
                        AppTranslations::mark("A impressora não recebeu o talão de teste no tempo previsto."),
                        flushTimeout, std::move(cancel));
}

} // namespace ventora
