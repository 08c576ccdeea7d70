// The application window at the keyboard: the real shell, routes and screens against the
// real stand-in service, driven with keys sent where the platform sends them (the focused
// control, or the popup or dialog that is open). After every key the test asserts where
// the focus is and which screen is shown.

#include "app/app_shell.h"
#include "core/settings/preference_store.h"
#include "core/settings/settings_controller.h"
#include "features/auth/data/device_identity.h"
#include "features/guides/presentation/guide_export_flow.h"
#include "features/guides/presentation/guide_list_page.h"
#include "support/sim_process.h"
#include "support/sim_shell_objects.h"
#include "ui/navigator.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/title_bar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

constexpr int serviceWait = 15000;

class TestDeviceChannel : public DeviceIdentityChannel {
public:
    QCoro::Task<std::optional<QString>> invokeMethod(QString) override { co_return u"keyboard-device"_s; }
};

QString rememberedInStore()
{
    return PreferenceStore()
        .text(QString::fromLatin1(SettingsController::rememberedUserKey))
        .value_or(QString());
}

// The window, and the keys a user presses in it.
struct Window {
    explicit Window(AppShellObjects objects) : shell(std::move(objects))
    {
        shell.resize(900, 700);
        shell.show();
        shell.activateWindow();
    }

    Navigator *navigator() const { return shell.navigator(); }
    QWidget *page() const { return navigator()->currentPage(); }
    QString route() const
    {
        const RouteSettings *settings = navigator()->routeOf(page());
        return settings != nullptr ? settings->name : page()->objectName();
    }
    static QWidget *focus() { return QApplication::focusWidget(); }
    static QString focusName() { return focus() != nullptr ? focus()->objectName() : u"(none)"_s; }
    template<typename T = QWidget> T *find(const QString &name) const
    {
        return page() != nullptr ? page()->findChild<T *>(name) : nullptr;
    }

    // Where the platform delivers a key: the open popup, the open dialog, else the focus.
    static QWidget *keyTarget()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
        }
        if (QWidget *modal = QApplication::activeModalWidget()) {
            return modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
        }
        return QApplication::focusWidget();
    }
    static bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = keyTarget();
        if (target == nullptr) {
            return false;
        }
        QTest::keyClick(target, Qt::Key(key), modifiers);
        return true;
    }
    static bool type(const QString &text)
    {
        QWidget *target = keyTarget();
        if (target == nullptr) {
            return false;
        }
        QTest::keyClicks(target, text);
        return true;
    }
    // Tab (or Shift+Tab) until `wanted` holds, each stop on the page shown.
    bool tabTo(const std::function<bool(QWidget *)> &wanted, bool backwards = false) const
    {
        for (int stops = 0; stops < 60; ++stops) {
            if (focus() != nullptr && wanted(focus())) {
                return true;
            }
            press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            if (focus() == nullptr || !navigator()->isCurrent(focus())) {
                return false;
            }
        }
        return false;
    }
    bool tabTo(const QString &name, bool backwards = false) const
    {
        return tabTo([name](QWidget *widget) { return widget->objectName() == name; }, backwards);
    }

    // A popup has closed or a dialog has opened or closed: the window on top is given the
    // activation, as a window manager does (the offscreen platform leaves none active), and
    // its own focus returns.
    bool settle()
    {
        QTest::qWait(10);
        QWidget *modal = QApplication::activeModalWidget();
        QWidget *active = modal != nullptr ? modal : &shell;
        if (QApplication::activeWindow() != active) {
            active->activateWindow();
        }
        return QTest::qWaitFor([active] { return QApplication::activeWindow() == active; });
    }

    // Opens the application menu with Enter and chooses `value` in it with the arrows.
    bool chooseInMenu(const QString &value)
    {
        if (!tabTo(u"app_menu"_s)) {
            return false;
        }
        bool chosen = false;
        std::function<void()> drive;
        drive = [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                QTimer::singleShot(20, drive);
                return;
            }
            for (int step = 0; step < 20; ++step) {
                if (menu->activeAction() != nullptr && menu->activeAction()->data().toString() == value) {
                    chosen = true;
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        };
        QTimer::singleShot(0, drive);
        press(Qt::Key_Return);
        return settle() && chosen;
    }

    AppShell shell;
};

