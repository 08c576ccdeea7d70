#include "features/dashboard/presentation/transport_role_page.h"

#include "core/localization/app_translations.h"
#include "features/dashboard/presentation/profile_panel.h"
#include "features/dashboard/presentation/profile_panel_widgets.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/screen_frame.h"
#include "ui/widgets/title_bar.h"

#include <QVBoxLayout>

namespace ventora {

TransportRolePage::TransportRolePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("transport_role_page"));

    auto *title = new TitleBar(AppTranslations::mark("Transportador"), this);
    title->addAction(new AppMenuButton);

    auto *body = new ScreenColumn(ScreenColumn::defaultMaximumWidth, this);
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();
    auto *prompt =
        panelText(AppTranslations::mark("Escolha a função no Transportador"), 20, QFont::Bold, content);
    prompt->setObjectName(QStringLiteral("transport_role_prompt"));
    prompt->setHeading(true);
    column->addWidget(prompt);
    column->addWidget(new DemonstrativeDataLabel(content));
    column->addSpacing(4);

    struct Role {
        QString label;
        char32_t icon;
        QString objectName;
        const ProfilePanel *panel;
    };
    for (const Role &role : {
             Role{AppTranslations::mark("Gestor"), icons::engineering, QStringLiteral("transport_manager"),
                  &ProfilePanel::transporterManager()},
             Role{AppTranslations::mark("Motorista"), icons::person, QStringLiteral("transport_driver"),
                  &ProfilePanel::transporterDriver()},
         }) {
        const ProfilePanel *panel = role.panel;
        auto *card = new ProfileMenuCard(
            role.label, role.icon,
            [this, panel] {
                if (Navigator *navigator = Navigator::of(this)) {
                    navigator->pushNamed(RoutePaths::dashboard, panel);
                }
            },
            {}, content);
        card->setObjectName(role.objectName);
        column->addWidget(card);
    }
    column->addStretch();

    frameScreen(this, title, body);
}

} // namespace ventora
