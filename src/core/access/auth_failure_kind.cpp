/*
 * Maps each failure kind to its fixed text and builds the exception that carries a kind through
 * the access layer. Texts pass through AppTranslations::mark only, not through
 * AppTranslations::text.
 */
#include "core/access/auth_failure_kind.h"

#include "core/localization/app_translations.h"

namespace ventora {

QString authFailureMessage(AuthFailureKind kind)
{
    // There is no default case, so a compiler that checks enum switches can report a kind added
    // without a message.
    switch (kind) {
    case AuthFailureKind::demoReleaseBlocked:
        return AppTranslations::mark("O modo de demonstração não está disponível nesta versão release.");
    case AuthFailureKind::configurationInvalid:
        // Used for every refusal by validatedEndpoint, so this one text has to fit an empty,
        // malformed or non-canonical address.
        return AppTranslations::mark("Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.");
    case AuthFailureKind::deviceIdentity:
        return AppTranslations::mark("Não foi possível identificar este dispositivo para o acesso.");
    case AuthFailureKind::http:
        return AppTranslations::mark("O serviço de acesso não respondeu com sucesso.");
    case AuthFailureKind::timeout:
        return AppTranslations::mark("O acesso demorou demasiado. Tente novamente.");
    case AuthFailureKind::certificate:
        return AppTranslations::mark("Não foi possível validar a ligação segura.");
    case AuthFailureKind::transport:
        return AppTranslations::mark("Não foi possível estabelecer ligação ao serviço de acesso.");
    case AuthFailureKind::soapFault:
        return AppTranslations::mark("O serviço não conseguiu concluir o acesso.");
    case AuthFailureKind::xml:
        return AppTranslations::mark("Não foi possível interpretar a resposta de acesso.");
    case AuthFailureKind::contract:
        return AppTranslations::mark("A resposta de acesso não corresponde ao contrato esperado.");
    case AuthFailureKind::credentialsRejected:
        return AppTranslations::mark("Não foi possível iniciar sessão. Verifique os dados informados.");
    }
    // Reached only by a value outside the enumerators, which gets an empty message.
    return {};
}

// The UTF-8 bytes are stored because what() returns a bare pointer into them; a temporary would be
// gone before the caller read it. The pointer is valid only as long as the exception lives.
AccessProtocolException::AccessProtocolException(AuthFailureKind kind)
    : _kind(kind), _what(authFailureMessage(kind).toUtf8())
{}

} // namespace ventora
