#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QImage;
class QWidget;

namespace ventora {
class GuideSummary;
}

namespace ventora::bench {

// `text` with its last characters replaced by `mark`: as many code points, so that it
// takes about the same room and stays within the limit of its field.
QString withMarkedEnd(const QString &text, const QString &mark);

// Lays `window` out and paints it into `screen` until `settled` holds: a list measures
// the rows that come into view once they are placed, which may take a second pass.
void settleWindow(QWidget &window, QImage &screen, const std::function<bool()> &settled);

// The guide and catalog lists as their screens hold them: a view as tall as its rows in a
// scrolling column, timed from a change to the window painted and settled, for 100, 1,000
// and 10,000 guides, 100 guides in the table, and 1,000 and 10,000 catalog items. Prints
// "guide_list_<n>_show_ms=", "guide_list_<n>_resize_ms=", "guide_table_100_show_ms=",
// "guide_table_100_resize_ms=", "catalog_<n>_show_ms=" and "catalog_<n>_resize_ms=".
void runListLayouts(const QList<std::shared_ptr<const GuideSummary>> &page, int rounds);

} // namespace ventora::bench
