/*
 * Builds a title bar with the menu button and a body holding one wrapped, centred sentence, then
 * hands both to frameScreen, which receives the page itself as the first argument.
 */
#include "app/coming_soon_page.h"

#include "core/localization/app_translations.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/widgets/screen_frame.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QVBoxLayout>

namespace ventora {

ComingSoonPage::ComingSoonPage(const QString &titleSource, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("coming_soon_page"));
    auto *title = new TitleBar(titleSource, this);
    title->addAction(new AppMenuButton);
    auto *body = new QWidget(this);
    auto *message =
        new Text(AppTranslations::mark("Esta área está preparada para as próximas etapas."), body);
    message->setObjectName(QStringLiteral("coming_soon_message"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    // Set by name, so the compiler doesn't check it: a misspelt property or value would pass
    // unnoticed.
    message->setProperty("role", QStringLiteral("subdued"));

    // This layout belongs to the body; the constructor sets none on the page itself.
    auto *centre = new QVBoxLayout(body);
    centre->setContentsMargins(24, 24, 24, 24);
    centre->addWidget(message, 0, Qt::AlignCenter);
    frameScreen(this, title, body);
}

} // namespace ventora
