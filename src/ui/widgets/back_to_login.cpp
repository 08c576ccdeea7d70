#include "ui/widgets/back_to_login.h"

#include "core/localization/app_translations.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/text_button.h"

#include <QStyle>

namespace ventora {

TextButton *backToLoginButton(const QString &objectName, std::function<void()> onLogout, QWidget *parent)
{
    auto *button = new TextButton(AppTranslations::mark("Voltar ao login"), parent);
    button->setObjectName(objectName);
    button->hide();
    QObject::connect(button, &TextButton::clicked, button, [onLogout = std::move(onLogout)] {
        if (onLogout) {
            onLogout();
        }
    });
    return button;
}

void showBackToLogin(QPushButton *login, QPushButton *retry, bool sessionEnded)
{
    login->setVisible(sessionEnded);
    if (retry == nullptr) {
        return;
    }
    static const char ownVariant[] = "ownVariant";
    if (!retry->property(ownVariant).isValid()) {
        retry->setProperty(ownVariant, retry->property(style_properties::variant).toString());
    }
    const QString variant =
        sessionEnded ? QString(style_properties::outlined) : retry->property(ownVariant).toString();
    if (retry->property(style_properties::variant).toString() != variant) {
        retry->setProperty(style_properties::variant, variant.isEmpty() ? QVariant() : QVariant(variant));
        retry->style()->unpolish(retry);
        retry->style()->polish(retry);
        retry->update();
    }
}

} // namespace ventora
