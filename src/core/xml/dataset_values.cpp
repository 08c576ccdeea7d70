#include "core/xml/dataset_values.h"

#include <QRegularExpression>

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

int digitsValue(const QString &digits)
{
    int number = 0;
    for (const QChar digit : digits) {
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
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
    const qsizetype firstDigit = value.startsWith(u'-') ? 1 : 0;
    if (value.size() == firstDigit) {
        return std::nullopt;
    }
    for (qsizetype index = firstDigit; index < value.size(); ++index) {
        const char16_t unit = value.at(index).unicode();
        if (unit < u'0' || unit > u'9') {
            return std::nullopt;
        }
    }
    bool fits = false;
    const qint64 number = value.toLongLong(&fits, 10);
    if (!fits) {
        return std::nullopt;
    }
    return number;
}

std::optional<DatasetDateTime> DatasetValues::readDateTime(const QString &value)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\A([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2}))"
                       R"((?:\.([0-9]{1,7}))?(?:(Z)|([+-])([0-9]{2}):([0-9]{2}))?\z)"));
    const auto match = pattern.match(value);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int year = digitsValue(match.captured(1));
    const int month = digitsValue(match.captured(2));
    const int day = digitsValue(match.captured(3));
    const int hour = digitsValue(match.captured(4));
    const int minute = digitsValue(match.captured(5));
    const int second = digitsValue(match.captured(6));
    // QDate knows no year 0, so "0000" is refused along with February 30.
    if (!QDate::isValid(year, month, day) || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    // Seven fraction digits are allowed; the seventh is below what we keep.
    const QString fraction = match.captured(7).leftJustified(6, u'0', true);
    std::optional<DatasetUtcOffset> offset;
    if (match.hasCaptured(8)) {
        offset = DatasetUtcOffset{};
    } else if (match.hasCaptured(9)) {
        offset = DatasetUtcOffset{match.captured(9) == QLatin1String("-"), digitsValue(match.captured(10)),
                                  digitsValue(match.captured(11))};
        // An ISO 8601 offset is a time of day: hours up to 23, minutes up to 59.
        if (offset->hours > 23 || offset->minutes > 59) {
            return std::nullopt;
        }
    }
    return DatasetDateTime{
        LocalDateTime(QDate(year, month, day), hour, minute, second, digitsValue(fraction)), offset};
}

} // namespace ventora
