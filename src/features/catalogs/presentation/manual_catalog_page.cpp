#include "features/catalogs/presentation/manual_catalog_page.h"

#include "core/localization/app_translations.h"
#include "features/catalogs/domain/manual_catalog_controller.h"
#include "features/catalogs/presentation/catalog_list_view.h"
#include "ui/accessibility.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/busy_indicator.h"
#include "ui/widgets/field_feedback.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ventora {

namespace {

constexpr char32_t refreshIcon = 0xE5D5;
constexpr char32_t clearIcon = 0xE14C;
constexpr char32_t chevronLeftIcon = 0xE5CB;
// Used for the button itself, for the text margin that keeps room for it and for its placement, so
// the three stay in step. The 18px radius in the button's style sheet is half of this and has to
// change with it.
constexpr int clearButtonSize = 36;

struct CatalogLook {
    char32_t icon;
    QString header;
    // The main button's label before the first consultation.
    QString initialLabel;
};

// The LER case leaves the switch and takes the final return, which also gives the function a
// result for a value outside the enumeration.
CatalogLook lookOf(ManualCatalog catalog)
{
    switch (catalog) {
    case ManualCatalog::operations:
        return {icons::recycling, AppTranslations::mark("Consulte as operações de tratamento disponíveis."),
                AppTranslations::mark("Carregar operações")};
    case ManualCatalog::groupsAndFlows:
        return {icons::category,
                AppTranslations::mark("Consulte grupos e fluxos nas suas coleções independentes."),
                AppTranslations::mark("Carregar grupos e fluxos")};
    case ManualCatalog::ler:
        break;
    }
    return {icons::search, AppTranslations::mark("Pesquise a classificação dos resíduos."),
            AppTranslations::mark("Pesquisar")};
}

// translateValue stays false, so the code is shown as it came and only the label is translated.
CatalogBadge codeBadge(const QString &code)
{
    return {AppTranslations::mark("Código"), code};
}

QList<CatalogEntry> operationEntries(const QList<RecyclingOperation> &operations)
{
    QList<CatalogEntry> entries;
    for (const RecyclingOperation &operation : operations) {
        entries.append({operation.code(), operation.description(), {codeBadge(operation.code())}});
    }
    return entries;
}

// The type is a source text of this program, not service data, hence the true that has its value
// translated as well. Anything that is not a group is labelled "Fluxo".
QList<CatalogEntry> catalogItemEntries(const QList<CatalogItem> &items)
{
    QList<CatalogEntry> entries;
    for (const CatalogItem &item : items) {
        const QString type = item.type() == CatalogType::group ? AppTranslations::mark("Grupo")
                                                               : AppTranslations::mark("Fluxo");
        entries.append({item.code(),
                        item.description(),
                        {{AppTranslations::mark("Tipo"), type, true}, codeBadge(item.code())}});
    }
    return entries;
}

// Orders the codes by their sequence number, not by the code text. The list is taken by value, so
// sorting leaves the dataset of the controller untouched. The sort is stable: with sequences 2, 1,
// 1 the two items numbered 1 come first, in the order they arrived.
QList<CatalogEntry> lerEntries(QList<LerCode> codes)
{
    std::stable_sort(codes.begin(), codes.end(), [](const LerCode &left, const LerCode &right) {
        return left.sequence() < right.sequence();
    });
    QList<CatalogEntry> entries;
    for (const LerCode &code : std::as_const(codes)) {
        entries.append({code.code(), code.description(), {codeBadge(code.code())}});
    }
    return entries;
}

// Gives, for example, "Página: 3" from "Página" and 3. Both places are filled in a single arg()
// call, so a percent sign in the label could not be taken for a place marker.
QString labelled(const QString &labelSource, qint64 value)
{
    return QStringLiteral("%1: %2").arg(labelSource, QString::number(value));
}

} // namespace

