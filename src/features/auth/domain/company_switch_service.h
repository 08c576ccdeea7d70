#pragma once

#include "core/session/access_context.h"
#include "features/auth/domain/company_switch_outcome.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace ventora {

class MemorySessionStore;

// Asks the service whether a company's session is still valid for that company; a
// failed call counts as not valid.
using CompanyValidator = std::function<QCoro::Task<bool>(std::shared_ptr<const AccessContext>)>;

// A switch that cannot start: "Troca de empresa em curso." or "Empresa não autorizada.".
class CompanySwitchStateError : public std::logic_error {
public:
    explicit CompanySwitchStateError(const QString &message);

    QString message() const { return QString::fromUtf8(what()); }
};

// Switches the active company only once the service confirms the target's session;
// otherwise checks the current company's session and keeps it or signs the user out.
// Each company switch screen makes its own.
class CompanySwitchService : public QObject {
    Q_OBJECT

public:
    explicit CompanySwitchService(QObject *parent = nullptr);

    bool busy() const { return _busy; }

    // Throws CompanySwitchStateError, through the task, when a switch is running or
    // `target` is not one of the offered companies or no company is selected; the store
    // is then unchanged. In the demonstration mode the target counts as valid without a
    // call. Should this service be deleted while it waits, the switch is cancelled and
    // the store left as it is.
    QCoro::Task<CompanySwitchOutcome> switchTo(bool demoMode, MemorySessionStore *sessions,
                                               std::shared_ptr<const AccessContext> target,
                                               CompanyValidator validate);

Q_SIGNALS:
    // busy changed.
    void changed();

private:
    QCoro::Task<CompanySwitchOutcome> runSwitch(bool demoMode, QPointer<MemorySessionStore> sessions,
                                                std::shared_ptr<const AccessContext> previous,
                                                std::shared_ptr<const AccessContext> target,
                                                CompanyValidator validate);
    void setBusy(bool busy);

    bool _busy = false;
};

} // namespace ventora
