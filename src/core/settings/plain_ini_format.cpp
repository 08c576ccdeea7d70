#include "core/settings/plain_ini_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace ventora {

namespace {

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || isLineEnd(c);
}

bool isHexDigit(char16_t c)
{
    return c < 0x80 && std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// One logical line of the file: a section header, a "key=value" entry or anything else.
struct IniLine {
    QByteArrayView text;
    qsizetype equals = -1; // the first '=' outside quotes, within `text`
};

// Reads lines as QSettings does: blank lines and lines starting with ';' are skipped, a
// quoted stretch runs across line ends, a backslash escapes the character after it
// (a line end too), and an unquoted ';' ends the line, starting a comment.
class IniLines {
public:
    explicit IniLines(QByteArrayView data) : _data(data) {}

    std::optional<IniLine> next()
    {
        for (;;) {
            while (_at < _data.size() && isSpace(_data[_at])) {
                ++_at;
            }
            if (_at == _data.size()) {
                return std::nullopt;
            }
            if (_data[_at] == ';') {
                while (_at < _data.size() && !isLineEnd(_data[_at])) {
                    ++_at;
                }
                continue;
            }
            return takeLine();
        }
    }

private:
    IniLine takeLine()
    {
        const qsizetype start = _at;
        IniLine line;
        bool quoted = false;
        while (_at < _data.size()) {
            const char c = _data[_at];
            if ((isLineEnd(c) || c == ';') && !quoted) {
                break;
            }
            ++_at;
            if (c == '=' && !quoted && line.equals < 0) {
                line.equals = _at - 1 - start;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == '\\' && _at < _data.size()) {
                const char escaped = _data[_at++];
                // CR LF and LF CR are one line end.
                if (_at < _data.size() && isLineEnd(escaped) && isLineEnd(_data[_at]) &&
                    _data[_at] != escaped) {
                    ++_at;
                }
            }
        }
        line.text = _data.sliced(start, _at - start);
        return line;
    }

    QByteArrayView _data;
    qsizetype _at = 0;
};

// A key or section name as written: '\' stands for '/', "%XX" and "%UXXXX" for the
// character of that code.
QString unescapedKey(QByteArrayView escaped)
{
    const QString text = QString::fromUtf8(escaped);
    QString key;
    key.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const QChar c = text.at(at);
        if (c == u'\\') {
            key += u'/';
            ++at;
            continue;
        }
        if (c != u'%' || at + 1 == text.size()) {
            key += c;
            ++at;
            continue;
        }
        const bool wide = text.at(at + 1) == u'U';
        const qsizetype first = at + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = first + digits <= text.size();
        const ushort code = ok ? QStringView(text).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            key += u'%';
            ++at;
            continue;
        }
        key += QChar(code);
        at = first + digits;
    }
    return key;
}

void appendEscapedKey(QByteArray &out, const QString &key)
{
    constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        if (c == '/') {
            out += '\\';
        } else if (plain) {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += hex[(c >> shift) & 0xF];
            }
        }
    }
}

// The text or texts of a value as written: quoted or not, with C-style escapes
// (octal and hexadecimal of any length), unquoted blanks around each text dropped, and
// texts separated by unquoted commas making a list.
class ValueReader {
public:
    explicit ValueReader(QByteArrayView text) : _text(text) {}

    // The text; a list when the value holds an unquoted comma.
    std::pair<QString, std::optional<QStringList>> read()
    {
        skipBlanks();
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c == '\\') {
                readEscape();
            } else if (c == '"') {
                ++_at;
                _quotedText = true;
                _inQuotes = !_inQuotes;
                if (!_inQuotes) {
                    skipBlanks();
                }
            } else if (c == ',' && !_inQuotes) {
                endText();
                if (!_list) {
                    _list.emplace();
                }
                _list->append(std::exchange(_current, QString()));
                _quotedText = false;
                ++_at;
                skipBlanks();
            } else {
                readRun();
            }
        }
        endText();
        if (_list) {
            _list->append(_current);
        }
        return {_current, _list};
    }

