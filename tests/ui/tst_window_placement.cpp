/*
 * Checks that a window's geometry survives from one run to the next through a PreferenceStore,
 * that a first run is centred, and that the placement entry leaves the settings entry alone. A
 * later run is imitated by a second store opened on the same file, so what is compared has passed
 * through the disk. The order matters: the window gets its default size, is restored, and only
 * then shown.
 */
#include "core/settings/preference_store.h"
#include "core/settings/settings_controller.h"
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace ventora;
using namespace Qt::StringLiterals;

// The main window's place and size between runs.
class TestWindowPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstRunIsCentred();
    void nextRunIsWhereTheLastEnded();
    void keptApartFromTheSettingsEntry();

private:
    // Shared by the tests, so each uses a file name of its own to start from an empty store. The
    // folder is removed with this object.
    QTemporaryDir _folder;
};

void TestWindowPlacement::firstRunIsCentred()
{
    PreferenceStore store(_folder.filePath(u"first.ini"_s));
    QWidget window;
    window.resize(600, 400);
    WindowPlacement::restore(window, store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    // Centred up to the frame the platform adds around it once shown.
    const QPoint offset = window.frameGeometry().center() - available.center();
    // The tolerance is on |x| + |y|: an offset of (3, -4) gives 7 and passes, (5, 4) gives 9 and
    // fails.
    QVERIFY2(offset.manhattanLength() <= 8, qPrintable(u"%1, %2"_s.arg(offset.x()).arg(offset.y())));
}

void TestWindowPlacement::nextRunIsWhereTheLastEnded()
{
    PreferenceStore store(_folder.filePath(u"next.ini"_s));
    {
        QWidget window;
        window.resize(600, 400);
        WindowPlacement::restore(window, store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(QRect(37, 53, 710, 455));
        // The window system may apply a new geometry later, and saving before that would store the
        // old one.
        QTRY_COMPARE(window.geometry(), QRect(37, 53, 710, 455));
        WindowPlacement::save(window, store);
    }
    // Another run, another store on the same file.
    PreferenceStore reopened(_folder.filePath(u"next.ini"_s));
    QWidget window;
    // Differs from the saved 710x455, so the final comparison can only hold if restore() changed
    // the size.
    window.resize(600, 400);
    WindowPlacement::restore(window, reopened);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), QRect(37, 53, 710, 455));
}

void TestWindowPlacement::keptApartFromTheSettingsEntry()
{
    const QString file = _folder.filePath(u"apart.ini"_s);
    PreferenceStore store(file);
    const QString settingsKey = QString::fromLatin1(SettingsController::storeKey);
    QVERIFY(store.setText(settingsKey, u"{\"themeMode\":\"dark\"}"_s));
    QWidget window;
    window.resize(500, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowPlacement::save(window, store);

    PreferenceStore reopened(file);
    // The settings text was written first and has to come through the later save unchanged.
    QCOMPARE(reopened.text(settingsKey), u"{\"themeMode\":\"dark\"}"_s);
    QVERIFY(reopened.text(QString::fromLatin1(WindowPlacement::storeKey)).has_value());
    QVERIFY(QString::fromLatin1(WindowPlacement::storeKey) != settingsKey);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
