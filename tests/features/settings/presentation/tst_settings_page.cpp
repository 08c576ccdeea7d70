#include "core/settings/settings_controller.h"
#include "features/settings/data/printer_test.h"
#include "features/settings/presentation/settings_page.h"
#include "support/receipt_printer_peer.h"
#include "ui/widgets/message_bar.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace ventora;

namespace {

// These texts are compared for equality with message(), so a change of wording on the page has to
// be made here too.
const QString saved = QStringLiteral("Configurações guardadas.");
const QString notSaved = QStringLiteral("Não foi possível guardar as configurações.");
const QString printSent = QStringLiteral("Pedido de impressão enviado.");
const QString printFailed =
    QStringLiteral("Não foi possível imprimir. Verifique a impressora e as permissões.");

// Opens its own PreferenceStore, so the answer does not depend on the fields of the controller
// under test. std::nullopt is what the tests take as "nothing has been saved yet".
std::optional<QString> storedText(const QString &path)
{
    // Host, port, theme and paper width are all looked for inside this single value, which is why
    // the tests search it for fragments such as "port":9101.
    return PreferenceStore(path).text(QString::fromLatin1(SettingsController::storeKey));
}

} // namespace

class TestSettingsPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dropDownsCarryTheStoredValues();
    void validationRunsOnlyOnTheButtons_data();
    void validationRunsOnlyOnTheButtons();
    void saveStoresTheTrimmedAddress();
    void printerTestReachesTheListener();
    void printerTestWithoutListenerFails();
    void printerThatNeverAnswersCanBeCancelled();
    void busyDisablesThePrinterControlsOnly();
    void bluetoothStoredIsShownButCannotPrint();
    void disabledConnectionKindsCannotBeChosen();
    void choosingADropDownStoresAtOnce();
    void failedStoreWriteIsReported_data();
    void failedStoreWriteIsReported();
    void closingThePageWhileSavingLetsTheWriteFinish();

private:
    void open(SettingsController &settings);
    // Object names are the tests' handle on the page. A drop-down's name ends in its current
    // value, so a lookup such as settings_paper_58 also checks what is selected.
    template<typename T> T *control(const QString &name) const
    {
        T *found = _page->findChild<T *>(name);
        // QVERIFY2 contains a plain return, which a function returning a pointer cannot hold; the
        // lambda gives it a void function to leave.
        [&] {
            QVERIFY2(found != nullptr, qPrintable(name));
        }();
        return found;
    }
    QComboBox *comboStartingWith(const QString &prefix) const;
    QString message() const;
    void fill(const QString &host, const QString &port);

    // Owns the folder on disk: resetting it removes the folder and the preference file inside.
    std::unique_ptr<QTemporaryDir> _dir;
    QString _path;
    std::unique_ptr<SettingsController> _settings;
    // Turns null by itself when a test deletes the page, so the delete in cleanup() then does
    // nothing.
    QPointer<SettingsPage> _page;
};

void TestSettingsPage::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    _path = _dir->filePath(QStringLiteral("preferences.ini"));
    // A member cannot be captured by its name alone, so the factory gets a local copy of the path
    // and does not depend on this object.
    const QString path = _path;
    _settings =
        std::make_unique<SettingsController>([path] { return std::make_unique<PreferenceStore>(path); });
}

void TestSettingsPage::cleanup()
{
    // The page was built on a reference to the controller, so it goes first; the folder goes last,
    // after the objects that work with the file in it.
    delete _page;
    _settings.reset();
    _dir.reset();
}

// Takes the controller as a parameter so that a test can show the page on one of its own. The page
// has no parent, so it lives until cleanup() or the test deletes it.
void TestSettingsPage::open(SettingsController &settings)
{
    _page = new SettingsPage(settings);
    _page->resize(480, 640);
    _page->show();
    // Checks with isVisible() on a child widget mean something only once its window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(_page));
}

// Finds a drop-down whatever value its name currently ends in. Null when none matches, which a
// test can use to prove that an old name is gone.
QComboBox *TestSettingsPage::comboStartingWith(const QString &prefix) const
{
    for (QComboBox *combo : _page->findChildren<QComboBox *>()) {
        if (combo->objectName().startsWith(prefix)) {
            return combo;
        }
    }
    return nullptr;
}