private:
    void skipBlanks()
    {
        while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\t')) {
            ++_at;
        }
        _keep = _current.size();
    }

    // Blanks at the end of an unquoted text are not part of it, unless escaped.
    void endText()
    {
        if (_quotedText) {
            return;
        }
        while (_current.size() > _keep && (_current.back() == u' ' || _current.back() == u'\t')) {
            _current.chop(1);
        }
    }

    void readRun()
    {
        qsizetype end = _at + 1;
        while (end < _text.size() && _text[end] != '\\' && _text[end] != '"' && _text[end] != ',') {
            ++end;
        }
        _current += _decoder(_text.sliced(_at, end - _at));
        _at = end;
    }

    // What an escape stands for is kept whole, blanks included.
    void readEscape()
    {
        readEscapedCharacter();
        _keep = _current.size();
    }

    void readEscapedCharacter()
    {
        ++_at;
        if (_at == _text.size()) {
            return;
        }
        const char c = _text[_at++];
        static constexpr std::array<std::pair<char, char>, 11> simple{{{'a', '\a'},
                                                                       {'b', '\b'},
                                                                       {'f', '\f'},
                                                                       {'n', '\n'},
                                                                       {'r', '\r'},
                                                                       {'t', '\t'},
                                                                       {'v', '\v'},
                                                                       {'"', '"'},
                                                                       {'?', '?'},
                                                                       {'\'', '\''},
                                                                       {'\\', '\\'}}};
        for (const auto &[name, value] : simple) {
            if (c == name) {
                _current += QLatin1Char(value);
                return;
            }
        }
        if (c == 'x') {
            if (_at < _text.size() && isHexDigit(_text[_at])) {
                readCode(16);
            }
            return;
        }
        if (isOctalDigit(c)) {
            --_at;
            readCode(8);
            return;
        }
        // An escaped line end continues the value on the next line; CR LF counts as one.
        // Any other escaped character stands for nothing.
        if (isLineEnd(c) && _at < _text.size() && isLineEnd(_text[_at]) && _text[_at] != c) {
            ++_at;
        }
    }

    // The digits of one character's code, as many as there are; the code is what they
    // say modulo 2^16, which only their last 4 hexadecimal or 6 octal digits decide.
    void readCode(int base)
    {
        const qsizetype first = _at;
        while (_at < _text.size() && (base == 16 ? isHexDigit(_text[_at]) : isOctalDigit(_text[_at]))) {
            ++_at;
        }
        const QByteArrayView digits = _text.sliced(first, _at - first);
        const uint code =
            digits.last(std::min<qsizetype>(digits.size(), base == 16 ? 4 : 6)).toUInt(nullptr, base);
        _current += QChar(static_cast<char16_t>(code & 0xFFFF));
    }

    QByteArrayView _text;
    qsizetype _at = 0;
    QStringDecoder _decoder{QStringDecoder::Utf8};
    QString _current;
    std::optional<QStringList> _list;
    // Where the blanks that may be dropped at the end of the current text begin.
    qsizetype _keep = 0;
    bool _inQuotes = false;
    bool _quotedText = false;
};

// How QSettings writes a value of a type other than text: "@Type(…)".
bool isSerialised(const QString &text)
{
    static const std::array<QLatin1StringView, 6> types{
        QLatin1StringView("@ByteArray("), QLatin1StringView("@Variant("), QLatin1StringView("@DateTime("),
        QLatin1StringView("@Rect("),      QLatin1StringView("@Size("),    QLatin1StringView("@Point(")};
    if (text == QLatin1StringView("@Invalid()")) {
        return true;
    }
    if (!text.endsWith(u')')) {
        return false;
    }
    for (const QLatin1StringView type : types) {
        if (text.startsWith(type)) {
            return true;
        }
    }
    return false;
}

const QLatin1StringView textType("@String(");

// A text as QSettings writes it: a text that holds a NUL goes inside "@String(…)", one
// that starts with '@' gets one more in front. Nothing when it is no text.
std::optional<QString> plainText(const QString &written)
{
    if (written.startsWith(QLatin1StringView("@@"))) {
        return written.sliced(1);
    }
    if (written.startsWith(textType) && written.endsWith(u')')) {
        return written.sliced(textType.size()).chopped(1);
    }
    if (isSerialised(written)) {
        return std::nullopt;
    }
    return written;
}

