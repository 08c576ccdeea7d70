#include "features/dashboard/presentation/dashboard_screen.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/profile_menu_card.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <stdexcept>

using namespace ventora;
using namespace ventora::test;

// Needed for the panel columns below, and placed at global scope because it specialises a Qt
// template.
Q_DECLARE_METATYPE(const ventora::ProfilePanel *)

namespace {

QStringList catalogCards()
{
    // The order counts: it is also the Tab order expected of the central panel.
    return {QStringLiteral("states_catalog"), QStringLiteral("operations_catalog"),
            QStringLiteral("groups_flows_catalog"), QStringLiteral("ler_catalog")};
}

QString shownText(const DashboardScreen &screen, const QString &name)
{
    // Takes the first label of that name on the top page; find() ends the program when there is
    // none.
    return screen.find<QLabel>(name)->text();
}

} // namespace

class TestProfileDashboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void demonstrationDashboardMenus_data();
    void demonstrationDashboardMenus();
    void centralPanelOpensTheFixedTables_data();
    void centralPanelOpensTheFixedTables();
    void menuEntryPage_data();
    void menuEntryPage();
    void menuEntryPageRefusesAnInvalidSelection();
    void switchProfileReturnsToTheOverview();
    void demonstrationBackLeavesAndSignOutRuns();
    void realDashboard_data();
    void realDashboard();
    void realDashboardBackSwitchesContext_data();
    void realDashboardBackSwitchesContext();
    void buttonRowsFitTheWidth_data();
    void buttonRowsFitTheWidth();
    void realDashboardIsNeutral_data();
    void realDashboardIsNeutral();
    void realDashboardAccentFollowsTheTheme_data();
    void realDashboardAccentFollowsTheTheme();
};

void TestProfileDashboard::initTestCase()
{
    // Keeps standard paths in test locations, so the run does not touch the user's own files
    // there.
    QStandardPaths::setTestModeEnabled(true);
}

void TestProfileDashboard::init()
{
    usePortuguese();
}

void TestProfileDashboard::demonstrationDashboardMenus_data()
{
    QTest::addColumn<const ProfilePanel *>("panel");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("catalogs");
    // The labels are written out here and not read from the panel, so a renamed, moved or dropped
    // entry makes the test fail. QString reads these literals as UTF-8, so the source has to stay
    // in that encoding for the accents to match.
    QTest::newRow("producer") << &ProfilePanel::producer()
                              << QStringList{"Visão geral", "Guias", "Nova guia", "Estabelecimentos",
                                             "Histórico"}
                              << false;
    QTest::newRow("transporter manager")
        << &ProfilePanel::transporterManager()
        << QStringList{"Visão geral", "Transportes", "Atribuições", "Motoristas", "Viaturas", "Ocorrências"}
        << false;
    QTest::newRow("transporter driver")
        << &ProfilePanel::transporterDriver()
        << QStringList{"Serviço atual", "Próximos serviços", "Mapa", "Ocorrências", "Histórico"} << false;
    QTest::newRow("recipient") << &ProfilePanel::recipient()
                               << QStringList{"Visão geral", "Guias recebidas", "Guias pendentes",
                                              "Correções", "Histórico"}
                               << false;
    QTest::newRow("central") << &ProfilePanel::central()
                             << QStringList{"Visão geral", "Contextos",  "Guias",
                                            "Transportes", "Delegações", "Auditoria"}
                             << true;
}

