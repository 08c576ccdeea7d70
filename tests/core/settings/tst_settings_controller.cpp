#include "core/settings/settings_controller.h"
#include "support/file_size_limit.h"
#include "support/task_wait.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

// Member order and the absence of spaces matter, since this is compared as text and not as parsed
// JSON. The two adjacent literals join into one string.
const QString defaultsJson = QStringLiteral(
    R"({"language":"pt-PT","theme":"system","printer":"network","paperWidth":80,"host":"","port":9100,)"
    R"("bluetoothAddress":"","bluetoothName":""})");

// What another process would read from the store file.
std::optional<QString> storedText(const QString &path)
{
    // A temporary store object reads the file anew, so values held only in the controller's memory
    // cannot show up here. The result has no value when the key was never written.
    return PreferenceStore(path).text(QString::fromLatin1(SettingsController::storeKey));
}

void storeText(const QString &path, const QString &text)
{
    // A failed check returns only from this helper; the test is marked as failed, but its
    // remaining lines still run.
    QVERIFY(PreferenceStore(path).setText(QString::fromLatin1(SettingsController::storeKey), text));
}

std::unique_ptr<SettingsController> controllerAt(const QString &path)
{
    // The lambda copies the path, so the factory stays valid however long the controller keeps it.
    return std::make_unique<SettingsController>([path] { return std::make_unique<PreferenceStore>(path); });
}

// The fields as one comparable line.
QString fields(const SettingsController &settings)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(settings.languageCode, choiceName(themeModeNames, settings.themeMode),
             choiceName(printerConnectionNames, settings.printer), QString::number(settings.paperWidth),
             settings.host, QString::number(settings.port), settings.bluetoothAddress,
             settings.bluetoothName);
}

using Change = std::function<void(SettingsController &)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestSettingsController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void firstRunLoadsDefaults();
    void loadReadsEachField_data();
    void loadReadsEachField();
    void loadReplacesEarlierValues();
    void saveWritesTheExactText();
    void savesNotifyFirstAndWriteInCallOrder();
    void failedWriteFailsOnlyItsOwnSave();
    void saveOnAFullFileSystemKeepsThePreviousSettings();
    void damagedFileLoadsDefaultsAndIsLeftAsItWas_data();
    void damagedFileLoadsDefaultsAndIsLeftAsItWas();
    void killDuringASaveLeavesWholeSettings();
    void setLanguageMatchesCodesExactly_data();
    void setLanguageMatchesCodesExactly();
    void setThemeStoresTheMode();
    void notifiesOnlyTheGroupsThatChanged_data();
    void notifiesOnlyTheGroupsThatChanged();
    void languagesInMenuOrder();

private:
    std::unique_ptr<QTemporaryDir> _dir;
    QString _path;
};

void TestSettingsController::init()
{
    // Assigning the new directory destroys the previous one and removes its files. Only the
    // directory exists afterwards; the preferences file is absent until something writes it.
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    _path = _dir->filePath(QStringLiteral("preferences.ini"));
}

void TestSettingsController::firstRunLoadsDefaults()
{
    auto settings = controllerAt(_path);
    // A value other than the default proves that load() really assigns the defaults when nothing
    // is stored.
    settings->languageCode = QStringLiteral("de");
    QSignalSpy changed(settings.get(), &SettingsController::changed);
    test::wait(settings->load());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(fields(*settings), QStringLiteral("pt-PT|system|network|80||9100||"));
    QCOMPARE(settings->toJson(), defaultsJson);
    QCOMPARE(settings->language().code, QStringLiteral("pt-PT"));
    // Loading does not write the defaults back, so the store stays empty until the first save.
    QVERIFY(!storedText(_path));
}

