#include "core/xml/dataset_values.h"

#include "core/xml/xml_text.h"

#include <QStringView>
#include <algorithm>
#include <limits>

namespace ventora {

namespace {

bool equalsIgnoringAsciiCase(const QString &value, QLatin1String lowerCase)
{
    if (value.size() != lowerCase.size()) {
        return false;
    }
    for (qsizetype index = 0; index < value.size(); ++index) {
        char16_t unit = value.at(index).unicode();
        // Only ASCII letters fold: Unicode folding would let "falſe" pass for "false".
        if (unit >= u'A' && unit <= u'Z') {
            unit = unit - u'A' + u'a';
        }
        if (unit != static_cast<unsigned char>(lowerCase.at(index).toLatin1())) {
            return false;
        }
    }
    return true;
}

// The value of the `count` digits at `at`; none when the text ends before them or one
// of them is not an ASCII digit.
std::optional<int> digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int number = 0;
    for (const QChar digit : text.sliced(at, count)) {
        if (!isAsciiDigit(digit)) {
            return std::nullopt;
        }
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
}

bool holdsAt(QStringView text, qsizetype at, char16_t expected)
{
    return at < text.size() && text[at] == expected;
}

} // namespace

std::optional<bool> DatasetValues::readBoolean(const QString &value)
{
    if (equalsIgnoringAsciiCase(value, QLatin1String("true")) || value == QLatin1String("1")) {
        return true;
    }
    if (equalsIgnoringAsciiCase(value, QLatin1String("false")) || value == QLatin1String("0")) {
        return false;
    }
    return std::nullopt;
}

std::optional<qint64> DatasetValues::readInteger(const QString &value)
{
    const bool negative = value.startsWith(u'-');
    const qsizetype firstDigit = negative ? 1 : 0;
    if (value.size() == firstDigit) {
        return std::nullopt;
    }
    // The magnitude, up to 2^63 for a negative number and 2^63 - 1 otherwise.
    const quint64 largest = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    quint64 magnitude = 0;
    for (const QChar digit : QStringView(value).sliced(firstDigit)) {
        if (!isAsciiDigit(digit)) {
            return std::nullopt;
        }
        const quint64 digitValue = digit.unicode() - u'0';
        if (magnitude > (largest - digitValue) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digitValue;
    }
    // Wraps to the most negative value for 2^63, as C++20 defines.
    return negative ? static_cast<qint64>(0 - magnitude) : static_cast<qint64>(magnitude);
}

std::optional<DatasetDateTime> DatasetValues::readDateTime(const QString &value)
{
    // Read by hand rather than with a regular expression: every guide carries dates.
    const QStringView text(value);
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !holdsAt(text, 4, u'-') ||
        !holdsAt(text, 7, u'-') || !holdsAt(text, 10, u'T') || !holdsAt(text, 13, u':') ||
        !holdsAt(text, 16, u':')) {
        return std::nullopt;
    }
    qsizetype next = 19;
    // Seven fraction digits are allowed; the seventh is below what we keep.
    int microsecond = 0;
    if (holdsAt(text, next, u'.')) {
        qsizetype digits = 0;
        while (digits < 7 && next + 1 + digits < text.size() && isAsciiDigit(text[next + 1 + digits])) {
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        const qsizetype kept = std::min<qsizetype>(digits, 6);
        microsecond = *digitsAt(text, next + 1, kept);
        for (qsizetype place = kept; place < 6; ++place) {
            microsecond *= 10;
        }
        next += 1 + digits;
    }
    std::optional<DatasetUtcOffset> offset;
    if (holdsAt(text, next, u'Z')) {
        offset = DatasetUtcOffset{};
        next += 1;
    } else if (holdsAt(text, next, u'+') || holdsAt(text, next, u'-')) {
        const auto offsetHours = digitsAt(text, next + 1, 2);
        const auto offsetMinutes = digitsAt(text, next + 4, 2);
        if (!offsetHours || !holdsAt(text, next + 3, u':') || !offsetMinutes) {
            return std::nullopt;
        }
        offset = DatasetUtcOffset{text[next] == u'-', *offsetHours, *offsetMinutes};
        next += 6;
    }
    if (next != text.size()) {
        return std::nullopt;
    }
    // QDate knows no year 0, so "0000" is refused along with February 30.
    if (!QDate::isValid(*year, *month, *day) || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    // An ISO 8601 offset is a time of day: hours up to 23, minutes up to 59.
    if (offset && (offset->hours > 23 || offset->minutes > 59)) {
        return std::nullopt;
    }
    return DatasetDateTime{LocalDateTime(QDate(*year, *month, *day), *hour, *minute, *second, microsecond),
                           offset};
}

} // namespace ventora
