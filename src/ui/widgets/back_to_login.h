#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ventora {

class TextButton;

// "Voltar ao login", for a screen that says the session has ended: the way out of a
// message that "Tentar novamente" cannot mend. Hidden until the screen shows it.
TextButton *backToLoginButton(const QString &objectName, std::function<void()> onLogout, QWidget *parent);

} // namespace ventora
