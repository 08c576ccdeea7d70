#include "core/xml/xml_document.h"

#include <QHash>
#include <QXmlStreamReader>
#include <new>

namespace ventora {

namespace {

const QString xmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
const QString xmlnsNamespace = QStringLiteral("http://www.w3.org/2000/xmlns/");

[[noreturn]] void refuse(const QString &reason)
{
    throw XmlSyntaxError(reason);
}

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Where the text continues after the next `marker` from `from`; -1 when there is none.
qsizetype skipPast(QStringView text, qsizetype from, QStringView marker)
{
    const qsizetype found = text.indexOf(marker, from);
    return found < 0 ? -1 : found + marker.size();
}

// Counts the attributes and namespace declarations of the start tag whose name begins at
// `at`, and returns where the tag ends (-1 at the end of the text). A tag the reader will
// find malformed is left to it: counting stops where the tag stops making sense.
qsizetype countStartTag(QStringView text, qsizetype at)
{
    const qsizetype size = text.size();
    const auto endsName = [](QChar c) {
        return isXmlSpace(c) || c == u'=' || c == u'>' || c == u'/' || c == u'<' || c == u'"' || c == u'\'';
    };
    qsizetype next = at;
    while (next < size && !endsName(text[next])) {
        ++next;
    }
    int attributes = 0;
    int declarations = 0;
    for (;;) {
        while (next < size && isXmlSpace(text[next])) {
            ++next;
        }
        if (next >= size) {
            return -1;
        }
        const qsizetype nameStart = next;
        while (next < size && !endsName(text[next])) {
            ++next;
        }
        const QStringView name = text.sliced(nameStart, next - nameStart);
        while (next < size && isXmlSpace(text[next])) {
            ++next;
        }
        if (name.isEmpty() || next >= size || text[next] != u'=') {
            return next;
        }
        ++next;
        while (next < size && isXmlSpace(text[next])) {
            ++next;
        }
        if (next >= size || (text[next] != u'"' && text[next] != u'\'')) {
            return next;
        }
        const qsizetype closingQuote = text.indexOf(text[next], next + 1);
        if (closingQuote < 0) {
            return -1;
        }
        if (name == u"xmlns" || name.startsWith(u"xmlns:")) {
            if (++declarations > maxXmlNamespaceDeclarations) {
                refuse(QStringLiteral("too many namespace declarations on one element"));
            }
        } else if (++attributes > maxXmlAttributes) {
            refuse(QStringLiteral("too many attributes on one element"));
        }
        next = closingQuote + 1;
    }
}

// QXmlStreamReader compares each attribute of a start tag with every one before it
// before it hands the tag over: a tag with tens of thousands of attributes costs seconds
// before its token could be looked at. So the start tags are counted on the raw text
// first, in one pass that skips comments, CDATA sections, instructions and quoted values
// as the reader does.
void requireModestStartTags(QStringView text)
{
    qsizetype at = 0;
    while (at >= 0 && (at = text.indexOf(u'<', at)) >= 0) {
        const QStringView markup = text.sliced(at + 1);
        if (markup.startsWith(u"!--")) {
            at = skipPast(text, at + 4, u"-->");
        } else if (markup.startsWith(u"![CDATA[")) {
            at = skipPast(text, at + 9, u"]]>");
        } else if (markup.startsWith(u'?')) {
            at = skipPast(text, at + 2, u"?>");
        } else if (markup.startsWith(u'/') || markup.startsWith(u'!')) {
            at += 2;
        } else {
            at = countStartTag(text, at + 1);
        }
    }
}

// Each distinct name, prefix and namespace URI of one document, stored once.
class NameTable {
public:
    // The stored copy of `text`, a null string for empty text.
    QString intern(QStringView text)
    {
        if (text.isEmpty()) {
            return QString();
        }
        const auto found = _strings.constFind(text);
        if (found != _strings.cend()) {
            return *found;
        }
        QString stored = text.toString();
        _strings.insert(QStringView(stored), stored);
        return stored;
    }

private:
    // Each key views the characters of its own value, which never change.
    QHash<QStringView, QString> _strings;
};

// The namespace bindings in scope while a document is read. The reader's own namespace
// processing is not used: it looks prefixes up one binding at a time and compares the
// attributes of a tag in pairs by their whole URIs, which long URIs and many prefixes
// turn into seconds of work.
class NamespaceScope {
public:
    NamespaceScope() { _innermost.insert(QStringLiteral("xml"), bind(QStringLiteral("xml"), xmlNamespace)); }

    void enterElement() { _elementStarts.push_back(_bindings.size()); }

    void leaveElement()
    {
        while (_bindings.size() > _elementStarts.back()) {
            const Binding &binding = _bindings.back();
            if (binding.shadowed < 0) {
                _innermost.remove(binding.prefix);
            } else {
                _innermost.insert(binding.prefix, binding.shadowed);
            }
            _bindings.pop_back();
        }
        _elementStarts.pop_back();
    }

