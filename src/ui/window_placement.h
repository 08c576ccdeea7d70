#pragma once

class QWidget;

namespace ventora {

class PreferenceStore;

// Where the main window was and how large, kept between runs under a key of its own in
// the preference store, beside (never inside) the settings' JSON entry.
class WindowPlacement {
public:
    static constexpr const char *storeKey = "ventora.window.geometry";

    // Puts `window` where it was last closed; the first time, or when what was kept
    // cannot be used, centres it on its screen at its present size. Before it is shown.
    static void restore(QWidget &window, const PreferenceStore &store);
    static void save(const QWidget &window, PreferenceStore &store);
};

} // namespace ventora
