#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace ventora {

// One company the signed-in user may act for, with the session the service opened for
// it. Immutable; shared as std::shared_ptr<const AccessContext> and compared by identity,
// except where a rule asks for equal data (sameData).
class AccessContext {
public:
    // Trims the company code, user name and company name and keeps the trimmed, validated
    // session identifier. Throws std::invalid_argument("Contexto de acesso inválido.") when
    // a trimmed text is empty or the user identifier is below 1, and the error of
    // AuthSession when the session identifier is invalid.
    AccessContext(const QString &companyCode, const QString &sessionId, qint64 userId,
                  const QString &userName, const QString &companyName, std::optional<QString> languageCode,
                  std::optional<QString> language, std::optional<QString> country,
                  std::optional<QString> level);

    const QString &companyCode() const { return _companyCode; }
    const QString &sessionId() const { return _sessionId; }
    qint64 userId() const { return _userId; }
    const QString &userName() const { return _userName; }
    const QString &companyName() const { return _companyName; }
    const std::optional<QString> &languageCode() const { return _languageCode; }
    const std::optional<QString> &language() const { return _language; }
    const std::optional<QString> &country() const { return _country; }
    const std::optional<QString> &level() const { return _level; }

    // Every field equal; the session identifier without regard to letter case.
    bool sameData(const AccessContext &other) const;

private:
    QString _companyCode;
    QString _sessionId;
    qint64 _userId;
    QString _userName;
    QString _companyName;
    std::optional<QString> _languageCode;
    std::optional<QString> _language;
    std::optional<QString> _country;
    std::optional<QString> _level;
};

} // namespace ventora
