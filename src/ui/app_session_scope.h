#pragma once

#include "core/session/access_context.h"
#include "core/session/memory_session_store.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QWidget;

namespace ventora {

// What every page reaches of the signed-in state: the session store, whether the
// process runs in the demonstration mode, and the company validation. The shell puts
// one above every page; pages find it with maybeOf().
class AppSessionScope : public QObject {
    Q_OBJECT

public:
    using CompanyValidator = std::function<QCoro::Task<bool>(std::shared_ptr<const AccessContext>)>;

    AppSessionScope(MemorySessionStore *sessions, bool demoMode, CompanyValidator validateCompany,
                    QObject *parent = nullptr);

    // The nearest scope above `widget`, or null. Connect to changed() to follow it.
    static AppSessionScope *maybeOf(const QWidget *widget);

    MemorySessionStore *sessions() const { return _sessions; }
    bool demoMode() const { return _demoMode; }
    // What the company switch page asks whether a company's session is still valid.
    const CompanyValidator &validateCompany() const { return _validateCompany; }

    // Takes the new values; notifies when the store or the flag differ, or when a
    // validation function is given (functions cannot be compared, so any is new).
    void replace(MemorySessionStore *sessions, bool demoMode, CompanyValidator validateCompany);

Q_SIGNALS:
    void changed();

private:
    QPointer<MemorySessionStore> _sessions;
    bool _demoMode;
    CompanyValidator _validateCompany;
};

} // namespace ventora
