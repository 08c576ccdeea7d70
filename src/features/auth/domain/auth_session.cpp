/*
 * Trims the text and keeps it as the session id, throwing when the rest is not valid identifier
 * text.
 */
#include "features/auth/domain/auth_session.h"

#include "features/auth/domain/uuid_text.h"

#include <stdexcept>

namespace ventora {

AuthSession::AuthSession(const QString &text) : _id(text.trimmed())
{
    if (!isValidUuidText(_id)) {
        throw std::invalid_argument("Identificador de sessão inválido.");
    }
}

} // namespace ventora
