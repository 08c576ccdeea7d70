#include "features/settings/presentation/ticket_progress.h"

#include "core/localization/app_translations.h"
#include "features/settings/data/receipt_printer.h"
#include "ui/widgets/busy_indicator.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"

#include <QHBoxLayout>

namespace ventora {

TicketProgress::TicketProgress(SettingsController &settings, QWidget *parent)
    : QWidget(parent), _busy(new BusyIndicator(this)),
      _status(new Text(AppTranslations::mark("A ligar à impressora…"), settings, this)),
      _cancel(new TextButton(AppTranslations::mark("Cancelar"), settings, this))
{
    setObjectName(QStringLiteral("ticket_progress"));
    _status->setObjectName(QStringLiteral("ticket_progress_status"));
    _status->setWordWrap(true);
    _cancel->setObjectName(QStringLiteral("cancel_ticket"));
    _cancel->setProperty("variant", QStringLiteral("outlined"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(_busy, 0, Qt::AlignVCenter);
    row->addWidget(_status, 1);
    row->addWidget(_cancel, 0, Qt::AlignVCenter);
    connect(_cancel, &QPushButton::clicked, this, [this] {
        if (_running) {
            _running->cancel();
        }
    });
    hide();
}

std::shared_ptr<TicketCancel> TicketProgress::start(bool takeFocus)
{
    _running = std::make_shared<TicketCancel>();
    _busy->setAccessibleName(_status->text());
    show();
    if (takeFocus) {
        _cancel->setFocus(Qt::OtherFocusReason);
    }
    return _running;
}

void TicketProgress::finish(QWidget *next)
{
    _running.reset();
    const bool focused = _cancel->hasFocus();
    hide();
    if (focused && next != nullptr) {
        next->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace ventora
