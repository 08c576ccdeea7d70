#pragma once

// The application's window driven as a user drives it, for the tests of whole flows:
// the real shell, routes and screens, found and clicked by the names of their controls.
// Header only, like the stand-in's window objects it is used with.

#include "app/app_shell.h"
#include "features/auth/data/device_identity.h"
#include "support/app_menu_choice.h"
#include "support/sim_shell_objects.h"
#include "ui/navigator.h"
#include "ui/widgets/profile_menu_card.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace ventora {

class TestDeviceChannel : public DeviceIdentityChannel {
public:
    QCoro::Task<std::optional<QString>> invokeMethod(QString) override
    {
        co_return QStringLiteral("window-device");
    }
};

struct Window {
    explicit Window(AppShellObjects objects) : shell(std::move(objects)) { show(); }
    Window(AppShellObjects objects, SettingsController &settings) : shell(std::move(objects), settings)
    {
        show();
    }

    void show()
    {
        shell.resize(900, 700);
        shell.show();
    }

    Navigator *navigator() const { return shell.navigator(); }
    QString route() const
    {
        const RouteSettings *settings = navigator()->routeOf(navigator()->currentPage());
        return settings != nullptr ? settings->name : QString();
    }
    QWidget *page() const { return navigator()->currentPage(); }
    template<typename T = QAbstractButton> T *find(const QString &name) const
    {
        return page() != nullptr ? page()->findChild<T *>(name) : nullptr;
    }
    // Clicks the control `name` of the page shown, once it is there and enabled.
    bool click(const QString &name) const
    {
        QAbstractButton *button = nullptr;
        for (int tries = 0; tries < 200 && !(button && button->isEnabled() && button->isVisible()); ++tries) {
            QTest::qWait(25);
            button = find(name);
        }
        if (button == nullptr || !button->isEnabled()) {
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return true;
    }
    void signIn(const QString &user, const QString &password) const
    {
        find<QLineEdit>(QStringLiteral("login_username"))->setText(user);
        find<QLineEdit>(QStringLiteral("login_password"))->setText(password);
        QTest::mouseClick(find(QStringLiteral("login_submit")), Qt::LeftButton);
    }
    // The first card of the authorized context `profile` on the contexts screen, once the
    // contexts have loaded; null when none comes within 15 s.
    ProfileMenuCard *contextCard(const QString &profile) const
    {
        ProfileMenuCard *card = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                for (auto *candidate : page()->findChildren<ProfileMenuCard *>()) {
                    if (candidate->objectName().startsWith(QStringLiteral("select_authorized_")) &&
                        candidate->text() == profile) {
                        card = candidate;
                        return true;
                    }
                }
                return false;
            },
            15000);
        return found ? card : nullptr;
    }
    // Signs Ana in, chooses Recivale and its producer's context, then "Ver guias": the guide
    // list shows. False when a step does not come in time.
    bool openProducerGuides() const
    {
        signIn(QStringLiteral("ana.silva"), QStringLiteral("Ventora#2024"));
        if (!QTest::qWaitFor([this] { return route() == QStringLiteral("/companies"); }, 15000) ||
            !click(QStringLiteral("company_RECIVALE"))) {
            return false;
        }
        ProfileMenuCard *producer = contextCard(QStringLiteral("Produtor"));
        if (producer == nullptr) {
            return false;
        }
        QTest::mouseClick(producer, Qt::LeftButton);
        return click(QStringLiteral("my_guides")) &&
               QTest::qWaitFor([this] { return route() == QStringLiteral("/producer/guides"); }, 15000);
    }
    // Chooses `value` in the application menu of the page shown.
    bool chooseInMenu(const QString &value) const { return chooseInAppMenu(page(), value); }

    AppShell shell;
};

} // namespace ventora