ManualCatalogPage::ManualCatalogPage(ManualCatalogController *controller, std::function<void()> onLogout,
                                     QWidget *parent)
    : QWidget(parent), _controller(controller), _onLogout(std::move(onLogout))
{
    setObjectName(QStringLiteral("manual_catalog_page"));
    const ManualCatalog catalog = _controller ? _controller->catalog() : ManualCatalog::operations;
    const CatalogLook look = lookOf(catalog);
    const bool ler = catalog == ManualCatalog::ler;

    ScreenColumn *body = frameCatalogScreen(this, manualCatalogTitle(catalog));
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();

    auto *header = new NeutralPageHeader(look.icon, look.header, nullptr, content);
    header->text()->setObjectName(QStringLiteral("catalog_header"));
    column->addWidget(header);
    if (ler) {
        buildSearch(content);
        column->addWidget(_searchLabel);
        column->addWidget(_search);
        column->addWidget(_searchHelp);
        column->addWidget(_searchError);
    }
    column->addWidget(buildLoad(look.initialLabel, ler, content), 0, Qt::AlignLeft);
    addOutcome(column, look.initialLabel, content);
    addSections(column, catalog, content);
    if (ler) {
        column->addWidget(buildPaging(content));
    }
    column->addStretch();

    if (_controller) {
        connect(_controller, &ManualCatalogController::changed, this, &ManualCatalogPage::refresh);
    }
    _settingsListener.start(this, [this] { retranslate(); });
    retranslate();
    refresh();
}

PanelButton *ManualCatalogPage::buildLoad(const QString &label, bool ler, QWidget *content)
{
    _load = new PanelButton(label, PanelButton::Kind::filled, ler ? icons::search : refreshIcon,
                            PanelButton::IconPlacement::leading, content);
    _load->setObjectName(QStringLiteral("load_catalog"));
    connect(_load, &QPushButton::clicked, this, [this, ler] {
        if (ler) {
            search();
        } else if (_controller) {
            _controller->load();
        }
    });
    return _load;
}

void ManualCatalogPage::addOutcome(QVBoxLayout *column, const QString &loadLabel, QWidget *content)
{
    _idle = paragraphText(QStringLiteral("Toque em %1 para iniciar a consulta.").arg(loadLabel),
                          QStringLiteral("catalog_idle"), content, style_properties::subdued);
    column->addWidget(_idle);

    _busy = new BusyIndicator(content, 28);
    _busy->setObjectName(QStringLiteral("catalog_progress"));
    column->addWidget(_busy, 0, Qt::AlignHCenter);

    _failure = paragraphText(QString(), QStringLiteral("catalog_failure"), content, style_properties::error);
    column->addWidget(_failure);
    auto *failureActions = new ButtonRowLayout;
    _retry = new TextButton(AppTranslations::mark("Tentar novamente"), content);
    _retry->setObjectName(QStringLiteral("retry_catalog"));
    _retry->setProperty(style_properties::variant, style_properties::text);
    connect(_retry, &QPushButton::clicked, this, &ManualCatalogPage::search);
    failureActions->addWidget(_retry);
    _backToLogin = new TextButton(AppTranslations::mark("Voltar ao login"), content);
    _backToLogin->setObjectName(QStringLiteral("catalog_login"));
    _backToLogin->setProperty(style_properties::variant, style_properties::text);
    connect(_backToLogin, &QPushButton::clicked, this, &ManualCatalogPage::logout);
    failureActions->addWidget(_backToLogin);
    column->addLayout(failureActions);

    _note = environmentNote(QStringLiteral("catalog_environment"), content);
    column->addWidget(_note);
}

void ManualCatalogPage::addSections(QVBoxLayout *column, ManualCatalog catalog, QWidget *content)
{
    switch (catalog) {
    case ManualCatalog::operations:
        _first = buildSection(QString(), AppTranslations::mark("Não foram encontradas operações."),
                              QStringLiteral("operations"), content);
        break;
    case ManualCatalog::groupsAndFlows: {
        const QString groups = AppTranslations::mark("Grupos");
        const QString flows = AppTranslations::mark("Fluxos");
        _first = buildSection(groups, QStringLiteral("Não foram encontrados %1.").arg(groups.toLower()),
                              QStringLiteral("groups"), content);
        _second = buildSection(flows, QStringLiteral("Não foram encontrados %1.").arg(flows.toLower()),
                               QStringLiteral("flows"), content);
        break;
    }
    case ManualCatalog::ler:
        column->addWidget(buildPagination(content));
        _first = buildSection(QString(), AppTranslations::mark("Não foram encontrados códigos LER."),
                              QStringLiteral("ler"), content);
        break;
    }
    for (const Section &section : {_first, _second}) {
        if (section.heading != nullptr) {
            column->addSpacing(4);
            column->addWidget(section.heading);
        }
        if (section.empty != nullptr) {
            column->addWidget(section.empty);
            column->addWidget(section.list);
        }
    }
}

