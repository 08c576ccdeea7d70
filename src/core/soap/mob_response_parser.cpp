/*
 * Takes a reply from SOAP text to a parsed dataset in two steps. The first checks the envelope
 * down to its single MobResult and moves the "Message" element out of it, whether it was nested
 * there as XML or carried as text. The second hands that element to the dataset parser and
 * translates its exceptions. Refusals are recorded in the optional diagnostic, under the SOAP or
 * the dataset stage, before a MobException is thrown.
 */
#include "core/soap/mob_response_parser.h"

#include "build_config.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/soap_namespaces.h"
#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_parser.h"
#include "core/xml/xml_text.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace ventora {

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

void record(AuthDiagnostic *diagnostic, Stage stage, Category category, Code code)
{
    if (diagnostic) {
        diagnostic->record(stage, category, code);
    }
}

// The defaults fit a fault in the envelope itself; checks further inside the reply pass a more
// exact code, and the stage when the dataset is at fault.
[[noreturn]] void contract(AuthDiagnostic *diagnostic, Code code = Code::mobSoapStructure,
                           Stage stage = Stage::mobSoapParser)
{
    record(diagnostic, stage, Category::contract, code);
    throw MobException(MobFailureKind::contract);
}

// White space between child elements passes, so an indented reply is accepted.
void requireNoText(const XmlNode &element, AuthDiagnostic *diagnostic, Code code = Code::mobSoapStructure)
{
    if (element.hasNonBlankText()) {
        contract(diagnostic, code);
    }
}

// Every element from `root` down is unprefixed and outside any namespace. Walked with a
// stack of its own: a dataset may nest as deep as its size allows.
bool isPlainTree(const XmlNode &root)
{
    std::vector<const XmlNode *> pending{&root};
    while (!pending.empty()) {
        const XmlNode &element = *pending.back();
        pending.pop_back();
        if (!element.prefix.isEmpty() || !element.namespaceUri.isEmpty()) {
            return false;
        }
        for (const XmlNode &child : element.children) {
            if (child.isElement()) {
                pending.push_back(&child);
            }
        }
    }
    return true;
}

} // namespace

MobResponseParser::MobResponseParser()
    : MobResponseParser(std::make_shared<const DatasetParser>(), QString::fromUtf8(build::serviceNamespace))
{}

MobResponseParser::MobResponseParser(std::shared_ptr<const DatasetTextParser> parser,
                                     QString serviceNamespace)
    : _parser(std::move(parser)), _serviceNamespace(std::move(serviceNamespace))
{}

std::shared_ptr<const MobResponseParser> MobResponseParser::ordinary()
{
    // Built on the first call, which the language makes thread-safe for a local static, and shared
    // by all callers afterwards.
    static const auto parser = std::make_shared<const MobResponseParser>();
    return parser;
}

ParsedDataset MobResponseParser::parse(const QString &text, MobileAction action,
                                       AuthDiagnostic *diagnostic) const
{
    if (diagnostic) {
        diagnostic->enter(Stage::mobSoapParser);
    }
    XmlNode datasetRoot;
    try {
        datasetRoot = _datasetElement(text, diagnostic);
    } catch (const std::bad_alloc &) {
        // Memory running out while the envelope is read gives the contract kind, although it is
        // recorded as unexpected. Inside _parseDataset the same exception reaches the catch-all
        // and gives the unexpected kind.
        record(diagnostic, Stage::mobSoapParser, Category::unexpected, Code::mobUnexpected);
        throw MobException(MobFailureKind::contract);
    }
    // Parsed once the rest of the reply's documents is gone: near the size cap they are large.
    return _parseDataset(std::move(datasetRoot), action, diagnostic);
}

