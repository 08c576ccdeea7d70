#include "core/settings/settings_controller.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cmath>

namespace ventora {

namespace {

constexpr int defaultPaperWidth = 80;
constexpr int narrowPaperWidth = 58;
constexpr int defaultPort = 9100;

QString jsonString(const QString &text)
{
    // QJsonDocument only writes whole documents; strip the brackets of a one-element array.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The text a"b is written as ["a\"b"], and dropping the first and last byte leaves a quoted,
    // escaped JSON string.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

std::optional<qint64> jsonInteger(const QJsonValue &value)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // JSON numbers arrive as doubles: 58.0 passes and 58.5 does not. The bound stays below 2^53,
    // up to which a double holds every integer exactly, so the cast loses nothing.
    if (!std::isfinite(number) || std::trunc(number) != number || std::abs(number) > 9.0e15) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

QString textOrEmpty(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

} // namespace

SettingsWriteError::SettingsWriteError() : std::runtime_error("Preferências não guardadas.") {}

// One link of the chain of writes: later writes wait for `done`.
class SettingsController::PendingWrite : public QObject {
    Q_OBJECT

public:
    // True from the start because the constructor's first link has no write behind it; save() sets
    // it to false for real writes.
    bool finished = true;

    void finish()
    {
        // Set before the signal, so anything run by it already sees the link as finished.
        finished = true;
        Q_EMIT done();
    }

Q_SIGNALS:
    void done();
};

SettingsController &SettingsController::instance()
{
    static SettingsController controller([] { return std::make_unique<PreferenceStore>(); });
    return controller;
}

SettingsController::SettingsController(StoreFactory openStore, QObject *parent)
    : QObject(parent), _openStore(std::move(openStore)), _pendingWrite(std::make_shared<PendingWrite>())
{}

SettingsController::~SettingsController() = default;

std::optional<QString> SettingsController::rememberedUserName()
{
    std::optional<QString> name = store()->text(QString::fromLatin1(rememberedUserKey));
    return name && !name->trimmed().isEmpty() ? name : std::nullopt;
}

bool SettingsController::setRememberedUserName(const std::optional<QString> &name)
{
    const QString key = QString::fromLatin1(rememberedUserKey);
    return name && !name->trimmed().isEmpty() ? store()->setText(key, *name) : store()->remove(key);
}

std::optional<QString> SettingsController::saveFolder(const QString &kind)
{
    std::optional<QString> folder = store()->text(QString::fromLatin1(saveFolderKeyPrefix) + kind);
    return folder && !folder->isEmpty() ? folder : std::nullopt;
}

bool SettingsController::setSaveFolder(const QString &kind, const QString &folder)
{
    return store()->setText(QString::fromLatin1(saveFolderKeyPrefix) + kind, folder);
}

std::shared_ptr<PreferenceStore> SettingsController::store()
{
    if (!_store) {
        // Opened on first use and shared afterwards; queued writes hold their own reference.
        _store = _openStore();
    }
    return _store;
}

QCoro::Task<void> SettingsController::load()
{
    const auto preferences = store();
    resetToDefaults();
    if (const auto text = preferences->text(QString::fromLatin1(storeKey))) {
        applyJson(*text);
    }
    notify();
    co_return;
}

void SettingsController::notify()
{
    const Notified before = std::exchange(_notified, current());
    Q_EMIT changed();
    if (_notified.languageCode != before.languageCode) {
        Q_EMIT languageChanged();
    }
    if (_notified.themeMode != before.themeMode) {
        Q_EMIT themeChanged();
    }
    if (_notified.printer != before.printer) {
        Q_EMIT printerChanged();
    }
}

SettingsController::Notified SettingsController::current() const
{
    return {languageCode, themeMode,
            std::tuple(printer, paperWidth, host, port, bluetoothAddress, bluetoothName)};
}

void SettingsController::resetToDefaults()
{
    languageCode = AppLanguage::all().first().code;
    themeMode = ThemeMode::system;
    printer = PrinterConnection::network;
    paperWidth = defaultPaperWidth;
    host.clear();
    port = defaultPort;
    bluetoothAddress.clear();
    bluetoothName.clear();
}

void SettingsController::applyJson(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Leaves the fields as they were, which during load() means the defaults. In a readable
        // object each field falls back alone, so an unknown theme costs nothing but the theme.
        return;
    }
    const QJsonObject object = document.object();

    const QJsonValue language = object.value(QLatin1String("language"));
    languageCode = AppLanguage::fromCode(language.isString() ? language.toString() : QString()).code;
    themeMode = choiceFromName(themeModeNames, textOrEmpty(object.value(QLatin1String("theme"))))
                    .value_or(ThemeMode::system);
    printer = choiceFromName(printerConnectionNames, textOrEmpty(object.value(QLatin1String("printer"))))
                  .value_or(PrinterConnection::network);
    // An absent or non-integer width compares unequal to 58 and so becomes 80, as does any other
    // width.
    paperWidth = jsonInteger(object.value(QLatin1String("paperWidth"))) == narrowPaperWidth
                     ? narrowPaperWidth
                     : defaultPaperWidth;
    host = textOrEmpty(object.value(QLatin1String("host")));
    const auto storedPort = jsonInteger(object.value(QLatin1String("port")));
    // The range is tested on the 64-bit value before narrowing: 65535 is kept, while 0 and 65536
    // give 9100.
    port =
        storedPort && *storedPort >= 1 && *storedPort <= 65535 ? static_cast<int>(*storedPort) : defaultPort;
    bluetoothAddress = textOrEmpty(object.value(QLatin1String("bluetoothAddress")));
    bluetoothName = textOrEmpty(object.value(QLatin1String("bluetoothName")));
}

// The texts go through one arg() call, which fills all places in a single pass, so a host
// containing "%6" is not mistaken for a placeholder.
QString SettingsController::toJson() const
{
    // Written by hand: the key order is part of the stored format and QJsonObject sorts keys.
    return QStringLiteral(R"({"language":%1,"theme":%2,"printer":%3,"paperWidth":%4,"host":%5,"port":%6,)"
                          R"("bluetoothAddress":%7,"bluetoothName":%8})")
        .arg(jsonString(languageCode), jsonString(choiceName(themeModeNames, themeMode)),
             jsonString(choiceName(printerConnectionNames, printer)), QString::number(paperWidth),
             jsonString(host), QString::number(port), jsonString(bluetoothAddress),
             jsonString(bluetoothName));
}

QCoro::Task<void> SettingsController::save()
{
    notify();
    auto current = std::make_shared<PendingWrite>();
    current->finished = false;
    auto previous = std::exchange(_pendingWrite, current);
    return writeInTurn(store(), toJson(), std::move(previous), std::move(current));
}

// Parameters are taken by value so the suspended coroutine owns them, including the link whose
// signal it awaits.
QCoro::Task<void> SettingsController::writeInTurn(std::shared_ptr<PreferenceStore> store, QString text,
                                                  std::shared_ptr<PendingWrite> previous,
                                                  std::shared_ptr<PendingWrite> current)
{
    // Never write inside save() itself: every caller sees its notification before
    // any write, and writes reach the store one at a time, in call order.
    if (previous->finished) {
        // A zero delay still returns to the event loop, so even the first write happens after
        // save() has returned.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    } else {
        co_await qCoro(previous.get(), &PendingWrite::done);
    }
    const bool stored = store->setText(QString::fromLatin1(storeKey), text);
    // A failed write still ends its link, so later writes are never blocked by it.
    current->finish();
    if (!stored) {
        // Thrown after the link is finished; it reaches whoever awaits the task, and the fields
        // keep their new values.
        throw SettingsWriteError();
    }
}

QCoro::Task<void> SettingsController::setLanguage(const QString &code)
{
    // An unknown code selects the default language rather than keeping the current one.
    languageCode = AppLanguage::fromCode(code).code;
    return save();
}

QCoro::Task<void> SettingsController::setTheme(ThemeMode mode)
{
    themeMode = mode;
    return save();
}

} // namespace ventora

#include "settings_controller.moc"
