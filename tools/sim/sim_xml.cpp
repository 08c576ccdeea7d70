/*
 * Turns request text into a tree of shared elements with namespaces resolved, and escapes text for
 * output. A streaming reader drives the parse: a stack of open elements and a scope of namespace
 * bindings grow at each start tag and shrink together at its end tag. Whatever is refused leaves
 * as a SimRequestError, both while parsing and later, when callers read an element's content as
 * elements or as text.
 */
#include "sim_xml.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <vector>

namespace ventora::sim {

SimXmlElement::~SimXmlElement()
{
    std::vector<std::shared_ptr<SimXmlElement>> pending;
    const auto takeChildren = [&pending](SimXmlElement &element) {
        for (SimXmlNode &child : element.children) {
            if (child.element) {
                pending.push_back(std::move(child.element));
            }
        }
        // The moved-from nodes must go too, so that the element's own destructor later finds no
        // children and goes no deeper.
        element.children.clear();
    };
    takeChildren(*this);
    while (!pending.empty()) {
        std::shared_ptr<SimXmlElement> element = std::move(pending.back());
        // A count of one means only this local pointer is left. The element's children then move
        // to the list before it dies at the end of the pass, so a chain of 200 elements takes 200
        // passes rather than 200 nested destructor calls.
        pending.pop_back();
        // A subtree still held elsewhere is left whole; it goes when its last holder lets go.
        if (element.use_count() == 1) {
            takeChildren(*element);
        }
    }
}

QList<std::shared_ptr<SimXmlElement>> SimXmlElement::elementsOnly() const
{
    QList<std::shared_ptr<SimXmlElement>> result;
    for (const SimXmlNode &child : children) {
        if (child.kind == SimXmlNode::Kind::element) {
            result.append(child.element);
        } else if (child.kind != SimXmlNode::Kind::text || !child.text.trimmed().isEmpty()) {
            throw SimRequestError(QStringLiteral("Unexpected content in element %1.").arg(localName));
        }
    }
    return result;
}

QString SimXmlElement::textOnly() const
{
    QString result;
    for (const SimXmlNode &child : children) {
        // Comments are refused rather than skipped, so text on either side of one is never joined
        // into a single value. An element without children gives an empty string, and white space
        // is kept as it came.
        if (child.kind != SimXmlNode::Kind::text && child.kind != SimXmlNode::Kind::cdata) {
            throw SimRequestError(QStringLiteral("Element %1 must hold text only.").arg(localName));
        }
        result += child.text;
    }
    return result;
}

namespace {

// The namespace bindings in scope while a request is read, innermost last. Each URI is
// stored once, where it is declared, and shared by every element and attribute that
// names it: a long URI declared once must not be copied for each of them.
class SimNamespaceScope {
public:
    // Enters an element with its declarations, and returns them as stored.
    QList<std::pair<QString, QString>> enter(const QXmlStreamNamespaceDeclarations &declarations)
    {
        // The start is recorded even for an element that declares nothing, so each leave() has one
        // to take. With two bindings in scope and one declared here, the start is 2, the returned
        // slice holds one pair, and leave() cuts the list back to two.
        _elementStarts.append(_bindings.size());
        for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
            _bindings.append({declaration.prefix().toString(), declaration.namespaceUri().toString()});
        }
        return _bindings.sliced(_elementStarts.last());
    }

    void leave() { _bindings.resize(_elementStarts.takeLast()); }

    // The URI bound to `prefix` (empty for the default namespace); the reader has already
    // refused a prefix that nothing binds.
    QString find(QStringView prefix) const
    {
        // Searching backwards lets an inner declaration hide an outer one for the same prefix.
        for (auto binding = _bindings.crbegin(); binding != _bindings.crend(); ++binding) {
            if (binding->first == prefix) {
                return binding->second;
            }
        }
        return prefix == u"xml" ? QStringLiteral("http://www.w3.org/XML/1998/namespace") : QString();
    }

private:
    QList<std::pair<QString, QString>> _bindings;
    QList<qsizetype> _elementStarts;
};

} // namespace

