#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace ventora {

// Why a "Mob" request failed, from building the job to reading the dataset.
enum class MobFailureKind {
    sessionMissing,
    timeout,
    connection,
    certificate,
    http,
    soapFault,
    xml,
    contract,
    business,
    unexpected,
};

// The fixed text of each kind. It speaks of session validation; the controllers of the
// other actions show messages of their own for the same kinds.
QString mobFailureMessage(MobFailureKind kind);

// Raised by the envelope builder, transport, response parser and Mob client.
class MobException : public std::exception {
public:
    explicit MobException(MobFailureKind kind);

    MobFailureKind kind() const { return _kind; }
    QString toString() const { return mobFailureMessage(_kind); }
    const char *what() const noexcept override { return _what.constData(); }

private:
    MobFailureKind _kind;
    QByteArray _what;
};

} // namespace ventora