std::optional<QVariant> plainValue(QByteArrayView written)
{
    const auto [text, list] = ValueReader(written).read();
    if (!list) {
        const std::optional<QString> plain = plainText(text);
        return plain ? std::optional<QVariant>(*plain) : std::nullopt;
    }
    QStringList texts;
    for (const QString &element : std::as_const(*list)) {
        const std::optional<QString> plain = plainText(element);
        if (!plain) {
            return std::nullopt;
        }
        texts.append(*plain);
    }
    return QVariant(texts);
}

void appendEscapedText(QByteArray &out, const QString &plain)
{
    QString text = plain;
    if (plain.contains(QChar::Null)) {
        text = textType + plain + u')';
    } else if (plain.startsWith(u'@')) {
        text = u'@' + plain;
    }
    const qsizetype start = out.size();
    // Kept across characters, so that a surrogate pair is written as the one character.
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    bool needsQuotes = false;
    // After a numeric escape a hexadecimal digit would read as part of it.
    bool afterCode = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        needsQuotes = needsQuotes || c == ';' || c == ',' || c == '=';
        if (afterCode && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        afterCode = false;
        switch (c) {
        case '\0':
            out += "\\0";
            afterCode = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(c, 16);
                afterCode = true;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                out += toUtf8(QStringView(&qc, 1));
            }
        }
    }
    const bool blankAtAnEnd = out.size() > start && (out.at(start) == ' ' || out.back() == ' ');
    if (needsQuotes || blankAtAnEnd) {
        out.insert(start, '"');
        out += '"';
    }
}

void appendEscapedValue(QByteArray &out, const QVariant &value)
{
    if (value.typeId() != QMetaType::QStringList) {
        appendEscapedText(out, value.toString());
        return;
    }
    const QStringList texts = value.toStringList();
    if (texts.isEmpty()) {
        // As QSettings writes an empty list; it reads back as no value.
        out += "@Invalid()";
        return;
    }
    for (qsizetype index = 0; index < texts.size(); ++index) {
        if (index > 0) {
            out += ", ";
        }
        appendEscapedText(out, texts.at(index));
    }
}

bool readPlainIni(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray data = device.readAll();
    QByteArrayView rest = data;
    if (rest.startsWith("\xef\xbb\xbf")) {
        rest = rest.sliced(3);
    }
    // Like QSettings, a line that means nothing is passed over and the rest still read.
    IniLines lines(rest);
    QString section;
    while (const std::optional<IniLine> line = lines.next()) {
        const QByteArrayView text = line->text;
        if (text.startsWith('[')) {
            const qsizetype close = text.indexOf(']');
            const QByteArrayView name = text.first(close < 0 ? text.size() : close).sliced(1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else if (name.compare("%general", Qt::CaseInsensitive) == 0) {
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            } else {
                section = unescapedKey(name) + u'/';
            }
            continue;
        }
        if (line->equals < 0) {
            continue;
        }
        std::optional<QVariant> value = plainValue(text.sliced(line->equals + 1));
        if (value) {
            map.insert(section + unescapedKey(text.first(line->equals).trimmed()), std::move(*value));
        }
    }
    return true;
}

bool writePlainIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    // Keys come sorted, so each section's keys are together and [General]'s come first.
    QByteArray out;
    std::optional<QString> section;
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        const qsizetype slash = entry.key().indexOf(u'/');
        const QString entrySection = slash < 0 ? QString() : entry.key().first(slash);
        if (entrySection != section) {
            if (section) {
                out += '\n';
            }
            section = entrySection;
            if (entrySection.isEmpty()) {
                out += "[General]";
            } else if (entrySection.compare(QLatin1StringView("general"), Qt::CaseInsensitive) == 0) {
                out += "[%" + entrySection.toLatin1() + ']';
            } else {
                out += '[';
                appendEscapedKey(out, entrySection);
                out += ']';
            }
            out += '\n';
        }
        appendEscapedKey(out, entry.key().sliced(slash + 1));
        out += '=';
        appendEscapedValue(out, entry.value());
        out += '\n';
    }
    return device.write(out) == out.size();
}

} // namespace

QSettings::Format plainIniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), &readPlainIni, &writePlainIni, Qt::CaseSensitive);
    return format;
}

} // namespace ventora
