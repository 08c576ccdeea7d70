#include "features/settings/presentation/settings_page.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "features/settings/data/printer_test.h"
#include "features/settings/presentation/ticket_progress.h"
#include "ui/accessibility.h"
#include "ui/app_version.h"
#include "ui/navigator.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/field_feedback.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"
#include "ui/widgets/title_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <array>

namespace ventora {

namespace {

constexpr int defaultPort = 9100;
constexpr std::array<int, 2> paperWidths{58, 80};
constexpr int formMaximumWidth = 720;
constexpr int sectionGap = 16;

const QString hostError = QStringLiteral("Indique o endereço da impressora.");
const QString portError = QStringLiteral("Indique uma porta válida.");

// One picker row: the untranslated caption and the enum value as an int, the form in which it is
// stored as item data and later cast back.
struct Choice {
    const char *source;
    int value;
};

constexpr std::array<Choice, 3> themeChoices{{
    {"Sistema", static_cast<int>(ThemeMode::system)},
    {"Claro", static_cast<int>(ThemeMode::light)},
    {"Escuro", static_cast<int>(ThemeMode::dark)},
}};

// The position in this array is the row in the picker. buildForm() and refresh() both index by it,
// so rows must not be inserted or sorted in the picker alone.
constexpr std::array<Choice, 3> printerChoices{{
    {"Sistema / navegador", static_cast<int>(PrinterConnection::system)},
    {"Rede (IP)", static_cast<int>(PrinterConnection::network)},
    {"Bluetooth", static_cast<int>(PrinterConnection::bluetooth)},
}};

// A whole decimal number from 1 to 65535.
std::optional<int> validPort(const QString &text)
{
    bool ok = false;
    const int port = text.toInt(&ok, 10);
    // Both tests are needed: "" and "91x" fail to parse, while "70000" parses and is stopped only
    // by the upper bound.
    if (!ok || port < 1 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

Text *heading(const QString &source, SettingsController &settings, QWidget *parent)
{
    auto *label = new Text(source, settings, parent);
    QFont font = label->font();
    font.setPixelSize(18);
    font.setWeight(QFont::Medium);
    label->setFont(font);
    label->setWordWrap(true);
    label->setHeading(true);
    return label;
}

Text *note(const QString &source, SettingsController &settings, QWidget *parent)
{
    auto *label = new Text(source, settings, parent);
    label->setProperty(style_properties::role, style_properties::subdued);
    label->setWordWrap(true);
    return label;
}

// The buddy link ties the caption to its field for keyboard mnemonics and assistive technology, so
// `field` has to exist before its label is made.
Text *fieldLabel(const QString &source, QWidget *field, SettingsController &settings, QWidget *parent)
{
    auto *label = new Text(source, settings, parent);
    label->setWordWrap(true);
    label->setBuddy(field);
    return label;
}

} // namespace

SettingsPage::SettingsPage(QWidget *parent) : SettingsPage(SettingsController::instance(), parent) {}

SettingsPage::SettingsPage(SettingsController &settings, QWidget *parent)
    : QWidget(parent), _settings(&settings)
{
    setObjectName(QStringLiteral("settings_page"));
    auto *title = new TitleBar(QStringLiteral("Configurações"), this);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("settings_scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *centre = new QHBoxLayout(content);
    centre->setContentsMargins(24, 16, 24, 24);
    centre->addStretch();
    QWidget *form = buildForm();
    form->setMaximumWidth(formMaximumWidth);
    centre->addWidget(form, 100);
    centre->addStretch();
    scroll->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(scroll, 1);

    connect(&settings, &SettingsController::changed, this, &SettingsPage::refresh);
    refresh();
}

QWidget *SettingsPage::buildForm()
{
    SettingsController &settings = *_settings;
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    addLanguage(column, form);
    column->addSpacing(sectionGap);
    addAppearance(column, form);
    column->addSpacing(sectionGap);
    addPrinter(column, form);
    column->addSpacing(sectionGap);
    addActions(column, form);
    column->addSpacing(sectionGap);
    auto *version = note(versionSource(), settings, form);
    version->setObjectName(QStringLiteral("settings_version"));
    column->addWidget(version);
    column->addStretch();

    setTabOrder(_language, _theme);
    setTabOrder(_theme, _printer);
    setTabOrder(_printer, _paper);
    setTabOrder(_paper, _host);
    setTabOrder(_host, _port);
    setTabOrder(_port, _save);
    setTabOrder(_save, _test);
    return form;
}

void SettingsPage::addLanguage(QVBoxLayout *column, QWidget *form)
{
    SettingsController &settings = *_settings;
    _language = new QComboBox(form);
    for (const AppLanguage &language : AppLanguage::all()) {
        _language->addItem(language.nativeName, language.code);
    }
    connect(_language, &QComboBox::activated, this, &SettingsPage::chooseLanguage);
    column->addWidget(heading(QStringLiteral("Idioma"), settings, form));
    column->addWidget(fieldLabel(QStringLiteral("Idioma da aplicação"), _language, settings, form));
    column->addWidget(_language);
    column->addWidget(
        note(QStringLiteral("A alteração de idioma é aplicada imediatamente em toda a aplicação."), settings,
             form));
}

void SettingsPage::addAppearance(QVBoxLayout *column, QWidget *form)
{
    SettingsController &settings = *_settings;
    _theme = new QComboBox(form);
    for (const Choice &choice : themeChoices) {
        _theme->addItem(QString(), choice.value);
    }
    connect(_theme, &QComboBox::activated, this, &SettingsPage::chooseTheme);
    column->addWidget(heading(QStringLiteral("Aparência"), settings, form));
    column->addWidget(fieldLabel(QStringLiteral("Tema"), _theme, settings, form));
    column->addWidget(_theme);
}

void SettingsPage::addPrinter(QVBoxLayout *column, QWidget *form)
{
    SettingsController &settings = *_settings;
    _printer = new QComboBox(form);
    for (const Choice &choice : printerChoices) {
        _printer->addItem(QString(), choice.value);
    }
    // Only the network printer works on the desktop; the others are shown, not offered.
    auto *printerModel = qobject_cast<QStandardItemModel *>(_printer->model());
    for (int row = 0; row < _printer->count(); ++row) {
        if (static_cast<PrinterConnection>(printerChoices[static_cast<std::size_t>(row)].value) !=
            PrinterConnection::network) {
            printerModel->item(row)->setEnabled(false);
        }
    }
    connect(_printer, &QComboBox::activated, this, &SettingsPage::choosePrinter);
    _paper = new QComboBox(form);
    for (const int width : paperWidths) {
        _paper->addItem(QStringLiteral("%1 mm").arg(width), width);
    }
    connect(_paper, &QComboBox::activated, this, &SettingsPage::choosePaper);
    column->addWidget(heading(QStringLiteral("Impressora"), settings, form));
    column->addWidget(fieldLabel(QStringLiteral("Ligação"), _printer, settings, form));
    column->addWidget(_printer);
    column->addWidget(fieldLabel(QStringLiteral("Largura do papel"), _paper, settings, form));
    column->addWidget(_paper);
    column->addWidget(buildNetworkFields(form));
    column->addWidget(
        note(QStringLiteral("Bluetooth está disponível na aplicação Android."), settings, form));
}

QWidget *SettingsPage::buildNetworkFields(QWidget *form)
{
    SettingsController &settings = *_settings;
    _networkFields = new QWidget(form);
    auto *network = new QVBoxLayout(_networkFields);
    network->setContentsMargins(0, 0, 0, 0);
    network->setSpacing(8);
    _host = new QLineEdit(settings.host, _networkFields);
    _host->setObjectName(QStringLiteral("settings_host"));
    _host->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhUrlCharactersOnly);
    _hostError = errorLabel(QStringLiteral("settings_host_error"), settings, _networkFields);
    _port = new QLineEdit(QString::number(settings.port), _networkFields);
    _port->setObjectName(QStringLiteral("settings_port"));
    _port->setInputMethodHints(Qt::ImhDigitsOnly);
    _portError = errorLabel(QStringLiteral("settings_port_error"), settings, _networkFields);
    network->addWidget(fieldLabel(QStringLiteral("Endereço da impressora"), _host, settings, _networkFields));
    network->addWidget(_host);
    network->addWidget(_hostError);
    network->addWidget(fieldLabel(QStringLiteral("Porta"), _port, settings, _networkFields));
    network->addWidget(_port);
    network->addWidget(_portError);
    return _networkFields;
}

void SettingsPage::addActions(QVBoxLayout *column, QWidget *form)
{
    SettingsController &settings = *_settings;
    _save = new TextButton(QStringLiteral("Guardar"), settings, form);
    _save->setObjectName(QStringLiteral("settings_save"));
    _test = new TextButton(QStringLiteral("Testar impressão"), settings, form);
    _test->setObjectName(QStringLiteral("settings_test"));
    _test->setProperty(style_properties::variant, style_properties::outlined);
    _save->setIcon(materialIcon(icons::save));
    _test->setIcon(materialIcon(icons::print));
    for (TextButton *button : {_save, _test}) {
        button->setIconSize(QSize(20, 20));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    connect(_save, &QPushButton::clicked, this, [this] { savePrinter(this, false); });
    connect(_test, &QPushButton::clicked, this, [this] { savePrinter(this, true); });
    // Side by side, or one above the other where a language's captions do not fit.
    auto *buttons = new ButtonRowLayout;
    buttons->setSpacing(12);
    buttons->addWidget(_save);
    buttons->addWidget(_test);
    column->addLayout(buttons);

    _progress = new QProgressBar(form);
    _progress->setObjectName(QStringLiteral("settings_progress"));
    _progress->setRange(0, 0);
    _progress->setTextVisible(false);
    _progress->hide();
    column->addWidget(_progress);
    _ticketProgress = new TicketProgress(settings, form);
    column->addWidget(_ticketProgress);
}

void SettingsPage::refresh()
{
    if (!_settings) {
        return;
    }
    const SettingsController &settings = *_settings;
    const auto tr = [&settings](const QString &source) {
        return AppTranslations::text(source, settings.languageCode);
    };
    const QSignalBlocker blockLanguage(_language);
    const QSignalBlocker blockTheme(_theme);
    const QSignalBlocker blockPrinter(_printer);
    const QSignalBlocker blockPaper(_paper);

    _language->setCurrentIndex(_language->findData(settings.languageCode));
    _language->setObjectName(QStringLiteral("settings_language_") + settings.languageCode);
    nameChoices(_language, tr(QStringLiteral("Idioma da aplicação")));

    for (std::size_t row = 0; row < themeChoices.size(); ++row) {
        _theme->setItemText(static_cast<int>(row), tr(QString::fromUtf8(themeChoices[row].source)));
    }
    _theme->setCurrentIndex(_theme->findData(static_cast<int>(settings.themeMode)));
    _theme->setObjectName(QStringLiteral("settings_theme_") + choiceName(themeModeNames, settings.themeMode));
    nameChoices(_theme, tr(QStringLiteral("Tema")));

    for (std::size_t row = 0; row < printerChoices.size(); ++row) {
        _printer->setItemText(static_cast<int>(row), tr(QString::fromUtf8(printerChoices[row].source)));
    }
    _printer->setCurrentIndex(_printer->findData(static_cast<int>(settings.printer)));
    _printer->setObjectName(QStringLiteral("settings_printer_") +
                            choiceName(printerConnectionNames, settings.printer));
    nameChoices(_printer, tr(QStringLiteral("Ligação")));

    _paper->setCurrentIndex(_paper->findData(settings.paperWidth));
    _paper->setObjectName(QStringLiteral("settings_paper_") + QString::number(settings.paperWidth));
    nameChoices(_paper, tr(QStringLiteral("Largura do papel")));

    _networkFields->setVisible(settings.printer == PrinterConnection::network);
    _host->setAccessibleName(tr(QStringLiteral("Endereço da impressora")));
    _port->setAccessibleName(tr(QStringLiteral("Porta")));
    _host->setAccessibleDescription(_hostError->isVisibleTo(this) ? _hostError->text() : QString());
    _port->setAccessibleDescription(_portError->isVisibleTo(this) ? _portError->text() : QString());

    setBusy(_busy);
}

void SettingsPage::setBusy(bool busy)
{
    _busy = busy;
    // The language and theme pickers are left out and stay usable, since savePrinter() does not
    // read them.
    for (QWidget *control : std::initializer_list<QWidget *>{_printer, _paper, _host, _port, _save, _test}) {
        control->setEnabled(!busy);
    }
    _progress->setVisible(busy);
    _progress->setAccessibleName(
        busy ? AppTranslations::text(QStringLiteral("Guardar"), _settings->languageCode) : QString());
}

bool SettingsPage::validate(bool test)
{
    const bool hostMissing =
        test && _settings->printer == PrinterConnection::network && _host->text().trimmed().isEmpty();
    const bool portInvalid = !validPort(_port->text());
    _hostError->setSource(hostMissing ? hostError : QString());
    _hostError->setVisible(hostMissing);
    setInvalid(_host, hostMissing);
    _portError->setSource(portInvalid ? portError : QString());
    _portError->setVisible(portInvalid);
    setInvalid(_port, portInvalid);
    _host->setAccessibleDescription(hostMissing ? _hostError->text() : QString());
    _port->setAccessibleDescription(portInvalid ? _portError->text() : QString());
    if (hostMissing && _host->isVisible()) {
        _host->setFocus(Qt::OtherFocusReason);
    } else if (portInvalid && _port->isVisible()) {
        _port->setFocus(Qt::OtherFocusReason);
    }
    return !hostMissing && !portInvalid;
}

// Guarded pointers alone are not enough after a wait, because a page that was let go still exists
// until its deletion. A page used without any navigator counts as mounted.
bool SettingsPage::mounted() const
{
    // A page the navigator has let go of is only waiting to be deleted.
    const Navigator *navigator = Navigator::of(this);
    return navigator == nullptr || navigator->pageOf(this) != nullptr;
}

void SettingsPage::message(const QString &source)
{
    MessageBar::showMessage(this, source, *_settings);
}

void SettingsPage::chooseLanguage(int index)
{
    apply(this, _settings->setLanguage(_language->itemData(index).toString()));
}

void SettingsPage::chooseTheme(int index)
{
    apply(this, _settings->setTheme(static_cast<ThemeMode>(_theme->itemData(index).toInt())));
}

void SettingsPage::choosePrinter(int index)
{
    // The field is set before save() is called so that the write includes the new choice;
    // choosePaper() keeps the same order.
    _settings->printer = static_cast<PrinterConnection>(_printer->itemData(index).toInt());
    apply(this, _settings->save());
}

void SettingsPage::choosePaper(int index)
{
    _settings->paperWidth = _paper->itemData(index).toInt();
    apply(this, _settings->save());
}

// Awaits a write already under way and reports its failure. A QCoro task runs on when its Task
// object is dropped, and the pickers' handlers do drop it, so an exception has to end here or
// nobody would see it.
QCoro::Task<void> SettingsPage::apply(QPointer<SettingsPage> self, QCoro::Task<void> pending)
{
    try {
        co_await pending;
    } catch (...) {
        // The chosen value stays in effect in memory; only the write failed.
        if (self && self->_settings && self->mounted()) {
            self->message(QStringLiteral("Não foi possível guardar as configurações."));
        }
    }
}

QCoro::Task<void> SettingsPage::savePrinter(QPointer<SettingsPage> self, bool test)
{
    if (!self || self->_busy || !self->validate(test)) {
        co_return;
    }
    QPointer<SettingsController> settings = self->_settings;
    // Read before the button is disabled, which may move the focus on.
    const bool testFocused = test && self->_test->hasFocus();
    self->setBusy(true);
    bool done = true;
    bool cancelled = false;
    try {
        settings->host = self->_host->text().trimmed();
        settings->port = validPort(self->_port->text()).value_or(defaultPort);
        co_await settings->save();
        if (test) {
            if (!settings || !self) {
                throw std::runtime_error("settings gone");
            }
            co_await printTest(*settings, std::chrono::seconds(8), self->_ticketProgress->start(testFocused));
        }
    } catch (const PrinterError &error) {
        done = false;
        cancelled = error.kind() == PrinterError::Kind::cancelled;
    } catch (...) {
        done = false;
    }
    if (!self) {
        co_return;
    }
    if (!self->mounted()) {
        self->_ticketProgress->finish(nullptr);
        co_return;
    }
    if (cancelled) {
        self->message(QStringLiteral("Impressão cancelada."));
    } else if (done) {
        self->message(test ? QStringLiteral("Pedido de impressão enviado.")
                           : QStringLiteral("Configurações guardadas."));
    } else {
        self->message(
            test ? QStringLiteral("Não foi possível imprimir. Verifique a impressora e as permissões.")
                 : QStringLiteral("Não foi possível guardar as configurações."));
    }
    self->setBusy(false);
    self->_ticketProgress->finish(self->_test);
}

} // namespace ventora
