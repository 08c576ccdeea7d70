#include "features/dashboard/presentation/project_start_page.h"

#include "core/localization/app_translations.h"
#include "features/settings/presentation/app_menu_button.h"
#include "features/settings/presentation/language_menu_button.h"
#include "ui/app_version.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/provisional_logo.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/screen_frame.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QFrame>
#include <QVBoxLayout>

namespace ventora {

namespace {
constexpr int contentMaximumWidth = 560;
} // namespace

ProjectStartPage::ProjectStartPage(std::function<void()> onLogout, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("project_start_page"));

    auto *title = new TitleBar(QString(), this);
    title->addAction(new LanguageMenuButton);
    title->addAction(new AppMenuButton);

    auto *body = new ScreenColumn(contentMaximumWidth, this);
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();
    column->addStretch(1);
    column->addWidget(new ProvisionalLogo(content), 0, Qt::AlignHCenter);
    if (onLogout) {
        auto *logout = new PanelButton(AppTranslations::mark("Sair"), PanelButton::Kind::text, icons::logout,
                                       PanelButton::IconPlacement::leading, content);
        logout->setObjectName(QStringLiteral("logout"));
        connect(logout, &QPushButton::clicked, this, [onLogout = std::move(onLogout)] { onLogout(); });
        column->addWidget(logout, 0, Qt::AlignRight);
    }
    _productName = panelText(AppTranslations::mark("Ventora"), 40, QFont::Bold, content);
    _productName->setObjectName(QStringLiteral("project_start_name"));
    _productName->setAlignment(Qt::AlignCenter);
    _productName->setProperty(style_properties::role, style_properties::primary);
    column->addWidget(_productName);
    auto *tagline =
        panelText(AppTranslations::mark("Gestão integrada de resíduos"), 18, QFont::Medium, content);
    tagline->setObjectName(QStringLiteral("project_start_tagline"));
    tagline->setAlignment(Qt::AlignCenter);
    column->addWidget(tagline);
    // clang-format off
    auto *intro = panelText(AppTranslations::mark("Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos."), 15, QFont::Normal, content);
    // clang-format on
    intro->setObjectName(QStringLiteral("project_start_intro"));
    intro->setAlignment(Qt::AlignCenter);
    column->addWidget(intro);
    column->addSpacing(8);

    auto *discover = new PanelButton(AppTranslations::mark("Conhecer perfis"), PanelButton::Kind::filled,
                                     icons::arrowForward, PanelButton::IconPlacement::trailing, content);
    discover->setObjectName(QStringLiteral("discover_profiles"));
    discover->setMinimumHeight(48);
    connect(discover, &QPushButton::clicked, this, [this] {
        if (Navigator *navigator = Navigator::of(this)) {
            navigator->pushNamed(RoutePaths::profiles);
        }
    });
    column->addWidget(discover, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    _divider = new QFrame(content);
    _divider->setObjectName(QStringLiteral("project_start_divider"));
    _divider->setFixedHeight(1);
    _divider->setAutoFillBackground(true);
    _divider->setBackgroundRole(QPalette::Midlight);
    column->addWidget(_divider);
    for (const auto &[source, name] :
         {std::pair{AppTranslations::mark("Ambiente de teste"), QStringLiteral("project_start_environment")},
          // The version is composed by the translation's own template, as on the login page.
          std::pair{versionSource(), QStringLiteral("project_start_version")}}) {
        auto *small = panelText(source, 12, QFont::Normal, content);
        small->setObjectName(name);
        small->setProperty(style_properties::role, style_properties::subdued);
        small->setAlignment(Qt::AlignCenter);
        column->addWidget(small);
    }
    column->addStretch(1);

    frameScreen(this, title, body);
}

} // namespace ventora
