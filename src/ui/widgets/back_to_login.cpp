#include "ui/widgets/back_to_login.h"

#include "core/localization/app_translations.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/text_button.h"

namespace ventora {

TextButton *backToLoginButton(const QString &objectName, std::function<void()> onLogout, QWidget *parent)
{
    auto *button = new TextButton(AppTranslations::mark("Voltar ao login"), parent);
    button->setObjectName(objectName);
    button->setProperty(style_properties::variant, style_properties::outlined);
    button->hide();
    QObject::connect(button, &TextButton::clicked, button, [onLogout = std::move(onLogout)] {
        if (onLogout) {
            onLogout();
        }
    });
    return button;
}

} // namespace ventora
