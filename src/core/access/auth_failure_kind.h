#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace ventora {

// Why a sign-in attempt failed; each kind has one fixed message.
enum class AuthFailureKind {
    demoReleaseBlocked,
    configurationInvalid,
    deviceIdentity,
    http,
    timeout,
    certificate,
    transport,
    soapFault,
    xml,
    contract,
    credentialsRejected,
};

QString authFailureMessage(AuthFailureKind kind);

// Raised inside the access layer; the sign-in repositories turn it into a result.
class AccessProtocolException : public std::exception {
public:
    explicit AccessProtocolException(AuthFailureKind kind);

    AuthFailureKind kind() const { return _kind; }
    QString toString() const { return authFailureMessage(_kind); }
    const char *what() const noexcept override { return _what.constData(); }

private:
    AuthFailureKind _kind;
    QByteArray _what;
};

} // namespace ventora
