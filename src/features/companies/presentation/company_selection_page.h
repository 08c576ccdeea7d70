#pragma once

#include "core/session/access_context.h"
#include "ui/navigator.h"
#include "ui/settings_listener.h"

#include <QList>
#include <QWidget>
#include <memory>

class QPushButton;

namespace ventora {

class AuthDiagnostic;
class MemorySessionStore;

// "/companies": after a sign-in that offered several companies, one button per company
// and "Cancelar". Leaving it in any way other than a choice signs the user out.
class CompanySelectionPage : public QWidget, public BackInterceptor {
    Q_OBJECT

public:
    using Companies = QList<std::shared_ptr<const AccessContext>>;

    CompanySelectionPage(Companies companies, std::shared_ptr<MemorySessionStore> sessions,
                         std::shared_ptr<AuthDiagnostic> diagnostic, bool demoMode,
                         QWidget *parent = nullptr);
    ~CompanySelectionPage() override;

    const Companies &companies() const { return _companies; }
    bool busy() const { return _busy; }
    bool completed() const { return _completed; }

    // The back action never pops this page: it cancels.
    BackDecision backRequested() override;
    bool backSignsOut() const override { return true; }

private:
    void choose(const std::shared_ptr<const AccessContext> &company);
    void cancel();
    void setBusy(bool busy);

    const Companies _companies;
    std::shared_ptr<MemorySessionStore> _sessions;
    std::shared_ptr<AuthDiagnostic> _diagnostic;
    bool _demoMode;
    bool _busy = false;
    bool _completed = false;
    QList<QPushButton *> _buttons;
};

} // namespace ventora
