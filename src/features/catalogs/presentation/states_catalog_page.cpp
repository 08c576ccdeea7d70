#include "features/catalogs/presentation/states_catalog_page.h"

#include "core/localization/app_translations.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "features/catalogs/presentation/catalog_list_view.h"
#include "ui/accessibility.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/busy_indicator.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"

#include <QVBoxLayout>

namespace ventora {

namespace {

constexpr char32_t refreshIcon = 0xE5D5;

// The result is a marked source text, not a translated one; entriesOf() passes it with a trailing
// true, which the raw code value goes without.
QString yesOrNo(bool value)
{
    return value ? AppTranslations::mark("Sim") : AppTranslations::mark("Não");
}

// Keeps the order of the states and makes one entry for each. An open state that isn't final, with
// code "X", gives the rows Código "X", Aberto "Sim" and Final "Não".
QList<CatalogEntry> entriesOf(const QList<RecyclingState> &states)
{
    QList<CatalogEntry> entries;
    entries.reserve(states.size());
    for (const RecyclingState &state : states) {
        entries.append({state.code(),
                        state.description(),
                        {{AppTranslations::mark("Código"), state.code()},
                         {AppTranslations::mark("Aberto"), yesOrNo(state.isOpen()), true},
                         {AppTranslations::mark("Final"), yesOrNo(state.isFinal()), true}}});
    }
    return entries;
}

} // namespace

StatesCatalogPage::StatesCatalogPage(StatesCatalogController *controller, std::function<void()> onLogout,
                                     QWidget *parent)
    : QWidget(parent), _controller(controller), _onLogout(std::move(onLogout))
{
    setObjectName(QStringLiteral("states_catalog_page"));
    ScreenColumn *body = frameCatalogScreen(this, AppTranslations::mark("Estados das guias"));
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();

    auto *header = new NeutralPageHeader(
        icons::list, AppTranslations::mark("Consulte as situações disponíveis para as guias."), nullptr,
        content);
    header->text()->setObjectName(QStringLiteral("states_header"));
    column->addWidget(header);

    _load = new PanelButton(AppTranslations::mark("Carregar estados"), PanelButton::Kind::filled, refreshIcon,
                            PanelButton::IconPlacement::leading, content);
    _load->setObjectName(QStringLiteral("load_states"));
    connect(_load, &QPushButton::clicked, this, [this] {
        if (_controller) {
            _controller->load();
        }
    });
    column->addWidget(_load, 0, Qt::AlignLeft);

    _idle = paragraphText(
        QStringLiteral("Toque em %1 para iniciar a consulta.").arg(AppTranslations::mark("Carregar estados")),
        QStringLiteral("states_idle"), content, QStringLiteral("subdued"));
    column->addWidget(_idle);

    _busy = new BusyIndicator(content, 28);
    _busy->setObjectName(QStringLiteral("states_progress"));
    column->addWidget(_busy, 0, Qt::AlignHCenter);

    _failure = paragraphText(QString(), QStringLiteral("states_failure"), content, QStringLiteral("error"));
    column->addWidget(_failure);
    _backToLogin = new TextButton(AppTranslations::mark("Voltar ao login"), content);
    _backToLogin->setObjectName(QStringLiteral("states_login"));
    _backToLogin->setProperty(style_properties::variant, style_properties::text);
    connect(_backToLogin, &QPushButton::clicked, this, [this] {
        if (_onLogout) {
            _onLogout();
        }
    });
    column->addWidget(_backToLogin, 0, Qt::AlignLeft);

    _note = environmentNote(QStringLiteral("states_environment"), content);
    column->addWidget(_note);
    _empty = paragraphText(AppTranslations::mark("Não foram encontrados estados."),
                           QStringLiteral("states_empty"), content);
    column->addWidget(_empty);
    _list = new CatalogListView(CatalogItemDelegate::Emphasis::titleFirst, content);
    _list->setObjectName(QStringLiteral("states_list"));
    column->addWidget(_list);
    column->addStretch();

    if (_controller) {
        connect(_controller, &StatesCatalogController::changed, this, &StatesCatalogPage::refresh);
    }
    _settingsListener.start(this, [this] { retranslate(); });
    retranslate();
    refresh();
}

StatesCatalogPage::~StatesCatalogPage()
{
    // The listener's callback captures this page, so it is ended before anything else is torn
    // down. The controller is disposed next, unless it has already been destroyed.
    _settingsListener.end();
    if (_controller) {
        _controller->dispose();
    }
}

StatesCatalogController *StatesCatalogPage::controller() const
{
    return _controller;
}

void StatesCatalogPage::refresh()
{
    if (!_controller) {
        return;
    }
    const StatesCatalogController &controller = *_controller;
    const StatesCatalogStatus status = controller.status();
    const bool loading = status == StatesCatalogStatus::loading;
    const bool failed = status == StatesCatalogStatus::failure;
    const bool success = status == StatesCatalogStatus::success;

    _focus.apply(this, loading, [&] {
        _load->setSource(success  ? AppTranslations::mark("Atualizar")
                         : failed ? AppTranslations::mark("Tentar novamente")
                                  : AppTranslations::mark("Carregar estados"));
        _load->setEnabled(!loading);
        _idle->setVisible(status == StatesCatalogStatus::initial);
        _busy->setVisible(loading);

        const QString failure = failed ? controller.message() : QString();
        _failure->setSource(failure);
        _failure->setVisible(failed);
        _backToLogin->setVisible(failed && controller.failure() == MobFailureKind::sessionMissing);

        const QList<RecyclingState> states = success ? controller.states() : QList<RecyclingState>();
        _list->catalogModel()->setEntries(entriesOf(states));
        _note->setVisible(success);
        _empty->setVisible(success && states.isEmpty());
        _list->setVisible(success && !states.isEmpty());

        if (failure != _shownFailure) {
            _shownFailure = failure;
            announce(_failure, _failure->text());
        }
        _loaded.follow(this, loading, success, listSummary(_empty, _list));
    });
}

// Accessible names are stored as translated strings, so they have to be set again whenever the
// language changes.
void StatesCatalogPage::retranslate()
{
    _busy->setAccessibleName(AppTranslations::text(AppTranslations::mark("A carregar estados")));
    _list->setAccessibleName(AppTranslations::text(AppTranslations::mark("Estados das guias")));
    _list->catalogModel()->retranslate();
}

} // namespace ventora
