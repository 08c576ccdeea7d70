// A request to the stand-in service, read as it reads one: a body of at most 1 MiB
// decoded as UTF-8, then the Access or the Mob envelope by the request reader. The
// first byte picks the operation ('0' Access, '1' Mob); the rest is the body.

#include "build_config.h"
#include "fuzz_input.h"
#include "sim_request_reader.h"
#include "sim_xml.h"

using namespace ventora;

namespace {

// The largest request body the stand-in reads; a longer one is refused unread.
constexpr qsizetype maxBodyBytes = 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const sim::SimRequestReader reader(QString::fromUtf8(build::serviceNamespace));
    const auto choice = fuzz::choose(fuzz::bytesOf(data, size), 2);
    if (!choice || choice->rest.size() > maxBodyBytes) {
        return 0;
    }
    const auto text = fuzz::decodeUtf8(choice->rest, QStringConverter::Flag::Default);
    if (!text) {
        return 0;
    }
    try {
        if (choice->index == 0) {
            reader.readAccess(*text);
        } else {
            reader.readMob(*text);
        }
    } catch (const sim::SimRequestError &) {
    }
    return 0;
}
