// The payload of an "Access" reply (the "Message" with its "Session" records) read by
// the legacy interpreter alone, after the XML reader has read it as the reply parser
// reads a payload sent as escaped text. The input is the payload in UTF-8.

#include "core/access/auth_failure_kind.h"
#include "features/auth/data/legacy_access_result_interpreter.h"
#include "fuzz_input.h"
#include "reply_input.h"

#include <QSet>

using namespace ventora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const LegacyAccessResultInterpreter interpreter;
    const auto text = fuzz::decodeUtf8(fuzz::bytesOf(data, size), QStringConverter::Flag::Stateless);
    if (!text) {
        return 0;
    }
    const auto document = fuzz::replyDocument(text->trimmed());
    if (!document) {
        return 0;
    }
    try {
        const AccessResult result = interpreter.interpret(*document->topLevelElements().front());
        // A company listed twice is kept once.
        QSet<QString> companies;
        for (const auto &context : result.contexts()) {
            if (companies.contains(context->companyCode())) {
                fuzz::finding("the same company is offered twice");
            }
            companies.insert(context->companyCode());
        }
    } catch (const AccessProtocolException &) {
    }
    return 0;
}
