#include "features/auth/presentation/login_page.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "features/auth/presentation/login_controller.h"
#include "features/settings/presentation/app_menu_button.h"
#include "features/settings/presentation/language_menu_button.h"
#include "features/settings/presentation/settings_page.h"
#include "ui/accessibility.h"
#include "ui/app_version.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/busy_indicator.h"
#include "ui/widgets/field_feedback.h"
#include "ui/widgets/provisional_logo.h"
#include "ui/widgets/secret_field.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"
#include "ui/widgets/title_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace ventora {

namespace {

// Icons of the form that the shared set does not carry.
constexpr char32_t lockIcon = 0xE897;
constexpr char32_t visibilityIcon = 0xE8F4;
constexpr char32_t visibilityOffIcon = 0xE8F5;

// Serves both as the button's side and as the text margin kept free for it in the password field.
constexpr int visibilityButtonSize = 36;

Text *centredText(const QString &source, int pixelSize, QWidget *parent)
{
    auto *label = new Text(source, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// For plain Qt widgets, tool tips and accessible names, which take finished text; Text and
// TextButton are handed the source text instead.
QString translated(const QString &source)
{
    return AppTranslations::text(source);
}

} // namespace

LoginPage::LoginPage(std::shared_ptr<AuthRepository> repository, bool demoMode,
                     std::optional<AuthFailureKind> initialFailure,
                     std::shared_ptr<AuthDiagnostic> diagnostic, QWidget *parent)
    : QWidget(parent), _demoMode(demoMode),
      _controller(new LoginController(std::move(repository), std::move(diagnostic), initialFailure, this))
{
    setObjectName(QStringLiteral("login_page"));

    auto *title = new TitleBar(QString(), this);
    title->setScreenTitle(AppTranslations::mark("Acesso ao sistema"));
    auto *language = new LanguageMenuButton;
    title->addAction(language);
    _settingsButton = new QToolButton;
    _settingsButton->setObjectName(QStringLiteral("login_settings"));
    _settingsButton->setIconSize(QSize(24, 24));
    _settingsButton->setIcon(materialIcon(icons::settings));
    _settingsButton->setCursor(Qt::PointingHandCursor);
    connect(_settingsButton, &QToolButton::clicked, this, [this] {
        if (Navigator *navigator = Navigator::of(this)) {
            navigator->push(new SettingsPage);
        }
    });
    title->addAction(_settingsButton);
    // Diagnóstico and Sobre, also before any sign-in.
    title->addAction(new AppMenuButton);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("login_scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    // Given while still empty: the scroll area measures the widget it is given at once, and
    // a measure of the whole form here would be thrown away when the page is laid out.
    scroll->setWidget(content);
    auto *middle = new QVBoxLayout(content);
    middle->setContentsMargins(24, 24, 24, 24);
    middle->setSpacing(0);
    middle->addStretch();
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *column = new QWidget(content);
    column->setObjectName(QStringLiteral("login_column"));
    column->setMaximumWidth(maximumContentWidth);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(12);
    columnLayout->addWidget(buildCard());
    if (!_demoMode) {
        auto *environment = centredText(AppTranslations::mark("Ambiente de teste"), 12, column);
        environment->setObjectName(QStringLiteral("login_environment"));
        environment->setProperty(style_properties::role, style_properties::subdued);
        columnLayout->addWidget(environment);
    }
    auto *version = centredText(versionSource(), 12, column);
    version->setObjectName(QStringLiteral("login_version"));
    version->setProperty(style_properties::role, style_properties::subdued);
    columnLayout->addWidget(version);
    row->addWidget(column, 100);
    row->addStretch(1);
    middle->addLayout(row);
    middle->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(scroll, 1);

    // The form first, then the bar's buttons: the page opens with the user name focused.
    setTabOrder(_username, _password);
    setTabOrder(_password, _visibility);
    setTabOrder(_visibility, _remember);
    setTabOrder(_remember, _submit);
    setTabOrder(_submit, language);
    setTabOrder(language, _settingsButton);

    if (const std::optional<QString> name = SettingsController::instance().rememberedUserName()) {
        _username->setText(*name);
        _controller->setRememberUsername(true);
    }
    connect(_controller, &LoginController::changed, this, &LoginPage::refresh);
    _settingsListener.start(this, [this] { refresh(); });
    setPasswordHidden(true);
}

// The listener ends first, so no settings change can call refresh() on a page being torn down. The
// controller is a child object and is deleted only later, by the base class; dispose() keeps it
// from notifying this page and makes a running attempt end without effect. Both fields are emptied
// whether or not the user name was to be remembered.
LoginPage::~LoginPage()
{
    _settingsListener.end();
    _username->clear();
    _password->clear();
    _controller->dispose();
}

QWidget *LoginPage::buildCard()
{
    _card = new QFrame;
    _card->setObjectName(QStringLiteral("login_card"));
    _card->setProperty(style_properties::card, true);
    auto *column = new QVBoxLayout(_card);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(8);

    column->addWidget(new ProvisionalLogo(_card), 0, Qt::AlignHCenter);
    column->addSpacing(8);
    _title = centredText(AppTranslations::mark("Ventora"), 32, _card);
    _title->setObjectName(QStringLiteral("login_title"));
    _title->setHeading(true);
    _title->setProperty(style_properties::role, style_properties::primary);
    QFont titleFont = _title->font();
    titleFont.setBold(true);
    _title->setFont(titleFont);
    column->addWidget(_title);
    auto *subtitle = centredText(AppTranslations::mark("Acesso ao sistema"), 16, _card);
    subtitle->setObjectName(QStringLiteral("login_subtitle"));
    column->addWidget(subtitle);
    column->addSpacing(16);

    _username = new QLineEdit(_card);
    _username->setObjectName(QStringLiteral("login_username"));
    _username->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    _usernameIcon = _username->addAction(materialIcon(icons::person, QPalette::PlaceholderText),
                                         QLineEdit::LeadingPosition);
    auto *usernameLabel = new Text(AppTranslations::mark("Utilizador"), _card);
    usernameLabel->setBuddy(_username);
    _usernameError =
        errorLabel(QStringLiteral("login_username_error"), SettingsController::instance(), _card);
    connect(_username, &QLineEdit::textEdited, _controller, &LoginController::clearUsernameError);
    connect(_username, &QLineEdit::returnPressed, this, [this] { _password->setFocus(Qt::TabFocusReason); });
    column->addWidget(usernameLabel);
    column->addWidget(_username);
    column->addWidget(_usernameError);
    column->addSpacing(4);

    _password = new SecretField(_card);
    _password->setObjectName(QStringLiteral("login_password"));
    _password->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData |
                                   Qt::ImhHiddenText);
    _passwordIcon =
        _password->addAction(materialIcon(lockIcon, QPalette::PlaceholderText), QLineEdit::LeadingPosition);
    _password->setTextMargins(0, 0, visibilityButtonSize, 0);
    _password->installEventFilter(this);
    _visibility = new QToolButton(_password);
    _visibility->setObjectName(QStringLiteral("login_password_visibility"));
    _visibility->setFixedSize(visibilityButtonSize, visibilityButtonSize);
    _visibility->setIconSize(QSize(20, 20));
    _visibility->setCursor(Qt::PointingHandCursor);
    // A toggle, pressed while the password shows: its name stays, its state says which.
    _visibility->setCheckable(true);
    connect(_visibility, &QToolButton::toggled, this, [this](bool shown) { setPasswordHidden(!shown); });
    auto *passwordLabel = new Text(AppTranslations::mark("Senha"), _card);
    passwordLabel->setBuddy(_password);
    _passwordError =
        errorLabel(QStringLiteral("login_password_error"), SettingsController::instance(), _card);
    connect(_password, &QLineEdit::textEdited, _controller, &LoginController::clearPasswordError);
    connect(_password, &QLineEdit::returnPressed, this, &LoginPage::submit);
    column->addWidget(passwordLabel);
    column->addWidget(_password);
    column->addWidget(_passwordError);
    _password->setEchoMode(QLineEdit::Password);

    _remember = new QCheckBox(_card);
    _remember->setObjectName(QStringLiteral("login_remember"));
    connect(_remember, &QCheckBox::toggled, this, &LoginPage::remember);
    column->addWidget(_remember);

    _message = errorLabel(QStringLiteral("login_message"), SettingsController::instance(), _card);
    _message->setAlignment(Qt::AlignCenter);
    column->addWidget(_message);
    column->addSpacing(4);

    _submit = new TextButton(AppTranslations::mark("Entrar"), _card);
    _submit->setObjectName(QStringLiteral("login_submit"));
    _submit->setMinimumHeight(48);
    _submit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(_submit, &QPushButton::clicked, this, &LoginPage::submit);
    // While busy the caption gives way to the indicator and "A entrar…".
    _busyRow = new QWidget(_submit);
    _busyRow->setObjectName(QStringLiteral("login_submit_busy"));
    _busyRow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *busyLayout = new QHBoxLayout(_busyRow);
    busyLayout->setContentsMargins(0, 0, 0, 0);
    busyLayout->setSpacing(10);
    busyLayout->addStretch();
    _busyIndicator = new BusyIndicator(_busyRow);
    _busyIndicator->setObjectName(QStringLiteral("login_progress"));
    // Greyed with the button it stands in, as its caption would be.
    _busyIndicator->setColorRole(QPalette::WindowText);
    busyLayout->addWidget(_busyIndicator);
    _busyText = new Text(AppTranslations::mark("A entrar…"), _busyRow);
    _busyText->setObjectName(QStringLiteral("login_submit_busy_text"));
    QFont busyFont = _busyText->font();
    busyFont.setWeight(QFont::Medium);
    _busyText->setFont(busyFont);
    busyLayout->addWidget(_busyText);
    busyLayout->addStretch();
    _busyRow->hide();
    auto *submitLayout = new QHBoxLayout(_submit);
    submitLayout->setContentsMargins(0, 0, 0, 0);
    submitLayout->addWidget(_busyRow);
    column->addWidget(_submit);
    return _card;
}

void LoginPage::refresh()
{
    const LoginController &controller = *_controller;
    const bool busy = controller.busy();

    _usernameError->setSource(controller.usernameError().value_or(QString()));
    _usernameError->setVisible(controller.usernameError().has_value());
    setInvalid(_username, controller.usernameError().has_value());
    _passwordError->setSource(controller.passwordError().value_or(QString()));
    _passwordError->setVisible(controller.passwordError().has_value());
    setInvalid(_password, controller.passwordError().has_value());

    _username->setAccessibleName(translated(AppTranslations::mark("Utilizador")));
    _username->setAccessibleDescription(_usernameError->isVisibleTo(this) ? _usernameError->text()
                                                                          : QString());
    _password->setAccessibleName(translated(AppTranslations::mark("Senha")));
    _password->setAccessibleDescription(_passwordError->isVisibleTo(this) ? _passwordError->text()
                                                                          : QString());
    const QString visibilityLabel = translated(AppTranslations::mark("Mostrar senha"));
    _visibility->setToolTip(visibilityLabel);
    _visibility->setAccessibleName(visibilityLabel);
    const QString settingsLabel = translated(AppTranslations::mark("Configurações"));
    _settingsButton->setToolTip(settingsLabel);
    _settingsButton->setAccessibleName(settingsLabel);
    _remember->setText(translated(AppTranslations::mark("Lembrar utilizador")));
    {
        const QSignalBlocker block(_remember);
        _remember->setChecked(controller.rememberUsername());
    }

    const QString message = controller.message().value_or(QString());
    _message->setSource(message);
    _message->setVisible(!message.isEmpty());
    if (message != _shownMessage) {
        _shownMessage = message;
        announce(_message, _message->text());
    }

    for (QWidget *control : std::initializer_list<QWidget *>{_username, _password, _visibility, _remember}) {
        control->setEnabled(!busy);
    }
    _submit->setEnabled(!busy);
    _submit->setSource(busy ? QString() : AppTranslations::mark("Entrar"));
    _busyRow->setVisible(busy);
    _busyIndicator->setAccessibleName(busy ? translated(AppTranslations::mark("A iniciar sessão"))
                                           : QString());
    if (busy) {
        _submit->setAccessibleName(_busyText->text());
    }
}

void LoginPage::setPasswordHidden(bool hidden)
{
    _passwordHidden = hidden;
    _password->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    _visibility->setIcon(
        materialIcon(_passwordHidden ? visibilityIcon : visibilityOffIcon, QPalette::PlaceholderText));
    refresh();
}

void LoginPage::placeVisibilityButton()
{
    // Four pixels from the right edge and centred in height: in a field of 300 by 44, the 36-pixel
    // button goes to x = 300 - 36 - 4 = 260 and y = (44 - 36) / 2 = 4.
    _visibility->move(_password->width() - _visibility->width() - 4,
                      (_password->height() - _visibility->height()) / 2);
}

bool LoginPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _password && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        placeVisibilityButton();
    }
    // The event is only observed, so the field still handles its own resize and show.
    return QWidget::eventFilter(watched, event);
}

