#include "core/net/http_response_reader.h"

#include <algorithm>
#include <limits>

namespace ventora {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// RFC 9110 tchar: the letters of a field name.
bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c)) {
        return true;
    }
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

// Visible characters, blanks and obs-text: anything but the controls.
bool isFieldText(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= 0x20 && byte != 0x7F);
    });
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

// A field line as name (lower case) and value, or nothing when it breaks the grammar.
std::optional<std::pair<QByteArray, QByteArray>> parseField(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) {
        return std::nullopt;
    }
    const QByteArrayView name = line.first(colon);
    if (!std::all_of(name.begin(), name.end(), isTokenChar)) {
        return std::nullopt;
    }
    const QByteArrayView value = trimmedBlanks(line.sliced(colon + 1));
    if (!isFieldText(value)) {
        return std::nullopt;
    }
    return std::pair{name.toByteArray().toLower(), value.toByteArray()};
}

// A run of decimal digits, saturated at the largest qint64: a length that large is
// over any cap anyway.
std::optional<qint64> parseDecimal(QByteArrayView digits)
{
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const char c : digits) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        const int digit = c - '0';
        value = value > (largest - digit) / 10 ? largest : value * 10 + digit;
    }
    return value;
}

// A line that starts with a blank continues the field before it (obsolete folding).
bool isFolded(QByteArrayView line)
{
    return !line.isEmpty() && isBlank(line.front());
}

// `value` continued by the folded line `line`: the line break and the blanks around it
// read as one space. Nothing when the continuation is not field text.
std::optional<QByteArray> unfolded(const QByteArray &value, QByteArrayView line)
{
    const QByteArrayView more = trimmedBlanks(line);
    if (!isFieldText(more)) {
        return std::nullopt;
    }
    if (value.isEmpty() || more.isEmpty()) {
        return value + more.toByteArray();
    }
    return value + ' ' + more.toByteArray();
}

qint64 saturatedSum(qint64 total, quint64 more)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    return more > static_cast<quint64>(largest - total) ? largest : total + static_cast<qint64>(more);
}

} // namespace

HttpResponseReader::State HttpResponseReader::read(QByteArrayView bytes, QByteArray &body)
{
    qsizetype at = 0;
    while (at < bytes.size() && (_state == State::head || _state == State::body)) {
        switch (_phase) {
        case Phase::statusLine:
            if (takeLine(bytes, at, headByteLimit - _headBytes)) {
                readStatusLine();
            }
            break;
        case Phase::fieldLine:
            if (takeLine(bytes, at, headByteLimit - _headBytes)) {
                readFieldLine();
            }
            break;
        case Phase::trailer:
            if (takeLine(bytes, at, headByteLimit - _headBytes)) {
                readTrailerLine();
            }
            break;
        case Phase::chunkSize:
            if (takeLine(bytes, at, chunkLineBudget())) {
                _framingBytes += _line.size() + 2;
                readChunkSize();
            }
            break;
        case Phase::chunkEnd:
            // Only the CR LF that closes the chunk's data.
            if (takeLine(bytes, at, 2)) {
                _framingBytes += 2;
                _line.clear();
                _phase = Phase::chunkSize;
            }
            break;
        case Phase::lengthData:
        case Phase::chunkData: {
            const auto count = static_cast<qsizetype>(std::min<quint64>(_remaining, bytes.size() - at));
            body.append(bytes.sliced(at, count));
            at += count;
            _remaining -= count;
            if (_phase == Phase::chunkData) {
                _chunkDataBytes += count;
            }
            if (_remaining == 0) {
                if (_phase == Phase::lengthData) {
                    _state = State::complete;
                } else {
                    _phase = Phase::chunkEnd;
                }
            }
            break;
        }
        case Phase::untilClose:
            body.append(bytes.sliced(at));
            at = bytes.size();
            break;
        }
    }
    return _state;
}

HttpResponseReader::State HttpResponseReader::close(bool announced)
{
    // A close nobody announced may be an attacker's cut, not the end of the body.
    if (_state == State::body && _phase == Phase::untilClose && announced) {
        _state = State::complete;
    } else if (_state != State::complete) {
        fail();
    }
    return _state;
}

std::optional<QByteArray> HttpResponseReader::field(QByteArrayView name) const
{
    std::optional<QByteArray> joined;
    for (const auto &[fieldName, value] : _fields) {
        if (fieldName.compare(name, Qt::CaseInsensitive) != 0) {
            continue;
        }
        joined = joined ? *joined + ", " + value : value;
    }
    return joined;
}

bool HttpResponseReader::takeLine(QByteArrayView bytes, qsizetype &at, qsizetype budget)
{
    const qsizetype end = bytes.indexOf('\n', at);
    const qsizetype taken = (end < 0 ? bytes.size() : end + 1) - at;
    if (_line.size() + taken > budget) {
        fail();
        return false;
    }
    _line.append(bytes.sliced(at, taken));
    at += taken;
    if (end < 0) {
        return false;
    }
    // A bare CR or LF ends no line: accepting one would read the head differently from
    // a proxy that does not.
    if (!_line.endsWith("\r\n") || QByteArrayView(_line).first(_line.size() - 2).contains('\r')) {
        fail();
        return false;
    }
    _line.chop(2);
    return true;
}

