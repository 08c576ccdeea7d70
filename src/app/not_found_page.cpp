/*
 * Shows a title bar, a message and a button that leads back to the root route, the only navigation
 * the page offers itself.
 */
#include "app/not_found_page.h"

#include "app/app_routes.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"
#include "ui/widgets/title_bar.h"

#include <QVBoxLayout>

namespace ventora {

NotFoundPage::NotFoundPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("not_found_page"));
    auto *title = new TitleBar(QStringLiteral("Página não encontrada"), this);
    auto *message = new Text(QStringLiteral("Esta página não está disponível no protótipo."), this);
    message->setObjectName(QStringLiteral("not_found_message"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    auto *home = new TextButton(QStringLiteral("Voltar ao início"), this);
    home->setObjectName(QStringLiteral("not_found_home"));
    connect(home, &QPushButton::clicked, this, [this] {
        if (Navigator *navigator = Navigator::of(this)) {
            // Clears the whole stack instead of popping, so the way home doesn't depend on what
            // lies beneath and the back action can't return here.
            navigator->pushNamedAndRemoveAll(RoutePaths::root);
        }
    });

    auto *body = new QVBoxLayout;
    body->setContentsMargins(24, 24, 24, 24);
    body->setSpacing(24);
    // This stretch and the one after the button share the spare height equally, which keeps the
    // message and button in the middle.
    body->addStretch();
    // Added without an alignment so that the label gets the full width to wrap in, while the
    // button keeps its own size.
    body->addWidget(message);
    body->addWidget(home, 0, Qt::AlignCenter);
    body->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addLayout(body, 1);
}

} // namespace ventora