QWidget *ManualCatalogPage::buildPagination(QWidget *content)
{
    _pagination = new QWidget(content);
    _pagination->setObjectName(QStringLiteral("catalog_pagination"));
    auto *labels = new ButtonRowLayout(_pagination);
    labels->setSpacing(20);
    _page = paragraphText(QString(), QStringLiteral("catalog_page"), _pagination);
    _total = paragraphText(QString(), QStringLiteral("catalog_total"), _pagination);
    _pageSize = paragraphText(QString(), QStringLiteral("catalog_page_size"), _pagination);
    for (Text *label : {_page, _total, _pageSize}) {
        label->setWordWrap(false);
        labels->addWidget(label);
    }
    return _pagination;
}

QWidget *ManualCatalogPage::buildPaging(QWidget *content)
{
    _paging = new QWidget(content);
    _paging->setObjectName(QStringLiteral("catalog_paging"));
    auto *buttons = new ButtonRowLayout(_paging);
    _previous = new PanelButton(AppTranslations::mark("Anterior"), PanelButton::Kind::outlined,
                                chevronLeftIcon, PanelButton::IconPlacement::leading, _paging);
    _previous->setObjectName(QStringLiteral("previous_catalog"));
    connect(_previous, &QPushButton::clicked, this, [this] {
        if (_controller) {
            _controller->previous();
        }
    });
    _next = new PanelButton(AppTranslations::mark("Próxima"), PanelButton::Kind::outlined,
                            icons::chevronRight, PanelButton::IconPlacement::trailing, _paging);
    _next->setObjectName(QStringLiteral("next_catalog"));
    connect(_next, &QPushButton::clicked, this, [this] {
        if (_controller) {
            _controller->next();
        }
    });
    buttons->addWidget(_previous);
    buttons->addWidget(_next);
    return _paging;
}

// The listener's callback captures this page and calls retranslate(), so it is ended before
// anything else is torn down. The page also disposes of the controller it was given, which
// therefore should not be handed to another page afterwards.
ManualCatalogPage::~ManualCatalogPage()
{
    _settingsListener.end();
    if (_controller) {
        _controller->dispose();
    }
}

void ManualCatalogPage::buildSearch(QWidget *content)
{
    _search = new QLineEdit(content);
    _search->setObjectName(QStringLiteral("catalog_search"));
    _search->setClearButtonEnabled(false);
    _searchIcon = _search->addAction(materialIcon(icons::search, QPalette::PlaceholderText),
                                     QLineEdit::LeadingPosition);
    _search->setTextMargins(0, 0, clearButtonSize, 0);
    _search->installEventFilter(this);
    connect(_search, &QLineEdit::returnPressed, this, &ManualCatalogPage::search);

    // After the field in the tab order: its own control, not a decoration of the field.
    _clear = new QToolButton(_search);
    _clear->setObjectName(QStringLiteral("clear_catalog_search"));
    _clear->setFixedSize(clearButtonSize, clearButtonSize);
    _clear->setIconSize(QSize(20, 20));
    _clear->setFocusPolicy(Qt::StrongFocus);
    _clear->setCursor(Qt::PointingHandCursor);
    _clear->setIcon(materialIcon(clearIcon, QPalette::PlaceholderText));
    connect(_clear, &QToolButton::clicked, this, [this] {
        _search->clear();
        _search->setFocus(Qt::OtherFocusReason);
    });

    _searchLabel = new Text(AppTranslations::mark("Pesquisa"), content);
    _searchLabel->setObjectName(QStringLiteral("catalog_search_label"));
    _searchLabel->setBuddy(_search);
    _searchHelp = paragraphText(AppTranslations::mark("Até 200 caracteres. Pesquisa vazia permitida."),
                                QStringLiteral("catalog_search_help"), content, style_properties::subdued);
    _searchError =
        paragraphText(QString(), QStringLiteral("catalog_search_error"), content, style_properties::error);
    _searchError->hide();
}

