#pragma once

#include "features/auth/domain/company_switch_service.h"
#include "ui/navigator.h"
#include "ui/settings_listener.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

class QProgressBar;
class QVBoxLayout;

namespace ventora {

class MemorySessionStore;
class ProfileMenuCard;
class Text;

// Opened from the application menu: the companies of the last sign-in, the selected
// one checked; choosing another switches to it only once the service confirms its
// session (or keeps the current one, or signs out, as the switch decides).
class CompanySwitchPage : public QWidget, public BackInterceptor {
    Q_OBJECT

public:
    CompanySwitchPage(MemorySessionStore *sessions, CompanyValidator validateCompany, bool demoMode,
                      QWidget *parent = nullptr);
    ~CompanySwitchPage() override;

    bool busy() const { return _busy; }
    // The source text of the failure shown; empty when none.
    const QString &errorMessage() const { return _error; }

    // Closes the page, unless a switch is running.
    BackDecision backRequested() override;

private:
    void rebuildEntries();
    void refresh();
    void choose(std::shared_ptr<const AccessContext> company);

    static QCoro::Task<void> runSwitch(QPointer<CompanySwitchPage> self,
                                       std::shared_ptr<const AccessContext> company);

    QPointer<MemorySessionStore> _sessions;
    CompanyValidator _validateCompany;
    bool _demoMode;
    CompanySwitchService *_service;
    bool _busy = false;
    QString _error;

    Text *_single = nullptr;
    QWidget *_entryBox = nullptr;
    QVBoxLayout *_entries = nullptr;
    QList<ProfileMenuCard *> _entryCards;
    QProgressBar *_progress = nullptr;
    Text *_errorLabel = nullptr;
};

} // namespace ventora
