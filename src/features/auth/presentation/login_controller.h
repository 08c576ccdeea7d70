#pragma once

#include "core/access/auth_failure_kind.h"
#include "features/auth/domain/auth_result.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace ventora {

class AuthDiagnostic;
class AuthRepository;

// The login form's state: the field errors, whether an attempt runs, and the last
// attempt's result. One attempt at a time; the password is handed to the repository
// and never kept here.
class LoginController : public QObject {
    Q_OBJECT

public:
    enum class Status { initial, loading, success, failure };

    // The result shown from the first frame is the failure the screen was opened with,
    // else the unavailable repository's own result, else none.
    LoginController(std::shared_ptr<AuthRepository> repository, std::shared_ptr<AuthDiagnostic> diagnostic,
                    std::optional<AuthFailureKind> initialFailure = std::nullopt, QObject *parent = nullptr);
    ~LoginController() override;

    const std::shared_ptr<AuthRepository> &repository() const { return _repository; }
    const std::shared_ptr<AuthDiagnostic> &diagnostic() const { return _diagnostic; }
    bool disposed() const { return _disposed; }
    bool busy() const { return _busy; }
    bool rememberUsername() const { return _rememberUsername; }
    const std::optional<QString> &usernameError() const { return _usernameError; }
    const std::optional<QString> &passwordError() const { return _passwordError; }
    const std::optional<AuthResult> &result() const { return _result; }
    // loading while busy; otherwise from the result: none, a success or a failure.
    Status status() const;
    // The result's message (a European Portuguese source text), when there is one.
    std::optional<QString> message() const;

    // One sign-in attempt with the user name trimmed and the password as typed. Returns
    // none when nothing was attempted (disposed, busy, a blank field) or when the
    // controller was disposed or deleted while the attempt ran.
    QCoro::Task<std::optional<AuthResult>> submit(QString username, QString password);
    void setRememberUsername(bool value);
    void clearUsernameError();
    void clearPasswordError();
    // For good: no further attempt, no further notification; a running attempt ends
    // without touching this controller.
    void dispose();

    // What an attempt ends in when the repository call itself fails.
    static AuthResult callFailed();

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<AuthRepository> _repository;
    std::shared_ptr<AuthDiagnostic> _diagnostic;
    bool _disposed = false;
    bool _busy = false;
    bool _rememberUsername = false;
    std::optional<QString> _usernameError;
    std::optional<QString> _passwordError;
    std::optional<AuthResult> _result;
};

} // namespace ventora
