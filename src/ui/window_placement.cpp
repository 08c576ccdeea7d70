/*
 * Converts the window's geometry to Base64 text for the preference store and back, with centring
 * as the fallback.
 */
#include "ui/window_placement.h"

#include "core/settings/preference_store.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ventora {

void WindowPlacement::restore(QWidget &window, const PreferenceStore &store)
{
    const std::optional<QString> kept = store.text(QString::fromLatin1(storeKey));
    if (kept && window.restoreGeometry(QByteArray::fromBase64(kept->toLatin1()))) {
        return;
    }
    const QScreen *screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    // Without a screen the window is left as it is.
    if (screen == nullptr) {
        return;
    }
    QRect frame(QPoint(), window.size());
    // In an available area of 1920 by 1040 at the origin, a 900 by 700 window goes to (510, 170).
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void WindowPlacement::save(const QWidget &window, PreferenceStore &store)
{
    store.setText(QString::fromLatin1(storeKey), QString::fromLatin1(window.saveGeometry().toBase64()));
}

} // namespace ventora
