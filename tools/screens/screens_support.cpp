/*
 * Renders widgets to picture files and, when asked, inspects them, with counts and findings
 * gathered in the caller's Run. Screen families add themselves to one shared list, which
 * screenFamilies() hands out. shell() gives a window already shown; shoot() then lets the event
 * loop settle before shootNow() inspects and grabs.
 */
#include "screens_support.h"

#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "screen_check.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

namespace ventora::screens {

namespace {

QList<ScreenFamily> &families()
{
    // Built on first use, so registrations at namespace scope in other files can append whatever
    // order their initialisers run in.
    static QList<ScreenFamily> registered;
    return registered;
}

} // namespace

const QList<ScreenFamily> &screenFamilies()
{
    return families();
}

ScreenFamilyRegistration::ScreenFamilyRegistration(ScreenFamily family)
{
    families().append(family);
}

void settle(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    // Runs at least once. Without `done` it lasts about 60 ms, and `limitMs` caps both cases.
    do {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } while ((done ? !done() : clock.elapsed() < 60) && clock.elapsed() < limitMs);
}

void shootNow(Run &run, QWidget *widget, const QString &screen)
{
    if (run.check) {
        for (const QString &finding : inspectScreen(widget, run.language)) {
            // The multi-argument arg() fills every marker in one pass, so a "%1" inside a finding
            // stays as it is.
            run.findings << QStringLiteral("%1 [%2, %3, %4x]: %5")
                                .arg(screen, run.language, run.theme, run.scale, finding);
        }
    }
    if (!run.images) {
        // A check alone still counts the screen, although no file is made.
        ++run.written;
        return;
    }
    const QString name = QStringLiteral("%1_%2_%3_%4x.png").arg(screen, run.theme, run.language, run.scale);
    if (widget->grab().save(run.output.filePath(name))) {
        ++run.written;
    } else {
        std::fprintf(stderr, "could not write %s\n", qPrintable(name));
    }
}

void shoot(Run &run, QWidget *widget, const QString &screen)
{
    settle();
    shootNow(run, widget, screen);
}

std::unique_ptr<AppShell> shell(AppShellObjects objects, QSize size)
{
    auto window = std::make_unique<AppShell>(std::move(objects));
    window->resize(size);
    window->show();
    return window;
}

std::unique_ptr<AppShell> shell(AuthModeConfiguration configuration,
                                std::shared_ptr<AuthRepository> repository, QSize size)
{
    return shell(AppShellObjects{std::make_shared<AuthDiagnostic>(),
                                 std::make_shared<MemorySessionStore>(),
                                 std::move(configuration),
                                 std::move(repository),
                                 {}},
                 size);
}

} // namespace ventora::screens
