#pragma once

class QWidget;

namespace ventora {

// Lays `screen` out as a whole page on the theme's screen background: `titleBar` on top
// and `body` filling the rest.
void frameScreen(QWidget *screen, QWidget *titleBar, QWidget *body);

} // namespace ventora
