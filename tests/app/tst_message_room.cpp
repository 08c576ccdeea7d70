// The window's message bar next to the controls of a screen, in the application window at its
// smallest size (also run at scale 2): while the bar shows, no control that shows is under it,
// and the control that was pressed keeps the focus, stays in view and takes the clicks at its
// centre.

#include "app/app_shell.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "features/guides/presentation/guide_export_flow.h"
#include "features/guides/presentation/guide_list_page.h"
#include "features/settings/presentation/settings_page.h"
#include "support/shell_window.h"
#include "support/sim_process.h"
#include "ui/navigator.h"
#include "ui/widgets/message_bar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

// What of `control` the window shows, in the window's coordinates: clipped by every scrolled
// page around it.
QRect shownPart(const QWidget *control)
{
    const QWidget *window = control->window();
    QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
    for (const QWidget *ancestor = control->parentWidget(); ancestor != window; ancestor = ancestor->parentWidget()) {
        shown &= QRect(ancestor->mapTo(window, QPoint(0, 0)), ancestor->size());
    }
    return shown;
}

// Scrolls the page so that the end of `control` sits at its foot, where a bar over the page
// would fall.
void putAtFootOfPage(QWidget *control)
{
    QScrollArea *area = nullptr;
    for (QWidget *ancestor = control->parentWidget(); area == nullptr && ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        area = qobject_cast<QScrollArea *>(ancestor);
    }
    QVERIFY(area != nullptr);
    const int bottom = control->mapTo(area->widget(), QPoint(0, control->height())).y();
    area->verticalScrollBar()->setValue(bottom - area->viewport()->height() + 4);
}

// No control of `page` that shows is under `bar`, whatever part of it shows.
void verifyNoControlUnder(const QWidget *page, const QWidget *bar)
{
    const QRect barRect = bar->geometry();
    int checked = 0;
    for (QWidget *control : page->findChildren<QWidget *>()) {
        if (!control->isVisible() || !(control->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        const QRect shown = shownPart(control);
        if (shown.isEmpty()) {
            continue;
        }
        ++checked;
        QVERIFY2(!shown.intersects(barRect),
                 qPrintable(u"%1 at %2,%3 %4x%5 under the bar at %6,%7"_s.arg(control->objectName())
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(barRect.x())
                                .arg(barRect.y())));
    }
    QVERIFY(checked > 1);
}

} // namespace

class TestMessageRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void barLeavesTheSettingsButtonsInSight_data();
    void barLeavesTheSettingsButtonsInSight();
    void barLeavesTheGuideCardsInSight();
};

void TestMessageRoom::initTestCase()
{
    // "Guardar" saves: into a store of the test's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMessageRoom::barLeavesTheSettingsButtonsInSight_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("message");
    QTest::newRow("Guardar") << u"settings_save"_s << u"Configurações guardadas."_s;
    // A printer that refuses the connection.
    QTest::newRow("Testar impressão")
        << u"settings_test"_s << u"Não foi possível imprimir. Verifique a impressora e as permissões."_s;
}

void TestMessageRoom::barLeavesTheSettingsButtonsInSight()
{
    QFETCH(QString, pressed);
    QFETCH(QString, message);
    auto shell = std::make_unique<AppShell>(
        AppShellObjects{std::make_shared<AuthDiagnostic>(), std::make_shared<MemorySessionStore>(), {}, {}, {}});
    shell->resize(shell->minimumSize());
    shell->show();
    QVERIFY(QTest::qWaitForWindowActive(shell.get()));
    Navigator *navigator = shell->navigator();
    navigator->push(new SettingsPage);
    QWidget *page = navigator->currentPage();
    auto *button = page->findChild<QAbstractButton *>(pressed);
    QTRY_VERIFY(button->isVisible());
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    page->findChild<QLineEdit *>(u"settings_host"_s)->setText(u"127.0.0.1"_s);
    page->findChild<QLineEdit *>(u"settings_port"_s)->setText(QString::number(port));
    putAtFootOfPage(button);
    // Where a bar laid over the page would have covered it.
    QVERIFY(shownPart(button).bottom() > shell->height() - 60);

    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    MessageBar *bar = nullptr;
    QTRY_VERIFY((bar = MessageBar::of(shell.get())) != nullptr && bar->source() == message);
    QTRY_VERIFY(button->isEnabled());
    QVERIFY(bar->isVisible());
    QVERIFY(bar->geometry().bottom() < shell->height());

    // The pressed control has the focus again, shows whole, and a click at its centre reaches it.
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(shownPart(button), QRect(button->mapTo(shell.get(), QPoint(0, 0)), button->size()));
    const QPoint centre = button->mapTo(shell.get(), button->rect().center());
    QWidget *atCentre = shell->childAt(centre);
    QVERIFY2(atCentre == button || button->isAncestorOf(atCentre),
             qPrintable(atCentre != nullptr ? atCentre->objectName() : u"nothing"_s));

    verifyNoControlUnder(page, bar);
}

void TestMessageRoom::barLeavesTheGuideCardsInSight()
{
    SimProcess sim;
    QString error;
    QVERIFY2(sim.start({}, &error), qPrintable(error));
    Window window(simShellObjects(sim, std::make_shared<MemorySessionStore>(), std::make_shared<TestDeviceChannel>()));
    window.shell.resize(window.shell.minimumSize());
    QVERIFY(window.openProducerGuides());
    QVERIFY(window.click(u"load_guides"_s));
    QAbstractItemView *list = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((list = window.find<QAbstractItemView>(u"guides_list"_s)) != nullptr &&
                                 list->isVisible() && list->model()->rowCount() > 0,
                             15000);
    // Cards down to the foot of the window.
    QTRY_VERIFY(shownPart(list).bottom() > window.shell.height() - 60);

    QTemporaryDir folder;
    auto *page = window.page()->findChild<GuideListPage *>();
    page->exportFlow()->setFileChooser([file = folder.filePath(u"guias.csv"_s)](QWidget *, const QString &,
                                                                               const QString &, const QString &) {
        return file;
    });
    page->exportFlow()->start(GuideExportScope::shownPage);
    MessageBar *bar = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((bar = MessageBar::of(&window.shell)) != nullptr &&
                                 bar->source().startsWith(u"Exportação concluída"_s),
                             15000);
    verifyNoControlUnder(window.page(), bar);
}

QTEST_MAIN(TestMessageRoom)
#include "tst_message_room.moc"
