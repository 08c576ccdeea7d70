#pragma once

#include "core/settings/settings_controller.h"
#include "features/dashboard/presentation/profile_dashboard_page.h"
#include "features/dashboard/presentation/profile_menu_page.h"
#include "features/dashboard/presentation/profile_overview_page.h"
#include "features/dashboard/presentation/profile_panel.h"
#include "features/dashboard/presentation/project_start_page.h"
#include "features/dashboard/presentation/transport_role_page.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace ventora::test {

inline void usePortuguese()
{
    SettingsController &settings = SettingsController::instance();
    settings.languageCode = QStringLiteral("pt-PT");
    settings.notify();
}

// The application's theme, as the shell applies it, for as long as it lives; the light
// one after.
struct AppliedTheme {
    explicit AppliedTheme(const AppTheme &theme) { AppStyle::apply(theme); }
    ~AppliedTheme() { AppStyle::apply(AppTheme::light()); }
    AppliedTheme(const AppliedTheme &) = delete;
    AppliedTheme &operator=(const AppliedTheme &) = delete;
};

// The demonstration pages and the real dashboards inside a navigator, in a window of
// their own. The routes answer as the application's do for these paths; any other path
// opens a blank stand-in page, so the tests can see where a control leads.
struct DashboardScreen {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The window is its parent and deletes it, so this pointer must not be deleted here.
    Navigator *navigator = nullptr;
    // Read when the start page is built, so a test has to set it before pushing that route.
    bool startWithLogout = true;
    int logouts = 0;
    int contextSwitches = 0;

    DashboardScreen()
    {
        // The callbacks capture `this`: the screen has to stay where it was built for as long as
        // its pages can call back.
        navigator = new Navigator([this](const RouteSettings &route) { return generate(route); },
                                  [](const RouteSettings &) {
                                      auto *page = new QWidget;
                                      page->setObjectName(QStringLiteral("not_found"));
                                      return page;
                                  },
                                  window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(navigator);
        window->resize(520, 900);
    }

    // Shows the window with `path` as its first route.
    void open(const QString &path, std::any argument = {})
    {
        navigator->pushNamed(path, std::move(argument));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The focus checks need an active window, and activation is asked for once the window is
        // exposed.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    QWidget *generate(const RouteSettings &route)
    {
        const auto logout = [this] {
            ++logouts;
        };
        if (route.name == RoutePaths::demo) {
            return new ProjectStartPage(startWithLogout ? std::function<void()>(logout) : nullptr);
        }
        if (route.name == RoutePaths::profiles) {
            return new ProfileOverviewPage;
        }
        if (route.name == RoutePaths::transportRoles) {
            return new TransportRolePage;
        }
        if (route.name == RoutePaths::dashboard) {
            const auto panel = routeArgument<const ProfilePanel *>(route);
            // The panel must be one of the fixed objects by address. A missing argument, a null
            // pointer and an equal copy all give no page.
            if (!panel || !ProfilePanel::isFixed(*panel)) {
                return nullptr;
            }
            // The profile flags keep their defaults on this path, which is what makes the page a
            // demonstration.
            ProfileDashboardOptions options;
            options.onLogout = logout;
            return new ProfileDashboardPage(**panel, std::move(options));
        }
        if (route.name == RoutePaths::dashboardOption) {
            const auto selection = routeArgument<ProfileMenuSelection>(route);
            return selection && selection->isValid() ? new ProfileMenuPage(*selection) : nullptr;
        }
        // `flag` points to the one option to turn on, so the three real dashboards share this
        // code: for the producer's path isProducer becomes true and the other two flags keep their
        // defaults.
        const auto real = [this, logout](const ProfilePanel &panel, bool ProfileDashboardOptions::*flag) {
            ProfileDashboardOptions options;
            options.onLogout = logout;
            options.*flag = true;
            options.onSwitchContext = [this] {
                ++contextSwitches;
            };
            return new ProfileDashboardPage(panel, std::move(options));
        };
        if (route.name == RoutePaths::producer) {
            return real(ProfilePanel::producer(), &ProfileDashboardOptions::isProducer);
        }
        if (route.name == RoutePaths::recipient) {
            return real(ProfilePanel::recipient(), &ProfileDashboardOptions::isRecipient);
        }
        if (route.name == RoutePaths::transporterManager) {
            return real(ProfilePanel::transporterManager(), &ProfileDashboardOptions::isTransporterManager);
        }
        auto *standIn = new QWidget;
        standIn->setObjectName(QStringLiteral("stand_in"));
        return standIn;
    }

    QWidget *page() const { return navigator->currentPage(); }
    QString routeName() const
    {
        const RouteSettings *route = navigator->routeOf(page());
        return route != nullptr ? route->name : QString();
    }
    const RouteSettings *route() const { return navigator->routeOf(page()); }

    // The names of the routes on the stack, from the first to the top.
    QStringList history() const
    {
        QStringList names;
        // The order is that of the navigator's direct children; those that hold no page are left
        // out.
        for (QWidget *child : navigator->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (navigator->pageOf(child) != nullptr) {
                const RouteSettings *settings = navigator->routeOf(child);
                names.append(settings != nullptr ? settings->name : QStringLiteral("(page)"));
            }
        }
        return names;
    }

    // The control named `name` on the top page; the test fails when there is none.
    template<typename T = QAbstractButton> T *find(const QString &name) const
    {
        T *found = page() != nullptr ? page()->findChild<T *>(name) : nullptr;
        if (found == nullptr) {
            // qFatal ends the whole test program, so callers use the result unchecked. Where
            // absence is an acceptable answer, ask has() instead.
            qFatal("no %s on the page %s", qPrintable(name), qPrintable(routeName()));
        }
        return found;
    }
    bool has(const QString &name) const
    {
        const QWidget *found = page() != nullptr ? page()->findChild<QWidget *>(name) : nullptr;
        // A control that exists but is hidden within the page counts as absent.
        return found != nullptr && found->isVisibleTo(page());
    }

    // The keyboard-reachable controls of the top page, in Tab order from `first`.
    QStringList tabOrderFrom(QWidget *first, int count) const
    {
        QStringList names;
        QWidget *widget = first;
        // The focus chain is a ring through the whole window, so widgets outside the page, hidden
        // ones and those Tab skips are passed over. `first` is listed unchecked and should itself
        // be reachable by Tab: the inner loop then stops there at the latest, and a count above
        // the number of controls repeats names.
        for (int step = 0; step < count; ++step) {
            names.append(widget->objectName());
            do {
                widget = widget->nextInFocusChain();
            } while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(page()) ||
                     !page()->isAncestorOf(widget));
        }
        return names;
    }
};

} // namespace ventora::test