// Pairs a stored text with the line fields() must give after loading. Each field is judged
// separately: a bad value falls back to its own default and leaves the others intact.
void TestSettingsController::loadReadsEachField_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");

    // The spaces around the host are kept, so loading does not trim it.
    QTest::newRow("every field set")
        << R"({"language":"nl","theme":"dark","printer":"bluetooth","paperWidth":58,"host":" 10.0.0.7 ",)"
           R"("port":9101,"bluetoothAddress":"00:11:22:33:44:55","bluetoothName":"TM-P20"})"
        << "nl|dark|bluetooth|58| 10.0.0.7 |9101|00:11:22:33:44:55|TM-P20";
    // Port 65536 is one above the highest accepted value and becomes 9100, and width 57 becomes
    // 80, while the usable host "p" is still taken.
    QTest::newRow("values outside their tables")
        << R"({"language":"xx","theme":"sepia","printer":"usb","paperWidth":57,"host":"p","port":65536})"
        << "pt-PT|system|network|80|p|9100||";
    QTest::newRow("language code in other letter case") << R"({"language":"pt-br"})"
                                                        << "pt-PT|system|network|80||9100||";
    QTest::newRow("known language") << R"({"language":"pt-BR","theme":"light","printer":"system"})"
                                    << "pt-BR|light|system|80||9100||";
    // Numbers in quotes are not converted: the width "58" loads as 80.
    QTest::newRow("port as text") << R"({"port":"9100","paperWidth":"58"})"
                                  << "pt-PT|system|network|80||9100||";
    // Ports from 1 to 65535 are accepted; this row and the next three test both ends and the
    // values below them.
    QTest::newRow("port limits low") << R"({"port":1})"
                                     << "pt-PT|system|network|80||1||";
    QTest::newRow("port limits high") << R"({"port":65535})"
                                      << "pt-PT|system|network|80||65535||";
    QTest::newRow("port zero") << R"({"port":0})"
                               << "pt-PT|system|network|80||9100||";
    QTest::newRow("port negative") << R"({"port":-5})"
                                   << "pt-PT|system|network|80||9100||";
    QTest::newRow("port fraction") << R"({"port":9100.5})"
                                   << "pt-PT|system|network|80||9100||";
    QTest::newRow("wrong types")
        << R"({"language":1,"theme":true,"printer":null,"host":5,"bluetoothAddress":[],"bluetoothName":{}})"
        << "pt-PT|system|network|80||9100||";
    QTest::newRow("partial object") << R"({"host":"impressora.local"})"
                                    << "pt-PT|system|network|80|impressora.local|9100||";
    // Valid JSON that is not an object is treated like unreadable text: all fields get their
    // defaults and no error reaches the caller.
    QTest::newRow("json list") << R"(["nl","dark"])"
                               << "pt-PT|system|network|80||9100||";
    QTest::newRow("not json") << "language=nl"
                              << "pt-PT|system|network|80||9100||";
    QTest::newRow("empty text") << ""
                                << "pt-PT|system|network|80||9100||";
}

void TestSettingsController::loadReadsEachField()
{
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    storeText(_path, stored);

    auto settings = controllerAt(_path);
    QSignalSpy changed(settings.get(), &SettingsController::changed);
    test::wait(settings->load());
    QCOMPARE(fields(*settings), loaded);
    // One signal is sent for every row, including those whose text could not be used.
    QCOMPARE(changed.count(), 1);
}

// Fields missing from the stored text return to their defaults instead of keeping what the
// controller held: the host becomes empty and the width goes from 58 back to 80.
void TestSettingsController::loadReplacesEarlierValues()
{
    storeText(_path, QStringLiteral(R"({"language":"fr"})"));
    auto settings = controllerAt(_path);
    settings->host = QStringLiteral("left over");
    settings->paperWidth = 58;
    test::wait(settings->load());
    QCOMPARE(fields(*settings), QStringLiteral("fr|system|network|80||9100||"));
}

void TestSettingsController::saveWritesTheExactText()
{
    auto settings = controllerAt(_path);
    test::wait(settings->load());
    settings->printer = PrinterConnection::network;
    settings->paperWidth = 58;
    settings->host = QStringLiteral("impressora \"loja\" \\ 1");
    settings->port = 9200;
    settings->bluetoothName = QStringLiteral("Impressão");
    test::wait(settings->save());

    const QString expected = QStringLiteral(
        R"({"language":"pt-PT","theme":"system","printer":"network","paperWidth":58,)"
        R"("host":"impressora \"loja\" \\ 1","port":9200,"bluetoothAddress":"","bluetoothName":"Impressão"})");
    QCOMPARE(storedText(_path), expected);

    // A second controller reads the file back, which shows that the escaping is undone on loading.
    auto reloaded = controllerAt(_path);
    test::wait(reloaded->load());
    QCOMPARE(fields(*reloaded), fields(*settings));
}

