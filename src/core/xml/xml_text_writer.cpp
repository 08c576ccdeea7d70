/*
 * Builds XML by appending to one string, while a stack of open element names and a flag for an
 * unfinished start tag decide what may come next. A start tag is left without its ">" so that
 * attributes can follow; a child element or character data finishes it, and an end that finds it
 * unfinished turns it into the short form. Element and attribute names are written as given,
 * whereas text and attribute values are escaped. Misuse is detected before anything is appended.
 */
#include "core/xml/xml_text_writer.h"

#include "core/xml/xml_text_escape.h"

#include <stdexcept>

namespace ventora {

QString escapeXmlText(QStringView text)
{
    XmlStringSink sink;
    appendEscapedXmlText(sink, text);
    return sink.take();
}

QString escapeXmlAttribute(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar character : value) {
        const char16_t unit = character.unicode();
        if (unit == u'"') {
            out += QStringLiteral("&quot;");
        } else if (unit == u'&') {
            out += QStringLiteral("&amp;");
        } else if (unit == u'<') {
            out += QStringLiteral("&lt;");
        } else if (unit == u'\t' || unit == u'\n' || unit == u'\r' || isEscapedXmlControl(unit)) {
            // The string itself is the sink here, as a reference needs only append. A tab (0x9)
            // has one significant hexadecimal digit and becomes "&#x9;"; written literally, a
            // parser would normalise it to a space.
            appendXmlReference(out, unit);
        } else {
            out += character;
        }
    }
    return out;
}

void XmlTextWriter::writeDeclaration()
{
    if (!_text.isEmpty()) {
        throw std::logic_error("The XML declaration must come first.");
    }
    _text += QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
}

void XmlTextWriter::writeStartElement(const QString &qualifiedName)
{
    // Finishes the parent's start tag, which may still be waiting for attributes.
    closeStartTag();
    _text += QLatin1Char('<');
    _text += qualifiedName;
    _openElements.append(qualifiedName);
    _startTagOpen = true;
}

void XmlTextWriter::writeAttribute(const QString &qualifiedName, QStringView value)
{
    if (!_startTagOpen) {
        throw std::logic_error("An attribute needs an open start tag.");
    }
    _text += QLatin1Char(' ');
    _text += qualifiedName;
    _text += QStringLiteral("=\"");
    _text += escapeXmlAttribute(value);
    _text += QLatin1Char('"');
}

void XmlTextWriter::writeNamespaceDeclaration(QStringView prefix, QStringView namespaceUri)
{
    if (prefix.isEmpty()) {
        writeAttribute(QStringLiteral("xmlns"), namespaceUri);
    } else {
        writeAttribute(QStringLiteral("xmlns:") + prefix.toString(), namespaceUri);
    }
}

void XmlTextWriter::writeCharacters(QStringView text)
{
    if (_openElements.isEmpty()) {
        throw std::logic_error("Character data needs an open element.");
    }
    closeStartTag();
    _text += escapeXmlText(text);
}

void XmlTextWriter::writeTextElement(const QString &qualifiedName, QStringView text)
{
    writeStartElement(qualifiedName);
    writeCharacters(text);
    writeEndElement();
}

void XmlTextWriter::writeEndElement()
{
    if (_openElements.isEmpty()) {
        throw std::logic_error("No element is open.");
    }
    // Taken off the stack before the short form returns, so that the parent becomes the current
    // element either way.
    const QString name = _openElements.takeLast();
    if (_startTagOpen) {
        _text += QStringLiteral("/>");
        // Left set, the flag would put a stray ">" after the "/>" at the next sibling.
        _startTagOpen = false;
        return;
    }
    _text += QStringLiteral("</");
    _text += name;
    _text += QLatin1Char('>');
}

QString XmlTextWriter::result() const
{
    if (!_openElements.isEmpty()) {
        throw std::logic_error("An element is still open.");
    }
    return _text;
}

void XmlTextWriter::closeStartTag()
{
    if (_startTagOpen) {
        _text += QLatin1Char('>');
        _startTagOpen = false;
    }
}

} // namespace ventora
