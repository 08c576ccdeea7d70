#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QVBoxLayout;
class QLineEdit;
class QProgressBar;

namespace ventora {

class TicketProgress;

class SettingsController;
class Text;
class TextButton;

// The user's local settings: language and theme, stored as soon as they are chosen;
// the printer connection and paper width, stored the same way; the printer address
// and port, stored by "Guardar" and "Testar impressão", which also sends a test ticket.
class SettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit SettingsPage(QWidget *parent = nullptr);
    // Edits `settings` instead of the process-wide instance.
    explicit SettingsPage(SettingsController &settings, QWidget *parent = nullptr);

    bool busy() const { return _busy; }

private:
    // The form, top to bottom: language, appearance, printer, the actions.
    QWidget *buildForm();
    void addLanguage(QVBoxLayout *column, QWidget *form);
    void addAppearance(QVBoxLayout *column, QWidget *form);
    void addPrinter(QVBoxLayout *column, QWidget *form);
    QWidget *buildNetworkFields(QWidget *form);
    void addActions(QVBoxLayout *column, QWidget *form);
    void refresh();
    void setBusy(bool busy);
    // Runs the field checks and shows their errors; true when every field is valid.
    // `test`: for "Testar impressão", which needs an address; "Guardar" may clear it.
    bool validate(bool test);
    bool mounted() const;
    void message(const QString &source);

    void chooseLanguage(int index);
    void chooseTheme(int index);
    void choosePrinter(int index);
    void choosePaper(int index);

    static QCoro::Task<void> savePrinter(QPointer<SettingsPage> self, bool test);
    static QCoro::Task<void> apply(QPointer<SettingsPage> self, QCoro::Task<void> pending);

    QPointer<SettingsController> _settings;
    bool _busy = false;

    QComboBox *_language = nullptr;
    QComboBox *_theme = nullptr;
    QComboBox *_printer = nullptr;
    QComboBox *_paper = nullptr;
    QWidget *_networkFields = nullptr;
    QLineEdit *_host = nullptr;
    QLineEdit *_port = nullptr;
    Text *_hostError = nullptr;
    Text *_portError = nullptr;
    TextButton *_save = nullptr;
    TextButton *_test = nullptr;
    QProgressBar *_progress = nullptr;
    TicketProgress *_ticketProgress = nullptr;
};

} // namespace ventora
