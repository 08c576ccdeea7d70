/*
 * Carries the signed-in state that pages find by climbing the widget tree, and signals when
 * replace() changes it.
 */
#include "ui/app_session_scope.h"

#include "core/session/memory_session_store.h"

#include <QWidget>

namespace ventora {

AppSessionScope::AppSessionScope(MemorySessionStore *sessions, bool demoMode,
                                 CompanyValidator validateCompany, QObject *parent)
    : QObject(parent), _sessions(sessions), _demoMode(demoMode), _validateCompany(std::move(validateCompany))
{
    setObjectName(QStringLiteral("app_session_scope"));
}

AppSessionScope *AppSessionScope::maybeOf(const QWidget *widget)
{
    // The scope is a plain QObject and cannot be a parent widget, so each ancestor's direct
    // children are searched, starting with the widget itself.
    for (const QWidget *ancestor = widget; ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (auto *scope = ancestor->findChild<AppSessionScope *>(QString(), Qt::FindDirectChildrenOnly)) {
            return scope;
        }
    }
    return nullptr;
}

void AppSessionScope::replace(MemorySessionStore *sessions, bool demoMode, CompanyValidator validateCompany)
{
    // Compared before the members are overwritten. Going from a validator to none also counts as a
    // change.
    const bool differs =
        sessions != _sessions || demoMode != _demoMode || validateCompany || _validateCompany;
    _sessions = sessions;
    _demoMode = demoMode;
    _validateCompany = std::move(validateCompany);
    if (differs) {
        Q_EMIT changed();
    }
}

} // namespace ventora
