// The application window as a user drives it: the real shell, routes and screens,
// signing in against the real stand-in service (real mode) or the built-in profiles
// (demonstration mode), clicking the controls by their names.

#include "app/app_shell.h"
#include "build_config.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/authorized_context.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_service_settings.h"
#include "features/auth/data/auth_repository_factory.h"
#include "features/auth/data/company_validation.h"
#include "features/auth/data/device_identity.h"
#include "features/dashboard/presentation/profile_panel.h"
#include "features/settings/presentation/app_menu_button.h"
#include "support/shell_window.h"
#include "support/sim_process.h"
#include "ui/navigator.h"
#include "ui/widgets/profile_menu_card.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

class TestAppWindowFlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void realConsultationFromSignInToSignOut();
    void demonstrationPages();
    // Qt Test pairs a _data slot with the test of the same name and runs that test once for each
    // row.
    void guideConsultationOfEachProfile_data();
    void guideConsultationOfEachProfile();
    void catalogsInBothModes_data();
    void catalogsInBothModes();

private:
    AppShellObjects realObjects(std::shared_ptr<MemorySessionStore> sessions) const;
    AppShellObjects demoObjects(std::shared_ptr<MemorySessionStore> sessions) const;

    // Lives as long as the test object, so the service stays up between tests. realObjects() needs
    // it started.
    SimProcess _sim;
};

void TestAppWindowFlow::initTestCase()
{
    QString error;
    // When this fails, Qt Test skips the test functions, the demonstration ones included, and
    // reports the error text.
    QVERIFY2(_sim.start({}, &error), qPrintable(error));
}

AppShellObjects TestAppWindowFlow::realObjects(std::shared_ptr<MemorySessionStore> sessions) const
{
    return simShellObjects(_sim, std::move(sessions), std::make_shared<TestDeviceChannel>());
}

AppShellObjects TestAppWindowFlow::demoObjects(std::shared_ptr<MemorySessionStore> sessions) const
{
    auto diagnostic = std::make_shared<AuthDiagnostic>();
    const AuthModeConfiguration configuration =
        AuthModeConfiguration::resolve({QString::fromUtf8(build::apiUrl), true, false});
    // The repository and the shell must get the same store, or a sign-in would not reach the one
    // the test reads. The initializers are evaluated left to right and sessions is used twice, so
    // moving it at its first use would leave create() with a null pointer.
    return AppShellObjects{diagnostic,
                           sessions,
                           configuration,
                           AuthRepositoryFactory::create(configuration, diagnostic, sessions),
                           companyValidator(configuration),
                           MobServiceSource::fromBuild()};
}