QWidget *LoginPage::arrivalFocus() const
{
    return _controller->rememberUsername() && !_username->text().isEmpty() ? _password : _username;
}

void LoginPage::remember(bool value)
{
    _controller->setRememberUsername(value);
    // Unticked, the name is forgotten at once, not at the next sign-in.
    if (!value) {
        SettingsController::instance().setRememberedUserName(std::nullopt);
    }
}

void LoginPage::focusAfterAttempt()
{
    focusResult(_controller->usernameError() ? _username : _password);
}

void LoginPage::submit()
{
    // The focus stays where the attempt started: the fields wait, disabled, while it runs.
    submitForm(this, _username->text(), _password->text());
}

QCoro::Task<void> LoginPage::submitForm(QPointer<LoginPage> self, QString username, QString password)
{
    QCoro::Task<std::optional<AuthResult>> attempt =
        self->_controller->submit(std::move(username), std::move(password));
    const std::optional<AuthResult> result = co_await std::move(attempt);
    if (!self || !isMounted(self)) {
        co_return;
    }
    if (result && (result->success || result->failureKind)) {
        self->_password->clear();
    }
    if (!result || !result->success) {
        if (!self->_controller->busy()) {
            self->focusAfterAttempt();
        }
        co_return;
    }
    const bool remembered = self->_controller->rememberUsername();
    SettingsController::instance().setRememberedUserName(
        remembered ? std::optional(self->_username->text().trimmed()) : std::nullopt);
    if (!remembered) {
        self->_username->clear();
    }
    Navigator *navigator = Navigator::of(self);
    if (navigator == nullptr) {
        co_return;
    }
    const AccessResult::Contexts companies =
        result->accessResult ? result->accessResult->contexts() : AccessResult::Contexts{};
    if (companies.size() >= 2) {
        navigator->pushReplacementNamed(RoutePaths::companies, companies);
    } else {
        navigator->pushReplacementNamed(self->_demoMode ? RoutePaths::demo : RoutePaths::authorizedContexts);
    }
}

} // namespace ventora
