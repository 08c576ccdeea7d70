/*
 * Runs a sign-in as one chain: device identifier, envelope, HTTPS call, parsed reply, published
 * companies. The inner coroutine reports failures by throwing, and the outer one turns them into
 * results, so expected and unexpected errors both reach the caller as an AuthResult. The session
 * store and the diagnostic are shared with the rest of the application and are reset at the start
 * of an attempt.
 */
#include "features/auth/data/real_auth_repository.h"

namespace ventora {

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

// Both ends are included: 200 and 299 pass, 199 and 302 do not.
bool isSuccessStatus(int status)
{
    return status >= 200 && status <= 299;
}

} // namespace

RealAuthRepository::RealAuthRepository(Parts parts, std::shared_ptr<MemorySessionStore> sessions,
                                       std::shared_ptr<AuthDiagnostic> diagnostic)
    : _parts(std::make_shared<const Parts>(std::move(parts))), _sessions(std::move(sessions)),
      _diagnostic(std::move(diagnostic))
{}

QCoro::Task<AuthResult> RealAuthRepository::signIn(QString username, QString password)
{
    return attempt(_parts, _sessions, _diagnostic, std::move(username), std::move(password));
}

// Takes all it needs by value because it outlives the call to signIn across its suspensions.
QCoro::Task<AuthResult> RealAuthRepository::attempt(std::shared_ptr<const Parts> parts,
                                                    std::shared_ptr<MemorySessionStore> sessions,
                                                    std::shared_ptr<AuthDiagnostic> diagnostic,
                                                    QString username, QString password)
{
    sessions->clear();
    diagnostic->clear();
    diagnostic->enter(Stage::accessTransport);
    try {
        const AccessResult result =
            co_await access(parts, diagnostic, std::move(username), std::move(password));
        // Refused credentials are not an exception: the result is returned as it is, and the store
        // stays as empty as it was made above.
        if (result.success()) {
            sessions->publishCompanies(result.contexts());
            // With one company the login is complete; with two or more they are published but none
            // is selected.
            if (result.contexts().size() == 1) {
                sessions->select(result.contexts().front());
            } else {
                // The user chooses the company next.
                diagnostic->record(Stage::contextSelection, Category::context, Code::contextRequired);
            }
        }
        co_return AuthResult::access(result);
    } catch (const AccessProtocolException &error) {
        // Cleared again because the exception may come after companies were published.
        sessions->clear();
        co_return AuthResult::failed(error.kind());
    } catch (...) {
        sessions->clear();
        // Names the stage the attempt had reached, or the transport stage if none is set.
        diagnostic->record(diagnostic->stage().value_or(Stage::accessTransport), Category::unexpected,
                           Code::accessUnexpected);
        co_return AuthResult::failed(AuthFailureKind::contract);
    }
}

QCoro::Task<AccessResult> RealAuthRepository::access(std::shared_ptr<const Parts> parts,
                                                     std::shared_ptr<AuthDiagnostic> diagnostic,
                                                     QString username, QString password)
{
    QString cellularId;
    try {
        cellularId = co_await parts->deviceIdentity.getCellularId();
    } catch (...) {
        // The provider has no access to the diagnostic, so its failure is recorded here.
        diagnostic->record(Stage::accessTransport, Category::deviceIdentity, Code::accessDeviceIdentity);
        throw AccessProtocolException(AuthFailureKind::deviceIdentity);
    }
    const QString envelope = parts->envelopeBuilder.build(cellularId, password, username);
    // The envelope is complete, so the password is dropped before the wait for the network.
    password.clear();
    const AccessHttpResponse response = co_await parts->transport.send(envelope, diagnostic);
    if (!isSuccessStatus(response.statusCode)) {
        // Such a body is read only to tell a SOAP fault from any other refusal.
        try {
            // The parsed value is discarded. A 500 carrying a SOAP fault is rethrown as soapFault,
            // while a 404 with an HTML page, or even a body that parses well, ends as the http
            // failure below.
            parts->parser.parse(response.body, *diagnostic);
        } catch (const AccessProtocolException &error) {
            if (error.kind() == AuthFailureKind::soapFault) {
                throw;
            }
        } catch (...) {
        }
        diagnostic->record(Stage::accessTransport, Category::http, Code::accessHttp);
        throw AccessProtocolException(AuthFailureKind::http);
    }
    co_return parts->parser.parse(response.body, *diagnostic);
}

} // namespace ventora