bool isCard(QWidget *widget, const QString &title)
{
    auto *card = qobject_cast<ProfileMenuCard *>(widget);
    return card != nullptr && card->objectName().startsWith(u"select_authorized_"_s) &&
           card->text() == title;
}

} // namespace

class TestAppKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void walkWithKeysOnly_data();
    void walkWithKeysOnly();
    void escapeClosesOnlyWhatIsOpen_data();
    void escapeClosesOnlyWhatIsOpen();
    void focusOnArrival_data();
    void focusOnArrival();
    void remembersTheUserName_data();
    void remembersTheUserName();
    void diagnosticShowsTheFailureSeenLast();

private:
    AppShellObjects objects() const
    {
        return simShellObjects(_sim, std::make_shared<MemorySessionStore>(),
                               std::make_shared<TestDeviceChannel>());
    }
    // Signs in as ana.silva with keys and chooses `company`; ends on its contexts.
    void signInTo(Window &window, const QString &company, bool remember = false) const;
    void openContext(Window &window, const QString &profile) const;

    SimProcess _sim;
    QTemporaryDir _files;
};

void TestAppKeyboard::initTestCase()
{
    // The remembered user name is a preference: keep it away from the user's own, and from
    // the other tests that run beside this one.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(_files.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, _files.filePath(u"settings"_s));
    QString error;
    QVERIFY2(_sim.start({}, &error), qPrintable(error));
}

void TestAppKeyboard::init()
{
    SettingsController::instance().setRememberedUserName(std::nullopt);
}

void TestAppKeyboard::signInTo(Window &window, const QString &company, bool remember) const
{
    QTRY_COMPARE(window.route(), u"/"_s);
    QTRY_COMPARE(Window::focusName(), u"login_username"_s);
    QVERIFY(Window::type(u"ana.silva"_s));
    QVERIFY(Window::press(Qt::Key_Tab));
    QCOMPARE(Window::focusName(), u"login_password"_s);
    QVERIFY(Window::type(u"Ventora#2024"_s));
    if (remember) {
        QVERIFY(window.tabTo(u"login_remember"_s));
        QVERIFY(Window::press(Qt::Key_Space));
        QVERIFY(window.find<QAbstractButton>(u"login_remember"_s)->isChecked());
        // Enter on the box would tick it again: the form is sent from "Entrar".
        QVERIFY(window.tabTo(u"login_submit"_s));
    }
    QVERIFY(Window::press(Qt::Key_Return));
    // Busy, the control that started the attempt keeps the focus.
    QVERIFY(Window::focus() != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(window.route(), u"/companies"_s, serviceWait);
    QTRY_VERIFY(Window::focusName().startsWith(u"company_"_s));
    QCOMPARE(Window::focusName(), u"company_RECIVALE"_s);
    QCOMPARE(window.shell.windowTitle(), u"Selecionar empresa — Ventora"_s);

    QVERIFY(window.tabTo(u"company_"_s + company));
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_COMPARE(window.route(), u"/authorization/contexts"_s);
    QTRY_VERIFY_WITH_TIMEOUT(Window::focusName().startsWith(u"select_authorized_"_s), serviceWait);
    QCOMPARE(window.shell.windowTitle(), u"Perfis autorizados — Ventora"_s);
}

void TestAppKeyboard::openContext(Window &window, const QString &profile) const
{
    QVERIFY(window.tabTo([&](QWidget *widget) { return isCard(widget, profile); }));
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_VERIFY_WITH_TIMEOUT(window.route() != u"/authorization/contexts"_s, serviceWait);
    QTRY_COMPARE(Window::focusName(), u"my_guides"_s);
}

void TestAppKeyboard::walkWithKeysOnly_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("guides");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("place");
    QTest::newRow("producer")
        << u"RECIVALE"_s << u"Produtor"_s << u"/producer/guides"_s << u"/producer/guides/detail"_s
        << u"Recivale — Gestão de Resíduos, Lda. · Produtor · Produtor — Unidade de Matosinhos"_s;
    QTest::newRow("transporter manager")
        << u"TRANSNORTE"_s << u"Transportador — Gestor"_s << u"/transporter/manager/guides"_s
        << u"/transporter/manager/guides/detail"_s
        << u"Transnorte — Logística Ambiental, S.A. · Transportador — Gestor · Transportador — Frota Norte"_s;
    QTest::newRow("recipient")
        << u"RECIVALE"_s << u"Destinatário"_s << u"/recipient/guides"_s << u"/recipient/guides/detail"_s
        << u"Recivale — Gestão de Resíduos, Lda. · Destinatário · Destinatário — Aterro "
           u"Sanitário de Ermesinde"_s;
}

