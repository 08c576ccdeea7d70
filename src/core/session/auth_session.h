#pragma once

#include <QString>

namespace ventora {

// A validated session identifier, as the service sent it: trimmed, letter case kept.
class AuthSession {
public:
    // Throws std::invalid_argument("Identificador de sessão inválido.") when the trimmed
    // text is not in the identifier text form or is the all-zero identifier.
    explicit AuthSession(const QString &text);

    const QString &id() const { return _id; }

private:
    QString _id;
};

} // namespace ventora
