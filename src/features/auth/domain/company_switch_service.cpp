/*
 * Moves the store's selection to another company after a validator has confirmed it. switchTo()
 * settles the cases that need no waiting and hands the rest to runSwitch(), which may wait twice:
 * for the target, then for the current company. After each wait it checks that the service and the
 * store still exist and that the selection is unchanged before it acts. _busy covers that whole
 * stretch, so one switch runs at a time.
 */
#include "features/auth/domain/company_switch_service.h"

#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"

namespace ventora {

namespace {

// The co_return after the throw is never reached, but it makes this a coroutine, so the exception
// travels in the task instead of leaving switchTo() directly.
QCoro::Task<CompanySwitchOutcome> refuse(QString message)
{
    throw CompanySwitchStateError(message);
    co_return CompanySwitchOutcome::cancelled;
}

QCoro::Task<CompanySwitchOutcome> done(CompanySwitchOutcome outcome)
{
    co_return outcome;
}

// A validator that is missing, throws or ends in an error counts as "not valid".
QCoro::Task<bool> confirmed(CompanyValidator validate, std::shared_ptr<const AccessContext> company)
{
    try {
        if (!validate) {
            co_return false;
        }
        QCoro::Task<bool> validation = validate(std::move(company));
        co_return co_await validation;
    } catch (...) {
        co_return false;
    }
}

} // namespace

CompanySwitchStateError::CompanySwitchStateError(const QString &message)
    : std::logic_error(message.toUtf8().toStdString())
{}

CompanySwitchService::CompanySwitchService(QObject *parent) : QObject(parent) {}

QCoro::Task<CompanySwitchOutcome> CompanySwitchService::switchTo(bool demoMode, MemorySessionStore *sessions,
                                                                 std::shared_ptr<const AccessContext> target,
                                                                 CompanyValidator validate)
{
    if (_busy) {
        return refuse(AppTranslations::mark("Troca de empresa em curso."));
    }
    // A null store gives a null previous, so the next test stops before it dereferences sessions.
    std::shared_ptr<const AccessContext> previous = sessions ? sessions->selectedCompany() : nullptr;
    if (!previous || !target || !sessions->companies().contains(target)) {
        return refuse(AppTranslations::mark("Empresa não autorizada."));
    }
    if (target == previous) {
        return done(CompanySwitchOutcome::switched);
    }
    // Set before runSwitch() starts, so a slot of changed() that calls switchTo() again is
    // refused.
    setBusy(true);
    return runSwitch(demoMode, sessions, std::move(previous), std::move(target), std::move(validate));
}

QCoro::Task<CompanySwitchOutcome>
CompanySwitchService::runSwitch(bool demoMode, QPointer<MemorySessionStore> sessions,
                                std::shared_ptr<const AccessContext> previous,
                                std::shared_ptr<const AccessContext> target, CompanyValidator validate)
{
    QPointer<CompanySwitchService> self(this);
    bool targetValid = demoMode;
    if (!targetValid) {
        // validate is copied, not moved, because the current company may need it below.
        QCoro::Task<bool> validation = confirmed(validate, target);
        targetValid = co_await validation;
    }
    if (!self) {
        co_return CompanySwitchOutcome::cancelled;
    }
    // The wait lets other code run: the store may be gone, the selection changed or the target no
    // longer offered.
    if (!sessions || sessions->selectedCompany() != previous || !sessions->companies().contains(target)) {
        setBusy(false);
        co_return CompanySwitchOutcome::cancelled;
    }
    if (targetValid) {
        try {
            // Selecting before busy drops means that listeners of changed() already find the new
            // company.
            sessions->select(target);
        } catch (...) {
            setBusy(false);
            throw;
        }
        setBusy(false);
        co_return CompanySwitchOutcome::switched;
    }

    QCoro::Task<bool> validation = confirmed(validate, previous);
    const bool previousValid = co_await validation;
    if (!self) {
        co_return CompanySwitchOutcome::cancelled;
    }
    if (!sessions || sessions->selectedCompany() != previous) {
        setBusy(false);
        co_return CompanySwitchOutcome::cancelled;
    }
    if (!previousValid) {
        // Busy is dropped on failure too; otherwise each later switch would be refused.
        try {
            sessions->clear();
        } catch (...) {
            setBusy(false);
            throw;
        }
        setBusy(false);
        co_return CompanySwitchOutcome::signedOut;
    }
    setBusy(false);
    co_return CompanySwitchOutcome::restored;
}

void CompanySwitchService::setBusy(bool busy)
{
    if (_busy != busy) {
        _busy = busy;
        Q_EMIT changed();
    }
}

} // namespace ventora
