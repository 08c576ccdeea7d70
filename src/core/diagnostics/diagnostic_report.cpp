/*
 * Builds the support text line by line from a journal entry and the session identifier. Labels go
 * through the translator, while codes and numbers are written as they are. Optional parts get a
 * line only when present, and the session line is added even when there is no entry.
 */
#include "core/diagnostics/diagnostic_report.h"

#include "core/localization/app_translations.h"

#include <QStringList>

namespace ventora {

namespace {

constexpr qsizetype shownIdentifierLength = 8;

QString structureText(const QList<MobStructurePath> &paths)
{
    QStringList written;
    for (const MobStructurePath &path : paths) {
        QStringList names;
        for (const MobStructureName name : path) {
            const QString element = mobStructureElementName(name);
            // `other` has an empty name; the asterisk keeps its level visible, where an empty part
            // would read as a doubled slash.
            names.append(element.isEmpty() ? QStringLiteral("*") : element);
        }
        written.append(names.join(u'/'));
    }
    return written.join(QStringLiteral("; "));
}

// The first eight characters of an identifier followed by "…"; a shorter one as it is.
QString abbreviatedIdentifier(const QString &identifier)
{
    // An identifier of exactly eight characters is whole, so it gets no ellipsis; one of nine
    // loses its last character and gains one.
    if (identifier.size() <= shownIdentifierLength) {
        return identifier;
    }
    return identifier.first(shownIdentifierLength) + QStringLiteral("…");
}

} // namespace

QString diagnosticReport(const std::optional<DiagnosticEntry> &entry, const QString &sessionId)
{
    QStringList lines;
    // Translates the label only; the value must arrive ready to show.
    const auto line = [&lines](const QString &label, const QString &value) {
        lines.append(AppTranslations::text(label) + QStringLiteral(": ") + value);
    };
    if (!entry) {
        lines.append(AppTranslations::text(AppTranslations::mark("Ainda não há diagnóstico registado.")));
    } else {
        line(AppTranslations::mark("Hora"), entry->at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        line(AppTranslations::mark("Etapa"), authDiagnosticStageText(entry->stage));
        line(AppTranslations::mark("Categoria"), authDiagnosticCategoryText(entry->category));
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
    // Joining puts breaks between lines only, so the report has no trailing newline.
    return lines.join(u'\n');
}

} // namespace ventora