// Empty when the page has no message bar as well as when the bar has no text, so comparing with
// QString() means "no message was shown".
QString TestSettingsPage::message() const
{
    const MessageBar *bar = MessageBar::of(_page);
    return bar != nullptr ? bar->source() : QString();
}

// Types key by key, as a user would; setText() would bypass the field's handling of edits and its
// textEdited signal.
void TestSettingsPage::fill(const QString &host, const QString &port)
{
    auto *hostField = control<QLineEdit>(QStringLiteral("settings_host"));
    auto *portField = control<QLineEdit>(QStringLiteral("settings_port"));
    hostField->clear();
    QTest::keyClicks(hostField, host);
    portField->clear();
    QTest::keyClicks(portField, port);
}

void TestSettingsPage::dropDownsCarryTheStoredValues()
{
    _settings->languageCode = QStringLiteral("nl");
    _settings->themeMode = ThemeMode::dark;
    _settings->paperWidth = 58;
    open(*_settings);
    QVERIFY(_page->findChild<QComboBox *>(QStringLiteral("settings_language_nl")));
    QVERIFY(_page->findChild<QComboBox *>(QStringLiteral("settings_theme_dark")));
    QVERIFY(_page->findChild<QComboBox *>(QStringLiteral("settings_printer_network")));
    auto *paper = control<QComboBox>(QStringLiteral("settings_paper_58"));
    QCOMPARE(paper->currentText(), QStringLiteral("58 mm"));
    QCOMPARE(control<QComboBox>(QStringLiteral("settings_language_nl"))->currentText(),
             QStringLiteral("Nederlands"));
    QCOMPARE(control<QLineEdit>(QStringLiteral("settings_port"))->text(), QStringLiteral("9100"));

    // A change made elsewhere (the language menu) shows at once, with the new identity.
    _settings->languageCode = QStringLiteral("de");
    _settings->notify();
    QCOMPARE(control<QComboBox>(QStringLiteral("settings_language_de"))->currentText(),
             QStringLiteral("Deutsch"));
    QVERIFY(!comboStartingWith(QStringLiteral("settings_language_nl")));
    for (QComboBox *combo : _page->findChildren<QComboBox *>()) {
        QVERIFY2(!combo->accessibleName().isEmpty(), qPrintable(combo->objectName()));
    }
}

void TestSettingsPage::validationRunsOnlyOnTheButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("hostError");
    QTest::addColumn<QString>("portError");

    const QString save = QStringLiteral("settings_save");
    const QString test = QStringLiteral("settings_test");
    const QString noHost = QStringLiteral("Indique o endereço da impressora.");
    const QString badPort = QStringLiteral("Indique uma porta válida.");
    QTest::newRow("valid") << save << "10.0.0.5"
                           << "9100" << QString() << QString();
    QTest::newRow("lowest port") << save << "printer.local"
                                 << "1" << QString() << QString();
    QTest::newRow("highest port") << save << "printer.local"
                                  << "65535" << QString() << QString();
    QTest::newRow("port 0") << save << "10.0.0.5"
                            << "0" << QString() << badPort;
    QTest::newRow("port 65536") << save << "10.0.0.5"
                                << "65536" << QString() << badPort;
    QTest::newRow("negative port") << save << "10.0.0.5"
                                   << "-1" << QString() << badPort;
    QTest::newRow("port abc") << save << "10.0.0.5"
                              << "abc" << QString() << badPort;
    QTest::newRow("port with decimals") << save << "10.0.0.5"
                                        << "91.5" << QString() << badPort;
    QTest::newRow("empty port") << save << "10.0.0.5"
                                << "" << QString() << badPort;
    // Saving without an address clears it; only a test needs one.
    QTest::newRow("saving spaces as address") << save << "   "
                                              << "9100" << QString() << QString();
    QTest::newRow("saving both wrong") << save << ""
                                       << "70000" << QString() << badPort;
    QTest::newRow("testing spaces as address") << test << "   "
                                               << "9100" << noHost << QString();
    QTest::newRow("testing both wrong") << test << ""
                                        << "70000" << noHost << badPort;
}

