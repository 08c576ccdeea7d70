#pragma once

#include "core/models/local_date_time.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace ventora {

// A zone written after a dataset date-time; "Z" reads as +00:00.
struct DatasetUtcOffset {
    bool negative = false;
    int hours = 0;
    int minutes = 0;

    friend bool operator==(const DatasetUtcOffset &, const DatasetUtcOffset &) = default;
};

struct DatasetDateTime {
    LocalDateTime local;                    // the digits written, zone left off
    std::optional<DatasetUtcOffset> offset; // none when no zone was written

    friend bool operator==(const DatasetDateTime &, const DatasetDateTime &) = default;
};

// The value rules every dataset parser shares. Each reads one trimmed field value
// and answers nothing when the value breaks its rule.
class DatasetValues {
public:
    // "true"/"1" and "false"/"0", letter case ignored (ASCII letters only).
    static std::optional<bool> readBoolean(const QString &value);
    // "^-?[0-9]+$" within the signed 64-bit range.
    static std::optional<qint64> readInteger(const QString &value);
    // "YYYY-MM-DDThh:mm:ss", up to 7 fraction digits, then "Z" or ±hh:mm or nothing;
    // a real calendar date, hour ≤ 23, minute and second ≤ 59, offset within ±23:59.
    // Fractions are kept to the microsecond.
    static std::optional<DatasetDateTime> readDateTime(const QString &value);
};

} // namespace ventora
