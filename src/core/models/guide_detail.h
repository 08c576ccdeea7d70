/*
 * Carries a guide's detail as one bundle of named fields. The caller fills a Fields object and
 * hands it to the constructor; from then on the values are reached only through const accessors.
 * Optional fields keep "no value" apart from an empty text.
 */
#pragma once

#include "core/models/local_date_time.h"

#include <QString>
#include <optional>

namespace ventora {

// The detail of the one guide that was asked for; it does not repeat the guide's
// identifier, which is always the requested one. Immutable; shared as
// std::shared_ptr<const GuideDetail>.
class GuideDetail {
public:
    // An aggregate, so values can be set by name, in declaration order. `stateAt` has no
    // initializer and LocalDateTime no default constructor, so leaving it out does not compile.
    struct Fields {
        QString stateCode{};
        QString stateDescription{};
        LocalDateTime stateAt;
        std::optional<QString> officialNumber{};
        std::optional<QString> senderEstablishment{};
        std::optional<QString> senderLocality{};
        std::optional<QString> recipientEstablishment{};
        std::optional<QString> recipientLocality{};
        std::optional<QString> wasteCode{};
        std::optional<QString> wasteDescription{};
        std::optional<QString> operationCode{};
        std::optional<QString> operationDescription{};
        std::optional<QString> groupCode{};
        std::optional<QString> groupDescription{};
        // Text rather than a number: "12.50" keeps its final zero, which a double would lose.
        std::optional<QString> quantity{};
        // The braces make an empty optional here, not a date.
        std::optional<LocalDateTime> transportEndedAt{};
    };

    // Taken by value, so a caller done with its fields can move them in.
    explicit GuideDetail(Fields fields);

    // This and the other reference accessors point into the detail, so a holder must keep it alive
    // while using them.
    const QString &stateCode() const { return _fields.stateCode; }
    const QString &stateDescription() const { return _fields.stateDescription; }
    const LocalDateTime &stateAt() const { return _fields.stateAt; }
    const std::optional<QString> &officialNumber() const { return _fields.officialNumber; }
    const std::optional<QString> &senderEstablishment() const { return _fields.senderEstablishment; }
    const std::optional<QString> &senderLocality() const { return _fields.senderLocality; }
    const std::optional<QString> &recipientEstablishment() const { return _fields.recipientEstablishment; }
    const std::optional<QString> &recipientLocality() const { return _fields.recipientLocality; }
    const std::optional<QString> &wasteCode() const { return _fields.wasteCode; }
    const std::optional<QString> &wasteDescription() const { return _fields.wasteDescription; }
    const std::optional<QString> &operationCode() const { return _fields.operationCode; }
    const std::optional<QString> &operationDescription() const { return _fields.operationDescription; }
    const std::optional<QString> &groupCode() const { return _fields.groupCode; }
    const std::optional<QString> &groupDescription() const { return _fields.groupDescription; }
    // The decimal number exactly as sent.
    const std::optional<QString> &quantity() const { return _fields.quantity; }
    const std::optional<LocalDateTime> &transportEndedAt() const { return _fields.transportEndedAt; }

private:
    Fields _fields;
};

} // namespace ventora
