// The whole window is drawn in the application's one font, on every platform: a
// desktop's own fonts for labels, buttons or fields must not take over. Run on the
// xcb platform (under Xvfb) as well as offscreen: the desktop fonts only show there.

#include "app/app_shell.h"
#include "app/app_start.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

class TestAppFont : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWidgetUsesTheApplicationFont();
};

void TestAppFont::everyWidgetUsesTheApplicationFont()
{
    // As at start-up: prepared first, and the event loop runs before the window is built.
    prepareApplication();
    QTest::qWait(50);
    AuthModeConfiguration configuration;
    configuration.mode = AuthMode::real;
    AppShell shell(AppShellObjects{
        std::make_shared<AuthDiagnostic>(), std::make_shared<MemorySessionStore>(), configuration, {}, {}});
    shell.resize(900, 700);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    QTest::qWait(50);
    QStringList strangers;
    for (QWidget *widget : shell.findChildren<QWidget *>()) {
        if (!widget->isVisible()) {
            continue;
        }
        const QString family = QFontInfo(widget->font()).family();
        if (family != u"Roboto"_s && family != u"Material Icons [VNTR]"_s) {
            strangers << u"%1 (%2): %3"_s.arg(widget->objectName(),
                                              QString::fromLatin1(widget->metaObject()->className()), family);
        }
    }
    QVERIFY2(strangers.isEmpty(), qPrintable(strangers.join(u'\n')));
}

QTEST_MAIN(TestAppFont)
#include "tst_app_font.moc"
