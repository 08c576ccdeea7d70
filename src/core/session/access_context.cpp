/*
 * Cleans the texts in the initializer list and checks the cleaned values afterwards, so a blank
 * name or a user identifier of 0 never yields an object. sameData() relies on this and compares
 * the stored texts as they are.
 */
#include "core/session/access_context.h"

#include "core/session/auth_session.h"

#include <stdexcept>

namespace ventora {

// AuthSession throws while the members are initialized, so an invalid session identifier is
// reported ahead of a blank name. The optional texts are kept untrimmed and unchecked.
AccessContext::AccessContext(const QString &companyCode, const QString &sessionId, qint64 userId,
                             const QString &userName, const QString &companyName,
                             std::optional<QString> languageCode, std::optional<QString> language,
                             std::optional<QString> country, std::optional<QString> level)
    : _companyCode(companyCode.trimmed()), _sessionId(AuthSession(sessionId).id()), _userId(userId),
      _userName(userName.trimmed()), _companyName(companyName.trimmed()),
      _languageCode(std::move(languageCode)), _language(std::move(language)), _country(std::move(country)),
      _level(std::move(level))
{
    if (_companyCode.isEmpty() || _userName.isEmpty() || _companyName.isEmpty() || _userId < 1) {
        throw std::invalid_argument("Contexto de acesso inválido.");
    }
}

bool AccessContext::sameData(const AccessContext &other) const
{
    // An absent optional differs from one that holds an empty text.
    return _companyCode == other._companyCode &&
           _sessionId.compare(other._sessionId, Qt::CaseInsensitive) == 0 && _userId == other._userId &&
           _userName == other._userName && _companyName == other._companyName &&
           _languageCode == other._languageCode && _language == other._language &&
           _country == other._country && _level == other._level;
}

} // namespace ventora
