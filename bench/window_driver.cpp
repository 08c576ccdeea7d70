#include "window_driver.h"

#include "app/app_start.h"
#include "core/localization/app_translations.h"
#include "core/net/exchange_tls.h"
#include "core/session/memory_session_store.h"
#include "features/auth/data/device_identity.h"
#include "support/app_menu_choice.h"
#include "support/sim_shell_objects.h"
#include "ui/first_frame.h"
#include "ui/navigator.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

namespace ventora {

WindowDriver::WindowDriver(AppShellObjects objects) : _shell(std::move(objects))
{
    _shell.resize(1024, 720);
    _shell.show();
}

QWidget *WindowDriver::page() const
{
    return _shell.navigator()->currentPage();
}

QString WindowDriver::route() const
{
    const RouteSettings *settings = _shell.navigator()->routeOf(page());
    return settings != nullptr ? settings->name : QString();
}

QString WindowDriver::firstGuide() const
{
    const QAbstractItemView *view = guideList();
    return view != nullptr && view->model()->rowCount() > 0
               ? view->model()->index(0, 0).data(Qt::AccessibleTextRole).toString()
               : QString();
}

bool WindowDriver::click(const QString &name)
{
    QAbstractButton *button = nullptr;
    if (!waitFor([this, &name, &button] {
            button = find(name);
            return button != nullptr && button->isEnabled() && button->isVisible();
        })) {
        return false;
    }
    button->click();
    return true;
}

bool WindowDriver::chooseInMenu(const QString &value)
{
    return chooseInAppMenu(page(), value);
}

bool WindowDriver::waitForRoute(const QString &name)
{
    return waitFor([this, &name] { return route() == name; });
}

bool WindowDriver::reachProducer(const QString &company)
{
    find<QLineEdit>(QStringLiteral("login_username"))->setText(QStringLiteral("ana.silva"));
    find<QLineEdit>(QStringLiteral("login_password"))->setText(QStringLiteral("Ventora#2024"));
    return click(QStringLiteral("login_submit")) && waitForRoute(QStringLiteral("/companies")) &&
           click(QStringLiteral("company_") + company) && chooseProducer();
}

bool WindowDriver::chooseProducer()
{
    if (!waitForRoute(QStringLiteral("/authorization/contexts"))) {
        return false;
    }
    // Its card is titled in the language in force; the accessible name adds the service's
    // own name for the context.
    const QString name = AppTranslations::text(QStringLiteral("Produtor"));
    QAbstractButton *producer = nullptr;
    const bool shown = waitFor([this, &producer, &name] {
        for (auto *card : page()->findChildren<QAbstractButton *>()) {
            if (card->objectName().startsWith(QStringLiteral("select_authorized_")) && card->text() == name &&
                card->isEnabled()) {
                producer = card;
            }
        }
        return producer != nullptr;
    });
    if (!shown) {
        return false;
    }
    producer->click();
    return waitForRoute(QStringLiteral("/producer"));
}

bool WindowDriver::openGuide(int row)
{
    QAbstractItemView *list = guideList();
    if (list == nullptr || list->model()->rowCount() <= row) {
        return false;
    }
    list->setFocus();
    list->setCurrentIndex(list->model()->index(row, 0));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &press);
    return waitFor([this] {
        const auto *sections = find<QWidget>(QStringLiteral("guide_detail_sections"));
        return route() == QStringLiteral("/producer/guides/detail") && sections != nullptr &&
               sections->isVisible();
    });
}

void WindowDriver::back()
{
    _shell.navigator()->maybePop();
}

bool WindowDriver::waitFor(const std::function<bool()> &done)
{
    QTimer wake;
    wake.start(10);
    const QDeadlineTimer deadline(stepTimeLimitMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        releaseDeferred();
    }
    return true;
}

void WindowDriver::settle()
{
    QCoreApplication::processEvents();
    releaseDeferred();
}

void WindowDriver::releaseDeferred()
{
    // Outside exec() Qt never gets to the objects released with deleteLater(): closed
    // pages and replaced controls would pile up, as they never do in the application.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool SimWindow::start()
{
    QApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QApplication::setApplicationName(QStringLiteral("Ventora"));
    prepareApplication();
    QString error;
    if (!_sim.start({}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    _window = std::make_unique<WindowDriver>(simShellObjects(
        _sim, std::make_shared<MemorySessionStore>(), std::make_shared<DesktopDeviceIdentityChannel>()));
    // As the application starts.
    afterFirstFrame(_window->shell(), [] { prepareTls(); });
    return true;
}

} // namespace ventora
