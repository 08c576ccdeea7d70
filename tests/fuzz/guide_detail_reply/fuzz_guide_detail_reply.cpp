// A reply to a guide detail request, read as the guide detail repository reads it: the
// reply parser with the detail parser made for the requested guide (4711, the guide of
// the seeds), for the action getGuide. The input is the body.

#include "build_config.h"
#include "core/soap/mob_response_parser.h"
#include "core/soap/soap_namespaces.h"
#include "features/guides/data/guide_detail_dataset_parser.h"
#include "fuzz_input.h"
#include "reply_input.h"

#include <memory>

using namespace ventora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const MobResponseParser parser(std::make_shared<const GuideDetailDatasetParser>(4711),
                                          QString::fromUtf8(build::serviceNamespace));
    if (const auto text = fuzz::replyText(fuzz::bytesOf(data, size), maxReplySize)) {
        fuzz::readMobReply(parser, *text, MobileAction::getGuide);
    }
    return 0;
}
