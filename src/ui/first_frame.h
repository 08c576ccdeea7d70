#pragma once

#include <QWidget>
#include <functional>

namespace ventora {

// Runs `work` once, right after the first frame of the top-level widget `window` is painted:
// for what the process prepares at launch that nothing on its first screen needs, so that it
// does not hold that frame back on a machine of few cores. Never run if the window goes
// before it is first shown.
void afterFirstFrame(QWidget &window, std::function<void()> work);

} // namespace ventora
