#include "core/soap/mob_response_parser.h"

#include "build_config.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/soap_namespaces.h"
#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_parser.h"
#include "core/xml/xml_text.h"
#include "core/xml/xml_text_writer.h"

#include <QHash>
#include <QSet>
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

[[noreturn]] void contract(AuthDiagnostic *diagnostic, Code code = Code::mobSoapStructure,
                           Stage stage = Stage::mobSoapParser)
{
    record(diagnostic, stage, Category::contract, code);
    throw MobException(MobFailureKind::contract);
}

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

bool isEscapedControl(char16_t unit)
{
    return (unit >= 0x1 && unit <= 0x8) || unit == 0xB || unit == 0xC || (unit >= 0xE && unit <= 0x1F) ||
           (unit >= 0x7F && unit <= 0x84) || (unit >= 0x86 && unit <= 0x9F);
}

// Character data with the escapes of escapeXmlText, appended in runs: datasets are mostly
// long plain values. A ">" is escaped when the text written so far ends in "]]", so a
// "]]" and a ">" from neighbouring text and CDATA nodes cannot close a CDATA section
// that was never opened.
void appendEscapedText(QString &out, QStringView text)
{
    qsizetype runStart = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text[index].unicode();
        if ((unit > u'>' && unit < 0x7F) || unit >= 0xA0 ||
            (unit != u'&' && unit != u'<' && unit != u'>' && !isEscapedControl(unit))) {
            continue;
        }
        out += text.sliced(runStart, index - runStart);
        runStart = index + 1;
        if (unit == u'&') {
            out += u"&amp;";
        } else if (unit == u'<') {
            out += u"&lt;";
        } else if (unit == u'>') {
            out += out.endsWith(u"]]") ? QStringView(u"&gt;") : QStringView(u">");
        } else {
            out += u"&#x";
            out += QString::number(unit, 16).toUpper();
            out += u';';
        }
    }
    out += text.sliced(runStart);
}

// Writes the dataset element as a document of its own, leaving out every empty default
// namespace declaration (xmlns=""): they only kept the dataset out of the service
// namespace inside the reply. A prefix that attributes use without a declaration inside
// the dataset gets that declaration written once, on the dataset's root, so the text
// stays well-formed and the dataset parser, not the XML reader, judges the attributes.
class DatasetTextWriter {
public:
    QString write(const XmlNode &root)
    {
        struct Frame {
            const XmlNode *element;
            std::size_t nextChild;
        };
        std::vector<Frame> open;
        open.push_back({&root, 0});
        writeStartTag(root, outerDeclarations(root));
        while (!open.empty()) {
            Frame &frame = open.back();
            if (frame.nextChild == frame.element->children.size()) {
                if (!frame.element->children.empty()) {
                    _text += u"</";
                    appendQualifiedName(*frame.element);
                    _text += u'>';
                }
                open.pop_back();
                continue;
            }
            const XmlNode &child = frame.element->children[frame.nextChild++];
            switch (child.kind) {
            case XmlNode::Kind::element:
                writeStartTag(child, {});
                open.push_back({&child, 0});
                break;
            case XmlNode::Kind::text:
            case XmlNode::Kind::cdata:
                appendEscapedText(_text, child.text);
                break;
            case XmlNode::Kind::comment:
                _text += u"<!--";
                _text += child.text;
                _text += u"-->";
                break;
            case XmlNode::Kind::processingInstruction:
                _text += u"<?";
                _text += child.localName;
                if (!child.text.isEmpty()) {
                    _text += u' ';
                    _text += child.text;
                }
                _text += u"?>";
                break;
            }
        }
        return std::move(_text);
    }

private:
    // The prefixes that attributes use where no element of the dataset declares them,
    // with the URIs they stand for there, in the order they are first used.
    static std::vector<XmlNamespaceDeclaration> outerDeclarations(const XmlNode &root)
    {
        std::vector<XmlNamespaceDeclaration> outer;
        QSet<QString> outerPrefixes;
        // How many open elements declare each prefix.
        QHash<QString, int> declaredInside;
        std::vector<std::pair<const XmlNode *, std::size_t>> open;
        const auto enter = [&](const XmlNode &element) {
            for (const XmlNamespaceDeclaration &declaration : element.namespaceDeclarations) {
                ++declaredInside[declaration.prefix];
            }
            for (const XmlAttribute &attribute : element.attributes) {
                if (!attribute.prefix.isEmpty() && attribute.prefix != u"xml" &&
                    declaredInside.value(attribute.prefix) == 0 &&
                    !outerPrefixes.contains(attribute.prefix)) {
                    outerPrefixes.insert(attribute.prefix);
                    outer.push_back({attribute.prefix, attribute.namespaceUri});
                }
            }
            open.push_back({&element, 0});
        };
        enter(root);
        while (!open.empty()) {
            auto &[element, nextChild] = open.back();
            if (nextChild == element->children.size()) {
                for (const XmlNamespaceDeclaration &declaration : element->namespaceDeclarations) {
                    --declaredInside[declaration.prefix];
                }
                open.pop_back();
                continue;
            }
            const XmlNode &child = element->children[nextChild++];
            if (child.isElement()) {
                enter(child);
            }
        }
        return outer;
    }

    void appendQualifiedName(const XmlNode &element)
    {
        if (!element.prefix.isEmpty()) {
            _text += element.prefix;
            _text += u':';
        }
        _text += element.localName;
    }

