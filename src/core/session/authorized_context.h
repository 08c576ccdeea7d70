#pragma once

#include <QString>
#include <optional>

namespace ventora {

// The operational profiles, in the order the screens compare them by position.
enum class AuthorizedProfile { producer, transporter, recipient };

// "PRODUCER", "TRANSPORTER", "RECIPIENT".
QString authorizedProfileCode(AuthorizedProfile profile);
// "P", "T", "D".
QString authorizedProfileRoleCode(AuthorizedProfile profile);
// The profile whose code equals `profileCode` exactly, if any.
std::optional<AuthorizedProfile> authorizedProfileFromCode(const QString &profileCode);

class AuthorizedContext;

// "Produtor", "Transportador — Gestor" or "Destinatário": the source text naming the
// profile an operational context acts in.
QString authorizedProfileTitle(const AuthorizedContext &context);

// One profile in which the signed-in user may act for the selected company.
// Immutable; shared as std::shared_ptr<const AuthorizedContext> and compared by identity.
class AuthorizedContext {
public:
    AuthorizedContext(qint64 sequence, QString contextId, AuthorizedProfile profile,
                      QString profileDescription, std::optional<QString> functionCode);

    qint64 sequence() const { return _sequence; }
    const QString &contextId() const { return _contextId; }
    AuthorizedProfile profile() const { return _profile; }
    const QString &profileDescription() const { return _profileDescription; }
    const std::optional<QString> &functionCode() const { return _functionCode; }

    bool isTransporterManager() const;
    bool isSupportedOperational() const;

private:
    qint64 _sequence;
    QString _contextId;
    AuthorizedProfile _profile;
    QString _profileDescription;
    std::optional<QString> _functionCode;
};

} // namespace ventora
