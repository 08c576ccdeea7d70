#pragma once

// Drives the application's window as a user would, by the names of its controls: the
// benches that measure a consultation against the stand-in share it. Every wait is
// bounded; a step that does not come within its time returns false.

#include "app/app_shell.h"
#include "support/sim_process.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QString>
#include <functional>
#include <memory>

namespace ventora {

class WindowDriver {
public:
    static constexpr int stepTimeLimitMs = 30000;

    explicit WindowDriver(AppShellObjects objects);

    AppShell &shell() { return _shell; }
    QWidget *page() const;
    QString route() const;
    template<typename T = QAbstractButton> T *find(const QString &name) const
    {
        return page() != nullptr ? page()->findChild<T *>(name) : nullptr;
    }
    QAbstractItemView *guideList() const { return find<QAbstractItemView>(QStringLiteral("guides_list")); }
    // The accessible text of the first guide shown; empty when none is.
    QString firstGuide() const;

    // Clicks the control `name` of the page shown once it is there and enabled.
    bool click(const QString &name);
    // Chooses the entry `value` of the application menu of the page shown.
    bool chooseInMenu(const QString &value);
    bool waitForRoute(const QString &name);
    // Signs in, chooses `company` and the producer context: the producer's dashboard.
    bool reachProducer(const QString &company);
    // On the contexts of a company: chooses the producer's, up to its dashboard.
    bool chooseProducer();
    // Opens the guide `row` of the list shown and waits for its detail.
    bool openGuide(int row);
    // The back action of the page shown.
    void back();

    static bool waitFor(const std::function<bool()> &done);
    // Handles what is pending, as one turn of the application's event loop would.
    static void settle();

private:
    static void releaseDeferred();

    AppShell _shell;
};

// The stand-in started as the tests start it, and the application's window signed to it.
class SimWindow {
public:
    // Names the application, prepares it as main does and starts the stand-in; false,
    // with the reason on standard error, when the stand-in does not come up.
    bool start();
    WindowDriver &window() { return *_window; }

private:
    SimProcess _sim;
    std::unique_ptr<WindowDriver> _window;
};

} // namespace ventora