void TestAppKeyboard::walkWithKeysOnly()
{
    QFETCH(QString, company);
    QFETCH(QString, profile);
    QFETCH(QString, guides);
    QFETCH(QString, detail);
    QFETCH(QString, place);
    Window window(objects());
    QVERIFY(QTest::qWaitForWindowActive(&window.shell));

    signInTo(window, company);
    if (QTest::currentTestFailed()) {
        return;
    }
    const auto placeShown = [&window] {
        auto *line = window.find<QLabel>(u"title_bar_place"_s);
        return line != nullptr && line->isVisible() ? line->text() : QString();
    };
    // The contexts name the company chosen; each card names its context as the service does.
    QCOMPARE(placeShown(), place.section(u" · "_s, 0, 0));
    QVERIFY(window.tabTo([&](QWidget *widget) {
        return isCard(widget, profile) &&
               place.endsWith(widget->findChild<QLabel *>(u"profile_menu_card_detail"_s)->text());
    }));
    openContext(window, profile);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(placeShown(), place);

    // The guides: the load button first, the first card once loaded.
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_COMPARE(window.route(), guides);
    QTRY_COMPARE(Window::focusName(), u"load_guides"_s);
    QCOMPARE(window.shell.windowTitle(), u"Minhas guias — Ventora"_s);
    QCOMPARE(placeShown(), place);
    QVERIFY(Window::press(Qt::Key_Return));
    QCOMPARE(Window::focusName(), u"load_guides"_s);
    QTRY_COMPARE_WITH_TIMEOUT(Window::focusName(), u"guides_list"_s, serviceWait);
    auto *list = window.find<QAbstractItemView>(u"guides_list"_s);
    QCOMPARE(list->currentIndex().row(), 0);

    // The filter: open the panel, load the states, choose one with the arrows, apply.
    QVERIFY(window.tabTo(u"guide_filters_toggle"_s, true));
    QVERIFY(Window::press(Qt::Key_Space));
    QVERIFY(Window::press(Qt::Key_Tab));
    QCOMPARE(Window::focusName(), u"load_filter_states"_s);
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_VERIFY_WITH_TIMEOUT(Window::focusName() == u"load_filter_states"_s &&
                                 window.find<QWidget>(u"load_filter_states"_s)->isEnabled(),
                             serviceWait);
    QVERIFY(
        window.tabTo([](QWidget *widget) { return widget->objectName().startsWith(u"filter_state_"_s); }));
    QTRY_VERIFY(qobject_cast<QComboBox *>(Window::focus())->count() > 1);
    // Its list opens and Esc closes it, and nothing else.
    QVERIFY(Window::press(Qt::Key_F4));
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QVERIFY(Window::press(Qt::Key_Escape));
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(window.settle());
    QCOMPARE(window.route(), guides);
    QVERIFY(Window::focusName().startsWith(u"filter_state_"_s));
    // A filter edit keeps the current card.
    list->setCurrentIndex(list->model()->index(2, 0));
    QVERIFY(Window::press(Qt::Key_Down));
    QTRY_COMPARE(qobject_cast<QComboBox *>(Window::focus())->currentIndex(), 1);
    QCOMPARE(list->currentIndex().row(), 2);
    // Applied or cleared, the filters' first guide takes the focus once their page is in.
    QVERIFY(window.tabTo(u"apply_guide_filters"_s));
    QVERIFY(Window::press(Qt::Key_Return));
    QCOMPARE(Window::focusName(), u"apply_guide_filters"_s);
    QTRY_VERIFY_WITH_TIMEOUT(window.find<QWidget>(u"apply_guide_filters"_s)->isEnabled(), serviceWait);
    QTRY_COMPARE(Window::focusName(), u"guides_list"_s);
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(window.find<QLabel>(u"guide_filters_summary"_s)->text().contains(u"Estado"_s));
    QVERIFY(window.tabTo(u"clear_guide_filters"_s));
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_VERIFY_WITH_TIMEOUT(window.find<QWidget>(u"clear_guide_filters"_s)->isEnabled() &&
                                 list->model()->rowCount() > 0,
                             serviceWait);
    QTRY_COMPARE(Window::focusName(), u"guides_list"_s);

    // Page Down moves through the cards shown; Ctrl+Page Down brings the next page, whose
    // first card takes the focus.
    QVERIFY(window.tabTo(u"guides_list"_s));
    list->setCurrentIndex(list->model()->index(0, 0));
    QVERIFY(Window::press(Qt::Key_PageDown));
    QVERIFY(list->currentIndex().row() > 1);
    QVERIFY(window.find<QLabel>(u"guides_page"_s)->text().startsWith(u"Página 1"_s));
    QVERIFY(Window::press(Qt::Key_PageDown, Qt::ControlModifier));
    QTRY_VERIFY_WITH_TIMEOUT(window.find<QLabel>(u"guides_page"_s)->text().startsWith(u"Página 2"_s),
                             serviceWait);
    QTRY_COMPARE(Window::focusName(), u"guides_list"_s);
    QCOMPARE(list->currentIndex().row(), 0);

    // A detail and back: the opened card is current again, in view, with the focus.
    QVERIFY(Window::press(Qt::Key_Down));
    QVERIFY(Window::press(Qt::Key_Down));
    QCOMPARE(list->currentIndex().row(), 2);
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_COMPARE(window.route(), detail);
    QTRY_COMPARE_WITH_TIMEOUT(Window::focusName(), u"guide_detail_identification"_s, serviceWait);
    QCOMPARE(window.shell.windowTitle(), u"Detalhes da guia — Ventora"_s);
    QCOMPARE(placeShown(), place);
    QVERIFY(Window::press(Qt::Key_End));
    QCOMPARE(Window::focusName(), u"guide_detail_identification"_s);
    QVERIFY(Window::press(Qt::Key_Escape));
    QTRY_COMPARE(window.route(), guides);
    QTRY_COMPARE(Window::focusName(), u"guides_list"_s);
    QCOMPARE(list->currentIndex().row(), 2);
    auto *scroll = window.find<QScrollArea>(u"screen_column"_s);
    QVERIFY(scroll != nullptr);
    const QRect card = list->visualRect(list->currentIndex());
    const QRect cardInView(list->viewport()->mapTo(scroll->viewport(), card.topLeft()), card.size());
    QVERIFY(scroll->viewport()->rect().intersects(cardInView));

    // The export from its shortcut and its menu; the place is kept.
    const QString path = _files.filePath(QTest::currentDataTag() + u".csv"_s);
    window.find<GuideListPage>(u"guide_list_page"_s)
        ->exportFlow()
        ->setFileChooser(
            [path](QWidget *, const QString &, const QString &, const QString &) { return path; });
    const int scrolled = scroll->verticalScrollBar()->value();
    QVERIFY(Window::press(Qt::Key_E, Qt::ControlModifier));
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr);
    QVERIFY(Window::press(Qt::Key_Down));
    QVERIFY(Window::press(Qt::Key_Return));
    QVERIFY(window.settle());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), serviceWait);
    QTRY_COMPARE(Window::focusName(), u"guides_list"_s);
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(scroll->verticalScrollBar()->value(), scrolled);

    // Back to the dashboard (Alt+Left, on the cards too), then to the contexts: the back
    // action of each screen.
    QCOMPARE(Window::focusName(), u"guides_list"_s);
    QVERIFY(Window::press(Qt::Key_Left, Qt::AltModifier));
    QTRY_VERIFY(window.route() != guides);
    QTRY_COMPARE(Window::focusName(), u"my_guides"_s);
    QVERIFY(Window::press(Qt::Key_Escape));
    QTRY_COMPARE(window.route(), u"/authorization/contexts"_s);
    QTRY_VERIFY_WITH_TIMEOUT(Window::focusName().startsWith(u"select_authorized_"_s), serviceWait);
    // There the back action would sign out: Esc leaves it alone.
    QVERIFY(Window::press(Qt::Key_Escape));
    QCOMPARE(window.route(), u"/authorization/contexts"_s);
    QVERIFY(Window::focusName().startsWith(u"select_authorized_"_s));

    // The fixed tables, a catalog loaded, and back.
    QVERIFY(window.tabTo(u"fixed_tables"_s, true));
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_COMPARE(window.route(), u"/catalogs"_s);
    QTRY_COMPARE(Window::focusName(), u"states_catalog"_s);
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_COMPARE(window.route(), u"/catalogs/states"_s);
    QTRY_COMPARE(Window::focusName(), u"load_states"_s);
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_VERIFY_WITH_TIMEOUT(window.find<QAbstractItemView>(u"states_list"_s)->model()->rowCount() > 0,
                             serviceWait);
    QVERIFY(Window::focus() != nullptr && window.navigator()->isCurrent(Window::focus()));
    QVERIFY(Window::press(Qt::Key_Escape));
    QTRY_COMPARE(window.route(), u"/catalogs"_s);
    QCOMPARE(Window::focusName(), u"states_catalog"_s);
    QVERIFY(Window::press(Qt::Key_Escape));
    QTRY_COMPARE(window.route(), u"/authorization/contexts"_s);
    QCOMPARE(Window::focusName(), u"fixed_tables"_s);

    // The menu, the settings and back; then "Sair" from the menu.
    QVERIFY(window.chooseInMenu(u"settings"_s));
    QTRY_COMPARE(window.page()->objectName(), u"settings_page"_s);
    QTRY_VERIFY(Window::focusName().startsWith(u"settings_language_"_s));
    QCOMPARE(window.shell.windowTitle(), u"Configuração — Ventora"_s);
    QVERIFY(Window::press(Qt::Key_Escape));
    QTRY_COMPARE(window.route(), u"/authorization/contexts"_s);
    QCOMPARE(Window::focusName(), u"app_menu"_s);
    QVERIFY(window.chooseInMenu(u"logout"_s));
    QTRY_COMPARE(window.route(), u"/"_s);
    QTRY_COMPARE(Window::focusName(), u"login_username"_s);
    QCOMPARE(window.shell.windowTitle(), u"Acesso ao sistema — Ventora"_s);
}