    // Binds `prefix` (empty for the default namespace) on the element entered last.
    void declare(const QString &prefix, const QString &namespaceUri)
    {
        _innermost.insert(prefix, bind(prefix, namespaceUri));
    }

    // The URI bound to `prefix`, or null when nothing binds it.
    const QString *find(const QString &prefix) const
    {
        const auto found = _innermost.constFind(prefix);
        return found == _innermost.cend() ? nullptr : &_bindings[*found].namespaceUri;
    }

private:
    struct Binding {
        QString prefix;
        QString namespaceUri;
        qsizetype shadowed; // the binding of the same prefix it hides, or -1
    };

    qsizetype bind(const QString &prefix, const QString &namespaceUri)
    {
        _bindings.push_back({prefix, namespaceUri, _innermost.value(prefix, -1)});
        return static_cast<qsizetype>(_bindings.size()) - 1;
    }

    std::vector<Binding> _bindings;
    std::vector<std::size_t> _elementStarts;
    QHash<QString, qsizetype> _innermost;
};

bool isNamespaceDeclaration(const QXmlStreamAttribute &attribute)
{
    return attribute.prefix().isEmpty() ? attribute.name() == u"xmlns" : attribute.prefix() == u"xmlns";
}

// The rules of Namespaces in XML on what a declaration may bind.
void requireLegalDeclaration(const QString &prefix, const QString &namespaceUri)
{
    const bool legal = prefix.isEmpty()
                           ? namespaceUri != xmlNamespace && namespaceUri != xmlnsNamespace
                           : !namespaceUri.isEmpty() && namespaceUri != xmlnsNamespace &&
                                 prefix != u"xmlns" && (prefix == u"xml") == (namespaceUri == xmlNamespace);
    if (!legal) {
        refuse(QStringLiteral("illegal namespace declaration"));
    }
}

// One reading of one document.
class DocumentReader {
public:
    explicit DocumentReader(const QString &text) : _reader(text) { _reader.setNamespaceProcessing(false); }

    XmlDocument read();

private:
    XmlNode startElement();
    XmlNode leaf();
    QString namespaceOf(const QString &prefix) const;
    void append(XmlNode node);
    void count(qsizetype nodes);

    QXmlStreamReader _reader;
    NameTable _names;
    NamespaceScope _scope;
    XmlDocument _document;
    // The open elements, innermost last; each is moved into its parent when it ends.
    std::vector<XmlNode> _open;
    qsizetype _nodes = 0;
};

XmlDocument DocumentReader::read()
{
    while (!_reader.atEnd()) {
        switch (_reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (_open.size() == maxXmlDepth) {
                refuse(QStringLiteral("elements nested too deep"));
            }
            _open.push_back(startElement());
            break;
        case QXmlStreamReader::EndElement: {
            XmlNode finished = std::move(_open.back());
            _open.pop_back();
            _scope.leaveElement();
            append(std::move(finished));
            break;
        }
        case QXmlStreamReader::Characters:
            if (!_open.empty()) {
                append(leaf());
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            append(leaf());
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            refuse(QStringLiteral("declarations and unresolved entities are not accepted"));
        default:
            break;
        }
    }
    if (_reader.hasError()) {
        refuse(_reader.errorString());
    }
    return std::move(_document);
}

XmlNode DocumentReader::startElement()
{
    const QXmlStreamAttributes attributes = _reader.attributes();
    count(1 + attributes.size());
    XmlNode node;
    node.kind = XmlNode::Kind::element;
    _scope.enterElement();
    // Declarations first: they apply to the whole tag, whatever their place in it.
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (isNamespaceDeclaration(attribute)) {
            QString prefix = attribute.prefix().isEmpty() ? QString() : _names.intern(attribute.name());
            QString namespaceUri = _names.intern(attribute.value());
            requireLegalDeclaration(prefix, namespaceUri);
            _scope.declare(prefix, namespaceUri);
            node.namespaceDeclarations.push_back({std::move(prefix), std::move(namespaceUri)});
        }
    }
    node.prefix = _names.intern(_reader.prefix());
    node.localName = _names.intern(_reader.name());
    node.namespaceUri = namespaceOf(node.prefix);
    node.attributes.reserve(static_cast<std::size_t>(attributes.size()) - node.namespaceDeclarations.size());
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (isNamespaceDeclaration(attribute)) {
            continue;
        }
        XmlAttribute read{_names.intern(attribute.name()), _names.intern(attribute.prefix()), QString(),
                          attribute.value().toString()};
        if (!read.prefix.isEmpty()) {
            read.namespaceUri = namespaceOf(read.prefix);
            // The reader refused a repeated qualified name already; two prefixes of one URI
            // may still name the same attribute. Names and URIs come from the table, so the
            // same text is the same stored string, compared without reading it.
            for (const XmlAttribute &earlier : node.attributes) {
                if (earlier.localName.isSharedWith(read.localName) &&
                    earlier.namespaceUri.isSharedWith(read.namespaceUri)) {
                    refuse(QStringLiteral("attribute repeated under another prefix"));
                }
            }
        }
        node.attributes.push_back(std::move(read));
    }
    return node;
}

// The URI `prefix` stands for at the current element; without a prefix, the default
// namespace (none when it is not declared).
QString DocumentReader::namespaceOf(const QString &prefix) const
{
    const QString *namespaceUri = _scope.find(prefix);
    if (namespaceUri == nullptr) {
        if (!prefix.isEmpty()) {
            refuse(QStringLiteral("namespace prefix not declared"));
        }
        return QString();
    }
    return *namespaceUri;
}

XmlNode DocumentReader::leaf()
{
    count(1);
    XmlNode node;
    switch (_reader.tokenType()) {
    case QXmlStreamReader::Characters:
        node.kind = _reader.isCDATA() ? XmlNode::Kind::cdata : XmlNode::Kind::text;
        node.text = _reader.text().toString();
        break;
    case QXmlStreamReader::Comment:
        node.kind = XmlNode::Kind::comment;
        node.text = _reader.text().toString();
        break;
    default:
        node.kind = XmlNode::Kind::processingInstruction;
        node.localName = _reader.processingInstructionTarget().toString();
        node.text = _reader.processingInstructionData().toString();
        break;
    }
    return node;
}

void DocumentReader::count(qsizetype nodes)
{
    _nodes += nodes;
    if (_nodes > maxXmlNodes) {
        refuse(QStringLiteral("too many nodes"));
    }
}

void DocumentReader::append(XmlNode node)
{
    if (_open.empty()) {
        _document.children.push_back(std::move(node));
    } else {
        _open.back().children.push_back(std::move(node));
    }
}

// The elements among `nodes`, in order; `Node` is XmlNode or const XmlNode.
template<typename Node, typename Nodes> std::vector<Node *> elementsAmong(Nodes &nodes)
{
    std::vector<Node *> elements;
    for (Node &node : nodes) {
        if (node.isElement()) {
            elements.push_back(&node);
        }
    }
    return elements;
}

} // namespace

