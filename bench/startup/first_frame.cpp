// Linked into both start-up programs: ends the process at its first painted window.
// Once a widget has had its first paint event and the frame is finished, it prints the
// peak resident set size the process reached, "peak_kib=<n>", and leaves at once, with
// no teardown, so that the time measured around the whole process is the time to the
// first frame. Hooked in as the application object is made, so the program under
// measure runs unchanged.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

class FirstFrame : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Any widget: Qt paints no window that an opaque page covers whole, only the page.
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: the window's children are painted and the frame flushed first.
            QMetaObject::invokeMethod(this, &FirstFrame::end, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void end()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak_kib=%ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }
};

void endAtFirstFrame()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstFrame(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(endAtFirstFrame)
