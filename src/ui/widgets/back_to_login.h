#pragma once

#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace ventora {

class TextButton;

// "Voltar ao login", for a screen that says the session has ended: the way out of a
// message that "Tentar novamente" cannot mend, drawn as the screen's main button. Hidden
// until the screen shows it.
TextButton *backToLoginButton(const QString &objectName, std::function<void()> onLogout, QWidget *parent);

// Shows `login` when the session has ended, and hides it otherwise. While it shows, the
// screen's `retry` (which would only repeat the failure) is drawn as a secondary button, so
// that signing in again is the one main action; afterwards it gets its own look back.
void showBackToLogin(QPushButton *login, QPushButton *retry, bool sessionEnded);

} // namespace ventora
