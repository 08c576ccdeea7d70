#include "core/xml/xml_document.h"

#include <QXmlStreamReader>

namespace ventora {

namespace {

XmlNode elementFrom(const QXmlStreamReader &reader)
{
    XmlNode node;
    node.kind = XmlNode::Kind::element;
    node.localName = reader.name().toString();
    node.prefix = reader.prefix().toString();
    node.namespaceUri = reader.namespaceUri().toString();
    for (const auto &attribute : reader.attributes()) {
        node.attributes.push_back({attribute.name().toString(), attribute.prefix().toString(),
                                   attribute.namespaceUri().toString(), attribute.value().toString()});
    }
    for (const auto &declaration : reader.namespaceDeclarations()) {
        node.namespaceDeclarations.push_back(
            {declaration.prefix().toString(), declaration.namespaceUri().toString()});
    }
    return node;
}

XmlNode leafFrom(const QXmlStreamReader &reader)
{
    XmlNode node;
    switch (reader.tokenType()) {
    case QXmlStreamReader::Characters:
        node.kind = reader.isCDATA() ? XmlNode::Kind::cdata : XmlNode::Kind::text;
        node.text = reader.text().toString();
        break;
    case QXmlStreamReader::Comment:
        node.kind = XmlNode::Kind::comment;
        node.text = reader.text().toString();
        break;
    default:
        node.kind = XmlNode::Kind::processingInstruction;
        node.localName = reader.processingInstructionTarget().toString();
        node.text = reader.processingInstructionData().toString();
        break;
    }
    return node;
}

} // namespace

XmlNode::~XmlNode()
{
    std::vector<XmlNode> pending = std::move(children);
    while (!pending.empty()) {
        XmlNode node = std::move(pending.back());
        pending.pop_back();
        for (auto &child : node.children) {
            pending.push_back(std::move(child));
        }
        node.children.clear();
    }
}

bool XmlNode::isElement(QStringView uri, QStringView name) const
{
    return kind == Kind::element && localName == name && namespaceUri == uri;
}

std::vector<const XmlNode *> XmlNode::childElements() const
{
    std::vector<const XmlNode *> elements;
    for (const auto &child : children) {
        if (child.isElement()) {
            elements.push_back(&child);
        }
    }
    return elements;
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
    std::vector<const XmlNode *> elements;
    for (const auto &child : children) {
        if (child.isElement()) {
            elements.push_back(&child);
        }
    }
    return elements;
}

XmlSyntaxError::XmlSyntaxError(const QString &reason) : std::runtime_error(reason.toStdString()) {}

XmlDocument parseXmlDocument(const QString &text)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(true);
    XmlDocument document;
    // The open elements, innermost last; each is moved into its parent when it ends.
    std::vector<XmlNode> open;
    const auto append = [&](XmlNode node) {
        if (open.empty()) {
            document.children.push_back(std::move(node));
        } else {
            open.back().children.push_back(std::move(node));
        }
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            open.push_back(elementFrom(reader));
            break;
        case QXmlStreamReader::EndElement: {
            XmlNode finished = std::move(open.back());
            open.pop_back();
            append(std::move(finished));
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                append(leafFrom(reader));
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            append(leafFrom(reader));
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            throw XmlSyntaxError(QStringLiteral("declarations and unresolved entities are not accepted"));
        default:
            break;
        }
    }
    if (reader.hasError()) {
        throw XmlSyntaxError(reader.errorString());
    }
    return document;
}

bool containsXmlDeclarationOfTypeOrEntity(const QString &text)
{
    // The same as searching for "<!\s*(DOCTYPE|ENTITY)" without regard to case, by hand:
    // a regular expression costs a good share of reading a whole reply.
    const QStringView view(text);
    for (qsizetype at = view.indexOf(u"<!"); at >= 0; at = view.indexOf(u"<!", at + 2)) {
        qsizetype next = at + 2;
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
