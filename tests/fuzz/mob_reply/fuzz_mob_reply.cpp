// A "Mob" reply read by the ordinary reply parser and the generic dataset parser, as
// every action but the guide actions is read. The first byte picks the action of the
// request ('0' validateSession … '6' listAuthorized); the rest is the reply body.

#include "core/soap/mob_response_parser.h"
#include "core/soap/soap_namespaces.h"
#include "fuzz_input.h"
#include "reply_input.h"

using namespace ventora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto choice = fuzz::choose(fuzz::bytesOf(data, size), fuzz::genericDatasetActions.size());
    if (!choice) {
        return 0;
    }
    if (const auto text = fuzz::replyText(choice->rest, maxReplySize)) {
        fuzz::readMobReply(*MobResponseParser::ordinary(), *text,
                           fuzz::genericDatasetActions.at(choice->index));
    }
    return 0;
}