SimXmlDocument parseSimXml(const QString &text)
{
    // This runs on the raw text before any parsing, so the same characters inside a comment or
    // CDATA section also cause a refusal.
    static const QRegularExpression declaration(QStringLiteral("<!\\s*(DOCTYPE|ENTITY)"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (declaration.match(text).hasMatch()) {
        throw SimRequestError(QStringLiteral("Document type and entity declarations are not accepted."));
    }
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(true);
    SimXmlDocument document;
    QList<std::shared_ptr<SimXmlElement>> open;
    SimNamespaceScope scope;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement: {
            // The check comes before the push: with 256 elements open, the 257th level is refused.
            if (open.size() == maxSimXmlDepth) {
                throw SimRequestError(QStringLiteral("The request nests elements too deep."));
            }
            auto element = std::make_shared<SimXmlElement>();
            // Declarations must enter the scope before any lookup, since an element may use a
            // prefix that it declares itself.
            element->namespaceDeclarations = scope.enter(reader.namespaceDeclarations());
            element->namespaceUri = scope.find(reader.prefix());
            element->prefix = reader.prefix().toString();
            element->localName = reader.name().toString();
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                element->attributes.append(
                    {attribute.qualifiedName().toString(),
                     attribute.prefix().isEmpty() ? QString() : scope.find(attribute.prefix()),
                     attribute.value().toString()});
            }
            if (open.isEmpty()) {
                if (document.root) {
                    throw SimRequestError(QStringLiteral("The document holds more than one element."));
                }
                document.root = element;
            } else {
                open.last()->children.append({SimXmlNode::Kind::element, {}, element});
            }
            // The stack and the tree share the element, so children added through the stack appear
            // in the tree.
            open.append(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            scope.leave();
            break;
        case QXmlStreamReader::Characters:
            if (open.isEmpty()) {
                if (!reader.isWhitespace()) {
                    throw SimRequestError(QStringLiteral("Text outside the document element."));
                }
            } else {
                open.last()->children.append(
                    {reader.isCDATA() ? SimXmlNode::Kind::cdata : SimXmlNode::Kind::text,
                     reader.text().toString(),
                     {}});
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            // True after the document element has closed as well as before it opens.
            if (open.isEmpty()) {
                throw SimRequestError(
                    QStringLiteral("Only the XML declaration may precede the document element."));
            }
            open.last()->children.append({token == QXmlStreamReader::Comment
                                              ? SimXmlNode::Kind::comment
                                              : SimXmlNode::Kind::processingInstruction,
                                          reader.text().toString(),
                                          {}});
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            throw SimRequestError(QStringLiteral("Document type and entity declarations are not accepted."));
        default:
            break;
        }
    }
    // A parse error ends the loop like a normal end does, so it must be checked before the tree is
    // used. Truncated input is caught here, although a root may already exist.
    if (reader.hasError()) {
        throw SimRequestError(
            QStringLiteral("The request is not well-formed XML: %1").arg(reader.errorString()));
    }
    if (!document.root) {
        throw SimRequestError(QStringLiteral("The request holds no document element."));
    }
    return document;
}

QString escapeXmlText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // One pass over the source never revisits its own output, so the ampersand of an inserted
    // entity is not escaped again.
    for (const QChar character : text) {
        switch (character.unicode()) {
        case '&':
            result += QStringLiteral("&amp;");
            break;
        case '<':
            result += QStringLiteral("&lt;");
            break;
        case '>':
            result += QStringLiteral("&gt;");
            break;
        default:
            result += character;
        }
    }
    return result;
}

QString escapeXmlAttribute(const QString &text)
{
    // Quotes are replaced last; done first, the ampersand in their entity would itself be escaped.
    // Apostrophes stay as they are, so the value belongs between double quotes.
    QString result = escapeXmlText(text);
    result.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return result;
}

} // namespace ventora::sim