void TestAppWindowFlow::realConsultationFromSignInToSignOut()
{
    auto sessions = std::make_shared<MemorySessionStore>();
    Window window(realObjects(sessions));
    QCOMPARE(window.route(), u"/"_s);

    // Several companies, one of them sent twice: the choice of company comes first.
    window.signIn(u"joao.costa"_s, u"Guias!2025"_s);
    QTRY_COMPARE_WITH_TIMEOUT(window.route(), u"/companies"_s, 15000);
    QVERIFY(window.find(u"company_METALUSA"_s));
    QVERIFY(window.click(u"company_TRANSNORTE"_s));
    QTRY_COMPARE(window.route(), u"/authorization/contexts"_s);

    // The contexts load by themselves; the producer's card leads to its dashboard.
    ProfileMenuCard *producer = window.contextCard(u"Produtor"_s);
    QVERIFY(producer != nullptr);
    QTest::mouseClick(producer, Qt::LeftButton);
    QTRY_COMPARE(window.route(), u"/producer"_s);
    QCOMPARE(window.navigator()->depth(), 1);
    QVERIFY(sessions->activeOperationalContext());

    // "Ver guias" opens the producer's guides; back returns to the dashboard.
    QVERIFY(window.click(u"my_guides"_s));
    QTRY_COMPARE(window.route(), u"/producer/guides"_s);
    window.navigator()->maybePop();
    QTRY_COMPARE(window.route(), u"/producer"_s);

    // Another company from the application menu: its contexts come next.
    QVERIFY(window.chooseInMenu(u"company"_s));
    QTRY_COMPARE(window.page()->objectName(), u"company_switch_page"_s);
    QVERIFY(window.click(u"switch_company_METALUSA"_s));
    QTRY_COMPARE_WITH_TIMEOUT(window.route(), u"/authorization/contexts"_s, 15000);
    QCOMPARE(sessions->selectedCompany()->companyCode(), u"METALUSA"_s);
    QCOMPARE(window.navigator()->depth(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(window.find(u"select_authorized_2"_s) != nullptr, 15000);

    // "Sair" ends it: the login only, and nothing kept.
    QVERIFY(window.click(u"logout"_s));
    QTRY_COMPARE(window.route(), u"/"_s);
    QCOMPARE(window.navigator()->depth(), 1);
    QVERIFY(!sessions->selectedCompany());
    QVERIFY(sessions->companies().isEmpty());
}

void TestAppWindowFlow::demonstrationPages()
{
    auto sessions = std::make_shared<MemorySessionStore>();
    Window window(demoObjects(sessions));
    window.signIn(QString::fromUtf8(build::demoUser), QString::fromUtf8(build::demoPassword));
    QTRY_COMPARE_WITH_TIMEOUT(window.route(), u"/demo"_s, 5000);
    QVERIFY(window.click(u"discover_profiles"_s));
    QTRY_COMPARE(window.route(), u"/profiles"_s);

    // Each of the five panels, and back to where it was opened.
    const QList<QStringList> ways{{u"profile_access_Produtor"_s},
                                  {u"profile_access_Transportador"_s, u"transport_manager"_s},
                                  {u"profile_access_Transportador"_s, u"transport_driver"_s},
                                  {u"profile_access_Destinatário"_s},
                                  {u"profile_access_Central"_s}};
    // Each way lists the clicks from the profiles to a panel, and every click adds one page. The
    // same number of pops therefore leads back: one for the producer, two for the transport
    // manager, whose way passes through an intermediate page.
    for (const QStringList &way : ways) {
        for (const QString &control : way) {
            QVERIFY2(window.click(control), qPrintable(control));
        }
        QTRY_COMPARE(window.route(), u"/dashboard"_s);
        QVERIFY(window.find(u"panel_menu_0"_s));
        for (qsizetype step = 0; step < way.size(); ++step) {
            window.navigator()->maybePop();
        }
        QTRY_COMPARE(window.route(), u"/profiles"_s);
    }

    // A menu entry of the Central panel, then "Trocar perfil" and "Sair".
    QVERIFY(window.click(u"profile_access_Central"_s));
    QTRY_COMPARE(window.route(), u"/dashboard"_s);
    QVERIFY(window.click(u"panel_menu_2"_s));
    QTRY_COMPARE(window.route(), u"/dashboard/option"_s);
    QVERIFY(window.click(u"back_to_panel"_s));
    QTRY_COMPARE(window.route(), u"/dashboard"_s);
    QVERIFY(window.click(u"switch_profile"_s));
    QTRY_COMPARE(window.route(), u"/profiles"_s);
    // The two pages are /demo and /profiles. Switching profile thus went back to the existing list
    // instead of pushing a second one, and a single pop reaches /demo.
    QCOMPARE(window.navigator()->depth(), 2);
    window.navigator()->maybePop();
    QTRY_COMPARE(window.route(), u"/demo"_s);
    QVERIFY(window.click(u"logout"_s));
    QTRY_COMPARE(window.route(), u"/"_s);
    QVERIFY(!sessions->selectedCompany());
}

void TestAppWindowFlow::guideConsultationOfEachProfile_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("guides");
    QTest::addColumn<QString>("detail");
    // A row gives the company to choose, the exact accessible name of the profile card, and the
    // routes expected for the list and for the detail. One user signs in for all rows and so must
    // hold each profile in the company named beside it.
    QTest::newRow("producer") << u"RECIVALE"_s << u"Produtor"_s << u"/producer/guides"_s
                              << u"/producer/guides/detail"_s;
    QTest::newRow("transporter manager")
        << u"TRANSNORTE"_s << u"Transportador — Gestor"_s << u"/transporter/manager/guides"_s
        << u"/transporter/manager/guides/detail"_s;
    QTest::newRow("recipient") << u"RECIVALE"_s << u"Destinatário"_s << u"/recipient/guides"_s
                               << u"/recipient/guides/detail"_s;
}

void TestAppWindowFlow::guideConsultationOfEachProfile()
{
    QFETCH(QString, company);
    QFETCH(QString, profile);
    QFETCH(QString, guides);
    QFETCH(QString, detail);
    auto sessions = std::make_shared<MemorySessionStore>();
    Window window(realObjects(sessions));
    window.signIn(u"ana.silva"_s, u"Ventora#2024"_s);
    QTRY_COMPARE_WITH_TIMEOUT(window.route(), u"/companies"_s, 15000);
    QVERIFY(window.click(u"company_"_s + company));
    QTRY_COMPARE(window.route(), u"/authorization/contexts"_s);
    ProfileMenuCard *card = window.contextCard(profile);
    QVERIFY(card != nullptr);
    const QString chosen = card->objectName();
    QTest::mouseClick(card, Qt::LeftButton);
    QTRY_VERIFY(window.route() != u"/authorization/contexts"_s);
    QVERIFY(window.click(u"my_guides"_s));
    QTRY_COMPARE(window.route(), guides);

    // The first page, then the states for the filter.
    QVERIFY(window.click(u"load_guides"_s));
    const auto list = [&window] {
        return window.find<QAbstractItemView>(u"guides_list"_s);
    };
    QTRY_VERIFY_WITH_TIMEOUT(list() != nullptr && list()->isVisible() && list()->model()->rowCount() > 0,
                             15000);
    QVERIFY(window.click(u"load_filter_states"_s));
    QComboBox *states = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 states = nullptr;
                                 for (auto *combo : window.page()->findChildren<QComboBox *>()) {
                                     if (combo->objectName().startsWith(u"filter_state_"_s) &&
                                         combo->count() > 1) {
                                         states = combo;
                                     }
                                 }
                                 return states != nullptr;
                             }()),
                             15000);

    // A state and a range of state dates, picked on the page's own controls.
    states->setCurrentIndex(1);
    Q_EMIT states->activated(1);
    for (const auto &[button, date] :
         {std::pair{u"filter_from"_s, QDate(2000, 1, 1)}, std::pair{u"filter_to"_s, QDate(2099, 12, 31)}}) {
        QVERIFY(window.click(button));
        QCalendarWidget *calendar = nullptr;
        QTRY_VERIFY((calendar = window.page()->findChild<QCalendarWidget *>(button + u"_calendar"_s)) !=
                    nullptr);
        calendar->setSelectedDate(date);
        Q_EMIT calendar->activated(date);
    }
    QVERIFY(window.click(u"apply_guide_filters"_s));
    QTRY_VERIFY_WITH_TIMEOUT(window.find(u"apply_guide_filters"_s)->isEnabled(), 15000);
    auto *summary = window.find<QLabel>(u"guide_filters_summary"_s);
    QVERIFY(summary->text().contains(u"2000-01-01"_s));
    QVERIFY(summary->text().contains(u"2099-12-31"_s));

    // Back to every guide, and through the pages when there are several.
    QVERIFY(window.click(u"clear_guide_filters"_s));
    QTRY_VERIFY_WITH_TIMEOUT(list()->model()->rowCount() > 0 && window.find(u"load_guides"_s)->isEnabled(),
                             15000);
    if (window.find(u"next_guides"_s)->isEnabled()) {
        QVERIFY(window.click(u"next_guides"_s));
        QTRY_VERIFY_WITH_TIMEOUT(window.find(u"previous_guides"_s)->isEnabled(), 15000);
        QVERIFY(window.click(u"previous_guides"_s));
        QTRY_VERIFY_WITH_TIMEOUT(
            !window.find(u"previous_guides"_s)->isEnabled() && list()->model()->rowCount() > 0, 15000);
    }

    // A guide's detail, twice: the ticket is given back when the detail closes.
    for (int visit = 0; visit < 2; ++visit) {
        QTRY_VERIFY(list()->isEnabled());
        list()->setFocus();
        list()->setCurrentIndex(list()->model()->index(0, 0));
        QTest::keyClick(list(), Qt::Key_Return);
        QTRY_COMPARE(window.route(), detail);
        QTRY_VERIFY_WITH_TIMEOUT(window.find<QWidget>(u"guide_detail_sections"_s) != nullptr &&
                                     window.find<QWidget>(u"guide_detail_sections"_s)->isVisible(),
                                 15000);
        window.navigator()->maybePop();
        QTRY_COMPARE(window.route(), guides);
    }

    // Back through the dashboard to the contexts, loaded again: the one left has the focus
    // (the recipient's is not Recivale's first), and Enter opens it again.
    window.navigator()->maybePop();
    QTRY_VERIFY(window.route() != guides);
    window.navigator()->maybePop();
    QTRY_COMPARE(window.route(), u"/authorization/contexts"_s);
    QTRY_VERIFY_WITH_TIMEOUT(
        window.shell.focusWidget() != nullptr && window.shell.focusWidget()->objectName() == chosen, 15000);
    QTest::keyClick(window.shell.focusWidget(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(window.route() != u"/authorization/contexts"_s, 15000);
    QCOMPARE(authorizedProfileTitle(*sessions->activeOperationalContext()), profile);
}

void TestAppWindowFlow::catalogsInBothModes_data()
{
    QTest::addColumn<bool>("demo");
    QTest::newRow("real, from the fixed tables") << false;
    QTest::newRow("demonstration, from the Central panel") << true;
}

void TestAppWindowFlow::catalogsInBothModes()
{
    QFETCH(bool, demo);
    auto sessions = std::make_shared<MemorySessionStore>();
    Window window(demo ? demoObjects(sessions) : realObjects(sessions));
    if (demo) {
        window.signIn(QString::fromUtf8(build::demoUser), QString::fromUtf8(build::demoPassword));
        QTRY_COMPARE_WITH_TIMEOUT(window.route(), u"/demo"_s, 5000);
        // Opens the Central panel directly by its route, with the panel as the argument, instead
        // of clicking through the profiles as demonstrationPages() does.
        window.navigator()->pushNamed(u"/dashboard"_s, &ProfilePanel::central());
        QTRY_COMPARE(window.route(), u"/dashboard"_s);
    } else {
        window.signIn(u"ana.silva"_s, u"Ventora#2024"_s);
        QTRY_COMPARE_WITH_TIMEOUT(window.route(), u"/companies"_s, 15000);
        QVERIFY(window.click(u"company_RECIVALE"_s));
        QTRY_COMPARE(window.route(), u"/authorization/contexts"_s);
        // The fixed tables are reached from the contexts page, before any context has been chosen.
        QVERIFY(window.click(u"fixed_tables"_s));
        QTRY_COMPARE(window.route(), u"/catalogs"_s);
    }
    // The page each catalog must return to: /dashboard in the demonstration, /catalogs in real
    // mode.
    const QString home = window.route();
    // Each catalog, loaded from its screen: the service's rows reach the list. The
    // demonstration has no service: the screens open and say so.
    const QList<std::tuple<QString, QString, QString, QString, QString>> catalogs{
        {u"states_catalog"_s, u"/catalogs/states"_s, u"load_states"_s, u"states_list"_s, u"states_failure"_s},
        {u"operations_catalog"_s, u"/catalogs/operations"_s, u"load_catalog"_s, u"operations_list"_s,
         u"catalog_failure"_s},
        {u"groups_flows_catalog"_s, u"/catalogs/groups-flows"_s, u"load_catalog"_s, u"groups_list"_s,
         u"catalog_failure"_s},
        {u"ler_catalog"_s, u"/catalogs/ler"_s, u"load_catalog"_s, u"ler_list"_s, u"catalog_failure"_s},
    };
    // The list name serves real mode and the failure name the demonstration. The states screen has
    // its own load button and failure names, while the other three share theirs, which works
    // because find() looks only in the page shown.
    for (const auto &[card, path, load, list, failure] : catalogs) {
        QVERIFY2(window.click(card), qPrintable(card));
        QTRY_COMPARE(window.route(), path);
        QVERIFY2(window.click(load), qPrintable(load));
        if (demo) {
            QTRY_COMPARE(window.find<QLabel>(failure)->text(),
                         u"O catálogo não está disponível nesta configuração."_s);
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(window.find<QAbstractItemView>(list) != nullptr &&
                                          window.find<QAbstractItemView>(list)->model()->rowCount() > 0,
                                      qPrintable(list), 15000);
        }
        // Going back each time keeps the next card within reach, as the cards are on the home page
        // only.
        window.navigator()->maybePop();
        QTRY_COMPARE(window.route(), home);
    }
    // The demonstration dashboard has its own "Sair"; the fixed tables, the menu's.
    QVERIFY(demo ? window.click(u"logout"_s) : window.chooseInMenu(u"logout"_s));
    QTRY_COMPARE(window.route(), u"/"_s);
}

// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestAppWindowFlow)
#include "tst_app_window_flow.moc"
