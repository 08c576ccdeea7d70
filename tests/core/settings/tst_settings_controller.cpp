/*
 * Checks that SettingsController loads preferences from a JSON text in a store file, replaces
 * unusable values with defaults and writes the fields back as an exact text. A controller gets its
 * store through a factory for a given path, while the helpers open the same path separately to see
 * what really reached the file. Loading and saving are coroutine tasks that test::wait runs to
 * completion. The tests call load() before saving, and init() gives every run a new directory, so
 * no stored value carries over.
 */
#include "core/settings/settings_controller.h"
#include "support/task_wait.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ventora;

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

} // namespace

// The directory and path belong to the test object, but init() replaces them before each test
// function and each data row.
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
    void setLanguageMatchesCodesExactly_data();
    void setLanguageMatchesCodesExactly();
    void setThemeStoresTheMode();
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
