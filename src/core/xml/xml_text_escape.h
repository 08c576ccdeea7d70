#pragma once

#include <QString>
#include <QStringView>
#include <utility>

namespace ventora {

// The escaping of character data, written into any sink: one with
// `append(QStringView)` and `endsWithBrackets()`, whether what it holds so far ends
// in "]]". escapeXmlText writes into an XmlStringSink; the dataset writer also counts
// what it would write without keeping it.

// The control characters written as references: U+0001–U+0008, U+000B, U+000C,
// U+000E–U+001F, U+007F–U+0084, U+0086–U+009F.
inline bool isEscapedXmlControl(char16_t unit)
{
    return (unit >= 0x1 && unit <= 0x8) || unit == 0xB || unit == 0xC || (unit >= 0xE && unit <= 0x1F) ||
           (unit >= 0x7F && unit <= 0x84) || (unit >= 0x86 && unit <= 0x9F);
}

// Collects the written text.
class XmlStringSink {
public:
    void append(QStringView text) { _text += text; }
    bool endsWithBrackets() const { return _text.endsWith(u"]]"); }
    QString take() { return std::move(_text); }

private:
    QString _text;
};

// "&#x1F;": upper-case hexadecimal, no leading zeros. `sink` needs only `append`.
template<typename Sink> void appendXmlReference(Sink &sink, char16_t unit)
{
    char16_t reference[8] = {u'&', u'#', u'x'};
    qsizetype size = 3;
    int shift = 12;
    while (shift > 0 && (unit >> shift) == 0) {
        shift -= 4;
    }
    for (; shift >= 0; shift -= 4) {
        reference[size++] = u"0123456789ABCDEF"[(unit >> shift) & 0xF];
    }
    reference[size++] = u';';
    sink.append(QStringView(reference, size));
}

// `text` with the escapes of escapeXmlText, appended in runs: most text needs none. A ">"
// is escaped when what the sink holds so far ends in "]]", so that text written in pieces,
// as neighbouring text and CDATA nodes are, cannot close a CDATA section never opened.
template<typename Sink> void appendEscapedXmlText(Sink &sink, QStringView text)
{
    qsizetype runStart = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text[index].unicode();
        if ((unit > u'>' && unit < 0x7F) || unit >= 0xA0 ||
            (unit != u'&' && unit != u'<' && unit != u'>' && !isEscapedXmlControl(unit))) {
            continue;
        }
        sink.append(text.sliced(runStart, index - runStart));
        runStart = index + 1;
        if (unit == u'&') {
            sink.append(u"&amp;");
        } else if (unit == u'<') {
            sink.append(u"&lt;");
        } else if (unit == u'>') {
            sink.append(sink.endsWithBrackets() ? QStringView(u"&gt;") : QStringView(u">"));
        } else {
            appendXmlReference(sink, unit);
        }
    }
    sink.append(text.sliced(runStart));
}

} // namespace ventora
