#include "features/guides/presentation/guide_print_flow.h"

#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/settings/settings_controller.h"
#include "features/guides/domain/guide_detail_controller.h"
#include "features/guides/domain/guide_detail_issuer.h"
#include "features/guides/domain/guide_ticket.h"
#include "features/settings/data/receipt_printer.h"
#include "features/settings/presentation/ticket_progress.h"
#include "ui/save_file_dialog.h"
#include "ui/widgets/explained_button.h"
#include "ui/theme/app_fonts.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/text.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QVBoxLayout>

namespace ventora {

namespace {

constexpr char32_t pdfIcon = 0xE415;     // picture_as_pdf
constexpr char32_t receiptIcon = 0xE8B0; // receipt
const QString pdfKind = QStringLiteral("pdf");

QString translated(const QString &source)
{
    return AppTranslations::text(source);
}

bool runPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(translated(AppTranslations::mark("Imprimir guia")));
    return dialog.exec() == QDialog::Accepted;
}

QString printFailure()
{
    return AppTranslations::mark("Não foi possível imprimir. Verifique a impressora e as permissões.");
}

QString networkPrinterNeeded()
{
    return AppTranslations::mark("O talão precisa de uma impressora de rede (IP) nas configurações.");
}

} // namespace

GuidePrintFlow::GuidePrintFlow(QWidget *page, GuideDetailController *controller)
    : QObject(page), _page(page), _controller(controller), _buttons(new QWidget(page)),
      _print(new PanelButton(AppTranslations::mark("Imprimir…"), PanelButton::Kind::outlined, icons::print,
                             PanelButton::IconPlacement::leading, _buttons)),
      _pdf(new PanelButton(AppTranslations::mark("Guardar PDF…"), PanelButton::Kind::outlined, pdfIcon,
                           PanelButton::IconPlacement::leading, _buttons)),
      _ticket(new ExplainedButton(AppTranslations::mark("Imprimir talão"), PanelButton::Kind::outlined,
                                  receiptIcon, PanelButton::IconPlacement::leading, _buttons)),
      _ticketStatus(new QWidget(page)), _ticketNote(new Text(networkPrinterNeeded(), _ticketStatus)),
      _ticketProgress(new TicketProgress(SettingsController::instance(), _ticketStatus)),
      _printDialog(&runPrintDialog), _chooseFile(&SaveFileDialog::chooseFile)
{
    _ticketNote->setObjectName(QStringLiteral("print_guide_ticket_note"));
    _ticketNote->setProperty("role", QStringLiteral("subdued"));
    _ticketNote->setWordWrap(true);
    auto *status = new QVBoxLayout(_ticketStatus);
    status->setContentsMargins(0, 0, 0, 0);
    status->addWidget(_ticketNote);
    status->addWidget(_ticketProgress);
    _buttons->setObjectName(QStringLiteral("guide_print_actions"));
    _print->setObjectName(QStringLiteral("print_guide"));
    _pdf->setObjectName(QStringLiteral("save_guide_pdf"));
    _ticket->setObjectName(QStringLiteral("print_guide_ticket"));
    auto *row = new ButtonRowLayout(_buttons);
    row->addWidget(_print);
    row->addWidget(_pdf);
    row->addWidget(_ticket);
    connect(_print, &QAbstractButton::clicked, this, &GuidePrintFlow::print);
    connect(_pdf, &QAbstractButton::clicked, this, &GuidePrintFlow::savePdf);
    connect(_ticket, &QAbstractButton::clicked, this, &GuidePrintFlow::printTicket);
    auto *shortcut = new QShortcut(QKeySequence::Print, page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &GuidePrintFlow::print);
    retranslate();
    refresh();
}

void GuidePrintFlow::retranslate()
{
    _print->setToolTip(QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText));
}

void GuidePrintFlow::refresh()
{
    const bool shown = _controller->detail() != nullptr;
    _print->setEnabled(shown);
    _pdf->setEnabled(shown);
    const bool printerNamed = !networkPrinterProblem(SettingsController::instance());
    // Without a network printer the ticket stays a stop of the keyboard that says why.
    _ticket->setEnabled(shown && !_ticketRunning);
    _ticket->setUnavailable(printerNamed ? QString() : translated(networkPrinterNeeded()));
    _ticketNote->setVisible(shown && !printerNamed);
}

qint64 GuidePrintFlow::guideId() const
{
    const std::shared_ptr<GuideDetailSelection> &selection = _controller->selection();
    return selection && selection->summary() ? selection->summary()->guideId() : 0;
}

