#include "features/guides/presentation/guide_list_page.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "features/guides/domain/guide_detail_selection.h"
#include "features/guides/domain/guide_list_controller.h"
#include "features/guides/presentation/guide_card_delegate.h"
#include "features/guides/presentation/guide_export_flow.h"
#include "features/guides/presentation/guide_list_model.h"
#include "features/guides/presentation/guide_list_view.h"
#include "features/guides/presentation/guide_table_model.h"
#include "features/guides/presentation/guide_table_view.h"
#include "features/guides/presentation/wrapped_text.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/accessibility.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/back_to_login.h"
#include "ui/widgets/busy_indicator.h"
#include "ui/widgets/disclosure_button.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"
#include "ui/widgets/title_bar.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <functional>

namespace ventora {

namespace {

// Code points the shared icon table does not carry.
constexpr char32_t tuneIcon = 0xE429;
constexpr char32_t filterListIcon = 0xE152;
constexpr char32_t calendarIcon = 0xE935;
constexpr char32_t closeIcon = 0xE5CD;
constexpr char32_t expandMoreIcon = 0xE5CF;
constexpr char32_t expandLessIcon = 0xE5CE;
constexpr char32_t chevronLeftIcon = 0xE5CB;
constexpr char32_t tableIcon = 0xE8EF;

// The range the service accepts: from 1753 on, and an end before 31/12/9999.
const QDate firstSelectableDate(1753, 1, 1);
const QDate lastStartDate(9999, 12, 31);
const QDate lastEndDate(9999, 12, 30);

// The labels of the list's filter summary, which reads "Estado: AB · De: … · Até: …".
const std::array<QString, 3> &summaryLabels()
{
    static const std::array<QString, 3> labels{AppTranslations::mark("Estado"), AppTranslations::mark("De"),
                                               AppTranslations::mark("Até")};
    return labels;
}

// The summary in the shown language: each label translated, each value as it is.
QString translatedSummary(const QString &summary)
{
    QStringList parts = summary.split(QStringLiteral(" · "));
    for (QString &part : parts) {
        for (const QString &label : summaryLabels()) {
            if (part.startsWith(label + QStringLiteral(": "))) {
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
    QStringList parts = isoDate.split(QLatin1Char('-'));
    std::reverse(parts.begin(), parts.end());
    return parts.join(QLatin1Char('/'));
}

QString isoDate(QDate date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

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

// The heading of the filter panel: it opens and closes the filters, and tells which ones
// are in force.
class FilterSectionHeader final : public DisclosureButton {
public:
    explicit FilterSectionHeader(QWidget *parent) : DisclosureButton(parent)
    {
        setObjectName(QStringLiteral("guide_filters_toggle"));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        auto *icon = panelIcon(tuneIcon, 22, this);
        icon->setProperty(style_properties::role, style_properties::subdued);
        _title = panelText(AppTranslations::mark("Filtros"), 16, QFont::Medium, this);
        _title->setObjectName(QStringLiteral("guide_filters_title"));
        _title->setProperty(style_properties::role, style_properties::primary);
        _summary = panelText(QString(), 13, QFont::Normal, this);
        _summary->setObjectName(QStringLiteral("guide_filters_summary"));
        _summary->setProperty(style_properties::role, style_properties::subdued);
        _chevron = panelIcon(expandMoreIcon, 24, this);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(_title);
        texts->addWidget(_summary);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(12);
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addLayout(texts, 1);
        row->addWidget(_chevron, 0, Qt::AlignVCenter);
        connect(this, &QAbstractButton::toggled, this,
                [this](bool open) { _chevron->setIcon(open ? expandLessIcon : expandMoreIcon); });
    }

    Text *summary() const { return _summary; }
    void refreshName() { setAccessibleName(_title->text() + QStringLiteral(", ") + _summary->text()); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ColorScheme &scheme = AppStyle::current().scheme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (isDown() || underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(scheme.onSurface.red(), scheme.onSurface.green(), scheme.onSurface.blue(),
                                    isDown() ? 24 : 14));
            painter.drawRoundedRect(frame, 12, 12);
        }
        if (hasFocus()) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(scheme.primary, 2));
            painter.drawRoundedRect(frame, 12, 12);
        }
    }

private:
    Text *_title;
    Text *_summary;
    Glyph *_chevron;
};

// A date filter's button: its caption ("Data do estado — de: 05/03/2024") takes a second
// line in a narrow window instead of being cut, as a push button's would be.
class DateFilterButton final : public PanelButton {
public:
    static constexpr int paddingX = 20;
    static constexpr int paddingY = 10;
    static constexpr int iconSpacing = 8;

    explicit DateFilterButton(QWidget *parent)
        : PanelButton(QString(), PanelButton::Kind::outlined, calendarIcon,
                      PanelButton::IconPlacement::leading, parent)
    {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override
    {
        const int width =
            2 * paddingX + iconSize().width() + iconSpacing + wrappedText::naturalWidth(text(), font());
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override
    {
        return {2 * paddingX + iconSize().width() + iconSpacing + fontMetrics().averageCharWidth() * 8,
                PanelButton::sizeHint().height()};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int lines = wrappedText::height(text(), font(), textWidth(width));
        return std::max(PanelButton::sizeHint().height(), lines + 2 * paddingY);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = rect();
        const QSize glyph = iconSize();
        painter.drawPixmap(
            QPoint(area.left() + paddingX, area.center().y() - glyph.height() / 2 + 1),
            icon().pixmap(glyph, devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
        const int width = textWidth(area.width());
        const int height = wrappedText::height(text(), font(), width);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        wrappedText::draw(painter,
                          QPointF(area.left() + paddingX + glyph.width() + iconSpacing,
                                  area.top() + (area.height() - height) / 2.0),
                          text(), font(), width);
    }

private:
    int textWidth(int width) const
    {
        return std::max(1, width - 2 * paddingX - iconSize().width() - iconSpacing);
    }
};

// The closed selector shows its choice on one line, cut with an ellipsis: a state's
// description can be long.
class StateSelector final : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

// The selector's entries: code, " — " and description on at most two lines.
class StateEntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int paddingX = 12;
    static constexpr int paddingY = 8;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int width = textWidth(option);
        const int height =
            std::max(option.fontMetrics.height(),
                     wrappedText::height(index.data(Qt::DisplayRole).toString(), option.font, width, 2));
        return {width + 2 * paddingX, height + 2 * paddingY};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget != nullptr ? widget->style() : nullptr;
        if (style != nullptr) {
            style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        }
        painter->save();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        wrappedText::draw(*painter, QPointF(option.rect.left() + paddingX, option.rect.top() + paddingY),
                          text, option.font, std::max(1, option.rect.width() - 2 * paddingX), 2);
        painter->restore();
    }

private:
    static int textWidth(const QStyleOptionViewItem &option)
    {
        int width = option.rect.width();
        if (width <= 0) {
            const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
            width = view != nullptr ? view->viewport()->width() : 320;
        }
        return std::max(1, width - 2 * paddingX);
    }
};

// Weekends in the theme's error colour.
void paintWeekends(QCalendarWidget *calendar)
{
    QTextCharFormat weekend;
    weekend.setForeground(AppStyle::current().scheme().error);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        calendar->setWeekdayTextFormat(day, weekend);
    }
}

// The calendar's month arrows in the icon font, named in the application's language.
void nameCalendarArrows(QCalendarWidget *calendar)
{
    struct Arrow {
        const char *name;
        char32_t glyph;
        QString label;
    };
    const std::array<Arrow, 2> arrows{
        {{"qt_calendar_prevmonth", chevronLeftIcon, AppTranslations::mark("Mês anterior")},
         {"qt_calendar_nextmonth", icons::chevronRight, AppTranslations::mark("Mês seguinte")}}};
    for (const Arrow &arrow : arrows) {
        if (auto *button = calendar->findChild<QToolButton *>(QLatin1String(arrow.name))) {
            button->setIcon(materialIcon(arrow.glyph));
            button->setAccessibleName(AppTranslations::text(arrow.label));
        }
    }
}

// The date picker's popup. Qt's calendar takes the weekend colour only as a text format,
// never from the palette, so a change of theme while it is open sets that format anew.
class DatePickerPopup final : public QFrame {
public:
    DatePickerPopup(QWidget *owner, QCalendarWidget *&calendar) : QFrame(owner, Qt::Popup)
    {
        calendar = _calendar = new QCalendarWidget(this);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QFrame::changeEvent(event);
        if (event->type() == QEvent::PaletteChange) {
            paintWeekends(_calendar);
        }
    }

private:
    QCalendarWidget *_calendar;
};

// Qt's own calendar in a popup under `anchor`, in the application's language. Picking a
// day (click, or Enter on the selected one) closes it and hands the day over; Esc or a
// click elsewhere closes it and changes nothing.
void openDatePicker(QWidget *owner, QWidget *anchor, const QString &name, QDate initial, QDate last,
                    std::function<void(QDate)> picked)
{
    QCalendarWidget *calendar = nullptr;
    auto *popup = new DatePickerPopup(owner, calendar);
    popup->setObjectName(name + QStringLiteral("_picker"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    popup->setAccessibleName(anchor->accessibleName());
    calendar->setObjectName(name + QStringLiteral("_calendar"));
    calendar->setAccessibleName(anchor->accessibleName());
    const QLocale locale = SettingsController::instance().language().locale();
    calendar->setLocale(locale);
    calendar->setFirstDayOfWeek(locale.firstDayOfWeek());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateRange(firstSelectableDate, last);
    calendar->setSelectedDate(initial);
    nameCalendarArrows(calendar);
    paintWeekends(calendar);
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(calendar);

    auto done = std::make_shared<bool>(false);
    const auto choose = [popup, done, picked = std::move(picked)](QDate date) {
        if (*done) {
            return;
        }
        *done = true;
        // The button says the new day before the focus returns to it.
        picked(date);
        popup->close();
    };
    QObject::connect(calendar, &QCalendarWidget::clicked, popup, choose);
    QObject::connect(calendar, &QCalendarWidget::activated, popup, choose);

    popup->adjustSize();
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height() + 4));
    if (const QScreen *screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - popup->width())));
        if (at.y() + popup->height() > room.bottom()) {
            at.setY(std::max(room.top(), anchor->mapToGlobal(QPoint(0, 0)).y() - popup->height() - 4));
        }
    }
    popup->move(at);
    popup->show();
    calendar->setFocus(Qt::PopupFocusReason);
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
    QWidget *content = _body->columnWidget();
    QVBoxLayout *column = _body->column();