void TestProfileDashboard::demonstrationDashboardMenus()
{
    QFETCH(const ProfilePanel *, panel);
    QFETCH(QStringList, entries);
    QFETCH(bool, catalogs);
    DashboardScreen screen;
    // `panel` already has the type const ProfilePanel *, which is the one generate() asks the
    // route's argument for.
    screen.open(RoutePaths::dashboard, panel);
    auto *page = qobject_cast<ProfileDashboardPage *>(screen.page());
    QVERIFY(page != nullptr);
    QVERIFY(page->isDemonstration());
    QCOMPARE(screen.find<QLabel>(QStringLiteral("title_bar_title"))->text(), panel->title);
    QCOMPARE(shownText(screen, QStringLiteral("profile_panel_header_title")), panel->title);
    QCOMPARE(shownText(screen, QStringLiteral("profile_panel_header_welcome")),
             QStringLiteral("Bem-vindo. Explore as opções do painel."));
    QCOMPARE(shownText(screen, QStringLiteral("demonstrative_data")), QStringLiteral("Dados demonstrativos"));
    QStringList summaries;
    for (const QLabel *label : page->findChildren<QLabel *>(QStringLiteral("profile_summary_label"))) {
        summaries.append(label->text());
    }
    // Both the texts and their order are checked; the counts that follow must all read 0, as the
    // demonstration has no records.
    QCOMPARE(summaries,
             (QStringList{QStringLiteral("Itens em acompanhamento"), QStringLiteral("Pendências")}));
    for (const QLabel *count : page->findChildren<QLabel *>(QStringLiteral("profile_summary_count"))) {
        QCOMPARE(count->text(), QStringLiteral("0"));
    }

    // One card per entry, in order, and nothing past the last.
    QStringList shown;
    // Collects the names in the order Tab should meet them: the two buttons, the menu entries,
    // then the catalogs if there are any. For the central panel that makes 2 + 6 + 4 = 12.
    QStringList expectedOrder{QStringLiteral("switch_profile"), QStringLiteral("logout")};
    for (int index = 0; index < entries.size(); ++index) {
        const QString name = QStringLiteral("panel_menu_%1").arg(index);
        shown.append(screen.find(name)->accessibleName());
        expectedOrder.append(name);
    }
    QCOMPARE(shown, entries);
    // The loop above proves that no card is missing; this proves that none is left over. The
    // producer has panel_menu_0 to panel_menu_4, so panel_menu_5 must not be there.
    QVERIFY(!screen.has(QStringLiteral("panel_menu_%1").arg(entries.size())));
    for (const QString &name : catalogCards()) {
        QCOMPARE(screen.has(name), catalogs);
        if (catalogs) {
            expectedOrder.append(name);
        }
    }
    // Counts hidden cards as well, which has() would overlook: 5 for the producer, 6 + 4 = 10 for
    // the central panel.
    QCOMPARE(page->findChildren<ProfileMenuCard *>().size(), entries.size() + (catalogs ? 4 : 0));
    // Tab walks the controls in the order they are on screen.
    QCOMPARE(screen.tabOrderFrom(screen.find(QStringLiteral("switch_profile")), expectedOrder.size()),
             expectedOrder);

    // Each card leads to its own entry, by the keyboard too.
    auto *last = screen.find(QStringLiteral("panel_menu_%1").arg(entries.size() - 1));
    // The last card is used because its index is the one most easily off by one: 4 for the
    // producer, 5 for the central panel.
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(last, Qt::Key_Space);
    QCOMPARE(screen.routeName(), RoutePaths::dashboardOption);
    const auto selection = routeArgument<ProfileMenuSelection>(*screen.route());
    QVERIFY(selection.has_value());
    // Compares addresses: the selection must point at the fixed panel, as an equal copy would not
    // be valid.
    QCOMPARE(selection->panel, panel);
    QCOMPARE(selection->index, entries.size() - 1);
}

void TestProfileDashboard::centralPanelOpensTheFixedTables_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("path");
    QTest::newRow("states") << "states_catalog"
                            << "Estados das guias" << RoutePaths::statesCatalog;
    QTest::newRow("operations") << "operations_catalog"
                                << "Operações" << RoutePaths::operationsCatalog;
    QTest::newRow("groups and flows") << "groups_flows_catalog"
                                      << "Grupos e Fluxos" << RoutePaths::groupsFlowsCatalog;
    QTest::newRow("LER codes") << "ler_catalog"
                               << "Códigos LER" << RoutePaths::lerCatalog;
}

