#include "features/guides/domain/guide_detail_sections.h"

#include "core/localization/app_translations.h"
#include "core/models/guide_detail.h"

#include <optional>

namespace ventora {

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

void addEntry(QList<GuideDetailEntry> &entries, const QString &label, const std::optional<QString> &value)
{
    if (value && !value->isEmpty()) {
        entries.append({label, *value});
    }
}

} // namespace

QString guideDetailTimeText(const LocalDateTime &time)
{
    const QDate date = time.date();
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(twoDigits(date.day()), twoDigits(date.month()), QString::number(date.year()),
             twoDigits(time.hour()), twoDigits(time.minute()), twoDigits(time.second()));
}

QString guideDetailValue(const GuideDetailEntry &entry, const QString &languageCode)
{
    return entry.translatedValue ? AppTranslations::text(entry.value, languageCode) : entry.value;
}

QString guideDetailLine(const GuideDetailEntry &entry, const QString &languageCode)
{
    return AppTranslations::text(entry.label, languageCode) + QStringLiteral(": ") +
           guideDetailValue(entry, languageCode);
}

QList<GuideDetailSection> guideDetailSections(const GuideDetail &detail)
{
    QList<GuideDetailSection> sections;
    const auto add = [&sections](const QString &key, const QString &title, QList<GuideDetailEntry> entries) {
        if (!entries.isEmpty()) {
            sections.append({key, title, std::move(entries)});
        }
    };

    const bool numbered = detail.officialNumber() && !detail.officialNumber()->isEmpty();
    add(QStringLiteral("identification"), AppTranslations::mark("Identificação"),
        {{AppTranslations::mark("Guia"),
          numbered ? *detail.officialNumber() : AppTranslations::mark("Guia local"), !numbered}});

    QList<GuideDetailEntry> state;
    addEntry(state, AppTranslations::mark("Estado"),
             detail.stateCode() + QStringLiteral(" — ") + detail.stateDescription());
    addEntry(state, AppTranslations::mark("Data do estado"), guideDetailTimeText(detail.stateAt()));
    add(QStringLiteral("state"), AppTranslations::mark("Estado"), state);

    QList<GuideDetailEntry> sender;
    addEntry(sender, AppTranslations::mark("Estabelecimento"), detail.senderEstablishment());
    addEntry(sender, AppTranslations::mark("Localidade"), detail.senderLocality());
    add(QStringLiteral("sender"), AppTranslations::mark("Remetente"), sender);

    QList<GuideDetailEntry> recipient;
    addEntry(recipient, AppTranslations::mark("Estabelecimento"), detail.recipientEstablishment());
    addEntry(recipient, AppTranslations::mark("Localidade"), detail.recipientLocality());
    add(QStringLiteral("recipient"), AppTranslations::mark("Destinatário"), recipient);

    QList<GuideDetailEntry> waste;
    addEntry(waste, AppTranslations::mark("LER"), detail.wasteCode());
    addEntry(waste, AppTranslations::mark("Descrição"), detail.wasteDescription());
    addEntry(waste, AppTranslations::mark("Operação"), detail.operationCode());
    addEntry(waste, AppTranslations::mark("Descrição da operação"), detail.operationDescription());
    addEntry(waste, AppTranslations::mark("Grupo"), detail.groupCode());
    addEntry(waste, AppTranslations::mark("Descrição do grupo"), detail.groupDescription());
    addEntry(waste, AppTranslations::mark("Quantidade"), detail.quantity());
    add(QStringLiteral("waste"), AppTranslations::mark("Resíduo"), waste);

    QList<GuideDetailEntry> transport;
    if (detail.transportEndedAt()) {
        addEntry(transport, AppTranslations::mark("Fim do transporte"),
                 guideDetailTimeText(*detail.transportEndedAt()));
    }
    add(QStringLiteral("transport"), AppTranslations::mark("Transporte"), transport);
    return sections;
}

} // namespace ventora
