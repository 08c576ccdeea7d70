#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "features/auth/domain/auth_repository.h"

#include <QCoroTimer>
#include <QList>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace ventora::test {

// A sign-in repository that answers what the test scripted, and only once the test
// opens its gate when the gate is closed. It records each call and, like the real
// sign-in, clears the diagnostic record and writes one outcome into it.
class ScriptedAuthRepository : public AuthRepository {
public:
    struct Call {
        QString username;
        QString password;
    };

    explicit ScriptedAuthRepository(std::shared_ptr<AuthDiagnostic> diagnostic = {})
        : _diagnostic(std::move(diagnostic))
    {}

    AuthResult answer = AuthResult::failed(AuthFailureKind::credentialsRejected);
    bool throws = false;
    bool closed = false;
    QList<Call> calls;

    // Lets every attempt waiting at the gate go on.
    void open() { _gate->open = true; }

    QCoro::Task<AuthResult> signIn(QString username, QString password) override
    {
        calls.append({username, password});
        return attempt(closed ? _gate : nullptr, _diagnostic, answer, throws);
    }

private:
    struct Gate {
        bool open = false;
    };

    static QCoro::Task<AuthResult> attempt(std::shared_ptr<Gate> gate,
                                           std::shared_ptr<AuthDiagnostic> diagnostic, AuthResult answer,
                                           bool throws)
    {
        if (diagnostic) {
            diagnostic->clear();
            diagnostic->enter(AuthDiagnosticStage::accessTransport);
        }
        // Looks again every millisecond: enough for a test, and nothing to disconnect.
        while (gate && !gate->open) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        }
        if (throws) {
            throw std::runtime_error("scripted failure");
        }
        if (diagnostic) {
            diagnostic->record(
                AuthDiagnosticStage::accessParser,
                answer.success ? AuthDiagnosticCategory::success : AuthDiagnosticCategory::business,
                answer.success ? AuthDiagnosticCode::accessOk : AuthDiagnosticCode::accessRejected);
        }
        co_return answer;
    }

    std::shared_ptr<AuthDiagnostic> _diagnostic;
    std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
};

// A company with the session identifier `session`.
inline std::shared_ptr<const AccessContext> company(const QString &code, const QString &session)
{
    return std::make_shared<const AccessContext>(code, session, 7, QStringLiteral("ana"),
                                                 QStringLiteral("Empresa ") + code, std::nullopt,
                                                 std::nullopt, std::nullopt, std::nullopt);
}

// A successful sign-in offering `count` companies (1 to 9).
inline AuthResult successWith(int count)
{
    AccessResult::Contexts contexts;
    for (int index = 1; index <= count; ++index) {
        contexts.append(company(QStringLiteral("C%1").arg(index),
                                QStringLiteral("5a1e0000-0000-4000-8000-00000000000%1").arg(index)));
    }
    return AuthResult::access(AccessResult::success(contexts));
}

} // namespace ventora::test