void TestAppKeyboard::escapeClosesOnlyWhatIsOpen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("open");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("contexts, menu") << u"contexts"_s << u"menu"_s << false;
    QTest::newRow("contexts, nothing: no sign-out") << u"contexts"_s << QString() << false;
    QTest::newRow("companies, nothing: no sign-out") << u"companies"_s << QString() << false;
    QTest::newRow("dashboard, menu") << u"dashboard"_s << u"menu"_s << false;
    QTest::newRow("dashboard, nothing") << u"dashboard"_s << QString() << true;
    QTest::newRow("guides, state list") << u"guides"_s << u"states"_s << false;
    QTest::newRow("guides, calendar") << u"guides"_s << u"calendar"_s << false;
    QTest::newRow("guides, export menu") << u"guides"_s << u"export"_s << false;
    QTest::newRow("guides, dialog") << u"guides"_s << u"dialog"_s << false;
    QTest::newRow("guides, nothing") << u"guides"_s << QString() << true;
}

void TestAppKeyboard::escapeClosesOnlyWhatIsOpen()
{
    QFETCH(QString, screen);
    QFETCH(QString, open);
    QFETCH(bool, leaves);
    Window window(objects());
    QVERIFY(QTest::qWaitForWindowActive(&window.shell));
    if (screen == u"companies"_s) {
        QTRY_COMPARE(Window::focusName(), u"login_username"_s);
        QVERIFY(Window::type(u"ana.silva"_s));
        QVERIFY(Window::press(Qt::Key_Tab));
        QVERIFY(Window::type(u"Ventora#2024"_s));
        QVERIFY(Window::press(Qt::Key_Return));
        QTRY_COMPARE_WITH_TIMEOUT(window.route(), u"/companies"_s, serviceWait);
    } else {
        signInTo(window, u"RECIVALE"_s);
    }
    if (screen == u"dashboard"_s || screen == u"guides"_s) {
        openContext(window, u"Produtor"_s);
    }
    if (screen == u"guides"_s) {
        QVERIFY(Window::press(Qt::Key_Return));
        QTRY_COMPARE(Window::focusName(), u"load_guides"_s);
        QVERIFY(Window::press(Qt::Key_Return));
        QTRY_COMPARE_WITH_TIMEOUT(Window::focusName(), u"guides_list"_s, serviceWait);
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString route = window.route();
    QWidget *focused = Window::focus();
    QPointer<QWidget> opened;
    if (open == u"menu"_s) {
        QVERIFY(window.tabTo(u"app_menu"_s));
        focused = Window::focus();
        QTimer::singleShot(0, [&] {
            opened = QApplication::activePopupWidget();
            Window::press(Qt::Key_Escape);
        });
        QVERIFY(Window::press(Qt::Key_Return));
        QVERIFY(window.settle());
    } else if (open == u"dialog"_s) {
        QVERIFY(window.chooseInMenu(u"about"_s));
        // Closed, the dialog gives the focus back to the menu button that opened it.
        focused = window.find<QWidget>(u"app_menu"_s);
        QTRY_VERIFY((opened = QApplication::activeModalWidget()) != nullptr);
        QVERIFY(qobject_cast<QDialog *>(opened.data()));
        QVERIFY(Window::press(Qt::Key_Escape));
    } else if (!open.isEmpty()) {
        if (open == u"states"_s || open == u"calendar"_s) {
            QVERIFY(window.tabTo(u"guide_filters_toggle"_s, true));
            QVERIFY(Window::press(Qt::Key_Space));
            QVERIFY(window.tabTo(open == u"states"_s ? u"filter_state__initial"_s : u"filter_from"_s));
        }
        focused = Window::focus();
        QVERIFY(Window::press(open == u"states"_s   ? int(Qt::Key_F4)
                              : open == u"export"_s ? int(Qt::Key_E)
                                                    : int(Qt::Key_Return),
                              open == u"export"_s ? Qt::ControlModifier : Qt::NoModifier));
        QTRY_VERIFY((opened = QApplication::activePopupWidget()) != nullptr);
        QVERIFY(Window::press(Qt::Key_Escape));
    } else {
        QVERIFY(Window::press(Qt::Key_Escape));
    }
    if (!open.isEmpty()) {
        QTRY_VERIFY(!opened || !opened->isVisible());
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(window.settle());
        QCOMPARE(Window::focus(), focused);
    }
    if (leaves) {
        QTRY_VERIFY(window.route() != route);
        QVERIFY(Window::focus() != nullptr && window.navigator()->isCurrent(Window::focus()));
    } else {
        QTest::qWait(50);
        QCOMPARE(window.route(), route);
        QVERIFY(window.shell.sessionScope()->sessions()->selectedCompany() || screen == u"companies"_s);
    }
}

void TestAppKeyboard::focusOnArrival_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("focus");
    QTest::newRow("LER search") << u"ler_catalog"_s << u"catalog_search"_s;
    QTest::newRow("operations") << u"operations_catalog"_s << u"load_catalog"_s;
    QTest::newRow("states") << u"states_catalog"_s << u"load_states"_s;
    QTest::newRow("Sobre, a dialog") << u"about"_s << u"close_about"_s;
    QTest::newRow("Diagnóstico, a dialog") << u"diagnostics"_s << u"diagnostic_text"_s;
}