void TestSettingsPage::validationRunsOnlyOnTheButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, hostError);
    QFETCH(QString, portError);
    open(*_settings);
    fill(host, port);
    auto *hostLabel = control<QLabel>(QStringLiteral("settings_host_error"));
    auto *portLabel = control<QLabel>(QStringLiteral("settings_port_error"));
    // Typing alone never shows an error.
    QVERIFY(!hostLabel->isVisible());
    QVERIFY(!portLabel->isVisible());

    QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    QCOMPARE(hostLabel->isVisible() ? hostLabel->text() : QString(), hostError);
    QCOMPARE(portLabel->isVisible() ? portLabel->text() : QString(), portError);
    if (hostError.isEmpty() && portError.isEmpty()) {
        QTRY_COMPARE(message(), saved);
        QCOMPARE(_settings->host, host.trimmed());
        QCOMPARE(_settings->port, port.toInt());
        QVERIFY(storedText(_path).value_or(QString()).contains(QStringLiteral("\"port\":%1").arg(port)));
    } else {
        QVERIFY(!_page->busy());
        QCOMPARE(_settings->host, QString());
        QCOMPARE(_settings->port, 9100);
        QCOMPARE(storedText(_path), std::nullopt);
        QCOMPARE(message(), QString());
    }
}

void TestSettingsPage::saveStoresTheTrimmedAddress()
{
    open(*_settings);
    fill(QStringLiteral("  192.168.1.40 "), QStringLiteral("9101"));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("settings_save")), Qt::LeftButton);
    QTRY_COMPARE(message(), saved);
    // A second controller on the same path reads the values back, which shows that they went
    // through the store and not just into the first controller's fields.
    SettingsController reread([path = _path] { return std::make_unique<PreferenceStore>(path); });
    // Runs the event loop until the load has finished, so the fields can be compared straight
    // away.
    QCoro::waitFor(reread.load());
    QCOMPARE(reread.host, QStringLiteral("192.168.1.40"));
    QCOMPARE(reread.port, 9101);
    // What the user typed stays in the field.
    QCOMPARE(control<QLineEdit>(QStringLiteral("settings_host"))->text(), QStringLiteral("  192.168.1.40 "));
    QVERIFY(!_page->busy());
}

void TestSettingsPage::printerTestReachesTheListener()
{
    QTcpServer printer;
    // No port is given, so the system picks a free one; serverPort() tells which, and the test
    // types that number into the form.
    QVERIFY(printer.listen(QHostAddress::LocalHost));
    QByteArray received;
    QList<QTcpSocket *> peers;
    // One signal may stand for several waiting connections, hence the loop until null. The bytes
    // may arrive in pieces, so each readyRead appends to what is already there.
    connect(&printer, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *peer = printer.nextPendingConnection()) {
            peers.append(peer);
            connect(peer, &QTcpSocket::readyRead, this, [&received, peer] { received += peer->readAll(); });
        }
    });
    _settings->paperWidth = 58;
    open(*_settings);
    fill(QStringLiteral("127.0.0.1"), QString::number(printer.serverPort()));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("settings_test")), Qt::LeftButton);
    // Checked before the event loop turns again, while the print job is still under way.
    QVERIFY(_page->busy());
    QTRY_COMPARE(message(), printSent);
    QVERIFY(!_page->busy());
    QCOMPARE(peers.size(), 1);
    // The message can appear before the listener has read everything, so this comparison is
    // retried. The expected ticket is the one for the 58 mm width set above.
    QTRY_COMPARE(received, printerTestTicket(58));
    QCOMPARE(_settings->port, int(printer.serverPort()));
}

void TestSettingsPage::printerTestWithoutListenerFails()
{
    quint16 closedPort = 0;
    {
        // The probe obtains a free port and closes at the end of the block, leaving a number on
        // which nothing is expected to listen.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    open(*_settings);
    fill(QStringLiteral(" 127.0.0.1 "), QString::number(closedPort));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("settings_test")), Qt::LeftButton);
    QTRY_COMPARE(message(), printFailed);
    QVERIFY(!_page->busy());
    // Address and port were stored before the test ran.
    const QString stored = storedText(_path).value_or(QString());
    // The stored address has lost the blanks typed around it, so trimming applies to the test
    // button as well as to saving.
    QVERIFY(stored.contains(QStringLiteral("\"host\":\"127.0.0.1\"")));
    QVERIFY(stored.contains(QStringLiteral("\"port\":%1").arg(closedPort)));
}

