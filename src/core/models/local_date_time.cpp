/*
 * Stores date and time parts unchecked and joins them into ISO text.
 */
#include "core/models/local_date_time.h"

namespace ventora {

LocalDateTime::LocalDateTime(QDate date, int hour, int minute, int second, int microsecond)
    : _date(date), _hour(hour), _minute(minute), _second(second), _microsecond(microsecond)
{}

QString LocalDateTime::isoText() const
{
    const auto twoDigits = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    // The first arg() fills the year; the second fills the five remaining places together.
    QString text = QStringLiteral("%1-%2-%3T%4:%5:%6")
                       .arg(_date.year(), 4, 10, QLatin1Char('0'))
                       .arg(twoDigits(_date.month()), twoDigits(_date.day()), twoDigits(_hour),
                            twoDigits(_minute), twoDigits(_second));
    if (_microsecond != 0) {
        // Padded to six digits before trimming, since position sets the value: 5000 becomes
        // "005000", then "005". A nonzero digit always remains to stop the loop.
        QString fraction = QStringLiteral("%1").arg(_microsecond, 6, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0'))) {
            fraction.chop(1);
        }
        text += QLatin1Char('.') + fraction;
    }
    return text;
}

} // namespace ventora
