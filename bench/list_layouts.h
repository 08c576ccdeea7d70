#pragma once

#include <QList>
#include <memory>

namespace ventora {
class GuideSummary;
}

namespace ventora::bench {

// The guide and catalog lists as their screens hold them: a view as tall as its rows in a
// scrolling column, timed from a change to the window painted, for today's sizes and ten
// times them. Prints "guide_list_<n>_show_ms=", "guide_list_<n>_resize_ms=",
// "catalog_<n>_show_ms=" and "catalog_<n>_resize_ms=".
void runListLayouts(const QList<std::shared_ptr<const GuideSummary>> &page, int rounds);

} // namespace ventora::bench
