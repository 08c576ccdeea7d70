#pragma once

#include <QString>
#include <QStringView>
#include <stdexcept>
#include <vector>

namespace ventora {

struct XmlAttribute {
    QString localName;
    QString prefix;
    QString namespaceUri;
    QString value;
};

struct XmlNamespaceDeclaration {
    QString prefix; // empty for the default namespace
    QString namespaceUri;
};

// One node of a parsed document. Elements carry their resolved name and their
// children; every other kind carries its text. Text, CDATA, comments and
// processing instructions are kept apart so that strict readers can tell them apart.
struct XmlNode {
    enum class Kind { element, text, cdata, comment, processingInstruction };

    Kind kind = Kind::element;
    QString localName;    // element; the target of a processing instruction
    QString prefix;       // element
    QString namespaceUri; // element
    QString text;         // text, CDATA, comment; the data of a processing instruction
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNamespaceDeclaration> namespaceDeclarations;
    std::vector<XmlNode> children;

    XmlNode() = default;
    XmlNode(const XmlNode &) = default;
    XmlNode(XmlNode &&) noexcept = default;
    XmlNode &operator=(const XmlNode &) = default;
    XmlNode &operator=(XmlNode &&) noexcept = default;
    // Tears the subtree down without recursion: a document within the size limits
    // may still nest deep enough to exhaust the stack.
    ~XmlNode();

    bool isElement() const { return kind == Kind::element; }
    // An element with this local name whose resolved namespace is exactly `namespaceUri`.
    bool isElement(QStringView namespaceUri, QStringView localName) const;
    std::vector<const XmlNode *> childElements() const;
    std::vector<XmlNode *> childElements();
    // The concatenated text and CDATA children, untrimmed.
    QString textContent() const;
    // True when some text or CDATA child holds more than white space.
    bool hasNonBlankText() const;
};

// A whole document: the nodes at its top level (elements, comments, processing
// instructions; white space between them is dropped).
struct XmlDocument {
    std::vector<XmlNode> children;

    std::vector<const XmlNode *> topLevelElements() const;
    std::vector<XmlNode *> topLevelElements();
};

class XmlSyntaxError : public std::runtime_error {
public:
    explicit XmlSyntaxError(const QString &reason);
};

// What one document may hold. No reply of the service comes near them; a document beyond
// them is refused as not well-formed, before the reader pays for what they guard against.
// The most elements nested in one another, the root being the first.
inline constexpr int maxXmlDepth = 256;
// The most attributes on one element, namespace declarations apart.
inline constexpr int maxXmlAttributes = 256;
// The most namespace declarations on one element, the default namespace included.
inline constexpr int maxXmlNamespaceDeclarations = 64;
// The most nodes in one document (elements, runs of text, comments and instructions),
// each attribute and namespace declaration counting as one: it bounds what reading a
// reply costs in memory, whatever its shape.
inline constexpr int maxXmlNodes = 30'000;

// Parses `text` with namespaces resolved. Callers refuse declarations and oversize
// text first (see below); a document type declaration met here is a syntax error.
// Every distinct name, prefix and namespace URI is stored once per document and shared
// by the nodes that carry it, so a long URI inherited by many elements is held once.
// Throws XmlSyntaxError when the text is not well-formed, goes beyond the limits above
// or needs more memory than there is.
XmlDocument parseXmlDocument(const QString &text);

// True when the text holds "<!" followed by optional white space and DOCTYPE or
// ENTITY, in any letter case, anywhere. Checked on the raw text, before parsing.
bool containsXmlDeclarationOfTypeOrEntity(const QString &text);

} // namespace ventora
