#pragma once

#include "core/session/authorized_context.h"
#include "core/settings/preference_store.h"
#include "features/guides/presentation/guide_list_preferences.h"
#include "ui/accessibility.h"
#include "ui/navigator.h"
#include "ui/settings_listener.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAbstractItemView;
class QKeySequence;
class QTimer;
class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace ventora {

class BusyIndicator;
class FilterSectionHeader;
class GuideCardDelegate;
class GuideExportFlow;
class GuideListController;
class GuideListModel;
class GuideListView;
class GuideSummary;
class GuideTableModel;
class GuideTableView;
class NeutralBadge;
class ScreenColumn;
class StatesCatalogController;
class Text;
class TextButton;

// "/producer/guides", "/transporter/manager/guides", "/recipient/guides": the guides of
// the active operational context, one page at a time, with the state and date filters,
// and the way into one guide's detail. The route owns the controller's memory; the page
// disposes it when it goes. Loads only when asked to.
class GuideListPage : public QWidget, public ArrivalFocus {
    Q_OBJECT

public:
    // `onLogout` signs out, for a session that has ended. How the lists were left (cards or
    // table, page size, columns) is read from and kept in `preferences`, the user's own
    // store when none is given.
    explicit GuideListPage(GuideListController *controller, std::function<void()> onLogout = {},
                           std::shared_ptr<PreferenceStore> preferences = nullptr, QWidget *parent = nullptr);
    ~GuideListPage() override;

    GuideListController *controller() const { return _controller; }
    // The "Exportar…" action of this list.
    GuideExportFlow *exportFlow() const { return _export; }
    // True while a detail opened from this page is on top.
    bool opening() const { return _opening; }
    // The load button, or the cards once loaded.
    QWidget *arrivalFocus() const override;

    // The detail route for a list bound to `profile`.
    static const QString &detailPathFor(std::optional<AuthorizedProfile> profile);

private:
    enum class DateEnd { from, to };

    // The screen from top to bottom.
    void buildHeader();
    void buildFilterPanel();
    void buildStateFilter(QVBoxLayout *fields);
    void buildDateFilter(QVBoxLayout *fields, DateEnd end, TextButton *&button, QToolButton *&clear);
    void buildFilterButtons(QVBoxLayout *fields);
    void buildToolbar();
    QWidget *buildPageSize();
    void buildStatus(std::function<void()> onLogout);
    void buildGuideViews();
    void buildPaging();
    void buildClosing();

    void onControllerChanged();
    void refresh();
    void refreshFilters();
    void retranslate();
    void ensureStateSelector();
    void translateStateSelector();
    void chooseState(int index);
    void pickDate(DateEnd end);
    void applyPickedDate(DateEnd end, QDate date);
    void clearDate(DateEnd end);
    void open(const std::shared_ptr<const GuideSummary> &guide);
    // The cards or the table, whichever is chosen.
    QAbstractItemView *shownGuides() const;
    void showTable(bool table);
    void choosePageSize(int index);
    void savePreferences();
    static QKeySequence tableKeys();
    void turnPage(bool forward);
    void detailClosed();
    QString filterSubtitle() const;
    QString stateSelectorName() const;

    GuideListController *_controller;
    QPointer<StatesCatalogController> _states;
    std::shared_ptr<PreferenceStore> _preferenceStore;
    GuideListPreferences _preferences;
    SettingsListener _settingsListener;
    bool _opening = false;
    // A page turned from the cards' keys lands on the new page's first card.
    bool _focusListAfterLoad = false;
    LoadAnnouncement _loaded;
    QString _shownFailure;
    QString _shownFilterError;
    QString _shownStatesFailure;

    ScreenColumn *_body = nullptr;
    Text *_profile = nullptr;
    FilterSectionHeader *_filterHeader = nullptr;
    Text *_stateLabel = nullptr;
    QWidget *_filterContent = nullptr;
    TextButton *_loadStates = nullptr;
    QProgressBar *_statesProgress = nullptr;
    Text *_statesFailure = nullptr;
    QHBoxLayout *_stateRow = nullptr;
    QComboBox *_stateSelector = nullptr;
    TextButton *_fromButton = nullptr;
    QToolButton *_fromClear = nullptr;
    TextButton *_toButton = nullptr;
    QToolButton *_toClear = nullptr;
    Text *_filterError = nullptr;
    TextButton *_applyFilters = nullptr;
    TextButton *_clearFilters = nullptr;
    TextButton *_load = nullptr;
    GuideExportFlow *_export = nullptr;
    BusyIndicator *_busy = nullptr;
    Text *_failure = nullptr;
    TextButton *_backToLogin = nullptr;
    Text *_empty = nullptr;
    NeutralBadge *_pageBadge = nullptr;
    GuideListModel *_model = nullptr;
    GuideCardDelegate *_delegate = nullptr;
    GuideListView *_view = nullptr;
    GuideTableModel *_tableModel = nullptr;
    GuideTableView *_table = nullptr;
    QTimer *_saveColumns = nullptr;
    TextButton *_tableToggle = nullptr;
    QComboBox *_pageSize = nullptr;
    TextButton *_previous = nullptr;
    TextButton *_next = nullptr;
};

} // namespace ventora
