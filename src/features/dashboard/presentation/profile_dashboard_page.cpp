#include "features/dashboard/presentation/profile_dashboard_page.h"

#include "core/localization/app_translations.h"
#include "features/dashboard/presentation/profile_panel_widgets.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/profile_accent.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ventora {

namespace {

// What the real dashboard shows for its profile; `profile` picks the accent colour.
struct RealLook {
    // realLook() fills these fields by position, so `name`, `line` and `guidesPath`, all strings,
    // must keep this order: a swap could still compile and show the wrong text.
    char32_t icon;
    AuthorizedProfile profile;
    QString name;
    QString line;
    QString guidesPath;
};

// One extra card below the central panel's menu. Its click opens `path` without an argument, and
// `objectName` becomes the object name of the card.
struct CatalogEntry {
    QString label;
    char32_t icon;
    QString objectName;
    QString path;
};

// The order of this list is the order of the cards on the screen. The labels are Portuguese source
// text.
QList<CatalogEntry> catalogEntries()
{
    return {
        {AppTranslations::mark("Estados das guias"), icons::list, QStringLiteral("states_catalog"),
         RoutePaths::statesCatalog},
        {AppTranslations::mark("Operações"), icons::recycling, QStringLiteral("operations_catalog"),
         RoutePaths::operationsCatalog},
        {AppTranslations::mark("Grupos e fluxos"), icons::category, QStringLiteral("groups_flows_catalog"),
         RoutePaths::groupsFlowsCatalog},
        {AppTranslations::mark("Códigos LER"), icons::search, QStringLiteral("ler_catalog"),
         RoutePaths::lerCatalog},
    };
}

Text *heading(const QString &source, QWidget *parent)
{
    auto *label = panelText(source, 18, QFont::Medium, parent);
    label->setHeading(true);
    return label;
}

Text *environmentNote(QWidget *parent)
{
    auto *label = panelText(AppTranslations::mark("Ambiente de teste"), 12, QFont::Normal, parent);
    label->setObjectName(QStringLiteral("dashboard_environment"));
    label->setProperty(style_properties::role, style_properties::subdued);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// "Trocar perfil" and, when there is a sign-out action, "Sair", side by side where they fit.
ButtonRowLayout *profileButtons(QWidget *parent, bool withLogout, const std::function<void()> &onSwitch,
                                const std::function<void()> &onLogout)
{
    // The buttons are connected with `parent` as context, so the callbacks are dropped together
    // with the widget that holds the row. `onLogout` may be empty as long as `withLogout` is
    // false, because it is connected only inside that branch.
    auto *row = new ButtonRowLayout;
    auto *switchProfile = new PanelButton(AppTranslations::mark("Trocar perfil"), PanelButton::Kind::outlined,
                                          icons::swapHoriz, PanelButton::IconPlacement::leading, parent);
    switchProfile->setObjectName(QStringLiteral("switch_profile"));
    QObject::connect(switchProfile, &QPushButton::clicked, parent, onSwitch);
    row->addWidget(switchProfile);
    if (withLogout) {
        auto *logout = new PanelButton(AppTranslations::mark("Sair"), PanelButton::Kind::text, icons::logout,
                                       PanelButton::IconPlacement::leading, parent);
        logout->setObjectName(QStringLiteral("logout"));
        QObject::connect(logout, &QPushButton::clicked, parent, onLogout);
        row->addWidget(logout);
    }
    return row;
}

// The producer case leaves the switch and shares the final return with a value that matches no
// case, so a profile added to the enum shows the producer's texts and guides until it gets a case
// here.
RealLook realLook(AuthorizedProfile profile)
{
    switch (profile) {
    case AuthorizedProfile::transporter:
        return {icons::localShipping, profile, AppTranslations::mark("Transportador — Gestor"),
                AppTranslations::mark("Acompanhe as guias vinculadas ao transporte."),
                RoutePaths::transporterManagerGuides};
    case AuthorizedProfile::recipient:
        return {icons::inbox, profile, AppTranslations::mark("Destinatário"),
                AppTranslations::mark("Acompanhe as guias destinadas à entidade."),
                RoutePaths::recipientGuides};
    case AuthorizedProfile::producer:
        break;
    }
    return {icons::factory, AuthorizedProfile::producer, AppTranslations::mark("Produtor"),
            AppTranslations::mark("Acompanhe suas guias e consulte informações da reciclagem."),
            RoutePaths::producerGuides};
}

// When several flags are set, the first in the order of the guide lists wins.
std::optional<AuthorizedProfile> realProfile(const ProfileDashboardOptions &options)
{
    if (options.isTransporterManager) {
        return AuthorizedProfile::transporter;
    }
    if (options.isRecipient) {
        return AuthorizedProfile::recipient;
    }
    if (options.isProducer) {
        return AuthorizedProfile::producer;
    }
    return std::nullopt;
}

// The profile's icon in its accent, on a faint tile of the same accent.
class AccentIcon final : public Glyph {
public:
    AccentIcon(char32_t icon, AuthorizedProfile profile, QWidget *parent)
        : Glyph(icon, parent), _profile(profile)
    {
        setProperty(style_properties::accent, static_cast<int>(profile));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(profileAccent(_profile, AppStyle::current().isDark()), 0.12F));
            painter.drawRoundedRect(QRectF(rect()), tileRadius, tileRadius);
        }
        Glyph::paintEvent(event);
    }

private:
    static constexpr int tileRadius = 16;
    AuthorizedProfile _profile;
};

} // namespace