// All object names come from the key: "groups" gives "groups_heading", "groups_empty" and
// "groups_list". With an empty title there is no heading and its pointer stays null, so users of a
// section must test it.
ManualCatalogPage::Section ManualCatalogPage::buildSection(const QString &title, const QString &emptySource,
                                                           const QString &key, QWidget *content)
{
    Section section;
    if (!title.isEmpty()) {
        section.heading = catalogHeading(title, key + QStringLiteral("_heading"), content);
    }
    section.empty = paragraphText(emptySource, key + QStringLiteral("_empty"), content);
    section.list = new CatalogListView(CatalogItemDelegate::Emphasis::badgesFirst, content);
    section.list->setObjectName(key + QStringLiteral("_list"));
    return section;
}

// Only watches: the event is passed on, so the field still handles its own resizing and showing.
bool ManualCatalogPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _search && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        placeClearButton();
    }
    return QWidget::eventFilter(watched, event);
}

void ManualCatalogPage::placeClearButton()
{
    // Keeps 6 pixels from the right edge and centres vertically. In a field 400 wide and 48 high
    // the button goes to x = 400 - 36 - 6 = 358 and y = (48 - 36) / 2 = 6.
    _clear->move(_search->width() - clearButtonSize - 6, (_search->height() - clearButtonSize) / 2);
}

// The text goes to the controller as typed. If it is refused, the reason comes back as
// searchError(), which refresh() shows under the field.
void ManualCatalogPage::search()
{
    if (_controller && _search != nullptr) {
        _controller->search(_search->text());
    }
}

void ManualCatalogPage::logout()
{
    if (_onLogout) {
        _onLogout();
    }
}

ManualCatalogController *ManualCatalogPage::controller() const
{
    return _controller;
}