    void declare(const XmlNamespaceDeclaration &declaration)
    {
        _text += QStringLiteral(" xmlns");
        if (!declaration.prefix.isEmpty()) {
            _text += u':';
            _text += declaration.prefix;
        }
        _text += u"=\"";
        _text += escapeXmlAttribute(declaration.namespaceUri);
        _text += u'"';
    }

    void writeStartTag(const XmlNode &element, const std::vector<XmlNamespaceDeclaration> &outer)
    {
        _text += u'<';
        appendQualifiedName(element);
        for (const XmlNamespaceDeclaration &declaration : element.namespaceDeclarations) {
            if (!declaration.prefix.isEmpty() || !declaration.namespaceUri.isEmpty()) {
                declare(declaration);
            }
        }
        for (const XmlNamespaceDeclaration &declaration : outer) {
            declare(declaration);
        }
        for (const XmlAttribute &attribute : element.attributes) {
            _text += u' ';
            if (!attribute.prefix.isEmpty()) {
                _text += attribute.prefix;
                _text += u':';
            }
            _text += attribute.localName;
            _text += u"=\"";
            _text += escapeXmlAttribute(attribute.value);
            _text += u'"';
        }
        _text += element.children.empty() ? QStringLiteral("/>") : QStringLiteral(">");
    }

    QString _text;
};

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
    static const auto parser = std::make_shared<const MobResponseParser>();
    return parser;
}

ParsedDataset MobResponseParser::parse(const QString &text, MobileAction action,
                                       AuthDiagnostic *diagnostic) const
{
    if (diagnostic) {
        diagnostic->enter(Stage::mobSoapParser);
    }
    QString datasetText;
    try {
        datasetText = _datasetText(text, diagnostic);
    } catch (const std::bad_alloc &) {
        record(diagnostic, Stage::mobSoapParser, Category::unexpected, Code::mobUnexpected);
        throw MobException(MobFailureKind::contract);
    }
    // Parsed once the reply's own documents are gone: near the size cap they are large,
    // and the dataset parser builds one more.
    return _parseDataset(datasetText, action, diagnostic);
}

QString MobResponseParser::_datasetText(const QString &text, AuthDiagnostic *diagnostic) const
{
    const XmlDocument document = _document(text, DocumentStage::soap, diagnostic);
    const QString soap = soapEnvelopeNamespace();
    const XmlNode &envelope = *document.topLevelElements().front();
    if (!envelope.isElement(soap, u"Envelope")) {
        contract(diagnostic);
    }
    requireNoText(envelope, diagnostic);

    const XmlNode *body = nullptr;
    const XmlNode *header = nullptr;
    for (const XmlNode &child : envelope.children) {
        if (!child.isElement()) {
            continue;
        }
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
        diagnostic->recordMobStructure(structurePaths(*body));
    }

    requireNoText(*body, diagnostic);
    const auto bodyChildren = body->childElements();
    if (bodyChildren.size() != 1) {
        contract(diagnostic);
    }
    const XmlNode &response = *bodyChildren.front();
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

    XmlDocument datasetDocument;
    const XmlNode &datasetRoot = _datasetRoot(*responseChildren.front(), datasetDocument, diagnostic);
    if (!datasetRoot.prefix.isEmpty() || datasetRoot.localName != u"Message" || !isPlainTree(datasetRoot)) {
        contract(diagnostic, Code::mobDatasetContract, Stage::datasetParser);
    }
    return DatasetTextWriter().write(datasetRoot);
}

const XmlNode &MobResponseParser::_datasetRoot(const XmlNode &result, XmlDocument &datasetDocument,
                                               AuthDiagnostic *diagnostic) const
{
    const auto elements = result.childElements();
    if (!elements.empty()) {
        requireNoText(result, diagnostic, Code::mobResultStructure);
        if (elements.size() > 1) {
            contract(diagnostic, Code::mobResultStructure);
        }
        return *elements.front();
    }
    const QString datasetText = result.textContent().trimmed();
    if (datasetText.isEmpty()) {
        contract(diagnostic, Code::mobResultMissing);
    }
    datasetDocument = _document(datasetText, DocumentStage::dataset, diagnostic);
    return *datasetDocument.topLevelElements().front();
}

ParsedDataset MobResponseParser::_parseDataset(const QString &datasetText, MobileAction action,
                                               AuthDiagnostic *diagnostic) const
{
    if (diagnostic) {
        diagnostic->enter(Stage::datasetParser);
    }
    try {
        ParsedDataset dataset = _parser->parse(datasetText, action);
        record(diagnostic, Stage::datasetParser, Category::success, Code::mobDatasetOk);
        return dataset;
    } catch (const DatasetParseException &error) {
        const bool malformed = error.error() == DatasetParseError::xml;
        record(diagnostic, Stage::datasetParser, malformed ? Category::xml : Category::contract,
               malformed ? Code::mobDatasetXml : Code::mobDatasetContract);
        if (diagnostic) {
            diagnostic->recordDatasetDiagnostic(error.diagnostic());
        }
        throw MobException(malformed ? MobFailureKind::xml : MobFailureKind::contract);
    } catch (...) {
        record(diagnostic, Stage::datasetParser, Category::unexpected, Code::mobUnexpected);
        throw MobException(MobFailureKind::unexpected);
    }
}

XmlDocument MobResponseParser::_document(const QString &text, DocumentStage stage,
                                         AuthDiagnostic *diagnostic) const
{
    const Stage diagnosticStage = stage == DocumentStage::soap ? Stage::mobSoapParser : Stage::datasetParser;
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
        if (path.size() < maxStructureDepth && !children.empty()) {
            const std::size_t visited = std::min<std::size_t>(children.size(), maxStructureWidth);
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
