#pragma once

#include "core/access/auth_failure_kind.h"
#include "ui/navigator.h"
#include "ui/settings_listener.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QLineEdit;
class QToolButton;

namespace ventora {

class AuthDiagnostic;
class AuthRepository;
class BusyIndicator;
class LoginController;
class Text;
class TextButton;

// The route "/": the user name and password form with its sign-in attempt, the
// language menu and the way to the settings. On success it replaces itself with the
// company choice when several companies were offered, otherwise with the context
// choice (the demonstration start page in the demonstration mode).
class LoginPage : public QWidget, public ArrivalFocus {
    Q_OBJECT

public:
    static constexpr int maximumContentWidth = 480;

    LoginPage(std::shared_ptr<AuthRepository> repository, bool demoMode,
              std::optional<AuthFailureKind> initialFailure, std::shared_ptr<AuthDiagnostic> diagnostic,
              QWidget *parent = nullptr);
    ~LoginPage() override;

    LoginController *controller() const { return _controller; }
    bool demoMode() const { return _demoMode; }
    bool passwordHidden() const { return _passwordHidden; }
    // The user name, or the password when the user name is remembered.
    QWidget *arrivalFocus() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildCard();
    void refresh();
    void setPasswordHidden(bool hidden);
    void placeVisibilityButton();
    void submit();
    void remember(bool value);
    // After an attempt: the field in error, else the password to type again.
    void focusAfterAttempt();

    static QCoro::Task<void> submitForm(QPointer<LoginPage> self, QString username, QString password);

    bool _demoMode;
    LoginController *_controller;
    SettingsListener _settingsListener;
    bool _passwordHidden = true;
    QString _shownMessage;

    QToolButton *_settingsButton = nullptr;
    QFrame *_card = nullptr;
    Text *_title = nullptr;
    QLineEdit *_username = nullptr;
    QLineEdit *_password = nullptr;
    QAction *_usernameIcon = nullptr;
    QAction *_passwordIcon = nullptr;
    QToolButton *_visibility = nullptr;
    Text *_usernameError = nullptr;
    Text *_passwordError = nullptr;
    QCheckBox *_remember = nullptr;
    Text *_message = nullptr;
    TextButton *_submit = nullptr;
    QWidget *_busyRow = nullptr;
    BusyIndicator *_busyIndicator = nullptr;
    Text *_busyText = nullptr;
};

} // namespace ventora
