// An "Access" reply read by the Access reply parser and, through it, the legacy
// interpreter, as the sign-in reads it. The input is the body.

#include "core/access/auth_failure_kind.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/net/https_exchange.h"
#include "features/auth/data/access_response_parser.h"
#include "fuzz_input.h"
#include "reply_input.h"

using namespace ventora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const AccessResponseParser parser;
    const auto text = fuzz::replyText(fuzz::bytesOf(data, size), HttpsRequest::defaultBodyCap);
    if (!text) {
        return 0;
    }
    AuthDiagnostic diagnostic;
    try {
        parser.parse(*text, diagnostic);
    } catch (const AccessProtocolException &) {
        // The interpreter refuses only with AccessProtocolException; the reply parser
        // records anything else it throws as unexpected.
        if (diagnostic.code() == AuthDiagnosticCode::accessUnexpected) {
            fuzz::finding(
                "the legacy interpreter failed with an exception other than AccessProtocolException");
        }
    }
    return 0;
}
