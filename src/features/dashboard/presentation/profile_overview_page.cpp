#include "features/dashboard/presentation/profile_overview_page.h"

#include "core/localization/app_translations.h"
#include "features/dashboard/presentation/profile_panel.h"
#include "features/dashboard/presentation/profile_preview_card.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/screen_frame.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QVBoxLayout>

namespace ventora {

ProfileOverviewPage::ProfileOverviewPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("profile_overview_page"));

    auto *title = new TitleBar(AppTranslations::mark("Conheça os perfis"), this);
    title->addAction(new AppMenuButton);

    auto *body = new ScreenColumn(ScreenColumn::defaultMaximumWidth, this);
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();
    auto *heading =
        panelText(AppTranslations::mark("Um aplicativo, quatro perfis"), 24, QFont::Bold, content);
    heading->setObjectName(QStringLiteral("profile_overview_heading"));
    heading->setHeading(true);
    column->addWidget(heading);
    auto *intro =
        panelText(AppTranslations::mark("Explore os painéis dos quatro perfis com dados demonstrativos."), 15,
                  QFont::Normal, content);
    intro->setObjectName(QStringLiteral("profile_overview_intro"));
    column->addWidget(intro);
    column->addSpacing(4);

    struct Profile {
        char32_t icon;
        QString title;
        QString description;
        QStringList roles;
        // Where "Acessar demonstração" leads: the panel's dashboard, or the transporter's
        // choice of function when there is no panel.
        const ProfilePanel *panel;
    };
    // clang-format off
    const QList<Profile> profiles{
        {icons::eco, AppTranslations::mark("Produtor"),
         AppTranslations::mark("Acompanha os resíduos desde a sua origem e prepara sua gestão."), {},
         &ProfilePanel::producer()},
        {icons::localShipping, AppTranslations::mark("Transportador"),
         AppTranslations::mark("Organiza o transporte e acompanha as operações de recolha e entrega."),
         {AppTranslations::mark("Gestor"), AppTranslations::mark("Motorista")}, nullptr},
        {icons::factory, AppTranslations::mark("Destinatário"),
         AppTranslations::mark("Acompanha a receção dos resíduos e o seu encaminhamento."), {},
         &ProfilePanel::recipient()},
        {icons::hub, AppTranslations::mark("Central"),
         AppTranslations::mark("Apoia a gestão integrada mediante delegação e contexto autorizados."), {},
         &ProfilePanel::central()},
    };
    // clang-format on
    for (const Profile &profile : profiles) {
        const ProfilePanel *panel = profile.panel;
        const auto open = [this, panel] {
            if (Navigator *navigator = Navigator::of(this)) {
                if (panel != nullptr) {
                    navigator->pushNamed(RoutePaths::dashboard, panel);
                } else {
                    navigator->pushNamed(RoutePaths::transportRoles);
                }
            }
        };
        column->addWidget(new ProfilePreviewCard(profile.icon, profile.title, profile.description,
                                                 profile.roles, open, content));
    }
    column->addStretch();

    frameScreen(this, title, body);
}

} // namespace ventora
