#pragma once

#include "features/settings/data/receipt_printer.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <chrono>

namespace ventora {

class GuideDetail;
class SettingsController;

// A guide's ticket for an ESC/POS receipt printer with a paper `paperWidth` millimetres wide,
// its labels in the language with code `languageCode`: the number large and centred, then
// state, state date, LER code and description, quantity, sender, recipient and end of
// transport, each wrapped at the paper's columns; then a feed and a full cut.
QByteArray guideTicket(const GuideDetail &detail, int paperWidth, const QString &languageCode);

// Sends the guide's ticket to the settings' network printer, in the settings' language and
// paper width, with the printer test's rules and failures (PrinterError). Everything is read
// from `settings` and `detail` before the first suspension; `cancel` stops it.
QCoro::Task<void> printGuideTicket(const SettingsController &settings, const GuideDetail &detail,
                                   std::chrono::milliseconds flushTimeout = std::chrono::seconds(8),
                                   std::shared_ptr<TicketCancel> cancel = {});

} // namespace ventora
