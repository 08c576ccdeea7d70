#pragma once

namespace ventora {

// What the process sets once, right after the application object and before any
// window: the embedded fonts as the one font of every widget, and the style the
// theme draws on. Widgets made before it would keep the platform's font.
void prepareApplication();

} // namespace ventora