    _profile = panelText(QString(), 18, QFont::DemiBold);
    _profile->setObjectName(QStringLiteral("current_guide_profile"));
    _profile->setHeading(true);
    auto *header = new NeutralPageHeader(icons::description,
                                         AppTranslations::mark("Guias locais. A consulta não utiliza APA."),
                                         _profile, content);
    column->addWidget(header);

    // The filter panel.
    auto *filters = new QWidget;
    filters->setObjectName(QStringLiteral("guide_filters"));
    auto *filterColumn = new QVBoxLayout(filters);
    filterColumn->setContentsMargins(0, 0, 0, 0);
    filterColumn->setSpacing(12);
    auto *sectionHeader = new FilterSectionHeader(filters);
    _filterHeader = sectionHeader;
    _filterSummary = sectionHeader->summary();
    filterColumn->addWidget(_filterHeader);

    _filterContent = new QWidget(filters);
    _filterContent->setObjectName(QStringLiteral("guide_filters_content"));
    auto *fields = new QVBoxLayout(_filterContent);
    fields->setContentsMargins(8, 0, 8, 8);
    fields->setSpacing(12);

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
    _stateRow = new QHBoxLayout;
    _stateRow->setContentsMargins(0, 0, 0, 0);
    fields->addLayout(_stateRow);

