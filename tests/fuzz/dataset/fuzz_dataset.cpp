// A dataset read by the generic dataset parser alone, as the reply parser hands it over
// (a whole "Message" document as text). The first byte picks the action ('0'
// validateSession … '6' listAuthorized); the rest is the dataset in UTF-8.

#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_parser.h"
#include "fuzz_input.h"
#include "reply_input.h"

using namespace ventora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto choice = fuzz::choose(fuzz::bytesOf(data, size), fuzz::genericDatasetActions.size());
    if (!choice) {
        return 0;
    }
    const auto text = fuzz::decodeUtf8(choice->rest, QStringConverter::Flag::Stateless);
    if (!text) {
        return 0;
    }
    try {
        DatasetParser().parse(*text, fuzz::genericDatasetActions.at(choice->index));
    } catch (const DatasetParseException &error) {
        // The error kind and the diagnostic name the same reason.
        const bool malformed = error.diagnostic().code() == DatasetDiagnosticCode::datasetXml;
        if (malformed != (error.error() == DatasetParseError::xml)) {
            fuzz::finding("the dataset rejection's error and diagnostic disagree");
        }
    }
    return 0;
}