void TestProfileDashboard::centralPanelOpensTheFixedTables()
{
    QFETCH(QString, card);
    QFETCH(QString, label);
    QFETCH(QString, path);
    DashboardScreen screen;
    screen.open(RoutePaths::dashboard, &ProfilePanel::central());
    auto *button = screen.find(card);
    QCOMPARE(button->accessibleName(), label);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(screen.history(), (QStringList{RoutePaths::dashboard, path}));
    // The tables are the same for everyone, so the route is expected to carry no argument.
    QVERIFY(!screen.route()->arguments.has_value());
}

void TestProfileDashboard::menuEntryPage_data()
{
    QTest::addColumn<const ProfilePanel *>("panel");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("sentence");
    const QString map = QStringLiteral("O mapa será apresentado numa próxima fase.");
    const QString generic = QStringLiteral("Esta área está preparada para as próximas etapas.");
    // Among these rows the map, the driver's third entry, has a sentence of its own. The others
    // take the general one and include first and last positions.
    QTest::newRow("driver's map") << &ProfilePanel::transporterDriver() << 2 << map;
    QTest::newRow("driver's current service") << &ProfilePanel::transporterDriver() << 0 << generic;
    QTest::newRow("driver's last entry") << &ProfilePanel::transporterDriver() << 4 << generic;
    QTest::newRow("producer's overview") << &ProfilePanel::producer() << 0 << generic;
    QTest::newRow("central's audit") << &ProfilePanel::central() << 5 << generic;
}

void TestProfileDashboard::menuEntryPage()
{
    QFETCH(const ProfilePanel *, panel);
    QFETCH(int, index);
    QFETCH(QString, sentence);
    DashboardScreen screen;
    screen.open(RoutePaths::dashboard, panel);
    // Becomes null if the page is deleted, so the comparison after going back shows that the same
    // dashboard was kept and not built again.
    QPointer<QWidget> dashboard = screen.page();
    QTest::mouseClick(screen.find(QStringLiteral("panel_menu_%1").arg(index)), Qt::LeftButton);
    QCOMPARE(screen.page()->objectName(), QStringLiteral("profile_menu_page"));

    // Read from the panel, since the right labels are already pinned down by
    // demonstrationDashboardMenus; here it matters that the page shows the entry that was clicked.
    const QString label = panel->menu.at(index).label;
    QCOMPARE(screen.find<QLabel>(QStringLiteral("title_bar_title"))->text(), label);
    QCOMPARE(shownText(screen, QStringLiteral("profile_menu_label")), label);
    QCOMPARE(shownText(screen, QStringLiteral("profile_panel_header_title")), panel->title);
    QCOMPARE(shownText(screen, QStringLiteral("profile_menu_sentence")), sentence);
    QCOMPARE(shownText(screen, QStringLiteral("profile_summary_label")),
             QStringLiteral("Registos demonstrativos"));
    // The entry page has no menus in its title bar.
    QVERIFY(screen.page()->findChild<QToolButton *>(QStringLiteral("app_menu")) == nullptr);

    auto *back = screen.find(QStringLiteral("back_to_panel"));
    QCOMPARE(back->accessibleName(), QStringLiteral("Voltar ao painel"));
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(screen.page(), dashboard.data());
    QCOMPARE(screen.history(), QStringList{RoutePaths::dashboard});
}

void TestProfileDashboard::menuEntryPageRefusesAnInvalidSelection()
{
    const ProfilePanel copy = ProfilePanel::transporterDriver();
    // Index 2 exists in the driver's menu, so it is the copy's address that is refused. The next
    // two cases are an index one past the central panel's last, 5, and a selection without a
    // panel. The constructor throws, so no page comes into being.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ProfileMenuPage(ProfileMenuSelection{&copy, 2}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             ProfileMenuPage(ProfileMenuSelection{&ProfilePanel::central(), 6}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ProfileMenuPage(ProfileMenuSelection{}));
}