    const auto dateRow = [this, fields](DateEnd end, TextButton *&button, QToolButton *&clear) {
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
    };
    dateRow(DateEnd::from, _fromButton, _fromClear);
    dateRow(DateEnd::to, _toButton, _toClear);

    _filterError = paragraphText(QString(), QStringLiteral("guide_filter_error"), _filterContent);
    _filterError->setProperty(style_properties::role, style_properties::error);
    fields->addWidget(_filterError);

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

    filterColumn->addWidget(_filterContent);
    _filterContent->setVisible(false);
    connect(_filterHeader, &QAbstractButton::toggled, _filterContent, &QWidget::setVisible);
    column->addWidget(new NeutralPanel(filters, QMargins(8, 8, 8, 8), content));

    // The page itself.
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
    auto *actions = new ButtonRowLayout;
    actions->addWidget(_load);
    actions->addWidget(_export->button());
    actions->addWidget(_tableToggle);
    actions->addWidget(pageSize);
    column->addLayout(actions);
    // In screen order, although the export's button was made before them.
    setTabOrder(_export->button(), _tableToggle);
    setTabOrder(_tableToggle, _pageSize);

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
    _pageBadge->text()->setObjectName(QStringLiteral("guides_page"));
    column->addWidget(_pageBadge, 0, Qt::AlignLeft);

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