XmlNode MobResponseParser::_datasetElement(const QString &text, AuthDiagnostic *diagnostic) const
{
    XmlDocument document = _document(text, DocumentStage::soap, diagnostic);
    const QString soap = soapEnvelopeNamespace();
    // _document has already refused a text without exactly one top-level element, so front() is
    // valid.
    XmlNode &envelope = *document.topLevelElements().front();
    if (!envelope.isElement(soap, u"Envelope")) {
        contract(diagnostic);
    }
    requireNoText(envelope, diagnostic);

    XmlNode *body = nullptr;
    const XmlNode *header = nullptr;
    for (XmlNode &child : envelope.children) {
        if (!child.isElement()) {
            continue;
        }
        // A second Body or Header fails its test because the pointer is already set, and ends in
        // the refusal below together with foreign elements. The order of the two is not checked,
        // and the header's content is not read.
        if (child.isElement(soap, u"Body") && !body) {
            body = &child;
        } else if (child.isElement(soap, u"Header") && !header) {
            header = &child;
        } else {
            contract(diagnostic);
        }
    }
    if (!body) {
        contract(diagnostic);
    }
    if (diagnostic) {
        // Recorded before the body's content is judged, so the structure is also there for a fault
        // or a reply refused further down.
        diagnostic->recordMobStructure(structurePaths(*body));
    }

    requireNoText(*body, diagnostic);
    const auto bodyChildren = body->childElements();
    if (bodyChildren.size() != 1) {
        contract(diagnostic);
    }
    XmlNode &response = *bodyChildren.front();
    // Must come before the MobResponse test, which would report a fault as a missing result.
    if (response.isElement(soap, u"Fault")) {
        record(diagnostic, Stage::mobSoapParser, Category::soapFault, Code::mobSoapFault);
        throw MobException(MobFailureKind::soapFault);
    }
    if (!response.isElement(_serviceNamespace, u"MobResponse")) {
        contract(diagnostic, Code::mobResultMissing);
    }
    requireNoText(response, diagnostic);
    const auto responseChildren = response.childElements();
    if (responseChildren.size() != 1 ||
        !responseChildren.front()->isElement(_serviceNamespace, u"MobResult")) {
        contract(diagnostic, Code::mobResultMissing);
    }

    // Owns the tree when the dataset came as text. It is declared here because _datasetRoot
    // returns a reference that may lead into it, and that reference is used after the call.
    XmlDocument datasetDocument;
    XmlNode &datasetRoot = _datasetRoot(*responseChildren.front(), datasetDocument, diagnostic);
    // The plain tree is what parseElement requires. A nested "Message" that inherits the default
    // namespace of MobResponse is therefore refused; it has to reset that namespace to be
    // accepted.
    if (!datasetRoot.prefix.isEmpty() || datasetRoot.localName != u"Message" || !isPlainTree(datasetRoot)) {
        contract(diagnostic, Code::mobDatasetContract, Stage::datasetParser);
    }
    // Taken out of the reply's document, which is dropped when this returns.
    return std::move(datasetRoot);
}

XmlNode &MobResponseParser::_datasetRoot(XmlNode &result, XmlDocument &datasetDocument,
                                         AuthDiagnostic *diagnostic) const
{
    const auto elements = result.childElements();
    // Child elements mean the dataset is nested as XML, and then no other text may stand beside
    // it. Without any, the content is read below as the text of a separate document.
    if (!elements.empty()) {
        requireNoText(result, diagnostic, Code::mobResultStructure);
        if (elements.size() > 1) {
            contract(diagnostic, Code::mobResultStructure);
        }
        return *elements.front();
    }
    // Trimmed because an XML declaration is allowed only at the very start of a document, so a
    // line break before it would make the text malformed.
    const QString datasetText = result.textContent().trimmed();
    if (datasetText.isEmpty()) {
        contract(diagnostic, Code::mobResultMissing);
    }
    datasetDocument = _document(datasetText, DocumentStage::dataset, diagnostic);
    return *datasetDocument.topLevelElements().front();
}

