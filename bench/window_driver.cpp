#include "window_driver.h"

#include "core/localization/app_translations.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/navigator.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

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
    auto *menuButton = page() != nullptr ? page()->findChild<AppMenuButton *>() : nullptr;
    if (menuButton == nullptr) {
        return false;
    }
    menuButton->refreshMenu();
    for (QAction *action : menuButton->menu()->actions()) {
        if (action->data().toString() == value) {
            action->trigger();
            return true;
        }
    }
    return false;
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
    // Its card is named in the language in force.
    const QString name = AppTranslations::text(QStringLiteral("Produtor"));
    QAbstractButton *producer = nullptr;
    const bool shown = waitFor([this, &producer, &name] {
        for (auto *card : page()->findChildren<QAbstractButton *>()) {
            if (card->objectName().startsWith(QStringLiteral("select_authorized_")) &&
                card->accessibleName() == name && card->isEnabled()) {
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

} // namespace ventora
