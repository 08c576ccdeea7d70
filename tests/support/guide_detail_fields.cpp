#include "support/guide_detail_fields.h"

namespace ventora::test {

GuideDetail::Fields completeGuideFields(const QString &description)
{
    GuideDetail::Fields fields{.stateCode = QStringLiteral("EM"),
                               .stateDescription = QStringLiteral("Emitida"),
                               .stateAt = LocalDateTime(QDate(2024, 3, 5), 8, 7, 9, 0)};
    fields.officialNumber = QStringLiteral("PT-2024-000123");
    fields.senderEstablishment = QStringLiteral("Recivale — Reciclagem do Vale do Sousa");
    fields.senderLocality = QStringLiteral("Paredes");
    fields.recipientEstablishment = QStringLiteral("Metalusa");
    fields.recipientLocality = QStringLiteral("Maia");
    fields.wasteCode = QStringLiteral("15 01 01");
    fields.wasteDescription = description;
    fields.operationCode = QStringLiteral("R3");
    fields.operationDescription = QStringLiteral("Reciclagem de papel");
    fields.groupCode = QStringLiteral("G1");
    fields.groupDescription = QStringLiteral("Embalagens");
    fields.quantity = QStringLiteral("1250.500");
    fields.transportEndedAt = LocalDateTime(QDate(2024, 3, 6), 17, 45, 0, 0);
    return fields;
}

GuideDetail::Fields minimalGuideFields()
{
    return {.stateCode = QStringLiteral("RA"),
            .stateDescription = QStringLiteral("Rascunho"),
            .stateAt = LocalDateTime(QDate(2023, 12, 31), 23, 59, 58, 0)};
}

} // namespace ventora::test