qsizetype HttpResponseReader::chunkLineBudget() const
{
    // The framing may cost a head's worth on top of the data it carries, so a peer that
    // pads tiny chunks with long extensions runs out of room long before the time limit.
    const qint64 room = headByteLimit + _chunkDataBytes - _framingBytes;
    return static_cast<qsizetype>(std::clamp<qint64>(room, 0, headByteLimit));
}

void HttpResponseReader::readStatusLine()
{
    _headBytes += _line.size() + 2;
    // "HTTP/1.1 200 OK"; the reason may be empty, with or without its space.
    const QByteArrayView line = _line;
    const bool shaped = line.size() >= 12 && line.startsWith("HTTP/1.") && isDigit(line[7]) &&
                        line[8] == ' ' && line[9] >= '1' && line[9] <= '5' && isDigit(line[10]) &&
                        isDigit(line[11]) && (line.size() == 12 || line[12] == ' ') &&
                        isFieldText(line.sliced(12));
    if (!shaped) {
        fail();
        return;
    }
    _minorVersion = line[7] - '0';
    _statusCode = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
    _line.clear();
    _phase = Phase::fieldLine;
}

void HttpResponseReader::readFieldLine()
{
    _headBytes += _line.size() + 2;
    if (_line.isEmpty()) {
        beginBody();
        return;
    }
    if (isFolded(_line)) {
        std::optional<QByteArray> value;
        if (!_fields.isEmpty()) {
            value = unfolded(_fields.last().second, _line);
        }
        if (!value) {
            fail();
            return;
        }
        _fields.last().second = std::move(*value);
        _line.clear();
        return;
    }
    auto field = parseField(_line);
    if (!field || ++_fieldCount > headFieldLimit) {
        fail();
        return;
    }
    _fields.append(std::move(*field));
    _line.clear();
}

void HttpResponseReader::readTrailerLine()
{
    _headBytes += _line.size() + 2;
    _framingBytes += _line.size() + 2;
    if (_line.isEmpty()) {
        _state = State::complete;
        return;
    }
    // Trailer fields are read for their shape only; nothing here needs them.
    if (isFolded(_line)) {
        if (_fieldCount == 0 || !unfolded({}, _line)) {
            fail();
        }
        _line.clear();
        return;
    }
    if (!parseField(_line) || ++_fieldCount > headFieldLimit) {
        fail();
        return;
    }
    _line.clear();
}

void HttpResponseReader::readChunkSize()
{
    const QByteArrayView line = _line;
    qsizetype digits = 0;
    quint64 size = 0;
    constexpr quint64 largest = std::numeric_limits<quint64>::max();
    while (digits < line.size() && hexValue(line[digits]) >= 0) {
        // Leading zeros cost nothing; a size past 64 bits saturates, which is over any cap.
        const auto digit = static_cast<quint64>(hexValue(line[digits]));
        size = size > (largest >> 4) ? largest : (size << 4) | digit;
        ++digits;
    }
    if (digits == 0) {
        fail();
        return;
    }
    QByteArrayView extensions = line.sliced(digits);
    while (!extensions.isEmpty() && isBlank(extensions.front())) {
        extensions = extensions.sliced(1);
    }
    if (!extensions.isEmpty() && (extensions.front() != ';' || !isFieldText(extensions))) {
        fail();
        return;
    }
    if (extensions.isEmpty() && digits != line.size()) {
        // Blanks after the size are only allowed before an extension.
        fail();
        return;
    }
    _line.clear();
    if (size == 0) {
        _headBytes = 0;
        _fieldCount = 0;
        _phase = Phase::trailer;
        return;
    }
    _remaining = size;
    _announcedBody = saturatedSum(_announcedBody, size);
    _phase = Phase::chunkData;
}

void HttpResponseReader::beginBody()
{
    _line.clear();
    if (_statusCode == 101) {
        // Nobody asked to switch protocols.
        fail();
        return;
    }
    if (_statusCode < 200) {
        // An interim answer; the final one follows under the same bound.
        _fields.clear();
        _phase = Phase::statusLine;
        return;
    }
    if (!decideContentLength()) {
        fail();
        return;
    }
    // An HTTP/1.0 peer knows no transfer codings: framing that claims one is faulty.
    const std::optional<QByteArray> coding = field("transfer-encoding");
    if (coding && (_contentLength || _minorVersion == 0 || coding->toLower() != "chunked")) {
        fail();
        return;
    }
    _state = State::body;
    if (_statusCode == 204 || _statusCode == 304) {
        _state = State::complete;
    } else if (coding) {
        _phase = Phase::chunkSize;
    } else if (!_contentLength) {
        _phase = Phase::untilClose;
    } else if (*_contentLength == 0) {
        _state = State::complete;
    } else {
        _remaining = static_cast<quint64>(*_contentLength);
        _announcedBody = *_contentLength;
        _phase = Phase::lengthData;
    }
}

bool HttpResponseReader::decideContentLength()
{
    for (const auto &[name, value] : std::as_const(_fields)) {
        if (name != "content-length") {
            continue;
        }
        // A list of equal values, as a proxy that merged repeated fields writes them.
        for (const QByteArray &element : value.split(',')) {
            const std::optional<qint64> length = parseDecimal(trimmedBlanks(element));
            if (!length || (_contentLength && *_contentLength != *length)) {
                return false;
            }
            _contentLength = length;
        }
    }
    return true;
}

} // namespace ventora