void ManualCatalogPage::refresh()
{
    if (!_controller) {
        return;
    }
    const ManualCatalogController &controller = *_controller;
    const ManualCatalog catalog = controller.catalog();
    const bool ler = catalog == ManualCatalog::ler;
    const ManualCatalogStatus status = controller.status();
    const bool loading = status == ManualCatalogStatus::loading;
    const bool failed = status == ManualCatalogStatus::failure;
    const bool success = status == ManualCatalogStatus::success && controller.dataset().has_value();

    _focus.apply(this, loading, [&] {
        if (ler) {
            _search->setEnabled(!loading);
            _clear->setEnabled(!loading);
            const QString searchError = controller.searchError().value_or(QString());
            _searchError->setSource(searchError);
            _searchError->setVisible(!searchError.isEmpty());
            _searchHelp->setVisible(searchError.isEmpty());
            setInvalid(_search, !searchError.isEmpty());
            _search->setAccessibleDescription(searchError.isEmpty() ? _searchHelp->text()
                                                                    : _searchError->text());
            if (searchError != _shownSearchError) {
                _shownSearchError = searchError;
                announce(_searchError, _searchError->text());
            }
        }

        const QString initialLabel = lookOf(catalog).initialLabel;
        _load->setSource(ler       ? initialLabel
                         : failed  ? AppTranslations::mark("Tentar novamente")
                         : success ? AppTranslations::mark("Atualizar")
                                   : initialLabel);
        _load->setEnabled(!loading);
        _idle->setVisible(status == ManualCatalogStatus::initial);
        _busy->setVisible(loading);

        const QString failure = failed ? controller.message() : QString();
        _failure->setSource(failure);
        _failure->setVisible(failed);
        const bool sessionMissing = controller.failure() == MobFailureKind::sessionMissing;
        _retry->setVisible(failed && ler && !sessionMissing);
        _backToLogin->setVisible(failed && sessionMissing);

        _note->setVisible(success);
        const ParsedDataset *dataset = success ? &*controller.dataset() : nullptr;
        const auto show = [](const Section &section, bool visible, QList<CatalogEntry> entries) {
            const bool empty = entries.isEmpty();
            section.list->catalogModel()->setEntries(std::move(entries));
            if (section.heading != nullptr) {
                section.heading->setVisible(visible);
            }
            section.empty->setVisible(visible && empty);
            section.list->setVisible(visible && !empty);
        };
        switch (catalog) {
        case ManualCatalog::operations:
            show(_first, success, dataset ? operationEntries(dataset->operations()) : QList<CatalogEntry>());
            break;
        case ManualCatalog::groupsAndFlows:
            show(_first, success, dataset ? catalogItemEntries(dataset->groups()) : QList<CatalogEntry>());
            show(_second, success, dataset ? catalogItemEntries(dataset->flows()) : QList<CatalogEntry>());
            break;
        case ManualCatalog::ler: {
            show(_first, success, dataset ? lerEntries(dataset->lerCodes()) : QList<CatalogEntry>());
            const std::optional<CatalogPagination> pagination =
                dataset ? dataset->result().pagination() : std::nullopt;
            if (pagination) {
                _page->setSource(labelled(AppTranslations::mark("Página"), pagination->page()));
                _total->setSource(labelled(AppTranslations::mark("Total"), pagination->totalRecords()));
                _pageSize->setSource(
                    labelled(AppTranslations::mark("Registos por página"), pagination->pageSize()));
            }
            _pagination->setVisible(pagination.has_value());
            // While the next page loads, the paging stays where it was, disabled.
            _paging->setVisible(success || (loading && _paging->isVisibleTo(this)));
            _previous->setEnabled(controller.canPrevious());
            _next->setEnabled(controller.canNext());
            break;
        }
        }

        if (failure != _shownFailure) {
            _shownFailure = failure;
            announce(_failure, _failure->text());
        }
        _loaded.follow(this, loading, success, loadedSummary());
    });
}

QString ManualCatalogPage::loadedSummary() const
{
    if (_pagination != nullptr && _pagination->isVisibleTo(this)) {
        return _page->text() + QStringLiteral(" · ") + _total->text();
    }
    QStringList parts;
    for (const Section *section : {&_first, &_second}) {
        if (section->list != nullptr) {
            parts << listSummary(section->empty, section->list);
        }
    }
    return parts.join(QStringLiteral(". "));
}

// Renews what is set on the widgets as finished text, such as spoken names and the tooltip, which
// would otherwise stay in the previous language. It reads no status, so a language change does not
// reset the lists.
void ManualCatalogPage::retranslate()
{
    _busy->setAccessibleName(AppTranslations::text(AppTranslations::mark("A consultar catálogo")));
    if (_search != nullptr) {
        const QString label = AppTranslations::text(AppTranslations::mark("Pesquisa"));
        _search->setAccessibleName(label);
        _search->setAccessibleDescription(_searchError->source().isEmpty() ? _searchHelp->text()
                                                                           : _searchError->text());
        const QString clear = AppTranslations::text(AppTranslations::mark("Limpar pesquisa"));
        _clear->setToolTip(clear);
        _clear->setAccessibleName(clear);
    }
    if (_controller) {
        const ManualCatalog catalog = _controller->catalog();
        const QString title = AppTranslations::text(manualCatalogTitle(catalog));
        // A single list takes the title of the screen as its spoken name. Two lists would then
        // sound alike, so groups and flows are named after their headings, which exist for that
        // catalog only.
        _first.list->setAccessibleName(catalog == ManualCatalog::groupsAndFlows
                                           ? AppTranslations::text(_first.heading->source())
                                           : title);
        if (_second.list != nullptr) {
            _second.list->setAccessibleName(AppTranslations::text(_second.heading->source()));
        }
    }
    for (const Section &section : {_first, _second}) {
        if (section.list != nullptr) {
            // Badges are translated by the model, so each list has to be told to read them again.
            section.list->catalogModel()->retranslate();
        }
    }
}

} // namespace ventora