XmlNode::~XmlNode()
{
    if (children.empty()) {
        return;
    }
    // Whole child lists are handed down, not nodes one by one: each list is freed once its
    // nodes have given theirs away, so no node destroyed here has children left.
    std::vector<std::vector<XmlNode>> pending;
    pending.push_back(std::move(children));
    while (!pending.empty()) {
        std::vector<XmlNode> nodes = std::move(pending.back());
        pending.pop_back();
        for (XmlNode &node : nodes) {
            if (!node.children.empty()) {
                pending.push_back(std::move(node.children));
            }
        }
    }
}

bool XmlNode::isElement(QStringView uri, QStringView name) const
{
    return kind == Kind::element && localName == name && namespaceUri == uri;
}

std::vector<const XmlNode *> XmlNode::childElements() const
{
    return elementsAmong<const XmlNode>(children);
}

std::vector<XmlNode *> XmlNode::childElements()
{
    return elementsAmong<XmlNode>(children);
}

QString XmlNode::textContent() const
{
    QString content;
    for (const auto &child : children) {
        if (child.kind == Kind::text || child.kind == Kind::cdata) {
            content += child.text;
        }
    }
    return content;
}

bool XmlNode::hasNonBlankText() const
{
    for (const auto &child : children) {
        if ((child.kind == Kind::text || child.kind == Kind::cdata) && !child.text.trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

std::vector<const XmlNode *> XmlDocument::topLevelElements() const
{
    return elementsAmong<const XmlNode>(children);
}

std::vector<XmlNode *> XmlDocument::topLevelElements()
{
    return elementsAmong<XmlNode>(children);
}

XmlSyntaxError::XmlSyntaxError(const QString &reason) : std::runtime_error(reason.toStdString()) {}

XmlDocument parseXmlDocument(const QString &text)
{
    requireModestStartTags(text);
    try {
        return DocumentReader(text).read();
    } catch (const std::bad_alloc &) {
        refuse(QStringLiteral("the document needs more memory than there is"));
    }
}

bool containsXmlDeclarationOfTypeOrEntity(const QString &text)
{
    // The same as searching for "<!\s*(DOCTYPE|ENTITY)" without regard to case, by hand:
    // a regular expression costs a good share of reading a whole reply.
    // The rarer "!" is searched for, a single character the library finds fastest.
    const QStringView view(text);
    for (qsizetype mark = view.indexOf(u'!'); mark >= 0; mark = view.indexOf(u'!', mark + 1)) {
        if (mark == 0 || view[mark - 1] != u'<') {
            continue;
        }
        qsizetype next = mark + 1;
        while (next < view.size() && view[next].isSpace()) {
            ++next;
        }
        const QStringView rest = view.mid(next);
        if (rest.startsWith(u"DOCTYPE", Qt::CaseInsensitive) ||
            rest.startsWith(u"ENTITY", Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace ventora
