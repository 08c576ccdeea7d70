#include "core/models/local_date_time.h"

namespace ventora {

LocalDateTime::LocalDateTime(QDate date, int hour, int minute, int second, int microsecond)
    : _date(date), _hour(hour), _minute(minute), _second(second), _microsecond(microsecond)
{}

} // namespace ventora