GuideDocumentContent GuidePrintFlow::content() const
{
    GuideDocumentContent content{_controller->detail(), {}, {}, {}, QDateTime::currentDateTime()};
    const std::shared_ptr<GuideDetailSelection> &selection = _controller->selection();
    if (!selection) {
        return content;
    }
    content.context = selection->profileLabel();
    const GuideDetailIssuer *list = selection->controller();
    const MemorySessionStore *store = list != nullptr ? list->store() : nullptr;
    if (store != nullptr && store->selectedCompany()) {
        content.company = store->selectedCompany()->companyName();
    }
    // A valid ticket's list is bound to the context the store holds now.
    if (store != nullptr && !content.context.isEmpty() && store->activeOperationalContext()) {
        content.contextName = store->activeOperationalContext()->profileDescription();
    }
    return content;
}

void GuidePrintFlow::print()
{
    if (!_print->isEnabled()) {
        return;
    }
    const GuideDocumentContent document = content();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(guideDocumentFileName(*document.detail, guideId()));
    printer.setCreator(guideDocumentCreator());
    useGuideDocumentMargins(printer);
    const QPointer<GuidePrintFlow> self(this);
    // The dialog runs its own loop: the page may have gone meanwhile.
    if (!_printDialog(printer, _page) || !self) {
        return;
    }
    // The dialog sets the printer's own margins up again with the paper chosen there.
    const bool laidOut = useGuideDocumentMargins(printer);
    MessageBar::showMessage(_page, laidOut && paintGuideDocument(printer, document) > 0
                                       ? AppTranslations::mark("Pedido de impressão enviado.")
                                       : printFailure());
}

void GuidePrintFlow::savePdf()
{
    if (!_pdf->isEnabled()) {
        return;
    }
    const GuideDocumentContent document = content();
    const QString suggested = SaveFileDialog::suggestedPath(
        pdfKind, guideDocumentFileName(*document.detail, guideId()) + QStringLiteral(".pdf"));
    const QPointer<GuidePrintFlow> self(this);
    QString path =
        _chooseFile(_page, translated(AppTranslations::mark("Guardar a guia em PDF")), suggested,
                    translated(AppTranslations::mark("Ficheiros PDF")) + QStringLiteral(" (*.pdf)"));
    if (!self || path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pdf");
    }
    const std::optional<QString> failure = writeGuidePdf(path, document);
    if (!failure) {
        SaveFileDialog::rememberFolder(pdfKind, path);
        MessageBar::showMessage(_page, AppTranslations::mark("PDF guardado") + QStringLiteral(": ") +
                                           QFileInfo(path).fileName());
        return;
    }
    QString message = AppTranslations::mark("Não foi possível gravar o ficheiro");
    if (!failure->isEmpty()) {
        message += QStringLiteral(": ") + *failure;
    }
    MessageBar::showMessage(_page, message);
}

void GuidePrintFlow::printTicket()
{
    if (!_ticket->isEnabled() || !_ticket->isAvailable()) {
        return;
    }
    _ticketRunning = true;
    std::shared_ptr<TicketCancel> cancel = _ticketProgress->start(_ticket->hasFocus());
    refresh();
    sendTicket(QPointer<GuidePrintFlow>(this), _controller->detail(), _ticketFlushTimeout, std::move(cancel));
}

QCoro::Task<> GuidePrintFlow::sendTicket(QPointer<GuidePrintFlow> self,
                                         std::shared_ptr<const GuideDetail> detail,
                                         std::chrono::milliseconds flushTimeout,
                                         std::shared_ptr<TicketCancel> cancel)
{
    QString message = AppTranslations::mark("Pedido de impressão enviado.");
    try {
        co_await printGuideTicket(SettingsController::instance(), *detail, flushTimeout, std::move(cancel));
    } catch (const PrinterError &error) {
        // What the settings lack, or the user's own cancel, is worth saying; what the network
        // did is the printer's.
        const bool told = error.kind() == PrinterError::Kind::state ||
                          error.kind() == PrinterError::Kind::unsupported ||
                          error.kind() == PrinterError::Kind::cancelled;
        message = told ? QString::fromUtf8(error.what()) : printFailure();
    } catch (...) {
        message = printFailure();
    }
    if (!self) {
        co_return;
    }
    self->_ticketRunning = false;
    self->refresh();
    self->_ticketProgress->finish(self->_ticket);
    MessageBar::showMessage(self->_page, message);
    Q_EMIT self->ticketFinished();
}

} // namespace ventora