void TestAppKeyboard::focusOnArrival()
{
    QFETCH(QString, card);
    QFETCH(QString, focus);
    Window window(objects());
    QVERIFY(QTest::qWaitForWindowActive(&window.shell));
    signInTo(window, u"RECIVALE"_s);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (card == u"about"_s || card == u"diagnostics"_s) {
        QVERIFY(window.chooseInMenu(card));
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QTRY_COMPARE(Window::focusName(), focus);
        QVERIFY(Window::press(Qt::Key_Escape));
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(window.settle());
        QCOMPARE(Window::focusName(), u"app_menu"_s);
        return;
    }
    QVERIFY(window.tabTo(u"fixed_tables"_s, true));
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_COMPARE(window.route(), u"/catalogs"_s);
    QVERIFY(window.tabTo(card));
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_COMPARE(Window::focusName(), focus);
    QVERIFY(window.navigator()->isCurrent(Window::focus()));
}

void TestAppKeyboard::remembersTheUserName_data()
{
    QTest::addColumn<bool>("untick");
    QTest::newRow("ticked: kept across sign-out and restart") << false;
    QTest::newRow("unticked: forgotten") << true;
}

void TestAppKeyboard::remembersTheUserName()
{
    QFETCH(bool, untick);
    {
        Window window(objects());
        QVERIFY(QTest::qWaitForWindowActive(&window.shell));
        signInTo(window, u"RECIVALE"_s, true);
        QCOMPARE(rememberedInStore(), u"ana.silva"_s);
        // The one JSON entry of the preferences holds no user name, nor any password.
        const QString json =
            PreferenceStore().text(QString::fromLatin1(SettingsController::storeKey)).value_or(QString());
        QVERIFY(!json.contains(u"ana.silva"_s));
        QVERIFY(!json.contains(u"Ventora#2024"_s));
        QVERIFY(window.chooseInMenu(u"logout"_s));
        QTRY_COMPARE(window.route(), u"/"_s);
        // Signed out: the name is there, the focus waits in the password.
        QTRY_COMPARE(Window::focusName(), u"login_password"_s);
        QCOMPARE(window.find<QLineEdit>(u"login_username"_s)->text(), u"ana.silva"_s);
        QVERIFY(window.find<QAbstractButton>(u"login_remember"_s)->isChecked());
    }
    // A new window reads the store again, as a restart does.
    Window restarted(objects());
    QVERIFY(QTest::qWaitForWindowActive(&restarted.shell));
    QTRY_COMPARE(Window::focusName(), u"login_password"_s);
    QCOMPARE(restarted.find<QLineEdit>(u"login_username"_s)->text(), u"ana.silva"_s);
    if (!untick) {
        return;
    }
    QVERIFY(restarted.tabTo(u"login_remember"_s));
    QVERIFY(Window::press(Qt::Key_Space));
    QVERIFY(!restarted.find<QAbstractButton>(u"login_remember"_s)->isChecked());
    QCOMPARE(rememberedInStore(), QString());
    Window again(objects());
    QVERIFY(QTest::qWaitForWindowActive(&again.shell));
    QTRY_COMPARE(Window::focusName(), u"login_username"_s);
    QCOMPARE(again.find<QLineEdit>(u"login_username"_s)->text(), QString());
}

