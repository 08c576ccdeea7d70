#pragma once

namespace ventora {

// What the process asks of Qt before the application object: the desktop's own file
// dialogs through its file chooser portal, wherever one runs. Qt asks for the portal on its
// own only inside Flatpak and Snap; elsewhere its file dialog is the platform theme's (GTK's,
// through qt6-gtk-platformtheme) or Qt's own. The portal's theme
// (qt6-xdgdesktopportal-platformtheme) stands on the desktop's own theme for everything else,
// and uses that theme's dialog when no portal answers. A theme the user names
// (QT_QPA_PLATFORMTHEME, -platformtheme) is kept.
void preferDesktopFileChooser();

// What the process sets once, right after the application object and before any
// window: the launcher entry the windows belong to and their icon, the embedded fonts as the one font of every widget, and the style the
// theme draws on. Widgets made before it would keep the platform's font. What was asked
// of Qt before it is not handed down to programs started from here.
void prepareApplication();

} // namespace ventora
