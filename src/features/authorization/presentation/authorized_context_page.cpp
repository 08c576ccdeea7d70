#include "features/authorization/presentation/authorized_context_page.h"

#include "core/localization/app_translations.h"
#include "features/authorization/domain/authorized_context_controller.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/accessibility.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/back_to_login.h"
#include "ui/widgets/busy_indicator.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/screen_frame.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"
#include "ui/widgets/title_bar.h"

#include <QTimer>
#include <QVBoxLayout>

namespace ventora {

namespace {

struct ProfileLook {
    char32_t icon;
    QString description;
};

ProfileLook lookOf(AuthorizedProfile profile)
{
    switch (profile) {
    case AuthorizedProfile::transporter:
        return {icons::localShipping, AppTranslations::mark("Acompanhe as guias vinculadas ao transporte.")};
    case AuthorizedProfile::recipient:
        return {icons::inbox, AppTranslations::mark("Consulte as guias destinadas à entidade.")};
    case AuthorizedProfile::producer:
        break;
    }
    return {icons::factory, AppTranslations::mark("Consulte as guias relacionadas à produção.")};
}

// isTransporterManager() is asked of the whole context, so the transporter profile alone does not
// lead to that route. What is neither a transporter manager nor a recipient gets the producer
// route.
const QString &startRouteOf(const AuthorizedContext &context)
{
    if (context.isTransporterManager()) {
        return RoutePaths::transporterManager;
    }
    if (context.profile() == AuthorizedProfile::recipient) {
        return RoutePaths::recipient;
    }
    return RoutePaths::producer;
}

} // namespace

AuthorizedContextPage::AuthorizedContextPage(AuthorizedContextController *controller,
                                             std::function<void()> onLogout, bool autoLoad, QWidget *parent,
                                             std::shared_ptr<const AuthorizedContext> left)
    : QWidget(parent), _controller(controller), _onLogout(std::move(onLogout)), _autoLoad(autoLoad),
      _left(std::move(left))
{
    setObjectName(QStringLiteral("authorized_context_page"));

    auto *title = new TitleBar(AppTranslations::mark("Ventora"), this);
    title->setScreenTitle(AppTranslations::mark("Perfis autorizados"));
    // The line under the title names the company whose profiles these are.
    title->addAction(new AppMenuButton);
    auto *logoutButton = new TextButton(AppTranslations::mark("Sair"));
    logoutButton->setObjectName(QStringLiteral("logout"));
    logoutButton->setProperty(style_properties::variant, style_properties::text);
    connect(logoutButton, &QPushButton::clicked, this, &AuthorizedContextPage::logout);
    title->addAction(logoutButton);

    auto *body = new ScreenColumn(ScreenColumn::defaultMaximumWidth, this);
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();

    auto *lead =
        paragraphText(AppTranslations::mark("Consulte as tabelas fixas ou selecione um perfil autorizado."),
                      QStringLiteral("authorized_lead"), content);
    lead->setProperty(style_properties::role, style_properties::subdued);
    column->addWidget(lead);

    _fixedTables = new ProfileMenuCard(
        AppTranslations::mark("Tabelas fixas"), icons::tableChart,
        [this] {
            if (Navigator *navigator = Navigator::of(this)) {
                navigator->pushNamed(RoutePaths::catalogs);
            }
        },
        {AppTranslations::mark("Consulte os catálogos utilizados nas guias de reciclagem."), std::nullopt,
         true},
        content);
    _fixedTables->setObjectName(QStringLiteral("fixed_tables"));
    column->addWidget(_fixedTables);

    column->addSpacing(8);
    auto *heading = paragraphText(AppTranslations::mark("Perfis autorizados"),
                                  QStringLiteral("authorized_heading"), content);
    QFont headingFont = heading->font();
    headingFont.setPixelSize(20);
    headingFont.setWeight(QFont::Medium);
    heading->setFont(headingFont);
    heading->setHeading(true);
    column->addWidget(heading);

    _load = new TextButton(QString(), content);
    _load->setObjectName(QStringLiteral("load_authorized_contexts"));
    connect(_load, &QPushButton::clicked, this, [this] { _controller->load(); });
    column->addWidget(_load, 0, Qt::AlignLeft);

    _busy = new BusyIndicator(content, 28);
    _busy->setObjectName(QStringLiteral("authorized_progress"));
    column->addWidget(_busy, 0, Qt::AlignHCenter);

    _selectionFailed = paragraphText(
        AppTranslations::mark("Não foi possível selecionar este contexto. Carregue os contextos novamente."),
        QStringLiteral("authorized_selection_failed"), content);
    _selectionFailed->setProperty(style_properties::role, style_properties::error);
    column->addWidget(_selectionFailed);

    _idle = paragraphText(AppTranslations::mark("Toque no botão para iniciar a consulta."),
                          QStringLiteral("authorized_idle"), content);
    _idle->setProperty(style_properties::role, style_properties::subdued);
    column->addWidget(_idle);

    _failure = paragraphText(QString(), QStringLiteral("authorized_failure"), content);
    _failure->setProperty(style_properties::role, style_properties::error);
    column->addWidget(_failure);
    _backToLogin = backToLoginButton(
        QStringLiteral("authorized_login"), [this] { logout(); }, content);
    column->addWidget(_backToLogin, 0, Qt::AlignLeft);

    _count = paragraphText(QString(), QStringLiteral("authorized_count"), content);
    column->addWidget(_count);
    _cardBox = new QWidget(content);
    _cardBox->setObjectName(QStringLiteral("authorized_cards"));
    _cards = new QVBoxLayout(_cardBox);
    _cards->setContentsMargins(0, 0, 0, 0);
    _cards->setSpacing(12);
    column->addWidget(_cardBox);

    column->addSpacing(8);
    auto *closing = paragraphText(AppTranslations::mark("Você poderá trocar de perfil depois."),
                                  QStringLiteral("authorized_closing"), content);
    closing->setProperty(style_properties::role, style_properties::subdued);
    closing->setAlignment(Qt::AlignCenter);
    column->addWidget(closing);
    column->addStretch();

    frameScreen(this, title, body);

    connect(_controller, &AuthorizedContextController::changed, this, &AuthorizedContextPage::refresh);
    _settingsListener.start(this, [this] { refresh(); });
    refresh();
}

AuthorizedContextPage::~AuthorizedContextPage()
{
    // Both sources of refresh() calls are cut before the members go: the settings listener here,
    // the changed() signal in dispose(). A load still under way then ends without a signal to the
    // page being destroyed.
    _settingsListener.end();
    _controller->dispose();
}

BackDecision AuthorizedContextPage::backRequested()
{
    // With _autoLoad, leaving means signing out, so the page deals with back itself and reports it
    // as handled instead of asking for a pop.
    if (!_autoLoad) {
        return BackDecision::pop;
    }
    logout();
    return BackDecision::handled;
}

QWidget *AuthorizedContextPage::arrivalFocus() const
{
    return focusCard();
}

ProfileMenuCard *AuthorizedContextPage::focusCard() const
{
    // The contexts are loaded again on the way back: the one left is found by its identifier.
    for (qsizetype index = 0; _left && index < _profileCards.size(); ++index) {
        const AuthorizedContext &context = *_profileCardContexts.at(index);
        if (context.contextId() == _left->contextId() && context.profile() == _left->profile()) {
            return _profileCards.at(index);
        }
    }
    return _profileCards.isEmpty() ? nullptr : _profileCards.first();
}

void AuthorizedContextPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time a hidden page is shown again; the flag keeps that from
    // starting another load.
    if (_started) {
        return;
    }
    _started = true;
    if (_autoLoad) {
        // After the first frame, and only while the page is still the one shown.
        QTimer::singleShot(0, this, [this] {
            if (isMounted(this) && isVisible()) {
                _controller->load();
            }
        });
    }
}

