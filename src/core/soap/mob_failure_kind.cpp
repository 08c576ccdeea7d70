/*
 * Gives each failure kind its fixed Portuguese text and builds the exception that carries it.
 */
#include "core/soap/mob_failure_kind.h"

namespace ventora {

QString mobFailureMessage(MobFailureKind kind)
{
    // There is no default case, so compilers that check enum switches can point out a kind added
    // without a text. The empty string after the switch is reached only by a value outside the
    // enum.
    switch (kind) {
    case MobFailureKind::sessionMissing:
        return QStringLiteral("Não existe uma sessão disponível para validar.");
    case MobFailureKind::timeout:
        return QStringLiteral("A validação da sessão demorou demasiado.");
    case MobFailureKind::connection:
        return QStringLiteral("Não foi possível ligar ao serviço de validação.");
    case MobFailureKind::certificate:
        return QStringLiteral("Não foi possível validar a ligação segura.");
    case MobFailureKind::http:
        return QStringLiteral("O serviço de validação não respondeu com sucesso.");
    case MobFailureKind::soapFault:
        return QStringLiteral("O serviço não conseguiu validar a sessão.");
    case MobFailureKind::xml:
        return QStringLiteral("Não foi possível interpretar a resposta de validação.");
    case MobFailureKind::contract:
        return QStringLiteral("A resposta de validação não corresponde ao contrato esperado.");
    case MobFailureKind::business:
        return QStringLiteral("Não foi possível validar a sessão. Inicie sessão novamente.");
    case MobFailureKind::unexpected:
        return QStringLiteral("Não foi possível concluir a validação da sessão.");
    }
    return {};
}

// The UTF-8 bytes are stored because what() returns a bare pointer, which must stay valid as long
// as the exception does; bytes converted inside what() would be gone on return.
MobException::MobException(MobFailureKind kind) : _kind(kind), _what(mobFailureMessage(kind).toUtf8()) {}

} // namespace ventora
