/*
 * Stacks a title bar over a centred column of logo, heading, optional failure text and settings
 * button. The failure is read once, in the constructor, so showing another one takes a new page.
 * The settings button pushes a new SettingsPage, leaving this page's route underneath.
 */
#include "app/login_page_placeholder.h"

#include "app/navigator.h"
#include "core/widgets/provisional_logo.h"
#include "core/widgets/text.h"
#include "core/widgets/text_button.h"
#include "features/settings/presentation/language_menu_button.h"
#include "features/settings/presentation/settings_page.h"
#include "shared/widgets/title_bar.h"

#include <QVBoxLayout>

namespace ventora {

LoginPagePlaceholder::LoginPagePlaceholder(std::optional<AuthFailureKind> initialFailure, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("login_page_placeholder"));
    auto *title = new TitleBar(QStringLiteral("Ventora"), this);
    title->addAction(new LanguageMenuButton);

    auto *heading = new Text(QStringLiteral("Acesso ao sistema"), this);
    // The font is a copy, so the new size has no effect until setFont hands it back.
    QFont font = heading->font();
    font.setPixelSize(24);
    heading->setFont(font);
    heading->setWordWrap(true);

    auto *settings = new TextButton(QStringLiteral("Configurações"), this);
    settings->setObjectName(QStringLiteral("login_settings"));
    settings->setProperty("variant", QStringLiteral("outlined"));
    connect(settings, &QPushButton::clicked, this, [this] {
        // Looked up at each click, not stored, so the page can be built before it is placed under
        // a navigator. Without one the click does nothing.
        if (Navigator *navigator = Navigator::of(this)) {
            navigator->push(new SettingsPage);
        }
    });

    // Created without a parent; addLayout below makes it a child of the page's layout.
    auto *body = new QVBoxLayout;
    body->setContentsMargins(32, 32, 32, 32);
    body->setSpacing(20);
    body->addStretch();
    body->addWidget(new ProvisionalLogo(this), 0, Qt::AlignHCenter);
    body->addWidget(heading, 0, Qt::AlignHCenter);
    // With no failure no label is created at all, so the column keeps no gap for it.
    if (initialFailure) {
        auto *failure = new Text(authFailureMessage(*initialFailure), this);
        failure->setObjectName(QStringLiteral("login_failure"));
        failure->setProperty("role", QStringLiteral("error"));
        failure->setWordWrap(true);
        failure->setAlignment(Qt::AlignCenter);
        body->addWidget(failure);
    }
    body->addWidget(settings, 0, Qt::AlignHCenter);
    body->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addLayout(body, 1);
}

} // namespace ventora
