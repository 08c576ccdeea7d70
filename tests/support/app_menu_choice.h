#pragma once

// Chooses an entry of the application menu of a page, as the window flow test and the
// benches that drive the window do. Header only, like sim_shell_objects.h: it needs the
// window's types.

#include "features/settings/presentation/app_menu_button.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace ventora {

// Triggers the entry whose value is `value` in the menu of `page`'s menu button, as the
// menu lists it now; false when there is no such button or entry.
inline bool chooseInAppMenu(QWidget *page, const QString &value)
{
    auto *menuButton = page != nullptr ? page->findChild<AppMenuButton *>() : nullptr;
    if (menuButton == nullptr) {
        return false;
    }
    menuButton->refreshMenu();
    for (QAction *action : menuButton->menu()->actions()) {
        if (action->data().toString() == value) {
            action->trigger();
            return true;
        }
    }
    return false;
}

} // namespace ventora
