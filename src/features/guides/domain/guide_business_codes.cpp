/*
 * Compares a reply code with two fixed sets, exactly and case-sensitively; a code in neither set
 * gives false from both.
 */
#include "features/guides/domain/guide_business_codes.h"

namespace ventora {

bool isSessionInvalidCode(const QString &code)
{
    return code == u"SESSION_NOT_FOUND" || code == u"SESSION_INACTIVE" || code == u"SESSION_EXPIRED";
}

bool isContextNotAuthorizedCode(const QString &code)
{
    return code == u"CONTEXT_REQUIRED" || code == u"CONTEXT_NOT_AUTHORIZED";
}

} // namespace ventora
