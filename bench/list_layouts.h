#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace ventora {
class GuideSummary;
}

namespace ventora::bench {

// The guide and catalog lists as their screens hold them: a view as tall as its rows in a
// scrolling column, timed from a change to the window painted, for today's sizes and ten
// times them. Prints "guide_list_<n>_show_ms=", "guide_list_<n>_resize_ms=",
// "catalog_<n>_show_ms=" and "catalog_<n>_resize_ms=".
// `text` with its last characters replaced by `mark`: as many code points, so that it
// takes about the same room and stays within the limit of its field.
QString withMarkedEnd(const QString &text, const QString &mark);

void runListLayouts(const QList<std::shared_ptr<const GuideSummary>> &page, int rounds);

} // namespace ventora::bench
