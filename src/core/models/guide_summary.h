#pragma once

#include "core/models/local_date_time.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace ventora {

// One guide of a guide list page. Immutable; shared as
// std::shared_ptr<const GuideSummary>, because a detail ticket names "this very" summary.
class GuideSummary {
public:
    struct Fields {
        qint64 sequence = 0;
        qint64 guideId = 0;
        QString stateCode{};
        QString stateDescription{};
        LocalDateTime stateAt;
        std::optional<QString> officialNumber{};
        std::optional<QString> wasteCode{};
        std::optional<QString> wasteDescription{};
        std::optional<QString> quantity{};
    };

    explicit GuideSummary(Fields fields);

    qint64 sequence() const { return _fields.sequence; }
    qint64 guideId() const { return _fields.guideId; }
    const QString &stateCode() const { return _fields.stateCode; }
    const QString &stateDescription() const { return _fields.stateDescription; }
    const LocalDateTime &stateAt() const { return _fields.stateAt; }
    const std::optional<QString> &officialNumber() const { return _fields.officialNumber; }
    const std::optional<QString> &wasteCode() const { return _fields.wasteCode; }
    const std::optional<QString> &wasteDescription() const { return _fields.wasteDescription; }
    // The decimal number exactly as sent.
    const std::optional<QString> &quantity() const { return _fields.quantity; }

private:
    Fields _fields;
};

} // namespace ventora