void AuthorizedContextPage::logout()
{
    if (_onLogout) {
        _onLogout();
    }
}

void AuthorizedContextPage::select(std::shared_ptr<const AuthorizedContext> context)
{
    if (_controller->busy()) {
        return;
    }
    runSelection(this, std::move(context));
}

QCoro::Task<void> AuthorizedContextPage::runSelection(QPointer<AuthorizedContextPage> self,
                                                      std::shared_ptr<const AuthorizedContext> context)
{
    QCoro::Task<bool> selection = self->_controller->selectOperationalContext(context);
    const bool selected = co_await std::move(selection);
    if (!selected || !self || !isMounted(self)) {
        co_return;
    }
    // Only this screen moves on, and only while it is shown: a page opened above it during
    // the selection stays, and the move waits until the user comes back here.
    if (Navigator *navigator = Navigator::of(self)) {
        navigator->whenCurrent(
            self, [navigator, route = startRouteOf(*context)] { navigator->pushReplacementNamed(route); });
    }
}

void AuthorizedContextPage::refresh()
{
    const AuthorizedContextController &controller = *_controller;
    const AuthorizedContextStatus status = controller.status();
    const bool busy = controller.busy();

    _load->setSource(_autoLoad ? AppTranslations::mark("Tentar novamente")
                               : AppTranslations::mark("Carregar contextos autorizados"));
    // Another try cannot bring an inactive company's contexts.
    _load->setVisible(!_autoLoad ||
                      (status == AuthorizedContextStatus::failure && !controller.companyInactive()));
    _load->setEnabled(!busy);
    _busy->setVisible(busy);
    // Named whether shown or not: renaming it on every load would only be noise.
    _busy->setAccessibleName(AppTranslations::text(AppTranslations::mark("A carregar…")));
    _selectionFailed->setVisible(controller.selectionFailed());
    _idle->setVisible(status == AuthorizedContextStatus::initial && !_autoLoad);

    const bool failed = status == AuthorizedContextStatus::failure;
    const QString failure = failed ? controller.message() : QString();
    _failure->setSource(failure);
    _failure->setVisible(failed);
    const QString previousFailure = _shownFailure;
    if (failure != _shownFailure) {
        _shownFailure = failure;
        announce(_failure, _failure->text());
    }
    const bool sessionEnded =
        failed && (controller.sessionInvalid() || controller.failure() == MobFailureKind::sessionMissing);
    showBackToLogin(_backToLogin, _load, sessionEnded);

    const bool success = status == AuthorizedContextStatus::success;
    const AuthorizedContextController::Contexts &contexts = controller.contexts();
    if (success) {
        qsizetype supported = 0;
        for (const auto &context : contexts) {
            supported += context->isSupportedOperational() ? 1 : 0;
        }
        if (contexts.isEmpty()) {
            _count->setSource(_autoLoad ? AppTranslations::mark("Não existem perfis autorizados.")
                                        : AppTranslations::mark("Não existem contextos autorizados."));
        } else {
            const QString label = _autoLoad ? AppTranslations::mark("Acessos disponíveis")
                                            : AppTranslations::mark("Contextos disponíveis");
            _count->setSource(
                QStringLiteral("%1: %2").arg(label).arg(_autoLoad ? supported : contexts.size()));
        }
    }
    _count->setVisible(success);
    const bool rebuilt = (success ? contexts : AuthorizedContextController::Contexts{}) != _cardContexts;
    if (rebuilt) {
        _cardContexts = success ? contexts : AuthorizedContextController::Contexts{};
        rebuildCards();
    }
    _cardBox->setVisible(success && !_profileCards.isEmpty());
    for (ProfileMenuCard *card : std::as_const(_profileCards)) {
        card->setEnabled(!busy);
    }
    if (failed && failure != previousFailure) {
        focusResult(sessionEnded ? static_cast<QWidget *>(_backToLogin) : _failure);
    } else if (rebuilt && !_profileCards.isEmpty()) {
        // The cards are what the page was waiting for; a control the user went to meanwhile keeps the focus.
        const QWidget *focused = window()->focusWidget();
        if (focused == nullptr || !isAncestorOf(focused) || focused == _fixedTables || focused == _load ||
            focused == _failure || !focused->isVisible()) {
            focusResult(focusCard());
        }
    }
}

void AuthorizedContextPage::rebuildCards()
{
    for (ProfileMenuCard *card : std::as_const(_profileCards)) {
        _cards->removeWidget(card);
        card->hide();
        card->deleteLater();
    }
    _profileCards.clear();
    _profileCardContexts.clear();

    for (const auto &context : std::as_const(_cardContexts)) {
        if (!context->isSupportedOperational()) {
            continue;
        }
        const ProfileLook look = lookOf(context->profile());
        // The service's own name for the context (the site, the fleet), which it always sends,
        // tells two contexts of one profile apart.
        ProfileMenuCard::Options options{look.description, context->profile(), false,
                                         context->profileDescription()};
        options.detailIsData = true;
        auto *card = new ProfileMenuCard(
            authorizedProfileTitle(*context), look.icon, [this, context] { select(context); }, options,
            _cardBox);
        card->setObjectName(QStringLiteral("select_authorized_%1").arg(context->sequence()));
        _cards->addWidget(card);
        _profileCards.append(card);
        _profileCardContexts.append(context);
    }
}

} // namespace ventora
