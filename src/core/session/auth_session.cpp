/*
 * Trims once, in the initializer, so the text that is checked is the text kept.
 */
#include "core/session/auth_session.h"

#include "core/soap/identifier_text.h"

#include <stdexcept>

namespace ventora {

AuthSession::AuthSession(const QString &text) : _id(text.trimmed())
{
    if (!isIdentifierText(_id)) {
        throw std::invalid_argument("Identificador de sessão inválido.");
    }
}

} // namespace ventora