void TestProfileDashboard::switchProfileReturnsToTheOverview()
{
    DashboardScreen screen;
    // Builds the whole path a transporter's driver takes, so that there are pages between the
    // overview and the dashboard for the switch to remove.
    screen.open(RoutePaths::demo);
    screen.navigator->pushNamed(RoutePaths::profiles);
    screen.navigator->pushNamed(RoutePaths::transportRoles);
    screen.navigator->pushNamed(RoutePaths::dashboard, &ProfilePanel::transporterDriver());
    QTest::mouseClick(screen.find(QStringLiteral("panel_menu_1")), Qt::LeftButton);
    // The entry page is above the dashboard; going back there and switching profile
    // drops everything above the start page.
    QTest::mouseClick(screen.find(QStringLiteral("back_to_panel")), Qt::LeftButton);
    auto *switchProfile = screen.find(QStringLiteral("switch_profile"));
    QCOMPARE(switchProfile->text(), QStringLiteral("Trocar perfil"));
    QTest::mouseClick(switchProfile, Qt::LeftButton);
    QCOMPARE(screen.history(), (QStringList{RoutePaths::demo, RoutePaths::profiles}));
    QCOMPARE(screen.page()->objectName(), QStringLiteral("profile_overview_page"));
    // Changing profile must not count as signing out.
    QCOMPARE(screen.logouts, 0);
}

void TestProfileDashboard::demonstrationBackLeavesAndSignOutRuns()
{
    DashboardScreen screen;
    screen.open(RoutePaths::profiles);
    screen.navigator->pushNamed(RoutePaths::dashboard, &ProfilePanel::recipient());
    auto *logout = screen.find(QStringLiteral("logout"));
    QCOMPARE(logout->text(), QStringLiteral("Sair"));
    QTest::mouseClick(logout, Qt::LeftButton);
    QCOMPARE(screen.logouts, 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(screen.history(), QStringList{RoutePaths::profiles});
}

void TestProfileDashboard::realDashboard_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("guides");
    // The last column is the route behind "Ver guias", which differs for each profile.
    QTest::newRow("producer") << RoutePaths::producer << "Produtor"
                              << "Acompanhe suas guias e consulte informações da reciclagem."
                              << RoutePaths::producerGuides;
    QTest::newRow("recipient") << RoutePaths::recipient << "Destinatário"
                               << "Acompanhe as guias destinadas à entidade." << RoutePaths::recipientGuides;
    QTest::newRow("transporter manager")
        << RoutePaths::transporterManager << "Transportador — Gestor"
        << "Acompanhe as guias vinculadas ao transporte." << RoutePaths::transporterManagerGuides;
}

void TestProfileDashboard::realDashboard()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, line);
    QFETCH(QString, guides);
    DashboardScreen screen;
    // Opened without an argument: the path alone tells generate() which panel and which flag to
    // use.
    screen.open(path);
    auto *page = qobject_cast<ProfileDashboardPage *>(screen.page());
    QVERIFY(page != nullptr);
    QVERIFY(!page->isDemonstration());
    auto *header = screen.find<QWidget>(QStringLiteral("real_panel_header"));
    QCOMPARE(header->findChild<QLabel *>(QStringLiteral("real_panel_name"))->text(), name);
    QCOMPARE(header->findChild<QLabel *>(QStringLiteral("real_panel_line"))->text(), line);
    // The demonstration's parts stay away from the real dashboard.
    QVERIFY(!screen.has(QStringLiteral("panel_menu_0")));
    QVERIFY(!screen.has(QStringLiteral("states_catalog")));
    QVERIFY(!screen.has(QStringLiteral("demonstrative_data")));
    // Four steps from the first button should list each of the real dashboard's main controls
    // once, in screen order.
    QCOMPARE(screen.tabOrderFrom(screen.find(QStringLiteral("switch_profile")), 4),
             (QStringList{"switch_profile", "logout", "create_guide", "my_guides"}));

    auto *create = screen.find(QStringLiteral("create_guide"));
    QCOMPARE(create->accessibleName(), QStringLiteral("Criar guia"));
    QCOMPARE(create->accessibleDescription(), QStringLiteral("Em preparação"));
    QTest::mouseClick(create, Qt::LeftButton);
    MessageBar *bar = MessageBar::of(page);
    // Asked for after the click, since the message is the answer to it. The history must then be
    // unchanged: the button tells the user something and opens nothing.
    QVERIFY(bar != nullptr && bar->isVisible());
    QCOMPARE(bar->source(), QStringLiteral("A criação local da guia está em preparação."));
    QCOMPARE(screen.history(), QStringList{path});

    // Fetched as a ProfileMenuCard, because highlighted() is not part of the default
    // QAbstractButton.
    auto *mine = screen.find<ProfileMenuCard>(QStringLiteral("my_guides"));
    QVERIFY(mine->highlighted());
    QCOMPARE(mine->accessibleName(), QStringLiteral("Ver guias"));
    QTest::mouseClick(mine, Qt::LeftButton);
    QCOMPARE(screen.history(), (QStringList{path, guides}));
    // Opening the guides pushes a page on top of the dashboard and must not be taken for leaving
    // it.
    QCOMPARE(screen.contextSwitches, 0);
}

