/*
 * Runs sign-in attempts and holds the state that the login form draws. submit() checks the fields,
 * marks itself busy, waits for the repository and stores the result; changed() tells listeners to
 * read the getters again. The coroutine can outlive the controller, so after the wait it tests a
 * guarded pointer and the disposed flag before it touches a member. Editing a field drops its
 * error together with the last result.
 */
#include "features/auth/presentation/login_controller.h"

#include "core/diagnostics/auth_diagnostic.h"
#include "core/localization/app_translations.h"
#include "features/auth/data/unavailable_auth_repository.h"
#include "features/auth/domain/auth_repository.h"

#include <QPointer>

namespace ventora {

namespace {

std::optional<AuthResult> initialResult(const AuthRepository *repository,
                                        std::optional<AuthFailureKind> initialFailure)
{
    if (initialFailure) {
        return AuthResult::failed(*initialFailure);
    }
    // A configuration problem shows before anyone tries to sign in.
    if (const auto *unavailable = dynamic_cast<const UnavailableAuthRepository *>(repository)) {
        return unavailable->result();
    }
    return std::nullopt;
}

} // namespace

// The result is computed from _repository, not from the parameter, which has been moved from by
// then. This relies on _repository being declared before _result.
LoginController::LoginController(std::shared_ptr<AuthRepository> repository,
                                 std::shared_ptr<AuthDiagnostic> diagnostic,
                                 std::optional<AuthFailureKind> initialFailure, QObject *parent)
    : QObject(parent), _repository(std::move(repository)), _diagnostic(std::move(diagnostic)),
      _result(initialResult(_repository.get(), initialFailure))
{}

LoginController::~LoginController() = default;

LoginController::Status LoginController::status() const
{
    // Tested first: submit() empties _result before it waits, which would otherwise read as
    // initial.
    if (_busy) {
        return Status::loading;
    }
    if (!_result) {
        return Status::initial;
    }
    return _result->success ? Status::success : Status::failure;
}

std::optional<QString> LoginController::message() const
{
    return _result ? _result->message : std::nullopt;
}

// success stays false and failureKind stays empty, which sets this outcome apart from
// AuthResult::failed(); the login page then keeps the typed password.
AuthResult LoginController::callFailed()
{
    // Not one of the table's keys, so it reads the same in every language.
    AuthResult result;
    result.message = QStringLiteral("Não foi possível entrar na demonstração. Tente novamente.");
    return result;
}

QCoro::Task<std::optional<AuthResult>> LoginController::submit(QString username, QString password)
{
    if (_disposed || _busy) {
        co_return std::nullopt;
    }
    // Runs before the field checks, so an attempt stopped by a blank field clears the diagnostic
    // too.
    if (_diagnostic) {
        _diagnostic->clear();
    }
    username = username.trimmed();
    _usernameError =
        username.isEmpty() ? std::optional(AppTranslations::mark("Informe o utilizador.")) : std::nullopt;
    // Trimming serves only this test: three spaces are refused, while " a " is handed on with both
    // spaces.
    _passwordError = password.trimmed().isEmpty() ? std::optional(AppTranslations::mark("Informe a senha."))
                                                  : std::nullopt;
    _result.reset();
    QPointer<LoginController> self(this);
    if (_usernameError || _passwordError) {
        password.clear();
        Q_EMIT changed();
        co_return std::nullopt;
    }
    // Set before changed() goes out, so a slot that calls submit() again gets none.
    _busy = true;
    Q_EMIT changed();
    // A slot of changed() may have deleted this controller.
    if (!self) {
        co_return std::nullopt;
    }

    // Both stay alive for the whole attempt even when this controller does not.
    const std::shared_ptr<AuthRepository> repository = _repository;
    const std::shared_ptr<AuthDiagnostic> diagnostic = _diagnostic;
    // This value stands as the result when there is no repository.
    AuthResult result = callFailed();
    if (repository) {
        try {
            // Moved, so that this frame holds no copy of the password while it waits.
            result = co_await repository->signIn(std::move(username), std::move(password));
        } catch (...) {
            result = callFailed();
        }
    }
    // Matters when there was no repository, since the password was then never moved out.
    password.clear();
    if (!self || self->_disposed) {
        co_return std::nullopt;
    }

    _busy = false;
    _result = result;
    const qsizetype companies = result.accessResult ? result.accessResult->contexts().size() : 0;
    // With several companies the record stays open until the company is chosen.
    if (diagnostic && (!result.success || companies <= 1)) {
        diagnostic->finish();
    }
    Q_EMIT changed();
    // The local copy is returned because a slot of changed() may have reset _result or deleted the
    // controller.
    co_return result;
}

void LoginController::setRememberUsername(bool value)
{
    _rememberUsername = value;
    Q_EMIT changed();
}

// The last result goes as well, so an old failure message disappears once the user edits the
// field.
void LoginController::clearUsernameError()
{
    _usernameError.reset();
    _result.reset();
    Q_EMIT changed();
}

void LoginController::clearPasswordError()
{
    _passwordError.reset();
    _result.reset();
    Q_EMIT changed();
}

void LoginController::dispose()
{
    _disposed = true;
    disconnect(this, &LoginController::changed, nullptr, nullptr);
}

} // namespace ventora
