/*
 * Parses a compiled translation file from memory into a map from source text to translation. The
 * outer loop checks the magic number and walks the blocks, handing each messages block to a second
 * loop that gathers fields until an end tag completes a row. Both loops use the same
 * bounds-checked reader. Malformed or truncated input stops the parsing without an error, and rows
 * completed before that point stay in the table.
 */
#include "core/localization/translation_table.h"

#include <QtEndian>
#include <array>
#include <optional>

namespace ventora {

namespace {

// The layout written by lrelease: a fixed magic number, then blocks of (tag, big-endian
// length, bytes). The messages block holds records of tagged fields ending with an end tag.
constexpr std::array<unsigned char, 16> compiledMagic{0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                                      0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
constexpr unsigned char messagesBlock = 0x69;

enum class Field : unsigned char {
    end = 1,
    sourceText16 = 2,
    translation = 3,
    context16 = 4,
    obsolete1 = 5,
    sourceText = 6,
    context = 7,
    comment = 8,
    obsolete2 = 9,
};

// A length with this value marks a missing translation and has no bytes after it.
constexpr quint32 absentTranslation = 0xFFFFFFFF;

// A forward-only cursor over bytes it does not own; the views it returns are valid only while the
// underlying data lives. A read that would pass the end returns nothing and leaves the position
// where it was.
class Reader {
public:
    explicit Reader(QByteArrayView data) : _data(data) {}

    bool atEnd() const { return _position >= _data.size(); }

    std::optional<unsigned char> byte()
    {
        if (atEnd()) {
            return std::nullopt;
        }
        return static_cast<unsigned char>(_data[_position++]);
    }

    std::optional<quint32> length()
    {
        if (_data.size() - _position < 4) {
            return std::nullopt;
        }
        const quint32 value = qFromBigEndian<quint32>(_data.data() + _position);
        _position += 4;
        return value;
    }

    std::optional<QByteArrayView> bytes(quint64 count)
    {
        // Compared in 64 bits before any narrowing, so a huge declared length is refused instead
        // of wrapping. The position never passes the end, so the remainder is not negative.
        if (count > static_cast<quint64>(_data.size() - _position)) {
            return std::nullopt;
        }
        const QByteArrayView view = _data.sliced(_position, static_cast<qsizetype>(count));
        _position += static_cast<qsizetype>(count);
        return view;
    }

    bool skip(quint64 count) { return bytes(count).has_value(); }

private:
    QByteArrayView _data;
    qsizetype _position = 0;
};

// Needs an even byte count: 6 bytes give 3 UTF-16 units. Each unit is swapped to the machine's
// byte order as needed.
QString fromUtf16BigEndian(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromBigEndian<char16_t>(bytes.data(), text.size(), text.data());
    return text;
}

void readMessages(QByteArrayView block, TranslationTable &table)
{
    Reader reader(block);
    std::optional<QString> source;
    std::optional<QString> translation;
    while (!reader.atEnd()) {
        // The loop condition guarantees a byte here, so the tag is dereferenced without a check.
        const auto tag = reader.byte();
        switch (static_cast<Field>(*tag)) {
        case Field::end:
            // Only a row with both parts is stored. Both are then reset, so nothing carries over
            // into the next row.
            if (source && translation) {
                table.insert(*source, *translation);
            }
            source.reset();
            translation.reset();
            break;
        case Field::translation: {
            const auto size = reader.length();
            if (!size) {
                return;
            }
            if (*size == absentTranslation) {
                break;
            }
            // An odd size cannot be UTF-16, so it is treated like a truncated field and ends the
            // block.
            const auto bytes = (*size % 2 == 0) ? reader.bytes(*size) : std::nullopt;
            if (!bytes) {
                return;
            }
            // A row with plural forms carries several; the first is the one we show.
            if (!translation) {
                translation = fromUtf16BigEndian(*bytes);
            }
            break;
        }
        case Field::sourceText: {
            const auto size = reader.length();
            const auto bytes = size ? reader.bytes(*size) : std::nullopt;
            if (!bytes) {
                return;
            }
            source = QString::fromUtf8(*bytes);
            break;
        }
        // These fields are stepped over by their length. As the context is ignored, equal sources
        // from different contexts share one row and the last one read wins.
        case Field::sourceText16:
        case Field::context16:
        case Field::context:
        case Field::comment: {
            const auto size = reader.length();
            if (!size || !reader.skip(*size)) {
                return;
            }
            break;
        }
        // These carry four bytes with no length in front.
        case Field::obsolete1:
        case Field::obsolete2:
            if (!reader.skip(4)) {
                return;
            }
            break;
        default:
            // An unknown tag gives no way to tell how long its data is, so the next field cannot
            // be located.
            return;
        }
    }
}

} // namespace

TranslationTable TranslationTable::fromCompiled(QByteArrayView data)
{
    TranslationTable table;
    Reader reader(data);
    const auto magic = reader.bytes(compiledMagic.size());
    // Data that is too short or starts differently gives an empty table, which the caller cannot
    // tell from a file without messages.
    if (!magic || *magic != QByteArrayView(compiledMagic.data(), compiledMagic.size())) {
        return table;
    }
    while (!reader.atEnd()) {
        const auto tag = reader.byte();
        const auto size = reader.length();
        const auto block = size ? reader.bytes(*size) : std::nullopt;
        // A block here implies that the tag and size were read too, so the tag can be dereferenced
        // below.
        if (!block) {
            break;
        }
        // Other blocks need no handling, since reading their bytes has already moved past them.
        if (*tag == messagesBlock) {
            readMessages(*block, table);
        }
    }
    return table;
}

const QString *TranslationTable::find(QStringView source) const
{
    const auto row = _rows.find(source);
    // The pointer refers to text held by this table, so it must not outlive it; null means there
    // is no row, while an empty translation is still found.
    return row == _rows.end() ? nullptr : &row->second;
}

void TranslationTable::insert(const QString &source, const QString &text)
{
    // A repeated source replaces the earlier text.
    _rows.insert_or_assign(source, text);
}

} // namespace ventora
