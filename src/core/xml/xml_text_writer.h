#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace ventora {

// Character data: "&" → "&amp;", "<" → "&lt;", "]]>" → "]]&gt;", and U+0001–U+0008,
// U+000B, U+000C, U+000E–U+001F, U+007F–U+0084, U+0086–U+009F → "&#x1F;" (upper-case
// hexadecimal, no leading zeros). Everything else, ">" and quotes included, is kept.
QString escapeXmlText(QStringView text);

// A value written between double quotes: "\"" → "&quot;", "&" → "&amp;", "<" → "&lt;",
// and tab, line feed, carriage return and the control characters escaped in
// character data → hexadecimal references. Everything else is kept.
QString escapeXmlAttribute(QStringView value);

// Writes one line of XML, no white space between elements, with the escaping above.
// We keep our own writer because QXmlStreamWriter escapes differently (">" in text,
// decimal references) and the service's job and envelope texts are compared exactly.
//
// Misuse (an attribute after content, an end without a start, content outside the
// root, reading an unfinished result) throws std::logic_error.
class XmlTextWriter {
public:
    // <?xml version="1.0" encoding="utf-8"?> — only as the very first thing written.
    void writeDeclaration();

    // Opens an element; its start tag stays open for attributes until content or its end.
    void writeStartElement(const QString &qualifiedName);
    void writeAttribute(const QString &qualifiedName, QStringView value);
    // xmlns="uri" for an empty prefix, xmlns:prefix="uri" otherwise.
    void writeNamespaceDeclaration(QStringView prefix, QStringView namespaceUri);

    // Escaped character data inside the current element. Even an empty text closes the
    // start tag, so the element is written as a start and end tag pair.
    void writeCharacters(QStringView text);
    // <name>text</name>, the pair form also for an empty text.
    void writeTextElement(const QString &qualifiedName, QStringView text);

    // Closes the current element; one that received nothing is written as <name/>.
    void writeEndElement();

    bool hasOpenElements() const { return !_openElements.isEmpty(); }
    // The text written so far; every element must be closed.
    QString result() const;

private:
    void closeStartTag();

    QString _text;
    QStringList _openElements;
    bool _startTagOpen = false;
};

} // namespace ventora
