/*
 * Builds each painted text as a finished string plus its sources; translation happens at that
 * moment, so a text kept across a language change holds its old words until it is built again.
 */
#include "ui/widgets/painted_text.h"

#include "core/localization/app_translations.h"

namespace ventora {

namespace {

QString labelText(const QString &labelSource, const QString &value)
{
    return AppTranslations::text(labelSource) + QStringLiteral(": ") + value;
}

} // namespace

PaintedText PaintedText::translated(const QString &source)
{
    return {AppTranslations::text(source), {source}};
}

PaintedText PaintedText::labelled(const QString &labelSource, const QString &value)
{
    return {labelText(labelSource, value), {labelSource}};
}

PaintedText PaintedText::labelledTranslated(const QString &labelSource, const QString &valueSource)
{
    // Where the translations equal their sources, "Status" and "Open" give the text "Status: Open"
    // with the sources in that order.
    return {labelText(labelSource, AppTranslations::text(valueSource)), {labelSource, valueSource}};
}

PaintedText PaintedText::data(const QString &value)
{
    return {value, {}};
}

QStringList paintedStrings(const QList<PaintedText> &texts)
{
    QStringList strings;
    strings.reserve(texts.size());
    for (const PaintedText &text : texts) {
        strings.append(text.text);
    }
    return strings;
}

} // namespace ventora
