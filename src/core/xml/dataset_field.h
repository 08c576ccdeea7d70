#pragma once

#include <QString>

namespace ventora {

// The field names the datasets share, in the order of their table.
enum class DatasetField {
    recordType,
    functionCode,
    sequence,
    success,
    code,
    message,
    itemCount,
    operationCode,
    description,
    page,
    pageSize,
    totalRecords,
    lerCode,
    stateCode,
    isOpen,
    isFinal,
    catalogType,
    catalogCode,
    guideId,
    officialNumber,
    stateDescription,
    stateAtUtc,
    wasteCode,
    wasteDescription,
    quantity,
    senderEstablishment,
    senderLocality,
    recipientEstablishment,
    recipientLocality,
    operationDescription,
    groupCode,
    groupDescription,
    transportEndedAt,
    other,
};

// The XML element name, e.g. "RecordType"; empty for `other`.
QString datasetFieldName(DatasetField field);

// The field whose XML name equals `name` exactly; `other` when none does.
DatasetField datasetFieldFromName(const QString &name);

} // namespace ventora
