/*
 * Answers a sign-in from built-in data after an artificial wait, so the screens can be used
 * without a service. An attempt empties the shared session store, waits, compares the credentials
 * exactly, then publishes two sample companies and selects the first. A mismatch leaves the store
 * empty.
 */
#include "features/auth/data/demo_auth_repository.h"

#include "build_config.h"

#include <QCoroTimer>
#include <QTimer>

namespace ventora {

namespace {

// Both sample companies are built with this one user id, so switching between them keeps the same
// user.
constexpr qint64 demoUserId = 2147483000;

// The arguments after the name are, in order, language code, language, country and level. Language
// and level are left absent, as they may be in a real reply.
std::shared_ptr<const AccessContext> demoCompany(const QString &code, const QString &name,
                                                 const QString &sessionId, const QString &username)
{
    return std::make_shared<const AccessContext>(code, sessionId, demoUserId, username, name,
                                                 QStringLiteral("pt-PT"), std::nullopt, QStringLiteral("PT"),
                                                 std::nullopt);
}

} // namespace

DemoCredentials DemoCredentials::fromBuild()
{
    return {QString::fromUtf8(build::demoUser), QString::fromUtf8(build::demoPassword)};
}

DemoAuthRepository::DemoAuthRepository(std::shared_ptr<MemorySessionStore> sessions,
                                       DemoCredentials credentials, std::chrono::milliseconds delay)
    : _sessions(std::move(sessions)), _credentials(std::move(credentials)), _delay(delay)
{}

// Not a coroutine itself: it hands copies of the members to the static attempt, which therefore
// never touches this object after a suspension.
QCoro::Task<AuthResult> DemoAuthRepository::signIn(QString username, QString password)
{
    return attempt(_sessions, _credentials, _delay, std::move(username), std::move(password));
}

QCoro::Task<AuthResult> DemoAuthRepository::attempt(std::shared_ptr<MemorySessionStore> sessions,
                                                    DemoCredentials credentials,
                                                    std::chrono::milliseconds delay, QString username,
                                                    QString password)
{
    // Cleared before the wait, so an earlier session is already gone while the attempt runs and
    // stays gone if it is rejected.
    sessions->clear();
    // A precise timer: a coarse one may end the wait a little early.
    QTimer wait;
    wait.setTimerType(Qt::PreciseTimer);
    wait.setSingleShot(true);
    // The timer must be running before it is awaited, because awaiting an inactive one would not
    // wait at all.
    wait.start(delay);
    co_await wait;
    // Compared after the delay, so a rejection takes as long as a success. Case and surrounding
    // spaces count, and the result does not tell which of the two was wrong.
    if (username != credentials.username || password != credentials.password) {
        co_return AuthResult::failed(AuthFailureKind::credentialsRejected);
    }
    const auto first =
        demoCompany(QStringLiteral("DEMO"), QStringLiteral("Empresa Demonstrativa"),
                    QStringLiteral("de000000-0000-4000-8000-000000000001"), credentials.username);
    const auto second =
        demoCompany(QStringLiteral("DEMO2"), QStringLiteral("Segunda Empresa Demonstrativa"),
                    QStringLiteral("de000000-0000-4000-8000-000000000002"), credentials.username);
    // The company selected next is the same object as the first one published, not an equal copy.
    sessions->publishCompanies({first, second});
    sessions->select(first);
    // Only the first company is reported, so the login goes straight on; the store
    // still offers both for a later switch.
    co_return AuthResult::access(AccessResult::success({first}));
}

} // namespace ventora
