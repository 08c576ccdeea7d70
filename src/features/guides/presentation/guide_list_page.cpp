#include "features/guides/presentation/guide_list_page.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "features/guides/domain/guide_detail_selection.h"
#include "features/guides/domain/guide_list_controller.h"
#include "features/guides/presentation/date_filter_button.h"
#include "features/guides/presentation/date_picker_popup.h"
#include "features/guides/presentation/filter_section_header.h"
#include "features/guides/presentation/guide_card_delegate.h"
#include "features/guides/presentation/guide_export_flow.h"
#include "features/guides/presentation/guide_list_model.h"
#include "features/guides/presentation/guide_list_view.h"
#include "features/guides/presentation/guide_table_model.h"
#include "features/guides/presentation/guide_table_view.h"
#include "features/guides/presentation/state_entry_delegate.h"
#include "features/guides/presentation/state_selector.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/accessibility.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/back_to_login.h"
#include "ui/widgets/busy_indicator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"
#include "ui/widgets/title_bar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <functional>

namespace ventora {

namespace {

// Code points the shared icon table does not carry.
constexpr char32_t filterListIcon = 0xE152;
constexpr char32_t closeIcon = 0xE5CD;
constexpr char32_t tableIcon = 0xE8EF;

// The range the service accepts: from 1753 on, and an end before 31/12/9999.
const QDate firstSelectableDate(1753, 1, 1);
const QDate lastStartDate(9999, 12, 31);
const QDate lastEndDate(9999, 12, 30);

// The labels of the list's filter summary, which reads "Estado: AB · De: … · Até: …".
const std::array<QString, 3> &summaryLabels()
{
    // The labels are kept as marked source texts and translated in translatedSummary at each call,
    // so this static array stays good after a change of language.
    static const std::array<QString, 3> labels{AppTranslations::mark("Estado"), AppTranslations::mark("De"),
                                               AppTranslations::mark("Até")};
    return labels;
}

// The summary in the shown language: each label translated, each value as it is.
QString translatedSummary(const QString &summary)
{
    // "Estado: AB · De: 2024-03-05" is cut into two parts; each part is matched against the
    // labels, and one that starts with none of them passes through unchanged.
    QStringList parts = summary.split(QStringLiteral(" · "));
    for (QString &part : parts) {
        for (const QString &label : summaryLabels()) {
            if (part.startsWith(label + QStringLiteral(": "))) {
                // The slice starts right after the label, so it keeps ": " and the value: "De:
                // 2024-03-05" gives the translated label followed by ": 2024-03-05".
                part = AppTranslations::text(label) + part.sliced(label.size());
                break;
            }
        }
    }
    return parts.join(QStringLiteral(" · "));
}

// "2024-03-05" as "05/03/2024": the stored parts in reverse order.
QString dayMonthYear(const QString &isoDate)
{
    // Works on the text alone and parses no date, so a text without a hyphen comes back as it was.
    QStringList parts = isoDate.split(QLatin1Char('-'));
    std::reverse(parts.begin(), parts.end());
    return parts.join(QLatin1Char('/'));
}

// Pads the year to four digits and month and day to two: 5 March 2024 gives "2024-03-05". pickDate
// reads the same form back, and dayMonthYear relies on its hyphens.
QString isoDate(QDate date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

// These fixed words go into the selector's object name, where a change of status makes
// ensureStateSelector build a new one. A page without a catalog controller counts as "initial".
QString stateStatusName(const StatesCatalogController *states)
{
    switch (states != nullptr ? states->status() : StatesCatalogStatus::initial) {
    case StatesCatalogStatus::initial:
        break;
    case StatesCatalogStatus::loading:
        return QStringLiteral("loading");
    case StatesCatalogStatus::success:
        return QStringLiteral("success");
    case StatesCatalogStatus::failure:
        return QStringLiteral("failure");
    }
    return QStringLiteral("initial");
}

} // namespace

GuideListPage::GuideListPage(GuideListController *controller, std::function<void()> onLogout,
                             std::shared_ptr<PreferenceStore> preferences, QWidget *parent)
    : QWidget(parent), _controller(controller),
      _states(dynamic_cast<StatesCatalogController *>(controller->statesCatalog().get())),
      _preferenceStore(preferences ? std::move(preferences) : std::make_shared<PreferenceStore>()),
      _preferences(GuideListPreferences::readFrom(*_preferenceStore))
{
    setObjectName(QStringLiteral("guide_list_page"));

    auto *title = new TitleBar(AppTranslations::mark("Minhas guias"));
    title->addAction(new AppMenuButton);
    _body = new ScreenColumn;
    buildHeader();
    buildFilterPanel();
    buildToolbar();
    buildStatus(std::move(onLogout));
    buildGuideViews();
    buildPaging();
    buildClosing();

    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(new NeutralScaffold(title, _body, this));

    connect(_controller, &GuideListController::changed, this, &GuideListPage::onControllerChanged);
    if (_states) {
        connect(_states, &StatesCatalogController::changed, this, &GuideListPage::refreshFilters);
    }
    _settingsListener.start(this, [this] { retranslate(); });
    _controller->setPageSize(_preferences.pageSize);
    _model->setGuides(_controller->guides());
    _tableModel->setGuides(_controller->guides());
    showTable(_tableToggle->isChecked());
    retranslate();
}

void GuideListPage::buildHeader()
{
    _profile = panelText(QString(), 18, QFont::DemiBold);
    _profile->setObjectName(QStringLiteral("current_guide_profile"));
    _profile->setHeading(true);
    _body->column()->addWidget(new NeutralPageHeader(
        icons::description, AppTranslations::mark("Guias locais. A consulta não utiliza APA."), _profile,
        _body->columnWidget()));
}

void GuideListPage::buildFilterPanel()
{
    auto *filters = new QWidget;
    filters->setObjectName(QStringLiteral("guide_filters"));
    auto *filterColumn = new QVBoxLayout(filters);
    filterColumn->setContentsMargins(0, 0, 0, 0);
    filterColumn->setSpacing(12);
    _filterHeader = new FilterSectionHeader(filters);
    filterColumn->addWidget(_filterHeader);

    _filterContent = new QWidget(filters);
    _filterContent->setObjectName(QStringLiteral("guide_filters_content"));
    auto *fields = new QVBoxLayout(_filterContent);
    fields->setContentsMargins(8, 0, 8, 8);
    fields->setSpacing(12);
    buildStateFilter(fields);
    buildDateFilter(fields, DateEnd::from, _fromButton, _fromClear);
    buildDateFilter(fields, DateEnd::to, _toButton, _toClear);
    _filterError = paragraphText(QString(), QStringLiteral("guide_filter_error"), _filterContent);
    _filterError->setProperty(style_properties::role, style_properties::error);
    fields->addWidget(_filterError);
    buildFilterButtons(fields);

    filterColumn->addWidget(_filterContent);
    _filterContent->setVisible(false);
    connect(_filterHeader, &QAbstractButton::toggled, _filterContent, &QWidget::setVisible);
    _body->column()->addWidget(new NeutralPanel(filters, QMargins(8, 8, 8, 8), _body->columnWidget()));
}

void GuideListPage::buildStateFilter(QVBoxLayout *fields)
{
    _loadStates = new PanelButton(AppTranslations::mark("Carregar estados"), PanelButton::Kind::outlined,
                                  std::nullopt, PanelButton::IconPlacement::leading, _filterContent);
    _loadStates->setObjectName(QStringLiteral("load_filter_states"));
    connect(_loadStates, &QPushButton::clicked, this, [this] { _controller->loadStates(); });
    fields->addWidget(_loadStates, 0, Qt::AlignLeft);
    _statesProgress = new QProgressBar(_filterContent);
    _statesProgress->setObjectName(QStringLiteral("filter_states_progress"));
    _statesProgress->setRange(0, 0);
    _statesProgress->setTextVisible(false);
    fields->addWidget(_statesProgress);
    _statesFailure = paragraphText(QString(), QStringLiteral("filter_states_failure"), _filterContent);
    _statesFailure->setProperty(style_properties::role, style_properties::error);
    fields->addWidget(_statesFailure);

    auto *stateLabelRow = new QHBoxLayout;
    stateLabelRow->setSpacing(6);
    auto *stateIcon = panelIcon(filterListIcon, 18, _filterContent);
    stateIcon->setProperty(style_properties::role, style_properties::subdued);
    _stateLabel = new Text(AppTranslations::mark("Estado"), _filterContent);
    _stateLabel->setObjectName(QStringLiteral("filter_state_label"));
    stateLabelRow->addWidget(stateIcon);
    stateLabelRow->addWidget(_stateLabel, 1);
    fields->addLayout(stateLabelRow);
    // The selector itself comes with the states: see ensureStateSelector().
    _stateRow = new QHBoxLayout;
    _stateRow->setContentsMargins(0, 0, 0, 0);
    fields->addLayout(_stateRow);
}

void GuideListPage::buildDateFilter(QVBoxLayout *fields, DateEnd end, TextButton *&button,
                                    QToolButton *&clear)
{
    const bool from = end == DateEnd::from;
    button = new DateFilterButton(_filterContent);
    button->setObjectName(from ? QStringLiteral("filter_from") : QStringLiteral("filter_to"));
    connect(button, &QPushButton::clicked, this, [this, end] { pickDate(end); });
    clear = new QToolButton(_filterContent);
    clear->setObjectName(from ? QStringLiteral("filter_from_clear") : QStringLiteral("filter_to_clear"));
    clear->setFont(iconFont(20));
    clear->setText(iconText(closeIcon));
    clear->setFocusPolicy(Qt::StrongFocus);
    clear->setCursor(Qt::PointingHandCursor);
    clear->setFixedSize(44, 44);
    connect(clear, &QToolButton::clicked, this, [this, end] { clearDate(end); });
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(button, 1);
    row->addWidget(clear, 0, Qt::AlignVCenter);
    fields->addLayout(row);
}

void GuideListPage::buildFilterButtons(QVBoxLayout *fields)
{
    auto *filterButtons = new ButtonRowLayout;
    _applyFilters = new PanelButton(AppTranslations::mark("Aplicar filtros"), PanelButton::Kind::filled,
                                    std::nullopt, PanelButton::IconPlacement::leading, _filterContent);
    _applyFilters->setObjectName(QStringLiteral("apply_guide_filters"));
    // The filters' result is the page they load: its first guide takes the focus, as after
    // the load button. A refused filter loads nothing and leaves the focus where it is.
    connect(_applyFilters, &QPushButton::clicked, this, [this] {
        _controller->applyFilters();
        _focusListAfterLoad = _controller->loading();
    });
    _clearFilters = new PanelButton(AppTranslations::mark("Limpar filtros"), PanelButton::Kind::outlined,
                                    std::nullopt, PanelButton::IconPlacement::leading, _filterContent);
    _clearFilters->setObjectName(QStringLiteral("clear_guide_filters"));
    connect(_clearFilters, &QPushButton::clicked, this, [this] {
        _controller->clearFilters();
        _focusListAfterLoad = _controller->loading();
    });
    filterButtons->addWidget(_applyFilters);
    filterButtons->addWidget(_clearFilters);
    fields->addLayout(filterButtons);
}

void GuideListPage::buildToolbar()
{
    QWidget *content = _body->columnWidget();
    _load = new PanelButton(QString(), PanelButton::Kind::filled, std::nullopt,
                            PanelButton::IconPlacement::leading, content);
    _load->setObjectName(QStringLiteral("load_guides"));
    connect(_load, &QPushButton::clicked, this, [this] {
        _focusListAfterLoad = true;
        _controller->load();
    });
    _export = new GuideExportFlow(this, _controller);
    connect(_export, &GuideExportFlow::runningChanged, this, &GuideListPage::refresh);
    _tableToggle = new PanelButton(AppTranslations::mark("Tabela"), PanelButton::Kind::outlined, tableIcon,
                                   PanelButton::IconPlacement::leading, content);
    _tableToggle->setObjectName(QStringLiteral("guides_table_toggle"));
    _tableToggle->setCheckable(true);
    _tableToggle->setChecked(_preferences.view == GuideListPreferences::View::table);
    connect(_tableToggle, &QAbstractButton::toggled, this, &GuideListPage::showTable);
    auto *tableKey = new QShortcut(tableKeys(), this);
    tableKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(tableKey, &QShortcut::activated, _tableToggle, &QAbstractButton::toggle);
    auto *actions = new ButtonRowLayout;
    actions->addWidget(_load);
    actions->addWidget(_export->button());
    actions->addWidget(_tableToggle);
    actions->addWidget(buildPageSize());
    _body->column()->addLayout(actions);
    // In screen order, although the export's button was made before them.
    setTabOrder(_export->button(), _tableToggle);
    setTabOrder(_tableToggle, _pageSize);
}

QWidget *GuideListPage::buildPageSize()
{
    QWidget *content = _body->columnWidget();
    _pageSize = new QComboBox(content);
    _pageSize->setObjectName(QStringLiteral("guides_page_size"));
    _pageSize->setFocusPolicy(Qt::StrongFocus);
    for (const qint64 size : GuideListController::pageSizes()) {
        _pageSize->addItem(QString::number(size), size);
    }
    connect(_pageSize, &QComboBox::activated, this, &GuideListPage::choosePageSize);
    auto *pageSize = new QWidget(content);
    auto *pageSizeRow = new QHBoxLayout(pageSize);
    pageSizeRow->setContentsMargins(0, 0, 0, 0);
    pageSizeRow->setSpacing(8);
    auto *pageSizeLabel = new Text(AppTranslations::mark("Guias por página"), pageSize);
    pageSizeLabel->setObjectName(QStringLiteral("guides_page_size_label"));
    pageSizeLabel->setBuddy(_pageSize);
    pageSizeRow->addWidget(pageSizeLabel);
    pageSizeRow->addWidget(_pageSize);
    return pageSize;
}

void GuideListPage::buildStatus(std::function<void()> onLogout)
{
    QWidget *content = _body->columnWidget();
    QVBoxLayout *column = _body->column();
    _busy = new BusyIndicator(content, 28);
    _busy->setObjectName(QStringLiteral("guides_progress"));
    column->addWidget(_busy, 0, Qt::AlignHCenter);

    _failure = paragraphText(QString(), QStringLiteral("guides_failure"), content);
    _failure->setProperty(style_properties::role, style_properties::error);
    column->addWidget(_failure);
    _backToLogin = backToLoginButton(QStringLiteral("guides_login"), std::move(onLogout), content);
    column->addWidget(_backToLogin, 0, Qt::AlignLeft);

    _empty = paragraphText(AppTranslations::mark("Não existem guias locais nesta página."),
                           QStringLiteral("guides_empty"), content);
    _empty->setProperty(style_properties::role, style_properties::subdued);
    column->addWidget(_empty);

    _pageBadge = new NeutralBadge(QString(), content);
    _pageBadge->setObjectName(QStringLiteral("guides_page"));
    column->addWidget(_pageBadge, 0, Qt::AlignLeft);
}

void GuideListPage::buildGuideViews()
{
    QWidget *content = _body->columnWidget();
    QVBoxLayout *column = _body->column();
    _model = new GuideListModel(this);
    _delegate = new GuideCardDelegate(this);
    _view = new GuideListView(content);
    _view->setObjectName(QStringLiteral("guides_list"));
    _view->setModel(_model);
    _view->setItemDelegate(_delegate);
    connect(_view, &GuideListView::openRequested, this,
            [this](const QModelIndex &index) { open(_model->guideAt(index.row())); });
    column->addWidget(_view);

    _tableModel = new GuideTableModel(this);
    _table = new GuideTableView(_tableModel, content);
    _table->setObjectName(QStringLiteral("guides_table"));
    _table->restoreColumns(_preferences.tableColumns);
    connect(_table, &GuideTableView::openRequested, this,
            [this](const QModelIndex &index) { open(_tableModel->guideAt(_table->guideRow(index))); });
    _saveColumns = new QTimer(this);
    _saveColumns->setSingleShot(true);
    _saveColumns->setInterval(400);
    connect(_saveColumns, &QTimer::timeout, this, [this] {
        _preferences.tableColumns = _table->horizontalHeader()->saveState();
        savePreferences();
    });
    connect(_table, &GuideTableView::columnsChanged, _saveColumns, qOverload<>(&QTimer::start));
    column->addWidget(_table);
}

void GuideListPage::buildPaging()
{
    QWidget *content = _body->columnWidget();
    auto *paging = new ButtonRowLayout;
    _previous = new PanelButton(AppTranslations::mark("Anterior"), PanelButton::Kind::outlined,
                                icons::chevronLeft, PanelButton::IconPlacement::leading, content);
    _previous->setObjectName(QStringLiteral("previous_guides"));
    connect(_previous, &QPushButton::clicked, this, [this] { turnPage(false); });
    _next = new PanelButton(AppTranslations::mark("Próxima"), PanelButton::Kind::outlined,
                            icons::chevronRight, PanelButton::IconPlacement::trailing, content);
    _next->setObjectName(QStringLiteral("next_guides"));
    connect(_next, &QPushButton::clicked, this, [this] { turnPage(true); });
    paging->addWidget(_previous);
    paging->addWidget(_next);
    _body->column()->addLayout(paging);
    // The previous and next page from anywhere on the screen; Page Up and Page Down move
    // through the page shown.
    for (const bool forward : {false, true}) {
        auto *keys =
            new QShortcut(QKeySequence(Qt::CTRL | (forward ? Qt::Key_PageDown : Qt::Key_PageUp)), this);
        keys->setContext(Qt::WidgetWithChildrenShortcut);
        connect(keys, &QShortcut::activated, this, [this, forward] { turnPage(forward); });
    }
}

void GuideListPage::buildClosing()
{
    QVBoxLayout *column = _body->column();
    column->addSpacing(8);
    // clang-format off
    const QString closingText = AppTranslations::mark("Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.");
    // clang-format on
    auto *closing = paragraphText(closingText, QStringLiteral("guides_closing"), _body->columnWidget());
    closing->setProperty(style_properties::role, style_properties::subdued);
    closing->setAlignment(Qt::AlignCenter);
    column->addWidget(closing);
    column->addStretch();
}

GuideListPage::~GuideListPage()
{
    _settingsListener.end();
    _controller->dispose();
}

QWidget *GuideListPage::arrivalFocus() const
{
    QAbstractItemView *shown = shownGuides();
    return shown->isVisibleTo(this) ? static_cast<QWidget *>(shown) : _load;
}

QAbstractItemView *GuideListPage::shownGuides() const
{
    return _tableToggle->isChecked() ? static_cast<QAbstractItemView *>(_table) : _view;
}

QKeySequence GuideListPage::tableKeys()
{
    return QKeySequence(Qt::CTRL | Qt::Key_T);
}

void GuideListPage::showTable(bool table)
{
    QAbstractItemView *was = table ? static_cast<QAbstractItemView *>(_view) : _table;
    const bool hadFocus = was->hasFocus();
    // The table uses the window's width; the cards keep the column's.
    _body->columnWidget()->setMaximumWidth(table ? QWIDGETSIZE_MAX : ScreenColumn::defaultMaximumWidth);
    const GuideListPreferences::View view =
        table ? GuideListPreferences::View::table : GuideListPreferences::View::cards;
    if (_preferences.view != view) {
        _preferences.view = view;
        savePreferences();
    }
    refresh();
    QAbstractItemView *shown = shownGuides();
    if (shown->isVisibleTo(this)) {
        // The same guide stays current.
        const int row = table ? _view->currentIndex().row() : _table->guideRow(_table->currentIndex());
        if (row >= 0) {
            shown->setCurrentIndex(table ? _table->indexOfGuide(row) : _model->index(row, 0));
        }
        if (hadFocus) {
            shown->setFocus(Qt::OtherFocusReason);
        }
    }
}

void GuideListPage::choosePageSize(int index)
{
    const qint64 size = _pageSize->itemData(index).toLongLong();
    if (size == _controller->pageSize()) {
        return;
    }
    _preferences.pageSize = size;
    savePreferences();
    _focusListAfterLoad = _controller->loadRequested();
    _controller->setPageSize(size);
}

void GuideListPage::savePreferences()
{
    // Kept when the store can; a store that cannot changes nothing on the screen.
    _preferences.writeTo(*_preferenceStore);
}

// An unset profile compares unequal to both values, so it ends at the producer's route, as does
// any profile other than transporter and recipient. The reference returned is to a RoutePaths
// constant, not to a local.
const QString &GuideListPage::detailPathFor(std::optional<AuthorizedProfile> profile)
{
    if (profile == AuthorizedProfile::transporter) {
        return RoutePaths::transporterManagerGuideDetail;
    }
    if (profile == AuthorizedProfile::recipient) {
        return RoutePaths::recipientGuideDetail;
    }
    return RoutePaths::producerGuideDetail;
}

void GuideListPage::onControllerChanged()
{
    _model->setGuides(_controller->guides());
    _tableModel->setGuides(_controller->guides());
    // The detail's route gives the ticket back when it goes, or at once when it refused it.
    if (_opening && _controller->pendingSelection() == nullptr) {
        detailClosed();
        return;
    }
    refresh();
}

void GuideListPage::retranslate()
{
    _fromClear->setToolTip(AppTranslations::text(AppTranslations::mark("Limpar data inicial")));
    _fromClear->setAccessibleName(_fromClear->toolTip());
    _toClear->setToolTip(AppTranslations::text(AppTranslations::mark("Limpar data final")));
    _toClear->setAccessibleName(_toClear->toolTip());
    const QString keys = AppTranslations::text(
        AppTranslations::mark("Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down."));
    for (QAbstractItemView *guides :
         {static_cast<QAbstractItemView *>(_view), static_cast<QAbstractItemView *>(_table)}) {
        guides->setAccessibleName(AppTranslations::text(AppTranslations::mark("Guias")));
        guides->setAccessibleDescription(keys);
    }
    _tableToggle->setToolTip(AppTranslations::text(AppTranslations::mark("Mostrar as guias numa tabela")) +
                             QStringLiteral(" (") + tableKeys().toString(QKeySequence::NativeText) +
                             QLatin1Char(')'));
    nameChoices(_pageSize, AppTranslations::text(AppTranslations::mark("Guias por página")));
    _table->retranslate();
    _export->retranslate();
    translateStateSelector();
    _view->forgetHeights();
    refresh();
}

void GuideListPage::refresh()
{
    const GuideListController &controller = *_controller;
    const GuideListStatus status = controller.status();
    const bool loading = controller.loading();

    _profile->setSource(controller.profileLabel());
    _profile->setVisible(!_profile->source().isEmpty());
    refreshFilters();

    switch (status) {
    case GuideListStatus::failure:
        _load->setSource(AppTranslations::mark("Tentar novamente"));
        break;
    case GuideListStatus::success:
        _load->setSource(AppTranslations::mark("Atualizar guias"));
        break;
    case GuideListStatus::initial:
    case GuideListStatus::loading:
        _load->setSource(AppTranslations::mark("Carregar guias"));
        break;
    }
    _load->setEnabled(!loading && _export->running() == nullptr);
    _busy->setVisible(loading);
    // Named whether shown or not: renaming it on every load would only be noise.
    _busy->setAccessibleName(AppTranslations::text(AppTranslations::mark("A carregar…")));

    const bool failed = status == GuideListStatus::failure;
    const QString failure = failed ? controller.message() : QString();
    _failure->setSource(failure);
    _failure->setVisible(failed);
    const bool sessionEnded = failed && controller.sessionInvalid();
    showBackToLogin(_backToLogin, _load, sessionEnded);
    if (failure != _shownFailure) {
        _shownFailure = failure;
        announce(_failure, _failure->text());
    }

    const bool success = status == GuideListStatus::success;
    const bool empty = _model->rowCount() == 0;
    _empty->setVisible(success && empty);
    if (success && controller.pagination()) {
        _pageBadge->setSource(QStringLiteral("Página %1 · Total: %2")
                                  .arg(controller.pagination()->page())
                                  .arg(controller.pagination()->totalRecords()));
    }
    _pageBadge->setVisible(success);
    if (QWidget *focused = window()->focusWidget();
        loading && (focused == _view || focused == _table || focused == _previous || focused == _next)) {
        // Hidden while the page loads, the list and its page buttons would hand the focus
        // on to the next controls in turn; it goes nowhere until the new page's first row
        // takes it.
        focused->clearFocus();
    }
    const bool table = _tableToggle->isChecked();
    _view->setVisible(success && !empty && !table);
    _table->setVisible(success && !empty && table);
    // Laid out anew only later: the height held is the one the page had before the list hid.
    _body->holdHeight(loading);
    _pageSize->setCurrentIndex(_pageSize->findData(controller.pageSize()));
    _pageSize->setEnabled(!loading && controller.valid());
    _previous->setVisible(success);
    _next->setVisible(success);
    _export->refresh(success && controller.valid(), loading || _opening);
    _previous->setEnabled(controller.hasPrevious());
    _next->setEnabled(controller.hasNext());

    if (_focusListAfterLoad && !loading) {
        // A page asked for lands on its first card; a failure or an empty page on what says so.
        _focusListAfterLoad = false;
        QAbstractItemView *shown = shownGuides();
        if (shown->isVisibleTo(this)) {
            // The row first: the focus then moves once, onto it.
            shown->setCurrentIndex(shown->model()->index(0, 0));
            focusResult(shown);
        } else {
            QWidget *result = _load;
            if (failed || _empty->isVisibleTo(this)) {
                // Where only signing in again helps, that is where the user goes on.
                result = sessionEnded ? static_cast<QWidget *>(_backToLogin) : failed ? _failure : _empty;
            }
            focusResult(result);
        }
    }
    // After the focus has moved: a move would cut the announcement short.
    _loaded.follow(this, loading, success, empty ? _empty->text() : _pageBadge->text());
}

void GuideListPage::turnPage(bool forward)
{
    // Leaving before the flag is set matters: with no page to turn to, no load would follow, and
    // some later refresh would take the focus to the list.
    if (!(forward ? _controller->hasNext() : _controller->hasPrevious())) {
        return;
    }
    // The cards go while the page loads; the focus goes to the new page's first card.
    _focusListAfterLoad = true;
    // The flag is already set at this point, so it is found even if the controller notifies from
    // inside the call.
    if (forward) {
        _controller->next();
    } else {
        _controller->previous();
    }
}

// Gives "Filtros ativos: Estado: AB" in the shown language, or the note that no filter applies
// when the controller's summary is empty.
QString GuideListPage::filterSubtitle() const
{
    const QString summary = _controller->filterSummary();
    if (summary.isEmpty()) {
        return AppTranslations::text(AppTranslations::mark("Sem filtros aplicados"));
    }
    return AppTranslations::text(AppTranslations::mark("Filtros ativos")) + QStringLiteral(": ") +
           translatedSummary(summary);
}

void GuideListPage::refreshFilters()
{
    const GuideListController &controller = *_controller;
    const bool listLoading = controller.loading();
    const bool statesLoading = _states && _states->status() == StatesCatalogStatus::loading;

    _filterHeader->summary()->setVerbatim(filterSubtitle());
    _filterHeader->refreshName();

    _loadStates->setEnabled(!listLoading && !statesLoading);
    _statesProgress->setVisible(statesLoading);
    const bool statesFailed = _states && _states->status() == StatesCatalogStatus::failure;
    const QString statesFailure = statesFailed ? _states->message() : QString();
    _statesFailure->setSource(statesFailure);
    _statesFailure->setVisible(statesFailed);
    if (statesFailure != _shownStatesFailure) {
        _shownStatesFailure = statesFailure;
        if (_filterContent->isVisible()) {
            announce(_statesFailure, _statesFailure->text());
        }
    }

    ensureStateSelector();
    _stateSelector->setEnabled(!listLoading);

    const auto dateText = [](const QString &head, const std::optional<QString> &date) {
        return head + (date ? dayMonthYear(*date) : AppTranslations::mark("Não definida"));
    };
    _fromButton->setSource(dateText(QStringLiteral("Data do estado — de: "), controller.pendingDateFrom()));
    _toButton->setSource(dateText(QStringLiteral("Data do estado — até: "), controller.pendingDateTo()));
    for (QWidget *control : {static_cast<QWidget *>(_fromButton), static_cast<QWidget *>(_fromClear),
                             static_cast<QWidget *>(_toButton), static_cast<QWidget *>(_toClear),
                             static_cast<QWidget *>(_applyFilters), static_cast<QWidget *>(_clearFilters)}) {
        control->setEnabled(!listLoading);
    }

    const QString filterError = controller.filterError().value_or(QString());
    _filterError->setSource(filterError);
    _filterError->setVisible(!filterError.isEmpty());
    if (filterError != _shownFilterError) {
        _shownFilterError = filterError;
        announce(_filterError, _filterError->text());
    }
}

// Works as the key that tells whether the present selector still fits: "filter_state_AB_success"
// for a pending AB with the catalog loaded, "filter_state__initial" with neither.
QString GuideListPage::stateSelectorName() const
{
    return QStringLiteral("filter_state_%1_%2")
        .arg(_controller->pendingStateCode().value_or(QString()), stateStatusName(_states));
}

void GuideListPage::ensureStateSelector()
{
    const QString name = stateSelectorName();
    if (_stateSelector != nullptr && _stateSelector->objectName() == name) {
        return;
    }
    // A new selector for every pending state and catalog status, so that it always shows
    // the controller's value and never a stale choice of its own.
    bool hadFocus = false;
    if (_stateSelector != nullptr) {
        hadFocus = window()->focusWidget() == _stateSelector;
        _stateRow->removeWidget(_stateSelector);
        // Its identity passes to the new one at once.
        _stateSelector->setObjectName(QString());
        _stateSelector->hide();
        _stateSelector->deleteLater();
    }
    auto *selector = new StateSelector(_filterContent);
    selector->setObjectName(name);
    selector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    selector->setMinimumContentsLength(12);
    selector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    selector->setItemDelegate(new StateEntryDelegate(selector));
    _stateLabel->setBuddy(selector);
    selector->addItem(QString());
    const std::optional<QString> &pending = _controller->pendingStateCode();
    const QList<RecyclingState> states =
        _controller->statesCatalog() ? _controller->statesCatalog()->states() : QList<RecyclingState>();
    int current = 0;
    for (const RecyclingState &state : states) {
        selector->addItem(state.code() + QStringLiteral(" — ") + state.description(), state.code());
        if (pending && state.code() == *pending) {
            current = selector->count() - 1;
        }
    }
    selector->setCurrentIndex(current);
    selector->setEnabled(!_controller->loading());
    connect(selector, &QComboBox::activated, this, &GuideListPage::chooseState);
    _stateRow->addWidget(selector);
    selector->show();
    // In screen order, although it is made after the controls below it.
    setTabOrder(_loadStates, selector);
    _stateSelector = selector;
    translateStateSelector();
    if (hadFocus) {
        selector->setFocus(Qt::OtherFocusReason);
    }
}

void GuideListPage::translateStateSelector()
{
    // In place: a list open on it stays open, and the focus stays where it is.
    if (_stateSelector != nullptr) {
        nameChoices(_stateSelector, AppTranslations::text(AppTranslations::mark("Estado")));
        _stateSelector->setItemText(0, AppTranslations::text(AppTranslations::mark("Todos os estados")));
    }
}

// editFilters takes all three values together, so the two dates are passed on unchanged. The call
// may replace the selector, so its data is read first.
void GuideListPage::chooseState(int index)
{
    const QVariant code = _stateSelector != nullptr ? _stateSelector->itemData(index) : QVariant();
    _controller->editFilters(code.isValid() ? std::optional(code.toString()) : std::nullopt,
                             _controller->pendingDateFrom(), _controller->pendingDateTo());
}

void GuideListPage::pickDate(DateEnd end)
{
    const bool from = end == DateEnd::from;
    const std::optional<QString> &pending =
        from ? _controller->pendingDateFrom() : _controller->pendingDateTo();
    QDate initial = pending ? QDate::fromString(*pending, QStringLiteral("yyyy-MM-dd")) : QDate();
    if (!initial.isValid()) {
        initial = QDate::currentDate();
    }
    TextButton *anchor = from ? _fromButton : _toButton;
    DatePickerPopup::open(this, anchor, anchor->objectName(), initial, firstSelectableDate,
                          from ? lastStartDate : lastEndDate,
                          [this, end](QDate date) { applyPickedDate(end, date); });
}

void GuideListPage::applyPickedDate(DateEnd end, QDate date)
{
    // The day comes from a popup some time after it was opened; by then the page may be hidden or
    // its controller no longer valid, and the choice is dropped.
    if (!isMounted(this) || !isVisible() || !_controller->valid()) {
        return;
    }
    const QString picked = isoDate(date);
    if (end == DateEnd::from) {
        _controller->editFilters(_controller->pendingStateCode(), picked, _controller->pendingDateTo());
    } else {
        _controller->editFilters(_controller->pendingStateCode(), _controller->pendingDateFrom(), picked);
    }
}

// Replaces one end by "no date" and passes the pending state and the other end on, since
// editFilters sets the three together.
void GuideListPage::clearDate(DateEnd end)
{
    if (end == DateEnd::from) {
        _controller->editFilters(_controller->pendingStateCode(), std::nullopt, _controller->pendingDateTo());
    } else {
        _controller->editFilters(_controller->pendingStateCode(), _controller->pendingDateFrom(),
                                 std::nullopt);
    }
}

void GuideListPage::open(const std::shared_ptr<const GuideSummary> &guide)
{
    if (_opening) {
        return;
    }
    Navigator *navigator = Navigator::of(this);
    if (navigator == nullptr || !guide) {
        return;
    }
    std::shared_ptr<GuideDetailSelection> selection = _controller->selectForDetail(guide);
    if (!selection) {
        return;
    }
    // The view stays enabled, and so keeps the focus for the way back: _opening refuses a
    // second guide meanwhile. The ticket is the detail route's from here on.
    _opening = true;
    navigator->pushNamed(detailPathFor(_controller->boundProfile()), std::move(selection));
}

void GuideListPage::detailClosed()
{
    if (!isMounted(this)) {
        return;
    }
    _opening = false;
    refresh();
    // Back on the card that was opened, in view; the navigator gives the focus back.
    QAbstractItemView *shown = shownGuides();
    shown->scrollTo(shown->currentIndex());
}

} // namespace ventora
