// The memory of a whole consultation: the application's window as main builds it, signed
// in to the local stand-in service over TLS and driven through its controls by their
// names, as a user would: sign-in, a company, the producer context, four pages of 25
// guides and one guide's detail. When the detail is shown it prints the peak resident
// set size the process reached, "peak_kib=<n>"; a step that does not come within its
// time prints what was awaited and ends with status 1.

#include "app/app_shell.h"
#include "app/app_start.h"
#include "core/session/memory_session_store.h"
#include "features/auth/data/device_identity.h"
#include "support/sim_process.h"
#include "support/sim_shell_objects.h"
#include "ui/navigator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

using namespace ventora;

namespace {

// The limit holds for each wait, not for the whole run: a step that clicks a control and then
// awaits a route may take twice this long before it fails.
constexpr int stepTimeLimitMs = 30000;
constexpr int guidePages = 4;

class Consultation {
public:
    // The window has to be shown here, because click() accepts only visible controls and a child
    // of a hidden window is never visible.
    explicit Consultation(AppShellObjects objects) : _shell(std::move(objects))
    {
        _shell.resize(1024, 720);
        _shell.show();
    }

    // Runs the whole consultation; the step that failed, or an empty text.
    QString run()
    {
        // Makes a condition for waitFor() that reads the route afresh at each check. The name is
        // captured by copy, since the condition outlives the call that made it.
        const auto onRoute = [this](const QString &name) {
            return [this, name] {
                return route() == name;
            };
        };
        // Nothing is awaited before the fields are filled, so the sign-in page must already be the
        // current one when run() starts.
        find<QLineEdit>(QStringLiteral("login_username"))->setText(QStringLiteral("ana.silva"));
        find<QLineEdit>(QStringLiteral("login_password"))->setText(QStringLiteral("Ventora#2024"));
        if (!click(QStringLiteral("login_submit")) || !waitFor(onRoute(QStringLiteral("/companies")))) {
            return QStringLiteral("the companies after signing in");
        }
        if (!click(QStringLiteral("company_RECIVALE")) ||
            !waitFor(onRoute(QStringLiteral("/authorization/contexts")))) {
            return QStringLiteral("the contexts of RECIVALE");
        }
        QAbstractButton *producer = nullptr;
        // Reaching the route does not mean the cards are there, so they are searched for again at
        // each check until an enabled one carries the wanted accessible name.
        const bool contextsShown = waitFor([this, &producer] {
            for (auto *card : page()->findChildren<QAbstractButton *>()) {
                if (card->objectName().startsWith(QStringLiteral("select_authorized_")) &&
                    card->accessibleName() == QStringLiteral("Produtor") && card->isEnabled()) {
                    producer = card;
                }
            }
            return producer != nullptr;
        });
        if (!contextsShown) {
            return QStringLiteral("the producer context");
        }
        // No events are processed between the check that found the card and this click, so the
        // pointer still refers to a live card.
        producer->click();
        if (!waitFor(onRoute(QStringLiteral("/producer"))) || !click(QStringLiteral("my_guides")) ||
            !waitFor(onRoute(QStringLiteral("/producer/guides")))) {
            return QStringLiteral("the producer's guide list");
        }
        for (int pageNumber = 1; pageNumber <= guidePages; ++pageNumber) {
            // Read before the click, as the text the new page must differ from. With no rows yet
            // it is empty, so the first page counts as new once its first row has a text.
            const QString before = firstGuide();
            // The row count alone cannot tell page 2 from page 1, as both hold 25 guides; the
            // first guide must have changed too, and the load button must be enabled.
            if (!click(pageNumber == 1 ? QStringLiteral("load_guides") : QStringLiteral("next_guides")) ||
                !waitFor([this, &before] {
                    const auto *loaded = find<QAbstractButton>(QStringLiteral("load_guides"));
                    return loaded != nullptr && loaded->isEnabled() && list()->model()->rowCount() == 25 &&
                           firstGuide() != before;
                })) {
                return QStringLiteral("page %1 of the guides").arg(pageNumber);
            }
        }
        list()->setFocus();
        // The Return key sent below goes to the list, not to a row, so the first guide is made
        // current beforehand.
        list()->setCurrentIndex(list()->model()->index(0, 0));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(list(), &press);
        const bool detailShown = waitFor([this] {
            const auto *sections = find<QWidget>(QStringLiteral("guide_detail_sections"));
            return route() == QStringLiteral("/producer/guides/detail") && sections != nullptr &&
                   sections->isVisible();
        });
        if (!detailShown) {
            return QStringLiteral("the detail of the first guide");
        }
        // The detail painted before the figure is taken.
        QCoreApplication::processEvents();
        return {};
    }

private:
    QWidget *page() const { return _shell.navigator()->currentPage(); }
    QString route() const
    {
        const RouteSettings *settings = _shell.navigator()->routeOf(page());
        return settings != nullptr ? settings->name : QString();
    }
    // Searches the page current at the time of the call, at any depth. Null when there is no page
    // or no child with both that name and that type.
    template<typename T = QAbstractButton> T *find(const QString &name) const
    {
        return page() != nullptr ? page()->findChild<T *>(name) : nullptr;
    }
    QAbstractItemView *list() const { return find<QAbstractItemView>(QStringLiteral("guides_list")); }
    QString firstGuide() const
    {
        const QAbstractItemView *view = list();
        return view != nullptr && view->model()->rowCount() > 0
                   ? view->model()->index(0, 0).data(Qt::AccessibleTextRole).toString()
                   : QString();
    }
    // Clicks the control `name` of the page shown once it is there and enabled.
    bool click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        // The button is looked up at each check, so one that appears or is replaced during the
        // wait is still found. Being enabled matters because QAbstractButton::click() does nothing
        // on a disabled button.
        if (!waitFor([this, &name, &button] {
                button = find(name);
                return button != nullptr && button->isEnabled() && button->isVisible();
            })) {
            return false;
        }
        button->click();
        return true;
    }
    static bool waitFor(const std::function<bool()> &done)
    {
        // Processing with WaitForMoreEvents blocks until something happens; this timer wakes it
        // about every 10 ms, so the condition and the deadline are checked even when the
        // application is idle.
        QTimer wake;
        wake.start(10);
        const QDeadlineTimer deadline(stepTimeLimitMs);
        // The condition comes before the deadline, so one that already holds returns at once
        // without processing events, and one met just as time runs out still counts.
        while (!done()) {
            if (deadline.hasExpired()) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    AppShell _shell;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QApplication::setApplicationName(QStringLiteral("Ventora"));
    prepareApplication();

    // Declared before the consultation, whose objects are built from it, so that it is destroyed
    // after them.
    SimProcess sim;
    QString error;
    if (!sim.start({}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Consultation consultation(simShellObjects(sim, std::make_shared<MemorySessionStore>(),
                                              std::make_shared<DesktopDeviceIdentityChannel>()));
    const QString failed = consultation.run();
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "did not see %s\n", qPrintable(failed));
        return 1;
    }
    rusage usage{};
    // ru_maxrss is a high-water mark, in KiB on Linux, so memory freed before this point still
    // counts, start-up included. RUSAGE_SELF leaves child processes out.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_kib=%ld\n", usage.ru_maxrss);
    return 0;
}
