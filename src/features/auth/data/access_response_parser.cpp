/*
 * Turns the text of a sign-in reply into a result by walking down from the envelope through the
 * body and the response to the result element, requiring the expected names and namespaces on the
 * way. The payload is either a child element or escaped text that is parsed as a second document,
 * and both forms end in the same interpreter. Failures are recorded in the diagnostic before they
 * are thrown, and the stage is entered before any of this starts.
 */
#include "features/auth/data/access_response_parser.h"

#include "build_config.h"
#include "core/soap/soap_namespaces.h"
#include "core/xml/xml_text.h"

#include <new>

namespace ventora {

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

} // namespace

AccessResponseParser::AccessResponseParser()
    : AccessResponseParser(QString::fromUtf8(build::serviceNamespace), LegacyAccessResultInterpreter())
{}

AccessResponseParser::AccessResponseParser(QString serviceNamespace,
                                           LegacyAccessResultInterpreter interpreter)
    : _serviceNamespace(std::move(serviceNamespace)), _interpreter(std::move(interpreter))
{}

AccessResult AccessResponseParser::parse(const QString &text, AuthDiagnostic &diagnostic) const
{
    diagnostic.enter(Stage::accessParser);
    try {
        return _parse(text, diagnostic);
    } catch (const std::bad_alloc &) {
        // Reached by allocation failures in the walk itself; protocol exceptions pass through with
        // the record they already made.
        _fail(diagnostic, Code::accessUnexpected, Category::unexpected);
    }
}

AccessResult AccessResponseParser::_parse(const QString &text, AuthDiagnostic &diagnostic) const
{
    const XmlDocument document = _document(text, diagnostic);
    // The reference and the node pointers below point into `document`, which must outlive them.
    // front() is valid because _document accepts exactly one top-level element.
    const XmlNode &envelope = *document.topLevelElements().front();
    const QString soap = soapEnvelopeNamespace();
    if (!envelope.isElement(soap, u"Envelope")) {
        _fail(diagnostic);
    }

    const XmlNode *body = nullptr;
    for (const XmlNode *child : envelope.childElements()) {
        if (child->isElement(soap, u"Body")) {
            // A second Body is refused rather than ignored; other children of the envelope, such
            // as a Header, are skipped.
            if (body) {
                _fail(diagnostic);
            }
            body = child;
        }
    }
    if (!body) {
        _fail(diagnostic);
    }

    const auto bodyChildren = body->childElements();
    // Looked for before the children are counted, so a Fault with elements beside it is still
    // reported as a fault and not as a structure failure.
    for (const XmlNode *child : bodyChildren) {
        if (child->isElement(soap, u"Fault")) {
            diagnostic.record(Stage::accessParser, Category::soapFault, Code::accessSoapFault);
            // Thrown directly because _fail raises the contract kind.
            throw AccessProtocolException(AuthFailureKind::soapFault);
        }
    }
    if (bodyChildren.size() != 1 || !bodyChildren.front()->isElement(_serviceNamespace, u"AccessResponse")) {
        _fail(diagnostic);
    }

    const auto responseChildren = bodyChildren.front()->childElements();
    if (responseChildren.size() != 1 ||
        !responseChildren.front()->isElement(_serviceNamespace, u"AccessResult")) {
        _fail(diagnostic, Code::accessResultStructure);
    }

    const XmlNode &result = *responseChildren.front();
    const auto resultChildren = result.childElements();
    if (resultChildren.empty()) {
        // The legacy service sends the payload as escaped text: a document of its own.
        const QString payloadText = result.textContent().trimmed();
        if (payloadText.isEmpty()) {
            _fail(diagnostic, Code::accessResultStructure);
        }
        // textContent() has already lost one level of escaping, so this text gets the same size,
        // declaration and syntax checks again. A "&lt;!DOCTYPE" in the reply passes the first
        // declaration check and is caught by this one.
        const XmlDocument payload = _document(payloadText, diagnostic, Code::accessResultStructure);
        return interpretPayload(*payload.topLevelElements().front(), diagnostic);
    }
    // An element payload must stand alone: a second element, or text beside it, would leave open
    // which one is the payload.
    if (resultChildren.size() > 1 || result.hasNonBlankText()) {
        _fail(diagnostic, Code::accessResultStructure);
    }
    return interpretPayload(*resultChildren.front(), diagnostic);
}

// Records the interpreter's outcome. A returned result that reports no success and a thrown
// credentialsRejected get the same business record, though one is returned and the other rethrown.
AccessResult AccessResponseParser::interpretPayload(const XmlNode &payload, AuthDiagnostic &diagnostic) const
{
    try {
        AccessResult result = _interpreter.interpret(payload);
        if (result.success()) {
            diagnostic.record(Stage::accessParser, Category::success, Code::accessOk);
        } else {
            diagnostic.record(Stage::accessParser, Category::business, Code::accessRejected);
        }
        return result;
    } catch (const AccessProtocolException &error) {
        if (error.kind() == AuthFailureKind::credentialsRejected) {
            diagnostic.record(Stage::accessParser, Category::business, Code::accessRejected);
        } else {
            diagnostic.record(Stage::accessParser, Category::contract, Code::accessLegacyContract);
        }
        // Rethrows the same exception, so the caller sees the interpreter's own failure kind.
        throw;
    } catch (...) {
        // Also catches std::bad_alloc from the interpreter, which therefore reaches parse() as a
        // protocol exception.
        _fail(diagnostic, Code::accessUnexpected, Category::unexpected);
    }
}

XmlDocument AccessResponseParser::_document(const QString &text, AuthDiagnostic &diagnostic,
                                            AuthDiagnosticCode structureCode) const
{
    // Size and declarations are checked before the parser spends time or memory on the text.
    if (!fitsTextLimit(text, maxReplySize)) {
        _fail(diagnostic, Code::accessResponseLimit);
    }
    // Works on raw text, so a match inside a comment or CDATA section is refused too.
    if (containsXmlDeclarationOfTypeOrEntity(text)) {
        _fail(diagnostic, Code::accessDtd);
    }
    XmlDocument document;
    try {
        document = parseXmlDocument(text);
    } catch (const XmlSyntaxError &) {
        // Syntax errors keep their own code and kind, even in the inner payload; `structureCode`
        // applies to the element count below.
        diagnostic.record(Stage::accessParser, Category::xml, Code::accessXml);
        throw AccessProtocolException(AuthFailureKind::xml);
    }
    if (document.topLevelElements().size() != 1) {
        _fail(diagnostic, structureCode);
    }
    return document;
}

void AccessResponseParser::_fail(AuthDiagnostic &diagnostic, AuthDiagnosticCode code,
                                 AuthDiagnosticCategory category) const
{
    diagnostic.record(Stage::accessParser, category, code);
    throw AccessProtocolException(AuthFailureKind::contract);
}

} // namespace ventora