ProfileDashboardPage::ProfileDashboardPage(const ProfilePanel &panel, ProfileDashboardOptions options,
                                           QWidget *parent)
    : QWidget(parent), _panel(&panel), _options(std::move(options)), _real(realProfile(_options))
{
    setObjectName(QStringLiteral("profile_dashboard_page"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(isDemonstration() ? buildDemonstration() : buildReal(), 1);
}

// The form is tested before `_real` is read, since the demonstration has no profile to
// dereference.
QString ProfileDashboardPage::guidesPath() const
{
    return isDemonstration() ? QString() : realLook(*_real).guidesPath;
}

QWidget *ProfileDashboardPage::buildDemonstration()
{
    auto *frame = new QWidget(this);
    auto *title = new TitleBar(_panel->title, frame);
    title->addAction(new AppMenuButton);

    auto *body = new ScreenColumn(ScreenColumn::defaultMaximumWidth, frame);
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();
    column->addWidget(new ProfilePanelHeader(_panel->title, content));
    column->addLayout(profileButtons(
        content, static_cast<bool>(_options.onLogout),
        [this] {
            if (Navigator *navigator = Navigator::of(this)) {
                navigator->pushNamedAndRemoveUntil(RoutePaths::profiles, {}, RoutePaths::demo);
            }
        },
        [this] { logout(); }));

    auto *summaries = new QHBoxLayout;
    summaries->setSpacing(12);
    summaries->addWidget(new ProfileSummaryCard(AppTranslations::mark("Itens em acompanhamento"), content),
                         1);
    summaries->addWidget(new ProfileSummaryCard(AppTranslations::mark("Pendências"), content), 1);
    column->addLayout(summaries);

    auto *options = heading(AppTranslations::mark("Opções do painel"), content);
    options->setObjectName(QStringLiteral("panel_options_heading"));
    column->addSpacing(4);
    column->addWidget(options);
    const auto push = [this](const QString &path, std::any argument) {
        return [this, path, argument = std::move(argument)] {
            if (Navigator *navigator = Navigator::of(this)) {
                navigator->pushNamed(path, argument);
            }
        };
    };
    for (int index = 0; index < _panel->menu.size(); ++index) {
        const ProfileMenu &entry = _panel->menu.at(index);
        auto *card = new ProfileMenuCard(
            entry.label, entry.icon, push(RoutePaths::dashboardOption, ProfileMenuSelection{_panel, index}),
            {}, content);
        card->setObjectName(QStringLiteral("panel_menu_%1").arg(index));
        column->addWidget(card);
    }
    // Only the central panel reaches the fixed tables.
    if (_panel == &ProfilePanel::central()) {
        for (const CatalogEntry &entry : catalogEntries()) {
            auto *card = new ProfileMenuCard(entry.label, entry.icon, push(entry.path, {}), {}, content);
            card->setObjectName(entry.objectName);
            column->addWidget(card);
        }
    }
    column->addSpacing(8);
    column->addWidget(environmentNote(content));
    column->addStretch();

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(title);
    frameLayout->addWidget(body, 1);
    return frame;
}

QWidget *ProfileDashboardPage::buildReal()
{
    auto *title = new TitleBar(_panel->title);
    title->addAction(new AppMenuButton);
    auto *body = new ScreenColumn;
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();
    column->addWidget(buildRealHeader());

    ProfileMenuCardOptions pending;
    pending.subtitle = AppTranslations::mark("Em preparação");
    // No guide is created here yet: the card only says so.
    auto *createGuide = new ProfileMenuCard(
        AppTranslations::mark("Criar guia"), icons::addCircleOutline,
        [this] {
            MessageBar::showMessage(this,
                                    AppTranslations::mark("A criação local da guia está em preparação."));
        },
        pending, content);
    createGuide->setObjectName(QStringLiteral("create_guide"));
    column->addWidget(createGuide);
    _guidesCard = buildGuidesCard(realLook(*_real).profile, content);
    column->addWidget(_guidesCard);
    column->addSpacing(8);
    column->addWidget(environmentNote(content));
    column->addStretch();
    return new NeutralScaffold(title, body, this);
}

QWidget *ProfileDashboardPage::buildRealHeader()
{
    const RealLook look = realLook(*_real);
    auto *header = new QFrame;
    header->setObjectName(QStringLiteral("real_panel_header"));
    header->setProperty(style_properties::card, true);
    _realIcon = new AccentIcon(look.icon, look.profile, header);
    _realIcon->setFont(iconFont(32));
    _realIcon->setAlignment(Qt::AlignCenter);
    _realIcon->setObjectName(QStringLiteral("real_panel_icon"));
    _realIcon->setFixedSize(56, 56);
    auto *name = panelText(look.name, 20, QFont::Bold, header);
    name->setObjectName(QStringLiteral("real_panel_name"));
    name->setHeading(true);
    auto *line = panelText(look.line, 14, QFont::Normal, header);
    line->setObjectName(QStringLiteral("real_panel_line"));
    line->setProperty(style_properties::role, style_properties::subdued);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(name);
    texts->addWidget(line);
    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(_realIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(16);
    column->addLayout(top);
    column->addLayout(profileButtons(
        header, static_cast<bool>(_options.onLogout), [this] { switchContext(); }, [this] { logout(); }));
    return header;
}

ProfileMenuCard *ProfileDashboardPage::buildGuidesCard(AuthorizedProfile profile, QWidget *parent)
{
    ProfileMenuCardOptions options;
    options.subtitle = AppTranslations::mark("Consulte as guias relacionadas a este perfil.");
    options.accentProfile = profile;
    options.highlighted = true;
    auto *card = new ProfileMenuCard(
        AppTranslations::mark("Ver guias"), icons::description, [this] { openGuides(); }, options, parent);
    card->setObjectName(QStringLiteral("my_guides"));
    return card;
}

// Reached from the guides card, which exists only on the real dashboard, so guidesPath() is not
// the empty demonstration value here.
void ProfileDashboardPage::openGuides()
{
    if (Navigator *navigator = Navigator::of(this)) {
        navigator->pushNamed(guidesPath());
    }
}

// The check matters because calling an empty std::function throws std::bad_function_call. Without
// a callback the button and the back action have no effect.
void ProfileDashboardPage::switchContext()
{
    if (_options.onSwitchContext) {
        _options.onSwitchContext();
    }
}

void ProfileDashboardPage::logout()
{
    if (_options.onLogout) {
        _options.onLogout();
    }
}

QWidget *ProfileDashboardPage::arrivalFocus() const
{
    return _guidesCard;
}

// On the real dashboard the request counts as handled even when no `onSwitchContext` was given;
// the page then simply stays where it is.
BackDecision ProfileDashboardPage::backRequested()
{
    if (isDemonstration()) {
        return BackDecision::pop;
    }
    // The real dashboard is the root of the signed-in screens: going back means choosing another context,
    // never leaving to whatever lies below.
    switchContext();
    return BackDecision::handled;
}

} // namespace ventora
