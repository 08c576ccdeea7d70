// The application menu's button after its menu closes, with the real pointer of an X server
// (moved and clicked by xdotool, so that the X server, not Qt, decides where each event goes):
// once the pointer is away, the button looks as it did before the menu opened, however the
// menu was closed. Only on the xcb platform; run under Xvfb by CTest.

#include "app/app_shell.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "features/settings/presentation/app_menu_button.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(u"xdotool"_s, arguments) == 0;
}

bool movePointer(QPoint global)
{
    return xdotool({u"mousemove"_s, QString::number(global.x()), QString::number(global.y())});
}

bool click()
{
    return xdotool({u"click"_s, u"1"_s});
}

bool pressEscape()
{
    return xdotool({u"key"_s, u"Escape"_s});
}

// Closes the open `menu` the way `how` says; false when a step failed.
bool closeMenu(QMenu *menu, const QString &how, QPoint inWindowAway, QPoint outside)
{
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        return false;
    }
    if (how == u"escape"_s) {
        return pressEscape();
    }
    if (how == u"entry"_s) {
        QAction *about = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"about"_s) {
                about = action;
            }
        }
        return about != nullptr && movePointer(menu->mapToGlobal(menu->actionGeometry(about).center())) &&
               QTest::qWaitFor([menu, about] { return menu->activeAction() == about; }) && click();
    }
    return movePointer(how == u"click outside"_s ? outside : inWindowAway) && click();
}

} // namespace

class TestMenuHover : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void buttonLooksAsBeforeOnceTheMenuCloses_data();
    void buttonLooksAsBeforeOnceTheMenuCloses();
};

void TestMenuHover::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb"_s) {
        QSKIP("needs an X server's own pointer");
    }
}

void TestMenuHover::buttonLooksAsBeforeOnceTheMenuCloses_data()
{
    QTest::addColumn<QString>("close");
    QTest::newRow("Escape") << u"escape"_s;
    QTest::newRow("an entry chosen") << u"entry"_s;
    QTest::newRow("a click beside it in the window") << u"click in window"_s;
    QTest::newRow("a click outside the window") << u"click outside"_s;
}

void TestMenuHover::buttonLooksAsBeforeOnceTheMenuCloses()
{
    QFETCH(QString, close);
    AppShell shell(AppShellObjects{std::make_shared<AuthDiagnostic>(), std::make_shared<MemorySessionStore>(), {},
                                   {}, {}});
    // Room around the window on the X server's screen for a click outside it.
    shell.resize(640, 520);
    shell.move(40, 40);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    auto *button = shell.findChild<AppMenuButton *>(u"app_menu"_s);
    QVERIFY(button != nullptr);
    QMenu *menu = button->menu();
    const QPoint inWindowAway = shell.mapToGlobal(QPoint(shell.width() / 4, shell.height() - 20));
    const QPoint outside = shell.mapToGlobal(QPoint(shell.width() + 30, shell.height() / 2));

    QVERIFY(movePointer(inWindowAway));
    QTRY_VERIFY(!button->underMouse());
    const QImage before = button->grab().toImage();
    QVERIFY(movePointer(button->mapToGlobal(button->rect().center())));
    QTRY_VERIFY(button->underMouse());
    // The hover look itself differs, or the comparison below could not tell.
    QTRY_VERIFY(button->grab().toImage() != before);
    // The button runs its menu in a loop of its own: it is closed from within that loop.
    bool shown = false;
    bool closing = false;
    connect(
        menu, &QMenu::aboutToShow, this,
        [&] {
            shown = true;
            QTimer::singleShot(0, menu, [&] { closing = closeMenu(menu, close, inWindowAway, outside); });
        },
        Qt::SingleShotConnection);
    QVERIFY(click());
    QTRY_VERIFY(shown);
    QTRY_VERIFY(closing);
    if (close == u"entry"_s) {
        QPointer<QDialog> dialog;
        QTRY_VERIFY((dialog = shell.findChild<QDialog *>()) != nullptr && dialog->isVisible());
        dialog->reject();
    }
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(movePointer(inWindowAway));
    QTRY_VERIFY(!button->underMouse());
    QTRY_COMPARE(button->grab().toImage(), before);
}

QTEST_MAIN(TestMenuHover)
#include "tst_menu_hover.moc"