void TestProfileDashboard::realDashboardBackSwitchesContext_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Esc") << "escape";
    QTest::newRow("Alt+Left") << "alt-left";
    QTest::newRow("title bar arrow") << "arrow";
    // The first three values name a way of going back; this one is the button's object name and is
    // passed to find() as it stands.
    QTest::newRow("Trocar perfil") << "switch_profile";
}

void TestProfileDashboard::realDashboardBackSwitchesContext()
{
    QFETCH(QString, action);
    DashboardScreen screen;
    // Something below the dashboard, which the back action must not reveal.
    screen.open(QStringLiteral("/authorization/contexts"));
    screen.navigator->pushNamed(RoutePaths::producer);
    QWidget *dashboard = screen.page();
    if (action == QLatin1String("escape")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (action == QLatin1String("alt-left")) {
        QTest::keyClick(screen.window.get(), Qt::Key_Left, Qt::AltModifier);
    } else if (action == QLatin1String("arrow")) {
        auto *arrow = screen.find<QToolButton>(QStringLiteral("title_bar_back"));
        QVERIFY(arrow->isVisible());
        QTest::mouseClick(arrow, Qt::LeftButton);
    } else {
        QTest::mouseClick(screen.find(action), Qt::LeftButton);
    }
    QCOMPARE(screen.contextSwitches, 1);
    QCOMPARE(screen.page(), dashboard);
    QCOMPARE(screen.history(),
             (QStringList{QStringLiteral("/authorization/contexts"), RoutePaths::producer}));

    QTest::mouseClick(screen.find(QStringLiteral("logout")), Qt::LeftButton);
    QCOMPARE(screen.logouts, 1);
    QCOMPARE(screen.contextSwitches, 1);
}

void TestProfileDashboard::buttonRowsFitTheWidth_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sideBySide");
    // A wide and a narrow window for each form. The two forms have different margins or frames to
    // fit, so each has its own narrow width.
    QTest::newRow("demonstration, wide") << RoutePaths::dashboard << 800 << true;
    QTest::newRow("demonstration, narrow") << RoutePaths::dashboard << 300 << false;
    QTest::newRow("real, wide") << RoutePaths::transporterManager << 800 << true;
    QTest::newRow("real, narrow") << RoutePaths::transporterManager << 340 << false;
}

