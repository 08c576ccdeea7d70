/*
 * Takes a fuzzed reply from raw bytes to text, from text to a checked document, and through a
 * parser. The first two steps turn refused input into nullopt, while the last reports a failure
 * through finding().
 */
#include "reply_input.h"

#include "core/diagnostics/auth_diagnostic.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/soap_namespaces.h"
#include "core/xml/xml_text.h"
#include "fuzz_input.h"

namespace ventora::fuzz {

std::optional<QString> replyText(QByteArrayView body, qsizetype cap)
{
    if (body.size() > cap) {
        return std::nullopt;
    }
    // Stateless makes Qt treat a multi-byte sequence cut off at the end of the body as an error
    // instead of holding it back for a later call.
    return decodeUtf8(body, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
}

std::optional<XmlDocument> replyDocument(const QString &text)
{
    if (!fitsTextLimit(text, maxReplySize) || containsXmlDeclarationOfTypeOrEntity(text)) {
        return std::nullopt;
    }
    try {
        XmlDocument document = parseXmlDocument(text);
        if (document.topLevelElements().size() != 1) {
            return std::nullopt;
        }
        return document;
    } catch (const XmlSyntaxError &) {
        return std::nullopt;
    }
}

void readMobReply(const MobResponseParser &parser, const QString &text, MobileAction action)
{
    AuthDiagnostic diagnostic;
    try {
        parser.parse(text, action, &diagnostic);
    } catch (const MobException &error) {
        // The other kinds are ordinary refusals of bad input. Exceptions of other types are not
        // caught here and leave the function.
        if (error.kind() == MobFailureKind::unexpected) {
            finding("the dataset parser failed with an exception other than DatasetParseException");
        }
    }
}

} // namespace ventora::fuzz