    auto *paging = new ButtonRowLayout;
    _previous = new PanelButton(AppTranslations::mark("Anterior"), PanelButton::Kind::outlined,
                                chevronLeftIcon, PanelButton::IconPlacement::leading, content);
    _previous->setObjectName(QStringLiteral("previous_guides"));
    connect(_previous, &QPushButton::clicked, this, [this] { turnPage(false); });
    _next = new PanelButton(AppTranslations::mark("Próxima"), PanelButton::Kind::outlined,
                            icons::chevronRight, PanelButton::IconPlacement::trailing, content);
    _next->setObjectName(QStringLiteral("next_guides"));
    connect(_next, &QPushButton::clicked, this, [this] { turnPage(true); });
    paging->addWidget(_previous);
    paging->addWidget(_next);
    column->addLayout(paging);
    // The previous and next page from anywhere on the screen; Page Up and Page Down move
    // through the page shown.
    for (const bool forward : {false, true}) {
        auto *keys =
            new QShortcut(QKeySequence(Qt::CTRL | (forward ? Qt::Key_PageDown : Qt::Key_PageUp)), this);
        keys->setContext(Qt::WidgetWithChildrenShortcut);
        connect(keys, &QShortcut::activated, this, [this, forward] { turnPage(forward); });
    }

    column->addSpacing(8);
    // clang-format off
    const QString closingText = AppTranslations::mark("Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.");
    // clang-format on
    auto *closing = paragraphText(closingText, QStringLiteral("guides_closing"), content);
    closing->setProperty(style_properties::role, style_properties::subdued);
    closing->setAlignment(Qt::AlignCenter);
    column->addWidget(closing);
    column->addStretch();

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
    _busy->setAccessibleName(loading ? AppTranslations::text(AppTranslations::mark("A carregar…"))
                                     : QString());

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
        _pageBadge->text()->setSource(QStringLiteral("Página %1 · Total: %2")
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
    _loaded.follow(this, loading, success, empty ? _empty->text() : _pageBadge->text()->text());
}

void GuideListPage::turnPage(bool forward)
{
    if (!(forward ? _controller->hasNext() : _controller->hasPrevious())) {
        return;
    }
    // The cards go while the page loads; the focus goes to the new page's first card.
    _focusListAfterLoad = true;
    if (forward) {
        _controller->next();
    } else {
        _controller->previous();
    }
}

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

    _filterSummary->setVerbatim(filterSubtitle());
    static_cast<FilterSectionHeader *>(_filterHeader)->refreshName();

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
    openDatePicker(this, anchor, anchor->objectName(), initial, from ? lastStartDate : lastEndDate,
                   [this, end](QDate date) { applyPickedDate(end, date); });
}

void GuideListPage::applyPickedDate(DateEnd end, QDate date)
{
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
