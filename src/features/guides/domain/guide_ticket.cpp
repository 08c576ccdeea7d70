#include "features/guides/domain/guide_ticket.h"

#include "core/localization/app_translations.h"
#include "core/printing/receipt_text.h"
#include "core/settings/settings_controller.h"
#include "features/guides/domain/guide_detail_sections.h"
#include "features/settings/data/receipt_printer.h"

#include <array>

namespace ventora {

namespace {

// The entries a ticket keeps, in its order: which section and label of the screen, and the
// label printed for it where the screen's label says whose only through its section.
struct TicketEntry {
    const char *section;
    QString label;
    QString printedLabel;
    // A date and time, which read as one: never split between two lines.
    bool moment = false;
};

const std::array<TicketEntry, 8> &ticketEntries()
{
    static const std::array<TicketEntry, 8> entries{{
        {"state", AppTranslations::mark("Estado"), {}},
        {"state", AppTranslations::mark("Data do estado"), {}, true},
        {"waste", AppTranslations::mark("LER"), {}},
        {"waste", AppTranslations::mark("Descrição"), {}},
        {"waste", AppTranslations::mark("Quantidade"), {}},
        {"sender", AppTranslations::mark("Estabelecimento"), AppTranslations::mark("Remetente")},
        {"recipient", AppTranslations::mark("Estabelecimento"), AppTranslations::mark("Destinatário")},
        {"transport", AppTranslations::mark("Fim do transporte"), {}, true},
    }};
    return entries;
}

void appendWrapped(QByteArray &ticket, const QString &text, int columns)
{
    for (const QByteArray &line : ReceiptText::wrap(ReceiptText::encode(text), columns)) {
        ticket += line + '\n';
    }
}

} // namespace

QByteArray guideTicket(const GuideDetail &detail, int paperWidth, const QString &languageCode)
{
    const int columns = ReceiptText::columns(paperWidth);
    const QList<GuideDetailSection> sections = guideDetailSections(detail);
    const auto entry = [&sections](const QString &section, const QString &label) -> const GuideDetailEntry * {
        for (const GuideDetailSection &shown : sections) {
            if (shown.key != section) {
                continue;
            }
            for (const GuideDetailEntry &candidate : shown.entries) {
                if (candidate.label == label) {
                    return &candidate;
                }
            }
        }
        return nullptr;
    };

    QByteArray ticket = ReceiptText::command(ReceiptText::initialise) +
                        ReceiptText::command(ReceiptText::selectCodePage) +
                        ReceiptText::command(ReceiptText::centre);
    const GuideDetailEntry &number = sections.constFirst().entries.constFirst();
    appendWrapped(ticket, AppTranslations::text(number.label, languageCode), columns);
    ticket += ReceiptText::command(ReceiptText::doubleSize);
    appendWrapped(ticket, guideDetailValue(number, languageCode), columns / 2);
    ticket += ReceiptText::command(ReceiptText::normalSize) + ReceiptText::command(ReceiptText::left);
    for (const TicketEntry &kept : ticketEntries()) {
        const GuideDetailEntry *shown = entry(QString::fromLatin1(kept.section), kept.label);
        if (shown == nullptr) {
            continue;
        }
        GuideDetailEntry printed = *shown;
        if (!kept.printedLabel.isEmpty()) {
            printed.label = kept.printedLabel;
        }
        const QString line = guideDetailLine(printed, languageCode);
        if (kept.moment && ReceiptText::encode(line).size() > columns) {
            // The label on a line of its own, the moment whole on the next.
            appendWrapped(ticket, AppTranslations::text(printed.label, languageCode) + u':', columns);
            appendWrapped(ticket, guideDetailValue(printed, languageCode), columns);
        } else {
            appendWrapped(ticket, line, columns);
        }
    }
    ticket += "\n\n\n" + ReceiptText::command(ReceiptText::fullCut);
    return ticket;
}

QCoro::Task<void> printGuideTicket(const SettingsController &settings, const GuideDetail &detail,
                                   std::chrono::milliseconds flushTimeout,
                                   std::shared_ptr<TicketCancel> cancel)
{
    QByteArray ticket = guideTicket(detail, settings.paperWidth, settings.languageCode);
    NetworkPrinterAddress address = networkPrinterAddress(settings);
    co_await sendTicket(std::move(address), std::move(ticket),
                        AppTranslations::mark("A impressora não recebeu o talão no tempo previsto."),
                        flushTimeout, std::move(cancel));
}

} // namespace ventora
