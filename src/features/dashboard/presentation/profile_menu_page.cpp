#include "features/dashboard/presentation/profile_menu_page.h"

#include "core/localization/app_translations.h"
#include "features/dashboard/presentation/profile_panel_widgets.h"
#include "ui/navigator.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/screen_frame.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

namespace ventora {

namespace {

// Passes its argument through, so that the check can sit in the initialiser list and run before
// the constructor body uses the panel pointer. For a panel of five entries, index 4 passes and
// index 5 throws.
const ProfileMenuSelection &checked(const ProfileMenuSelection &selection)
{
    if (!selection.isValid()) {
        throw std::invalid_argument("ProfileMenuPage needs an entry of a fixed panel");
    }
    return selection;
}

} // namespace

ProfileMenuPage::ProfileMenuPage(ProfileMenuSelection selection, QWidget *parent)
    : QWidget(parent), _selection(checked(selection))
{
    setObjectName(QStringLiteral("profile_menu_page"));
    const ProfilePanel &panel = *_selection.panel;
    const ProfileMenu &entry = panel.menu.at(_selection.index);

    auto *title = new TitleBar(entry.label, this);

    auto *body = new ScreenColumn(ScreenColumn::defaultMaximumWidth, this);
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();
    column->addWidget(new ProfilePanelHeader(panel.title, content));
    column->addSpacing(8);
    _icon = panelIcon(entry.icon, 56, content);
    _icon->setObjectName(QStringLiteral("profile_menu_icon"));
    _icon->setProperty(style_properties::role, style_properties::primary);
    column->addWidget(_icon, 0, Qt::AlignLeft);
    auto *label = panelText(entry.label, 22, QFont::Bold, content);
    label->setObjectName(QStringLiteral("profile_menu_label"));
    label->setHeading(true);
    column->addWidget(label);
    // Only the map has a sentence of its own; every other entry waits for the same next steps.
    auto *sentence =
        panelText(entry.label == QLatin1String("Mapa")
                      ? AppTranslations::mark("O mapa será apresentado numa próxima fase.")
                      : AppTranslations::mark("Esta área está preparada para as próximas etapas."),
                  15, QFont::Normal, content);
    sentence->setObjectName(QStringLiteral("profile_menu_sentence"));
    column->addWidget(sentence);
    column->addWidget(new ProfileSummaryCard(AppTranslations::mark("Registos demonstrativos"), content));
    column->addSpacing(8);
    auto *back = new PanelButton(AppTranslations::mark("Voltar ao painel"), PanelButton::Kind::outlined,
                                 icons::arrowBack, PanelButton::IconPlacement::leading, content);
    back->setObjectName(QStringLiteral("back_to_panel"));
    connect(back, &QPushButton::clicked, this, [this] {
        if (Navigator *navigator = Navigator::of(this)) {
            navigator->pop();
        }
    });
    column->addWidget(back, 0, Qt::AlignLeft);
    column->addStretch();

    frameScreen(this, title, body);
}

} // namespace ventora
