#pragma once

#include "features/catalogs/presentation/catalog_screen_parts.h"
#include "ui/accessibility.h"
#include "ui/settings_listener.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace ventora {

enum class ManualCatalog;
class BusyIndicator;
class CatalogListView;
class ManualCatalogController;
class PanelButton;
class Text;
class TextButton;

// "/catalogs/operations", "/catalogs/groups-flows" and "/catalogs/ler": one manual
// catalog, consulted when the user asks; the LER codes with a search and paging.
// Disposes its controller when it goes; the route that made the controller owns it.
class ManualCatalogPage : public QWidget {
    Q_OBJECT

public:
    // `onLogout` signs out; the page offers it when the session is missing.
    ManualCatalogPage(ManualCatalogController *controller, std::function<void()> onLogout,
                      QWidget *parent = nullptr);
    ~ManualCatalogPage() override;

    ManualCatalogController *controller() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Section {
        Text *heading = nullptr;
        Text *empty = nullptr;
        CatalogListView *list = nullptr;
    };

    // The parts of the screen, top to bottom.
    void buildSearch(QWidget *content);
    PanelButton *buildLoad(const QString &label, bool ler, QWidget *content);
    // The idle hint (naming `loadLabel`), the progress, the failure with its actions, the note.
    void addOutcome(QVBoxLayout *column, const QString &loadLabel, QWidget *content);
    void addSections(QVBoxLayout *column, ManualCatalog catalog, QWidget *content);
    QWidget *buildPagination(QWidget *content);
    QWidget *buildPaging(QWidget *content);
    Section buildSection(const QString &title, const QString &emptySource, const QString &key,
                         QWidget *content);
    void refresh();
    void retranslate();
    QString loadedSummary() const;
    void placeClearButton();
    void search();
    void logout();

    QPointer<ManualCatalogController> _controller;
    std::function<void()> _onLogout;
    SettingsListener _settingsListener;
    LoadingFocus _focus;
    QString _shownFailure;
    QString _shownSearchError;
    LoadAnnouncement _loaded;

    QLineEdit *_search = nullptr;
    QAction *_searchIcon = nullptr;
    QToolButton *_clear = nullptr;
    Text *_searchLabel = nullptr;
    Text *_searchHelp = nullptr;
    Text *_searchError = nullptr;
    PanelButton *_load = nullptr;
    Text *_idle = nullptr;
    BusyIndicator *_busy = nullptr;
    Text *_failure = nullptr;
    TextButton *_retry = nullptr;
    TextButton *_backToLogin = nullptr;
    Text *_note = nullptr;
    QWidget *_pagination = nullptr;
    Text *_page = nullptr;
    Text *_total = nullptr;
    Text *_pageSize = nullptr;
    // Operations and LER codes: one section without a heading; groups and flows: two.
    Section _first;
    Section _second;
    QWidget *_paging = nullptr;
    PanelButton *_previous = nullptr;
    PanelButton *_next = nullptr;
};

} // namespace ventora
