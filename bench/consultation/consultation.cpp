// The memory of a whole consultation: the application's window as main builds it, signed
// in to the local stand-in service over TLS and driven through its controls by their
// names, as a user would: sign-in, a company, the producer context, four pages of 25
// guides and one guide's detail. When the detail is shown it prints the peak resident
// set size the process reached, "peak_kib=<n>"; a step that does not come within its
// time prints what was awaited and ends with status 1.

#include "window_driver.h"

#include <QApplication>
#include <cstdio>
#include <sys/resource.h>

using namespace ventora;

namespace {

constexpr int guidePages = 4;

// Runs the whole consultation; the step that failed, or an empty text.
QString consult(WindowDriver &window)
{
    if (!window.reachProducer(QStringLiteral("RECIVALE"))) {
        return QStringLiteral("the producer of RECIVALE");
    }
    if (!window.click(QStringLiteral("my_guides")) ||
        !window.waitForRoute(QStringLiteral("/producer/guides"))) {
        return QStringLiteral("the producer's guide list");
    }
    for (int pageNumber = 1; pageNumber <= guidePages; ++pageNumber) {
        const QString before = window.firstGuide();
        if (!window.click(pageNumber == 1 ? QStringLiteral("load_guides") : QStringLiteral("next_guides")) ||
            !WindowDriver::waitFor([&window, &before] {
                const auto *loaded = window.find(QStringLiteral("load_guides"));
                return loaded != nullptr && loaded->isEnabled() &&
                       window.guideList()->model()->rowCount() == 25 && window.firstGuide() != before;
            })) {
            return QStringLiteral("page %1 of the guides").arg(pageNumber);
        }
    }
    if (!window.openGuide(0)) {
        return QStringLiteral("the detail of the first guide");
    }
    // The detail painted before the figure is taken.
    QCoreApplication::processEvents();
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SimWindow session;
    if (!session.start()) {
        return 1;
    }
    WindowDriver &window = session.window();
    const QString failed = consult(window);
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "did not see %s\n", qPrintable(failed));
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_kib=%ld\n", usage.ru_maxrss);
    return 0;
}
