#pragma once

#include "core/models/local_date_time.h"

#include <QList>
#include <QString>

namespace ventora {

class GuideDetail;

// One line of a guide's detail: a label (a European Portuguese source text) and the value
// shown, which is the guide's data as sent unless `translatedValue` says it is one of the
// interface's own texts.
struct GuideDetailEntry {
    QString label;
    QString value;
    bool translatedValue = false;
};

// A titled group of entries; only entries with a value are kept.
struct GuideDetailSection {
    QString key;
    QString title;
    QList<GuideDetailEntry> entries;
};

// The sections of `detail` in screen order, without the entries that have no value and
// without the sections left with none. Everything that shows a detail (the screen, its
// printed page, its ticket) reads it through these, so that they say the same.
QList<GuideDetailSection> guideDetailSections(const GuideDetail &detail);
// "05/03/2024 08:07:09": the wall-clock reading as received, no zone applied.
QString guideDetailTimeText(const LocalDateTime &time);
// "label: value" in the language with code `languageCode`.
QString guideDetailLine(const GuideDetailEntry &entry, const QString &languageCode);
// The entry's value as shown in the language with code `languageCode`.
QString guideDetailValue(const GuideDetailEntry &entry, const QString &languageCode);

} // namespace ventora