void TestAppKeyboard::diagnosticShowsTheFailureSeenLast()
{
    // An inactive company: its contexts are refused, and the diagnostic says so.
    Window window(objects());
    QVERIFY(QTest::qWaitForWindowActive(&window.shell));
    QTRY_COMPARE(Window::focusName(), u"login_username"_s);
    QVERIFY(Window::type(u"joao.costa"_s));
    QVERIFY(Window::press(Qt::Key_Tab));
    QVERIFY(Window::type(u"Guias!2025"_s));
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_COMPARE_WITH_TIMEOUT(window.route(), u"/companies"_s, serviceWait);
    QVERIFY(window.tabTo(u"company_ANTIGA"_s));
    QVERIFY(Window::press(Qt::Key_Return));
    QTRY_COMPARE(window.route(), u"/authorization/contexts"_s);
    // The failure takes the focus, as the result of the screen's load.
    QTRY_COMPARE_WITH_TIMEOUT(Window::focusName(), u"authorized_failure"_s, serviceWait);
    QCOMPARE(window.find<QLabel>(u"authorized_failure"_s)->text(),
             u"A empresa não está ativa. Escolha outra empresa no menu."_s);
    // Another try would be refused alike: none is offered.
    QVERIFY(!window.find(u"load_authorized_contexts"_s)->isVisible());
    QVERIFY(window.chooseInMenu(u"diagnostics"_s));
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    const QString report =
        QApplication::activeModalWidget()->findChild<QPlainTextEdit *>(u"diagnostic_text"_s)->toPlainText();
    QVERIFY2(report.contains(u"MOB_BUSINESS_FAILURE"_s), qPrintable(report));
    QVERIFY(!report.contains(u"MOB_DATASET_OK"_s));
    QVERIFY(Window::press(Qt::Key_Escape));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

QTEST_MAIN(TestAppKeyboard)
#include "tst_app_keyboard.moc"