void TestSettingsPage::printerThatNeverAnswersCanBeCancelled()
{
    test::UnansweredPrinter printer;
    open(*_settings);
    _page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(_page));
    fill(QStringLiteral("127.0.0.1"), QString::number(printer.port()));
    auto *test = control<QPushButton>(QStringLiteral("settings_test"));
    test->setFocus(Qt::TabFocusReason);
    QTest::keyClick(test, Qt::Key_Space);

    // It says what it is doing, and the keyboard is on the way out of it.
    auto *progress = control<QWidget>(QStringLiteral("ticket_progress"));
    QTRY_VERIFY(progress->isVisible());
    QCOMPARE(control<QLabel>(QStringLiteral("ticket_progress_status"))->text(),
             QStringLiteral("A ligar à impressora…"));
    auto *cancel = control<QPushButton>(QStringLiteral("cancel_ticket"));
    QVERIFY(cancel->isEnabled());
    QTRY_VERIFY(cancel->hasFocus());
    QTest::qWait(300);
    QVERIFY(_page->busy());

    QTest::keyClick(cancel, Qt::Key_Space);
    QTRY_COMPARE(message(), QStringLiteral("Impressão cancelada."));
    QVERIFY(!_page->busy());
    QVERIFY(!progress->isVisible());
    QVERIFY(test->isEnabled());
    QVERIFY(test->hasFocus());
}

void TestSettingsPage::busyDisablesThePrinterControlsOnly()
{
    open(*_settings);
    fill(QStringLiteral("127.0.0.1"), QStringLiteral("9100"));
    auto *progress = control<QProgressBar>(QStringLiteral("settings_progress"));
    QVERIFY(!progress->isVisible());
    QTest::mouseClick(control<QPushButton>(QStringLiteral("settings_save")), Qt::LeftButton);
    // The click returns with the save still pending. Nothing from here to the QTRY line may run
    // the event loop, or the save could finish and enable the controls again.
    QVERIFY(_page->busy());
    QVERIFY(progress->isVisible());
    QVERIFY(!comboStartingWith(QStringLiteral("settings_printer_"))->isEnabled());
    QVERIFY(!comboStartingWith(QStringLiteral("settings_paper_"))->isEnabled());
    QVERIFY(!control<QLineEdit>(QStringLiteral("settings_host"))->isEnabled());
    QVERIFY(!control<QLineEdit>(QStringLiteral("settings_port"))->isEnabled());
    QVERIFY(!control<QPushButton>(QStringLiteral("settings_save"))->isEnabled());
    QVERIFY(!control<QPushButton>(QStringLiteral("settings_test"))->isEnabled());
    // Language and theme do not concern the printer, so they stay usable during the save.
    QVERIFY(comboStartingWith(QStringLiteral("settings_language_"))->isEnabled());
    QVERIFY(comboStartingWith(QStringLiteral("settings_theme_"))->isEnabled());
    QTRY_COMPARE(message(), saved);
    QVERIFY(control<QPushButton>(QStringLiteral("settings_save"))->isEnabled());
    QVERIFY(!progress->isVisible());
}

void TestSettingsPage::bluetoothStoredIsShownButCannotPrint()
{
    _settings->printer = PrinterConnection::bluetooth;
    open(*_settings);
    auto *printer = control<QComboBox>(QStringLiteral("settings_printer_bluetooth"));
    QCOMPARE(printer->currentText(), QStringLiteral("Bluetooth"));
    // An address and a port have no use for a Bluetooth printer, so both fields are hidden.
    QVERIFY(!control<QLineEdit>(QStringLiteral("settings_host"))->isVisible());
    QVERIFY(!control<QLineEdit>(QStringLiteral("settings_port"))->isVisible());
    // The test button still responds for this kind of connection, but the outcome is the failure
    // message.
    QTest::mouseClick(control<QPushButton>(QStringLiteral("settings_test")), Qt::LeftButton);
    QTRY_COMPARE(message(), printFailed);
    // The failed print must not switch the stored kind back to network.
    QCOMPARE(_settings->printer, PrinterConnection::bluetooth);
}

