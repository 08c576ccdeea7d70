#pragma once

#include "core/settings/app_language.h"
#include "core/settings/preference_store.h"
#include "core/settings/settings_choices.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace ventora {

// A write that the preference store reported as not done.
class SettingsWriteError : public std::runtime_error {
public:
    SettingsWriteError();
};

// The user's local preferences, persisted as one JSON text in the preference store.
// Screens assign the printer fields directly and then call save(); `changed` is
// emitted on every load and every save, and after it languageChanged, themeChanged and
// printerChanged for what differs from the last notification, so that a label follows
// the language alone and a new printer port retranslates nothing.
class SettingsController : public QObject {
    Q_OBJECT

public:
    static constexpr const char *storeKey = "ventora.preferences.v1";
    // The user name "Lembrar utilizador" keeps, in an entry of its own beside the JSON
    // one; never a password.
    static constexpr const char *rememberedUserKey = "ventora.login.rememberedUser.v1";
    // The folder where a kind of file was last saved, in entries of their own named by this
    // and the kind ("pdf", "csv").
    static constexpr const char *saveFolderKeyPrefix = "ventora.files.saveFolder.v1.";

    using StoreFactory = std::function<std::unique_ptr<PreferenceStore>()>;

    // The process-wide instance over the user's own preference store.
    static SettingsController &instance();

    explicit SettingsController(StoreFactory openStore, QObject *parent = nullptr);
    ~SettingsController() override;

    QString languageCode = QStringLiteral("pt-PT");
    ThemeMode themeMode = ThemeMode::system;
    PrinterConnection printer = PrinterConnection::network;
    int paperWidth = 80;
    QString host;
    int port = 9100;
    QString bluetoothAddress;
    QString bluetoothName;

    const AppLanguage &language() const { return AppLanguage::fromCode(languageCode); }

    // Replaces every field with the stored values (defaults for anything missing or
    // malformed) and notifies once.
    QCoro::Task<void> load();
    // Notifies at once, then writes the current values behind every earlier write.
    // The task fails with SettingsWriteError when the store did not keep them.
    QCoro::Task<void> save();
    QCoro::Task<void> setLanguage(const QString &code);
    QCoro::Task<void> setTheme(ThemeMode mode);

    // Tells the listeners of the values assigned since the last notification, without
    // writing them: changed(), then the signals of the groups that differ.
    void notify();

    // The persisted form of the current values.
    QString toJson() const;

    // The remembered user name; none when there is none or it is blank.
    std::optional<QString> rememberedUserName();
    // Keeps `name`, or forgets it when none; false when the store did not keep the change.
    bool setRememberedUserName(const std::optional<QString> &name);

    // The folder where a file of `kind` was last saved; none before the first.
    std::optional<QString> saveFolder(const QString &kind);
    // Keeps `folder` for files of `kind`; false when the store did not keep it.
    bool setSaveFolder(const QString &kind, const QString &folder);

Q_SIGNALS:
    void changed();
    void languageChanged();
    void themeChanged();
    // The connection, the paper width, the address, the port or the Bluetooth device.
    void printerChanged();

private:
    class PendingWrite;

    // The values of the last notification, to tell which groups changed since.
    struct Notified {
        QString languageCode;
        ThemeMode themeMode;
        std::tuple<PrinterConnection, int, QString, int, QString, QString> printer;
    };
    Notified current() const;

    void resetToDefaults();
    void applyJson(const QString &text);
    std::shared_ptr<PreferenceStore> store();
    static QCoro::Task<void> writeInTurn(std::shared_ptr<PreferenceStore> store, QString text,
                                         std::shared_ptr<PendingWrite> previous,
                                         std::shared_ptr<PendingWrite> current);

    StoreFactory _openStore;
    std::shared_ptr<PreferenceStore> _store;
    std::shared_ptr<PendingWrite> _pendingWrite;
    Notified _notified = current();
};

} // namespace ventora