// The signal is sent inside the call to save(), before any writing, so listeners can react at
// once. The writes follow in call order, otherwise the older host could end up in the file.
void TestSettingsController::savesNotifyFirstAndWriteInCallOrder()
{
    auto settings = controllerAt(_path);
    test::wait(settings->load());
    QSignalSpy changed(settings.get(), &SettingsController::changed);

    settings->host = QStringLiteral("first");
    auto first = settings->save();
    settings->host = QStringLiteral("second");
    auto second = settings->save();

    QCOMPARE(changed.count(), 2);
    QVERIFY(!storedText(_path)); // neither write has happened yet
    QVERIFY(!first.isReady());
    QVERIFY(!second.isReady());

    // Waiting for the second save alone must also finish the first, because the second may only
    // write after it. The task is moved because it cannot be copied.
    test::wait(std::move(second));
    QVERIFY(first.isReady());
    QCOMPARE(storedText(_path)->contains(QLatin1String(R"("host":"second")")), true);
}

void TestSettingsController::failedWriteFailsOnlyItsOwnSave()
{
    // A store inside a path whose parent is a regular file cannot be written, not even by root.
    const QString blocker = _dir->filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString unwritable = blocker + QStringLiteral("/preferences.ini");

    auto settings = controllerAt(unwritable);
    // Loading from a place that cannot hold a store gives no error; only saving reports one.
    test::wait(settings->load());
    settings->host = QStringLiteral("10.0.0.9");
    auto failing = settings->save();
    // Both saves are started before either is awaited, so the second is already queued behind the
    // one that fails.
    auto next = settings->save();

    try {
        test::wait(std::move(failing));
        QFAIL("the save of an unwritable store succeeded");
    } catch (const SettingsWriteError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Preferências não guardadas."));
    }
    // The chain goes on: the next save runs (and fails on its own account), nothing hangs.
    QVERIFY_THROWS_EXCEPTION(SettingsWriteError, test::wait(std::move(next)));
    // A failed save does not roll back the value in memory, which allows the later retry.
    QCOMPARE(settings->host, QStringLiteral("10.0.0.9"));

    // Once the location can be written again, the very same store keeps the values.
    QVERIFY(QFile::remove(blocker));
    QVERIFY(QDir().mkpath(blocker));
    test::wait(settings->save());
    QVERIFY(storedText(unwritable)->contains(QLatin1String(R"("host":"10.0.0.9")")));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSettingsController::saveOnAFullFileSystemKeepsThePreviousSettings()
{
    storeText(_path, QStringLiteral(R"({"language":"nl","host":"previous"})"));
    const QByteArray before = fileBytes(_path);
    auto settings = controllerAt(_path);
    test::wait(settings->load());
    settings->host = QString(400, u'h');
    {
        const test::FileSizeLimit full(before.size() + 16);
        QVERIFY_THROWS_EXCEPTION(SettingsWriteError, test::wait(settings->save()));
    }
    // The file as another process, or the next run, reads it. (This process's QSettings
    // keeps what it was asked to store in a cache of its own, so it cannot tell.)
    QCOMPARE(fileBytes(_path), before);
    // Nothing written on the way is left beside the file.
    QCOMPARE(QDir(_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("preferences.ini")});
}

void TestSettingsController::damagedFileLoadsDefaultsAndIsLeftAsItWas_data()
{
    QTest::addColumn<QByteArray>("content");

    const QByteArray whole = "[General]\nventora.preferences.v1=\"{\\\"language\\\":\\\"nl\\\",\\\"host\\\":"
                             "\\\"10.0.0.7\\\"}\"\n";
    QTest::newRow("cut in the middle of the value") << whole.first(whole.size() / 2 + 5);
    QTest::newRow("cut in the middle of the key") << whole.first(15);
    QTest::newRow("invalid JSON") << QByteArray(
        "[General]\nventora.preferences.v1=\"{\\\"language\\\":nl,}\"\n");
    QTest::newRow("not text at all") << QByteArray("\x00\xff\xfe[Gen", 7) + '\0' + "eral]\n\x80\x81=\x01\n";
}

void TestSettingsController::damagedFileLoadsDefaultsAndIsLeftAsItWas()
{
    QFETCH(QByteArray, content);
    {
        QFile file(_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    auto settings = controllerAt(_path);
    settings->host = QStringLiteral("left over");
    test::wait(settings->load());
    QCOMPARE(fields(*settings), QStringLiteral("pt-PT|system|network|80||9100||"));
    // Reading does not repair by writing: what the user had is there until a save.
    QCOMPARE(fileBytes(_path), content);
}

void TestSettingsController::killDuringASaveLeavesWholeSettings()
{
    // Another process saves again and again, telling each save done; it is killed at
    // whatever point of a later save it has reached. Each time, what is stored must be
    // one whole text it wrote, never a cut one.
    const QString key = QString::fromLatin1(SettingsController::storeKey);
    const auto textOf = [](int round) {
        return QStringLiteral(R"({"language":"nl","host":"%1"})")
            .arg(QString(2000 + round % 7 * 300, QChar(u'a' + round % 26)));
    };
    storeText(_path, textOf(0));
    for (int kill = 0; kill < 12; ++kill) {
        int saved[2];
        QVERIFY(pipe(saved) == 0);
        const pid_t saver = fork();
        QVERIFY(saver >= 0);
        if (saver == 0) {
            close(saved[0]);
            PreferenceStore store(_path);
            for (int round = 1;; ++round) {
                store.setText(key, textOf(round));
                const char done = 's';
                if (write(saved[1], &done, 1) != 1) {
                    _exit(1);
                }
            }
        }
        close(saved[1]);
        // A few saves through, then the next one is cut wherever it is.
        int saves = 0;
        char done = 0;
        while (saves < 3 && read(saved[0], &done, 1) == 1) {
            ++saves;
        }
        QCOMPARE(saves, 3);
        QCOMPARE(::kill(saver, SIGKILL), 0);
        int status = 0;
        QCOMPARE(waitpid(saver, &status, 0), saver);
        close(saved[0]);
        QVERIFY(WIFSIGNALED(status));

        const std::optional<QString> stored = storedText(_path);
        QVERIFY(stored.has_value());
        bool whole = false;
        for (int round = 0; round < 26 * 7 && !whole; ++round) {
            whole = *stored == textOf(round);
        }
        QVERIFY2(whole, qPrintable(stored->left(80)));
        auto settings = controllerAt(_path);
        test::wait(settings->load());
        QCOMPARE(settings->languageCode, QStringLiteral("nl"));
    }
}

// Codes are compared with letter case, so "pt-br" ends as pt-PT just like an unknown or empty
// code, and not as pt-BR.
void TestSettingsController::setLanguageMatchesCodesExactly_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("stored");
    QTest::newRow("nl") << "nl"
                        << "nl";
    QTest::newRow("pt-BR") << "pt-BR"
                           << "pt-BR";
    QTest::newRow("lower-case Brazilian") << "pt-br"
                                          << "pt-PT";
    QTest::newRow("unknown") << "ja"
                             << "pt-PT";
    QTest::newRow("empty") << ""
                           << "pt-PT";
}

void TestSettingsController::setLanguageMatchesCodesExactly()
{
    QFETCH(QString, code);
    QFETCH(QString, stored);
    auto settings = controllerAt(_path);
    test::wait(settings->load());
    test::wait(settings->setLanguage(code));
    QCOMPARE(settings->languageCode, stored);
    // Nothing was stored before, so this also shows that setLanguage saves even when the code is
    // unknown. The closing quote and comma in the pattern rule out a longer code.
    QVERIFY(storedText(_path)->startsWith(QStringLiteral(R"({"language":"%1",)").arg(stored)));
}

void TestSettingsController::setThemeStoresTheMode()
{
    auto settings = controllerAt(_path);
    test::wait(settings->load());
    QSignalSpy changed(settings.get(), &SettingsController::changed);
    // Setting the theme changes, announces and saves in one call, with a single signal.
    test::wait(settings->setTheme(ThemeMode::dark));
    QCOMPARE(changed.count(), 1);
    QVERIFY(storedText(_path)->contains(QLatin1String(R"("theme":"dark")")));
}

void TestSettingsController::notifiesOnlyTheGroupsThatChanged_data()
{
    QTest::addColumn<Change>("change");
    // Which of language, theme, printer notify, as "ltp" with a dash for a silent one.
    QTest::addColumn<QString>("notified");
    QTest::newRow("nothing") << Change([](SettingsController &) {}) << u"---"_s;
    QTest::newRow("language") << Change([](SettingsController &s) { s.languageCode = u"de"_s; }) << u"l--"_s;
    QTest::newRow("theme") << Change([](SettingsController &s) { s.themeMode = ThemeMode::dark; })
                           << u"-t-"_s;
    QTest::newRow("connection") << Change([](SettingsController &s) {
        s.printer = PrinterConnection::bluetooth;
    }) << u"--p"_s;
    QTest::newRow("paper") << Change([](SettingsController &s) { s.paperWidth = 58; }) << u"--p"_s;
    QTest::newRow("host") << Change([](SettingsController &s) { s.host = u"10.0.0.9"_s; }) << u"--p"_s;
    QTest::newRow("port") << Change([](SettingsController &s) { s.port = 9101; }) << u"--p"_s;
    QTest::newRow("device") << Change([](SettingsController &s) { s.bluetoothAddress = u"00:11"_s; })
                            << u"--p"_s;
    QTest::newRow("device name") << Change([](SettingsController &s) { s.bluetoothName = u"Caixa"_s; })
                                 << u"--p"_s;
    QTest::newRow("language and theme") << Change([](SettingsController &s) {
        s.languageCode = u"eu"_s;
        s.themeMode = ThemeMode::light;
    }) << u"lt-"_s;
    // Back to what was last told: nothing to tell.
    QTest::newRow("changed and back") << Change([](SettingsController &s) {
        s.port = 9101;
        s.port = 9100;
    }) << u"---"_s;
}

void TestSettingsController::notifiesOnlyTheGroupsThatChanged()
{
    QFETCH(Change, change);
    QFETCH(QString, notified);
    auto settings = controllerAt(_path);
    test::wait(settings->load());
    QSignalSpy changed(settings.get(), &SettingsController::changed);
    QSignalSpy language(settings.get(), &SettingsController::languageChanged);
    QSignalSpy theme(settings.get(), &SettingsController::themeChanged);
    QSignalSpy printer(settings.get(), &SettingsController::printerChanged);
    // Each group's letter once, a dash for none, a star for more than one.
    const auto mark = [](const QSignalSpy &spy, QChar letter) {
        return spy.isEmpty() ? QChar(u'-') : spy.count() == 1 ? letter : QChar(u'*');
    };
    const auto told = [&] {
        return QString(mark(language, u'l')) + mark(theme, u't') + mark(printer, u'p');
    };

    change(*settings);
    QVERIFY(changed.isEmpty());
    test::wait(settings->save());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(told(), notified);

    // The same values saved again tell nothing new.
    test::wait(settings->save());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(told(), notified);
}

void TestSettingsController::languagesInMenuOrder()
{
    QStringList codes;
    for (const auto &language : AppLanguage::all()) {
        codes.append(language.code);
    }
    // The order is part of the contract and is not alphabetical. A language that is added or moved
    // needs the same change here.
    QCOMPARE(codes, QStringList({"pt-PT", "pt-BR", "gl", "eu", "ca", "es", "fr", "en", "it", "de", "nl"}));
    // The region must be kept: a locale built from the language alone would not be sure to mean
    // Brazil.
    QCOMPARE(AppLanguage::fromCode(QStringLiteral("pt-BR")).locale(),
             QLocale(QLocale::Portuguese, QLocale::Brazil));
    QCOMPARE(AppLanguage::fromCode(QStringLiteral("eu")).nativeName, QStringLiteral("Euskara"));
}

QTEST_GUILESS_MAIN(TestSettingsController)
#include "tst_settings_controller.moc"
