#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <stdexcept>

namespace ventora::sim {

// A request the service refuses; the message becomes the SOAP fault's text.
class SimRequestError : public std::runtime_error {
public:
    explicit SimRequestError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

struct SimXmlElement;

struct SimXmlNode {
    enum class Kind { element, text, cdata, comment, processingInstruction };
    Kind kind = Kind::text;
    QString text;
    std::shared_ptr<SimXmlElement> element;
};

struct SimXmlAttribute {
    QString qualifiedName;
    QString namespaceUri;
    QString value;
};

struct SimXmlElement {
    SimXmlElement() = default;
    SimXmlElement(const SimXmlElement &) = delete;
    SimXmlElement &operator=(const SimXmlElement &) = delete;
    // Frees the children that nothing else holds without recursion: a request may nest
    // deeper than the stack allows.
    ~SimXmlElement();

    QString namespaceUri;
    QString prefix;
    QString localName;
    QList<SimXmlAttribute> attributes;
    // Declarations made on this element: prefix (empty for the default) and URI.
    QList<std::pair<QString, QString>> namespaceDeclarations;
    QList<SimXmlNode> children;

    bool is(const QString &name, const QString &ns) const { return localName == name && namespaceUri == ns; }
    // The element children; throws when any other child is more than white space.
    QList<std::shared_ptr<SimXmlElement>> elementsOnly() const;
    // The joined text and CDATA; throws when the element holds anything else.
    QString textOnly() const;
};

struct SimXmlDocument {
    std::shared_ptr<SimXmlElement> root;
};

// The most elements a request may nest in one another, far above the few levels of
// the two operations.
inline constexpr qsizetype maxSimXmlDepth = 256;

// Parses with namespaces resolved. Refuses document type and entity declarations,
// entity references the reader cannot resolve, nesting deeper than maxSimXmlDepth, and
// anything at top level but the XML declaration, one element and white space.
SimXmlDocument parseSimXml(const QString &text);

QString escapeXmlText(const QString &text);
QString escapeXmlAttribute(const QString &text);

} // namespace ventora::sim