ParsedDataset MobResponseParser::_parseDataset(XmlNode datasetRoot, MobileAction action,
                                               AuthDiagnostic *diagnostic) const
{
    if (diagnostic) {
        diagnostic->enter(Stage::datasetParser);
    }
    try {
        // The element is moved in, so it cannot be used again here, not even in the handlers.
        ParsedDataset dataset = _parser->parseElement(std::move(datasetRoot), action);
        record(diagnostic, Stage::datasetParser, Category::success, Code::mobDatasetOk);
        return dataset;
    } catch (const DatasetParseException &error) {
        // Text that is not proper XML and a dataset that breaks the contract arrive as the same
        // exception type; the error value decides which category, code and kind they get.
        const bool malformed = error.error() == DatasetParseError::xml;
        record(diagnostic, Stage::datasetParser, malformed ? Category::xml : Category::contract,
               malformed ? Code::mobDatasetXml : Code::mobDatasetContract);
        if (diagnostic) {
            diagnostic->recordDatasetDiagnostic(error.diagnostic());
        }
        throw MobException(malformed ? MobFailureKind::xml : MobFailureKind::contract);
    } catch (...) {
        // Anything but a DatasetParseException counts as a fault of the parser, not of the reply.
        record(diagnostic, Stage::datasetParser, Category::unexpected, Code::mobUnexpected);
        throw MobException(MobFailureKind::unexpected);
    }
}

XmlDocument MobResponseParser::_document(const QString &text, DocumentStage stage,
                                         AuthDiagnostic *diagnostic) const
{
    const Stage diagnosticStage = stage == DocumentStage::soap ? Stage::mobSoapParser : Stage::datasetParser;
    // Size and forbidden declarations are tested before parsing, so such text never reaches the
    // XML reader. Dataset text passes through here too, since a declaration written with escapes
    // inside the reply shows only after the outer document has been decoded.
    if (!fitsTextLimit(text, maxReplySize)) {
        contract(diagnostic, Code::mobResponseLimit, diagnosticStage);
    }
    if (containsXmlDeclarationOfTypeOrEntity(text)) {
        contract(diagnostic, Code::mobDtd, diagnosticStage);
    }
    XmlDocument document;
    try {
        document = parseXmlDocument(text);
    } catch (const XmlSyntaxError &) {
        record(diagnostic, diagnosticStage, Category::xml,
               stage == DocumentStage::soap ? Code::mobSoapXml : Code::mobDatasetXml);
        throw MobException(MobFailureKind::xml);
    }
    if (document.topLevelElements().size() != 1) {
        contract(diagnostic, stage == DocumentStage::soap ? Code::mobSoapStructure : Code::mobDatasetContract,
                 diagnosticStage);
    }
    return document;
}

// Lists the paths from the body to its leaves, limited in number, depth and width so that a large
// reply gives a short record. A body holding A, with children B and C, and then D gives body/A/B,
// body/A/C and body/D, each name as mobStructureNameFor answers it.
QList<MobStructurePath> MobResponseParser::structurePaths(const XmlNode &body)
{
    QList<MobStructurePath> paths;
    struct Visit {
        const XmlNode *element;
        MobStructurePath parentPath;
    };
    // Depth first in document order: children are pushed in reverse.
    std::vector<Visit> pending{{&body, {}}};
    while (!pending.empty() && paths.size() < maxStructurePaths) {
        Visit visit = std::move(pending.back());
        pending.pop_back();
        MobStructurePath path = std::move(visit.parentPath);
        path.append(mobStructureNameFor(visit.element->localName));
        const auto children = visit.element->childElements();
        // A path ends at an element without children or at the depth limit, where anything deeper
        // is left out.
        if (path.size() < maxStructureDepth && !children.empty()) {
            const std::size_t visited = std::min<std::size_t>(children.size(), maxStructureWidth);
            // The index is unsigned, so it is tested before it is lowered: with three children the
            // loop visits 2, 1 and 0 and stops. The first child ends on top of the stack and is
            // taken next.
            for (std::size_t index = visited; index-- > 0;) {
                pending.push_back({children[index], path});
            }
        } else {
            paths.append(path);
        }
    }
    return paths;
}

} // namespace ventora
