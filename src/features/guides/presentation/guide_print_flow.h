#pragma once

#include "features/guides/presentation/guide_document.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace ventora {

class GuideDetail;
class GuideDetailController;
class ExplainedButton;
class PanelButton;
class Text;
class TicketCancel;
class TicketProgress;

// The guide detail's printing: "Imprimir…" (also Ctrl+P) through the system's print dialog,
// "Guardar PDF…" through a save dialog, and "Imprimir talão" to the settings' network
// receipt printer. Each is usable only while a detail is shown; the ticket also needs the
// settings to name a network printer; without one it stays a keyboard stop, unavailable,
// that says so. How each ended is told in the window's message bar.
class GuidePrintFlow : public QObject {
    Q_OBJECT

public:
    // Shows the print dialog for `printer` on `parent`; true when the user chose to print.
    // The platform's QPrintDialog unless replaced.
    using PrintDialog = std::function<bool(QPrinter &, QWidget *)>;
    // Asks where the file goes: (parent, caption, suggested path, filter); empty when the
    // user gave up. The platform's save dialog unless replaced.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    // Made on `page`, which lays out buttons() and, below them, ticketStatus(); the Ctrl+P
    // shortcut belongs to the page too.
    GuidePrintFlow(QWidget *page, GuideDetailController *controller);

    QWidget *buttons() const { return _buttons; }
    // Under the buttons: why the ticket cannot be printed, in words for every user (not only
    // in the tooltip and description of the unavailable button), and the progress of a
    // ticket on its way, with its "Cancelar".
    QWidget *ticketStatus() const { return _ticketStatus; }
    void setPrintDialog(PrintDialog dialog) { _printDialog = std::move(dialog); }
    void setFileChooser(FileChooser chooser) { _chooseFile = std::move(chooser); }
    void setTicketFlushTimeout(std::chrono::milliseconds timeout) { _ticketFlushTimeout = timeout; }
    bool ticketRunning() const { return _ticketRunning; }

    // Follows the controller's detail and the settings' printer.
    void refresh();
    void retranslate();

    void print();
    void savePdf();
    void printTicket();

Q_SIGNALS:
    // A ticket was handed to the network or failed; the message bar says which.
    void ticketFinished();

private:
    static QCoro::Task<> sendTicket(QPointer<GuidePrintFlow> self, std::shared_ptr<const GuideDetail> detail,
                                    std::chrono::milliseconds flushTimeout,
                                    std::shared_ptr<TicketCancel> cancel);
    GuideDocumentContent content() const;
    // The identifier of the guide shown; 0 when unknown.
    qint64 guideId() const;

    QWidget *_page;
    GuideDetailController *_controller;
    QWidget *_buttons;
    PanelButton *_print;
    PanelButton *_pdf;
    ExplainedButton *_ticket;
    QWidget *_ticketStatus;
    Text *_ticketNote;
    TicketProgress *_ticketProgress;
    PrintDialog _printDialog;
    FileChooser _chooseFile;
    std::chrono::milliseconds _ticketFlushTimeout = std::chrono::seconds(8);
    bool _ticketRunning = false;
};

} // namespace ventora
