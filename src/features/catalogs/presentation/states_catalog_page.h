#pragma once

#include "features/catalogs/presentation/catalog_screen_parts.h"
#include "ui/accessibility.h"
#include "ui/settings_listener.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace ventora {

class BusyIndicator;
class CatalogListView;
class PanelButton;
class StatesCatalogController;
class Text;
class TextButton;

// "/catalogs/states": the states a guide can be in, consulted when the user asks.
// Disposes its controller when it goes; the route that made the controller owns it.
class StatesCatalogPage : public QWidget {
    Q_OBJECT

public:
    // `onLogout` signs out; the page offers it when the session is missing.
    StatesCatalogPage(StatesCatalogController *controller, std::function<void()> onLogout,
                      QWidget *parent = nullptr);
    ~StatesCatalogPage() override;

    StatesCatalogController *controller() const;

private:
    void refresh();
    void retranslate();

    QPointer<StatesCatalogController> _controller;
    std::function<void()> _onLogout;
    SettingsListener _settingsListener;
    LoadingFocus _focus;
    QString _shownFailure;
    LoadAnnouncement _loaded;

    PanelButton *_load = nullptr;
    Text *_idle = nullptr;
    BusyIndicator *_busy = nullptr;
    Text *_failure = nullptr;
    TextButton *_backToLogin = nullptr;
    Text *_note = nullptr;
    Text *_empty = nullptr;
    CatalogListView *_list = nullptr;
};

} // namespace ventora
