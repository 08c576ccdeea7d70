#include "core/diagnostics/diagnostic_report.h"

#include "core/localization/app_translations.h"

#include <QStringList>

namespace ventora {

namespace {

constexpr qsizetype shownIdentifierLength = 8;

QString stageName(AuthDiagnosticStage stage)
{
    switch (stage) {
    case AuthDiagnosticStage::accessTransport:
        return QStringLiteral("accessTransport");
    case AuthDiagnosticStage::accessParser:
        return QStringLiteral("accessParser");
    case AuthDiagnosticStage::contextSelection:
        return QStringLiteral("contextSelection");
    case AuthDiagnosticStage::mobTransport:
        return QStringLiteral("mobTransport");
    case AuthDiagnosticStage::mobSoapParser:
        return QStringLiteral("mobSoapParser");
    case AuthDiagnosticStage::datasetParser:
        return QStringLiteral("datasetParser");
    case AuthDiagnosticStage::sessionValidation:
        break;
    }
    return QStringLiteral("sessionValidation");
}

QString categoryName(AuthDiagnosticCategory category)
{
    switch (category) {
    case AuthDiagnosticCategory::success:
        return QStringLiteral("success");
    case AuthDiagnosticCategory::http:
        return QStringLiteral("http");
    case AuthDiagnosticCategory::contract:
        return QStringLiteral("contract");
    case AuthDiagnosticCategory::xml:
        return QStringLiteral("xml");
    case AuthDiagnosticCategory::soapFault:
        return QStringLiteral("soapFault");
    case AuthDiagnosticCategory::business:
        return QStringLiteral("business");
    case AuthDiagnosticCategory::timeout:
        return QStringLiteral("timeout");
    case AuthDiagnosticCategory::connection:
        return QStringLiteral("connection");
    case AuthDiagnosticCategory::certificate:
        return QStringLiteral("certificate");
    case AuthDiagnosticCategory::context:
        return QStringLiteral("context");
    case AuthDiagnosticCategory::unexpected:
        return QStringLiteral("unexpected");
    case AuthDiagnosticCategory::deviceIdentity:
        break;
    }
    return QStringLiteral("deviceIdentity");
}

QString structureText(const QList<MobStructurePath> &paths)
{
    QStringList written;
    for (const MobStructurePath &path : paths) {
        QStringList names;
        for (const MobStructureName name : path) {
            const QString element = mobStructureElementName(name);
            names.append(element.isEmpty() ? QStringLiteral("*") : element);
        }
        written.append(names.join(u'/'));
    }
    return written.join(QStringLiteral("; "));
}

} // namespace

QString abbreviatedIdentifier(const QString &identifier)
{
    if (identifier.size() <= shownIdentifierLength) {
        return identifier;
    }
    return identifier.first(shownIdentifierLength) + QStringLiteral("…");
}

QString diagnosticReport(const std::optional<DiagnosticEntry> &entry, const QString &sessionId)
{
    QStringList lines;
    const auto line = [&lines](const QString &label, const QString &value) {
        lines.append(AppTranslations::text(label) + QStringLiteral(": ") + value);
    };
    if (!entry) {
        lines.append(AppTranslations::text(AppTranslations::mark("Ainda não há diagnóstico registado.")));
    } else {
        line(AppTranslations::mark("Hora"), entry->at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        line(AppTranslations::mark("Etapa"), stageName(entry->stage));
        line(AppTranslations::mark("Categoria"), categoryName(entry->category));
        line(AppTranslations::mark("Código"), authDiagnosticCodeText(entry->code));
        if (entry->datasetDiagnostic) {
            line(AppTranslations::mark("Motivo"),
                 datasetDiagnosticCodeName(entry->datasetDiagnostic->code()));
        }
        if (entry->httpStatus) {
            line(AppTranslations::mark("Estado HTTP"), QString::number(*entry->httpStatus));
        }
        if (!entry->mobStructure.isEmpty()) {
            line(AppTranslations::mark("Estrutura"), structureText(entry->mobStructure));
        }
        if (!entry->correlationId.isEmpty()) {
            line(AppTranslations::mark("Pedido"), abbreviatedIdentifier(entry->correlationId));
        }
    }
    if (!sessionId.isEmpty()) {
        line(AppTranslations::mark("Sessão"), abbreviatedIdentifier(sessionId));
    }
    return lines.join(u'\n');
}

} // namespace ventora
