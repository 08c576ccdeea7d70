#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace ventora {

// A text an item delegate paints, with where its words come from, so that a list can be
// checked like a label: the interface's own words name their sources (in the order they
// appear in the text), the service's data names none and is shown as sent.
struct PaintedText {
    QString text;
    QStringList sources;

    // An interface text, translated into the current language.
    static PaintedText translated(const QString &source);
    // "<label>: <value>", the label translated, the value as sent.
    static PaintedText labelled(const QString &labelSource, const QString &value);
    // "<label>: <value>", both translated.
    static PaintedText labelledTranslated(const QString &labelSource, const QString &valueSource);
    // Data from the service, shown as sent.
    static PaintedText data(const QString &value);

    friend bool operator==(const PaintedText &, const PaintedText &) = default;
};

// Every text of an item as painted (QList<PaintedText>), for models whose items are
// painted by a delegate rather than shown through the display role.
inline constexpr int paintedTextsRole = Qt::UserRole + 0x100;

// The texts alone, in order.
QStringList paintedStrings(const QList<PaintedText> &texts);

} // namespace ventora

Q_DECLARE_METATYPE(ventora::PaintedText)
