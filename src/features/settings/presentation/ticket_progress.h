#pragma once

#include <QWidget>
#include <memory>

namespace ventora {

class BusyIndicator;
class SettingsController;
class Text;
class TextButton;
class TicketCancel;

// What a ticket on its way to the receipt printer shows: that the printer is being reached,
// and "Cancelar", which stops it (a printer that never answers would hold it for over a
// minute). Hidden while no ticket runs.
class TicketProgress : public QWidget {
    Q_OBJECT

public:
    TicketProgress(SettingsController &settings, QWidget *parent = nullptr);

    // Shows the progress for a ticket starting now; its cancel is what "Cancelar" asks.
    // `takeFocus`: the focus was on the control that started it, busy meanwhile; it goes to
    // "Cancelar".
    std::shared_ptr<TicketCancel> start(bool takeFocus);
    // The ticket ended: hides the progress. Where the focus was on "Cancelar", it goes to `next`.
    void finish(QWidget *next);

    TextButton *cancelButton() const { return _cancel; }

private:
    BusyIndicator *_busy;
    Text *_status;
    TextButton *_cancel;
    std::shared_ptr<TicketCancel> _running;
};

} // namespace ventora
