#pragma once

#include <QDate>
#include <QString>

namespace ventora {

// A date and time exactly as a dataset wrote it, without its zone: the service's
// offset is checked but never applied, and QDateTime would drop the microseconds.
class LocalDateTime {
public:
    LocalDateTime(QDate date, int hour, int minute, int second, int microsecond);

    QDate date() const { return _date; }
    int hour() const { return _hour; }
    int minute() const { return _minute; }
    int second() const { return _second; }
    int microsecond() const { return _microsecond; }

    // ISO 8601 without a zone: "2024-03-05T08:09:10", with the fraction of a second only
    // when there is one, its trailing zeros left off ("…:10.25").
    QString isoText() const;

    friend bool operator==(const LocalDateTime &, const LocalDateTime &) = default;

private:
    QDate _date;
    int _hour;
    int _minute;
    int _second;
    int _microsecond;
};

} // namespace ventora