void TestProfileDashboard::buttonRowsFitTheWidth()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(bool, sideBySide);
    const AppliedTheme applied(AppTheme::light());
    SettingsController &settings = SettingsController::instance();
    settings.languageCode = QStringLiteral("de");
    settings.notify();
    DashboardScreen screen;
    screen.window->resize(width, 900);
    screen.open(path, path == RoutePaths::dashboard ? std::any(&ProfilePanel::producer()) : std::any());

    auto *switchProfile = screen.find<QPushButton>(QStringLiteral("switch_profile"));
    auto *logout = screen.find<QPushButton>(QStringLiteral("logout"));
    QCOMPARE(switchProfile->text(), QStringLiteral("Profil wechseln"));
    // No caption is cut: every button is at least as wide as its text needs.
    for (const QPushButton *button : {switchProfile, logout}) {
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
        QVERIFY(button->geometry().right() < button->parentWidget()->width());
    }
    QCOMPARE(logout->y() == switchProfile->y(), sideBySide);
    if (sideBySide) {
        QVERIFY(logout->x() > switchProfile->geometry().right());
        QCOMPARE(logout->height(), switchProfile->height());
    } else {
        QVERIFY(logout->y() > switchProfile->geometry().bottom());
    }
}

void TestProfileDashboard::realDashboardIsNeutral_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestProfileDashboard::realDashboardIsNeutral()
{
    QFETCH(bool, dark);
    // Lives longer than the screen declared after it, so the page is never left without its theme.
    const AppliedTheme applied(dark ? AppTheme::dark() : AppTheme::light());
    DashboardScreen screen;
    screen.open(RoutePaths::recipient);
    QVERIFY(screen.page()->findChild<NeutralScaffold *>() != nullptr);
    // Below the last card, where nothing but the screen's ground is drawn.
    const QImage image = screen.page()->grab().toImage();
    const QColor expected = NeutralColors::forDark(dark).background;
    QCOMPARE(image.pixelColor(2, image.height() - 3).rgb(), expected.rgb());
    // Near the top edge, halfway across: the ground there must be the same neutral colour as below
    // the cards.
    QCOMPARE(image.pixelColor(image.width() / 2, 4).rgb(), expected.rgb());
}

void TestProfileDashboard::realDashboardAccentFollowsTheTheme_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("dark");
    QTest::newRow("producer: green") << RoutePaths::producer << QColor(0x2E7D32) << QColor(0x81C784);
    QTest::newRow("transporter: orange")
        << RoutePaths::transporterManager << QColor(0xB54D00) << QColor(0xFFB74D);
    QTest::newRow("recipient: blue") << RoutePaths::recipient << QColor(0x1565C0) << QColor(0x64B5F6);
}

void TestProfileDashboard::realDashboardAccentFollowsTheTheme()
{
    QFETCH(QString, path);
    QFETCH(QColor, light);
    QFETCH(QColor, dark);
    const auto border = [](QColor accent) {
        accent.setAlphaF(0.25F);
        return accent;
    };
    DashboardScreen screen;
    AppStyle::apply(AppTheme::light());
    screen.open(path);
    QCOMPARE(screen.find<ProfileMenuCard>(QStringLiteral("my_guides"))->borderColor(), border(light));

    screen.find(QStringLiteral("my_guides"))->setFocus(Qt::TabFocusReason);
    AppStyle::apply(AppTheme::dark());
    auto *mine = screen.find<ProfileMenuCard>(QStringLiteral("my_guides"));
    QCOMPARE(mine->borderColor(), border(dark));
    QCOMPARE(screen.page()->findChildren<ProfileMenuCard *>(QStringLiteral("my_guides")).size(), 1);
    // The card drawn anew keeps the keyboard's place and its place in the Tab order.
    QVERIFY(mine->hasFocus());
    QCOMPARE(screen.tabOrderFrom(screen.find(QStringLiteral("create_guide")), 2),
             (QStringList{"create_guide", "my_guides"}));

    AppStyle::apply(AppTheme::light());
    QCOMPARE(screen.find<ProfileMenuCard>(QStringLiteral("my_guides"))->borderColor(), border(light));
    QTest::mouseClick(screen.find(QStringLiteral("my_guides")), Qt::LeftButton);
    QCOMPARE(screen.history().size(), 2);
}

// Creates the QApplication that widgets need before any test runs.
QTEST_MAIN(TestProfileDashboard)
#include "tst_profile_dashboard.moc"
