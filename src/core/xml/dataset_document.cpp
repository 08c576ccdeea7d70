#include "core/xml/dataset_document.h"

#include "core/xml/dataset_parse_exception.h"
#include "core/xml/xml_text.h"
#include "core/xml/xml_text_escape.h"
#include "core/xml/xml_text_writer.h"

#include <QHash>
#include <QSet>
#include <utility>
#include <vector>

namespace ventora {

namespace {

[[noreturn]] void rejectAsMalformed()
{
    throw DatasetParseException(DatasetParseError::xml, DatasetDiagnostic(DatasetDiagnosticCode::datasetXml));
}

// Counts what XmlStringSink would hold in UTF-16 code units and, when asked, in UTF-8 bytes,
// keeping only the last two units, enough to tell "]]". The pieces add up to the whole:
// no piece ends inside a surrogate pair, as the reader replaces a lone surrogate and
// escapes are ASCII.
class CountingSink {
public:
    explicit CountingSink(bool countsBytes) : _countsBytes(countsBytes) {}

    void append(QStringView text)
    {
        if (text.isEmpty()) {
            return;
        }
        _units += text.size();
        if (_countsBytes) {
            _bytes += utf8Length(text);
        }
        _beforeLast = text.size() > 1 ? text[text.size() - 2].unicode() : _last;
        _last = text.back().unicode();
    }
    bool endsWithBrackets() const { return _beforeLast == u']' && _last == u']'; }
    qsizetype units() const { return _units; }
    qsizetype bytes() const { return _bytes; }

private:
    bool _countsBytes;
    qsizetype _units = 0;
    qsizetype _bytes = 0;
    char16_t _beforeLast = 0;
    char16_t _last = 0;
};

bool isEmptyDefaultDeclaration(const XmlNamespaceDeclaration &declaration)
{
    return declaration.prefix.isEmpty() && declaration.namespaceUri.isEmpty();
}

// The prefixes that attributes use where no element of the dataset declares them, with
// the URIs they stand for there, in the order they are first used.
std::vector<XmlNamespaceDeclaration> outerDeclarations(const XmlNode &root)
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
                declaredInside.value(attribute.prefix) == 0 && !outerPrefixes.contains(attribute.prefix)) {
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

// Writes a dataset element as writeDatasetText describes, into any sink.
template<typename Sink> class DatasetWriter {
public:
    explicit DatasetWriter(Sink &sink) : _sink(sink) {}

    // `outer` as outerDeclarations(root) finds them.
    void write(const XmlNode &root, const std::vector<XmlNamespaceDeclaration> &outer)
    {
        struct Frame {
            const XmlNode *element;
            std::size_t nextChild;
        };
        std::vector<Frame> open;
        open.push_back({&root, 0});
        writeStartTag(root, outer);
        while (!open.empty()) {
            Frame &frame = open.back();
            if (frame.nextChild == frame.element->children.size()) {
                if (!frame.element->children.empty()) {
                    _sink.append(u"</");
                    appendQualifiedName(*frame.element);
                    _sink.append(u">");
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
                appendEscapedXmlText(_sink, child.text);
                break;
            case XmlNode::Kind::comment:
                _sink.append(u"<!--");
                _sink.append(child.text);
                _sink.append(u"-->");
                break;
            case XmlNode::Kind::processingInstruction:
                _sink.append(u"<?");
                _sink.append(child.localName);
                if (!child.text.isEmpty()) {
                    _sink.append(u" ");
                    _sink.append(child.text);
                }
                _sink.append(u"?>");
                break;
            }
        }
    }

private:
    void appendQualifiedName(const XmlNode &element)
    {
        if (!element.prefix.isEmpty()) {
            _sink.append(element.prefix);
            _sink.append(u":");
        }
        _sink.append(element.localName);
    }

    void appendQuoted(const QString &value)
    {
        _sink.append(u"=\"");
        _sink.append(escapeXmlAttribute(value));
        _sink.append(u"\"");
    }

    void declare(const XmlNamespaceDeclaration &declaration)
    {
        _sink.append(u" xmlns");
        if (!declaration.prefix.isEmpty()) {
            _sink.append(u":");
            _sink.append(declaration.prefix);
        }
        appendQuoted(declaration.namespaceUri);
    }

    void writeStartTag(const XmlNode &element, const std::vector<XmlNamespaceDeclaration> &outer)
    {
        _sink.append(u"<");
        appendQualifiedName(element);
        for (const XmlNamespaceDeclaration &declaration : element.namespaceDeclarations) {
            if (!isEmptyDefaultDeclaration(declaration)) {
                declare(declaration);
            }
        }
        for (const XmlNamespaceDeclaration &declaration : outer) {
            declare(declaration);
        }
        for (const XmlAttribute &attribute : element.attributes) {
            _sink.append(u" ");
            if (!attribute.prefix.isEmpty()) {
                _sink.append(attribute.prefix);
                _sink.append(u":");
            }
            _sink.append(attribute.localName);
            appendQuoted(attribute.value);
        }
        _sink.append(element.children.empty() ? QStringView(u"/>") : QStringView(u">"));
    }

    Sink &_sink;
};

// Whether the written form of `root` goes beyond datasetSizeLimit in units or in bytes.
bool writtenSizeExceedsLimit(const XmlNode &root, const std::vector<XmlNamespaceDeclaration> &outer)
{
    CountingSink units(false);
    DatasetWriter(units).write(root, outer);
    return !fitsTextLimit(units.units(), datasetSizeLimit, [&] {
        CountingSink bytes(true);
        DatasetWriter(bytes).write(root, outer);
        return bytes.bytes();
    });
}

bool isCharacterData(const XmlNode &node)
{
    return node.kind == XmlNode::Kind::text || node.kind == XmlNode::Kind::cdata;
}

// XML reads a carriage return, alone or before a line feed, as one line feed. The
// writer keeps carriage returns as they are, so reading its text applies this again.
void readLineEnds(QString &text)
{
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
}

// The children of `element` as reading them written would give: each run of text and
// CDATA one text node, none for an empty run. Searches comments and instructions for
// declarations as readDatasetDocument searches the whole text: in the written text, only
// their contents are not escaped, and the markup around them cannot complete one.
void readChildrenAsWritten(XmlNode &element)
{
    bool rewrite = false;
    bool afterCharacterData = false;
    for (const XmlNode &child : element.children) {
        if (child.kind == XmlNode::Kind::comment || child.kind == XmlNode::Kind::processingInstruction) {
            if (containsXmlDeclarationOfTypeOrEntity(child.text)) {
                rejectDataset(DatasetDiagnosticCode::datasetDtd);
            }
        }
        const bool characterData = isCharacterData(child);
        rewrite = rewrite || (characterData && (child.kind == XmlNode::Kind::cdata || afterCharacterData ||
                                                child.text.isEmpty() || child.text.contains(u'\r')));
        afterCharacterData = characterData;
    }
    if (!rewrite) {
        return;
    }
    std::vector<XmlNode> children;
    children.reserve(element.children.size());
    QString run;
    const auto endRun = [&] {
        if (!run.isEmpty()) {
            readLineEnds(run);
            XmlNode text;
            text.kind = XmlNode::Kind::text;
            text.text = std::move(run);
            children.push_back(std::move(text));
            run = QString();
        }
    };
    for (XmlNode &child : element.children) {
        if (isCharacterData(child)) {
            run += child.text;
        } else {
            endRun();
            children.push_back(std::move(child));
        }
    }
    endRun();
    element.children = std::move(children);
}

} // namespace

bool exceedsDatasetSizeLimit(const QString &text)
{
    return !fitsTextLimit(text, datasetSizeLimit);
}

XmlDocument readDatasetDocument(const QString &text)
{
    if (exceedsDatasetSizeLimit(text)) {
        rejectDataset(DatasetDiagnosticCode::datasetLimit);
    }
    if (containsXmlDeclarationOfTypeOrEntity(text)) {
        rejectDataset(DatasetDiagnosticCode::datasetDtd);
    }
    try {
        return parseXmlDocument(text);
    } catch (const XmlSyntaxError &) {
        rejectAsMalformed();
    }
}

QString writeDatasetText(const XmlNode &root)
{
    XmlStringSink sink;
    DatasetWriter(sink).write(root, outerDeclarations(root));
    return sink.take();
}

XmlDocument readDatasetElement(XmlNode root)
{
    std::vector<XmlNamespaceDeclaration> outer = outerDeclarations(root);
    if (writtenSizeExceedsLimit(root, outer)) {
        rejectDataset(DatasetDiagnosticCode::datasetLimit);
    }
    std::vector<XmlNode *> pending{&root};
    while (!pending.empty()) {
        XmlNode &element = *pending.back();
        pending.pop_back();
        std::erase_if(element.namespaceDeclarations, isEmptyDefaultDeclaration);
        readChildrenAsWritten(element);
        for (XmlNode &child : element.children) {
            if (child.isElement()) {
                pending.push_back(&child);
            }
        }
    }
    // The written text holds no more nodes than the reply it came from, nests no deeper
    // and repeats no attribute; only the root's start tag may gain declarations, and
    // one with too many of them is refused by the reader.
    for (XmlNamespaceDeclaration &declaration : outer) {
        root.namespaceDeclarations.push_back(std::move(declaration));
    }
    if (root.namespaceDeclarations.size() > static_cast<std::size_t>(maxXmlNamespaceDeclarations)) {
        rejectAsMalformed();
    }
    XmlDocument document;
    document.children.push_back(std::move(root));
    return document;
}

} // namespace ventora