void TestSettingsPage::disabledConnectionKindsCannotBeChosen()
{
    open(*_settings);
    auto *printer = control<QComboBox>(QStringLiteral("settings_printer_network"));
    printer->setFocus();
    // Tries both directions from the network entry. A QComboBox steps over disabled items, so the
    // selection should not move.
    QTest::keyClick(printer, Qt::Key_Down);
    QTest::keyClick(printer, Qt::Key_Up);
    QTest::keyClick(printer, Qt::Key_Up);
    QCOMPARE(_settings->printer, PrinterConnection::network);
    QCOMPARE(printer->objectName(), QStringLiteral("settings_printer_network"));
    // With no new choice made there is nothing to save, so the store stays empty.
    QCOMPARE(storedText(_path), std::nullopt);
}

void TestSettingsPage::choosingADropDownStoresAtOnce()
{
    open(*_settings);
    // Looked up before the key press because the object name changes with the value; the pointer
    // stays good through the renaming.
    auto *paper = control<QComboBox>(QStringLiteral("settings_paper_80"));
    QTest::keyClick(paper, Qt::Key_Up);
    // The controller's field changes during the key press, while the write to the store comes
    // later and is awaited below.
    QCOMPARE(_settings->paperWidth, 58);
    QCOMPARE(paper->objectName(), QStringLiteral("settings_paper_58"));
    QTRY_VERIFY(storedText(_path).value_or(QString()).contains(QStringLiteral("\"paperWidth\":58")));

    auto *language = control<QComboBox>(QStringLiteral("settings_language_pt-PT"));
    QTest::keyClick(language, Qt::Key_Down);
    QCOMPARE(_settings->languageCode, QStringLiteral("pt-BR"));
    QCOMPARE(language->objectName(), QStringLiteral("settings_language_pt-BR"));

    auto *theme = control<QComboBox>(QStringLiteral("settings_theme_system"));
    // End jumps to the last theme, which is dark.
    QTest::keyClick(theme, Qt::Key_End);
    QCOMPARE(_settings->themeMode, ThemeMode::dark);
    QCOMPARE(theme->objectName(), QStringLiteral("settings_theme_dark"));
    QTRY_VERIFY(storedText(_path).value_or(QString()).contains(QStringLiteral("\"theme\":\"dark\"")));
    // Unlike the save button, a drop-down that was stored successfully reports nothing.
    QCOMPARE(message(), QString());
}

void TestSettingsPage::failedStoreWriteIsReported_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    // A name ending in an underscore is the prefix of a drop-down; the others are complete button
    // names. The test button stores the settings before it prints, so a failed write shows there
    // as a failed print.
    QTest::newRow("Guardar") << "settings_save" << notSaved;
    QTest::newRow("Testar impressão") << "settings_test" << printFailed;
    QTest::newRow("theme drop-down") << "settings_theme_" << notSaved;
}

void TestSettingsPage::failedStoreWriteIsReported()
{
    QFETCH(QString, action);
    QFETCH(QString, expected);
    // The store's folder is a regular file, so nothing can ever be written there.
    const QString blocker = _dir->filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = blocker + QStringLiteral("/preferences.ini");
    SettingsController failing([path] { return std::make_unique<PreferenceStore>(path); });
    open(failing);
    fill(QStringLiteral("127.0.0.1"), QStringLiteral("9"));
    if (action.endsWith(u'_')) {
        QTest::keyClick(comboStartingWith(action), Qt::Key_End);
        // The choice takes effect in the controller even though it cannot be stored.
        QCOMPARE(failing.themeMode, ThemeMode::dark);
    } else {
        QTest::mouseClick(control<QPushButton>(action), Qt::LeftButton);
    }
    QTRY_COMPARE(message(), expected);
    QVERIFY(!_page->busy());
    // The page refers to the local controller, which is destroyed when this function ends, so it
    // cannot be left for cleanup().
    delete _page;
}

void TestSettingsPage::closingThePageWhileSavingLetsTheWriteFinish()
{
    open(*_settings);
    fill(QStringLiteral("127.0.0.1"), QStringLiteral("9100"));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("settings_save")), Qt::LeftButton);
    // Deleted with the save still pending. The controller lives on until cleanup(), and the write
    // has to complete without the page that started it.
    delete _page;
    QTRY_VERIFY(storedText(_path).value_or(QString()).contains(QStringLiteral("\"host\":\"127.0.0.1\"")));
}

// The Q_OBJECT class is defined in a .cpp file, so the code moc generates for it has to be
// included at the end.
QTEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
