#include "core/localization/app_translations.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/dashboard/presentation/profile_preview_card.h"
#include "ui/widgets/text.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>

using namespace ventora;
using namespace ventora::test;

namespace {

// No route, a route without a panel argument and a null panel all come back as null, so a test can
// compare the result with the expected pointer directly.
const ProfilePanel *panelArgument(const RouteSettings *route)
{
    const auto panel = route != nullptr ? routeArgument<const ProfilePanel *>(*route) : std::nullopt;
    return panel.value_or(nullptr);
}

// The colour of the most opaque pixel of `button`'s icon: the glyph's own.
// Whether `button`, as drawn, shows `colour`: its icon is painted in its caption's colour.
bool drawsIn(QAbstractButton *button, const QColor &colour)
{
    const QImage image = button->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb()) {
                return true;
            }
        }
    }
    return false;
}

// What the visible labels of `card` named `name` show.
QStringList shownTexts(const QWidget *card, const QString &name)
{
    QStringList texts;
    // Hidden labels are left out, so an empty list means that nothing of that name is shown,
    // whether or not the label exists.
    for (const QLabel *label : card->findChildren<QLabel *>(name)) {
        if (label->isVisibleTo(card)) {
            texts.append(label->text());
        }
    }
    return texts;
}

} // namespace

// Lets the pointer type be a column of a test table. It has to stand outside any namespace and
// ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(const ventora::ProfilePanel *)

class TestDemoPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name and runs the tests in the order declared here.
    // initTestCase runs once at the start, init before each row of each test.
    void initTestCase();
    void init();
    void fixedPanelsAreToldApartByAddress();
    void menuSelectionValidity_data();
    void menuSelectionValidity();
    void startPageOffersSignOutOnlyWhenGiven_data();
    void startPageOffersSignOutOnlyWhenGiven();
    void startPageLeadsToTheOverview_data();
    void startPageLeadsToTheOverview();
    void overviewCards_data();
    void overviewCards();
    void transportFunctions_data();
    void transportFunctions();
    void buttonIconsTakeTheThemeColours_data();
    void buttonIconsTakeTheThemeColours();
    void nothingIsShownUntranslated_data();
    void nothingIsShownUntranslated();
};

void TestDemoPages::initTestCase()
{
    // The language menu stores its choice; keep it away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDemoPages::init()
{
    usePortuguese();
}

void TestDemoPages::fixedPanelsAreToldApartByAddress()
{
    const QList<const ProfilePanel *> fixed = ProfilePanel::fixedPanels();
    const QList<const ProfilePanel *> expected{&ProfilePanel::producer(), &ProfilePanel::transporterManager(),
                                               &ProfilePanel::transporterDriver(), &ProfilePanel::recipient(),
                                               &ProfilePanel::central()};
    // The lists hold pointers, so this compares addresses and order, not the contents of the
    // panels.
    QCOMPARE(fixed, expected);
    // Each accessor hands out the one object, every time.
    QCOMPARE(&ProfilePanel::central(), fixed.last());
    // The set drops duplicates: a size of 5 shows that no two accessors share an object.
    QCOMPARE(QSet<const ProfilePanel *>(fixed.cbegin(), fixed.cend()).size(), 5);

    QCOMPARE(ProfilePanel::transporterManager().role, std::optional(TransportRole::manager));
    QCOMPARE(ProfilePanel::transporterDriver().role, std::optional(TransportRole::driver));
    for (const ProfilePanel *panel :
         {&ProfilePanel::producer(), &ProfilePanel::recipient(), &ProfilePanel::central()}) {
        QVERIFY2(!panel->role, qPrintable(panel->title));
    }

    // The copy has the producer's contents at another address. That it is refused shows that
    // identity decides, not equality.
    const ProfilePanel copy = ProfilePanel::producer();
    QVERIFY(!ProfilePanel::isFixed(&copy));
    QVERIFY(!ProfilePanel::isFixed(nullptr));
    for (const ProfilePanel *panel : fixed) {
        QVERIFY(ProfilePanel::isFixed(panel));
    }
}

void TestDemoPages::menuSelectionValidity_data()
{
    QTest::addColumn<int>("panel"); // position in fixedPanels(); -1: a copy of the producer; -2: none
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("valid");
    QTest::newRow("first entry") << 0 << 0 << true;
    QTest::newRow("last entry of the central panel") << 4 << 5 << true;
    // The driver, at position 2, has five entries, 0 to 4, so 5 is refused here although the
    // central panel, with six, accepts it in the row above.
    QTest::newRow("one past the driver's last") << 2 << 5 << false;
    QTest::newRow("index equal to the size of the central panel") << 4 << 6 << false;
    QTest::newRow("negative") << 1 << -1 << false;
    // Index 0 would be valid for the producer itself, so the copy's address is the one reason left
    // to refuse this row.
    QTest::newRow("equal panel built at run time") << -1 << 0 << false;
    QTest::newRow("no panel") << -2 << 0 << false;
}

void TestDemoPages::menuSelectionValidity()
{
    QFETCH(int, panel);
    QFETCH(int, index);
    QFETCH(bool, valid);
    // Has to outlive the isValid() call below, since the selection holds its address when `panel`
    // is -1.
    const ProfilePanel copy = ProfilePanel::producer();
    const ProfilePanel *chosen = panel >= 0    ? ProfilePanel::fixedPanels().at(panel)
                                 : panel == -1 ? &copy
                                               : nullptr;
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    QCOMPARE((ProfileMenuSelection{chosen, index}.isValid()), valid);
    QCOMPARE(ProfileMenuSelection{}.isValid(), false);
}

void TestDemoPages::startPageOffersSignOutOnlyWhenGiven_data()
{
    QTest::addColumn<bool>("withLogout");
    QTest::newRow("after the demonstration sign-in") << true;
    QTest::newRow("no company selected") << false;
}

void TestDemoPages::startPageOffersSignOutOnlyWhenGiven()
{
    QFETCH(bool, withLogout);
    DashboardScreen screen;
    // Set before open(), because the page receives its sign-out handler when it is built.
    screen.startWithLogout = withLogout;
    screen.open(RoutePaths::demo);
    QCOMPARE(screen.page()->objectName(), QStringLiteral("project_start_page"));
    // has() and not find(), which would end the program in the row where the button is rightly
    // missing.
    QCOMPARE(screen.has(QStringLiteral("logout")), withLogout);
    if (withLogout) {
        auto *logout = screen.find(QStringLiteral("logout"));
        QCOMPARE(logout->text(), QStringLiteral("Sair"));
        QCOMPARE(logout->accessibleName(), QStringLiteral("Sair"));
        QTest::mouseClick(logout, Qt::LeftButton);
        QCOMPARE(screen.logouts, 1);
    }
    QCOMPARE(screen.find<QLabel>(QStringLiteral("project_start_name"))->text(), QStringLiteral("Ventora"));
    QCOMPARE(screen.find<QLabel>(QStringLiteral("project_start_version"))->text(),
             QStringLiteral("Versão 1.1.2+4"));
    // The handler in this screen counts and does not navigate, so the start page is still on top
    // after the click.
    QCOMPARE(screen.routeName(), RoutePaths::demo);
}

void TestDemoPages::startPageLeadsToTheOverview_data()
{
    // No Qt::Key has the value 0, so it is free to mark the row that uses the mouse.
    QTest::addColumn<int>("key"); // 0: a click
    QTest::newRow("click") << 0;
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
}

void TestDemoPages::startPageLeadsToTheOverview()
{
    QFETCH(int, key);
    DashboardScreen screen;
    screen.open(RoutePaths::demo);
    auto *discover = screen.find(QStringLiteral("discover_profiles"));
    QCOMPARE(discover->text(), QStringLiteral("Conhecer perfis"));
    if (key == 0) {
        QTest::mouseClick(discover, Qt::LeftButton);
    } else {
        // Tab reaches the button after the sign-out one: screen order.
        QCOMPARE(screen.tabOrderFrom(screen.find(QStringLiteral("logout")), 2),
                 (QStringList{QStringLiteral("logout"), QStringLiteral("discover_profiles")}));
        // The key is sent to the button itself, so the Tab order has to be checked separately, as
        // above.
        discover->setFocus(Qt::TabFocusReason);
        QTest::keyClick(discover, Qt::Key(key));
    }
    // Polls until the route changes or the wait runs out, so a button that acts a little after the
    // key press passes too.
    QTRY_COMPARE(screen.routeName(), RoutePaths::profiles);
    QCOMPARE(screen.history(), (QStringList{RoutePaths::demo, RoutePaths::profiles}));
}

void TestDemoPages::overviewCards_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("chips");
    QTest::addColumn<QString>("path");
    QTest::addColumn<const ProfilePanel *>("panel");
    QTest::newRow("producer") << QStringLiteral("Produtor") << QStringList() << RoutePaths::dashboard
                              << &ProfilePanel::producer();
    // The transporter's card leads to the choice of function first, so its route carries no panel.
    // The cast gives the null pointer the type of the column, which a bare nullptr lacks.
    QTest::newRow("transporter") << QStringLiteral("Transportador")
                                 << QStringList{QStringLiteral("Gestor"), QStringLiteral("Motorista")}
                                 << RoutePaths::transportRoles << static_cast<const ProfilePanel *>(nullptr);
    QTest::newRow("recipient") << QStringLiteral("Destinatário") << QStringList() << RoutePaths::dashboard
                               << &ProfilePanel::recipient();
    QTest::newRow("central") << QStringLiteral("Central") << QStringList() << RoutePaths::dashboard
                             << &ProfilePanel::central();
}

void TestDemoPages::overviewCards()
{
    QFETCH(QString, title);
    QFETCH(QStringList, chips);
    QFETCH(QString, path);
    QFETCH(const ProfilePanel *, panel);
    DashboardScreen screen;
    screen.open(RoutePaths::profiles);
    QCOMPARE(screen.page()->findChildren<ProfilePreviewCard *>().size(), 4);

    // The button's object name ends in the card's title, for example profile_access_Produtor, so
    // the rows depend on the Portuguese title.
    auto *access = screen.find<QPushButton>(QStringLiteral("profile_access_") + title);
    QCOMPARE(access->text(), QStringLiteral("Aceder à demonstração"));
    QCOMPARE(access->accessibleName(), access->text());
    // The card is reached as the button's direct parent; a container put between the two makes the
    // cast give null and the test fail.
    auto *card = qobject_cast<ProfilePreviewCard *>(access->parentWidget());
    QVERIFY(card != nullptr);
    // Comparing whole lists also catches a second visible label of the same name, and for the
    // chips a change of order.
    QCOMPARE(shownTexts(card, QStringLiteral("profile_preview_title")), QStringList{title});
    QCOMPARE(shownTexts(card, QStringLiteral("profile_roles_heading")),
             chips.isEmpty() ? QStringList()
                             : QStringList{QStringLiteral("Funções internas do Transportador")});
    QCOMPARE(shownTexts(card, QStringLiteral("profile_role_chip_text")), chips);
    QCOMPARE(shownTexts(card, QStringLiteral("profile_prototype_tag_text")),
             QStringList{QStringLiteral("Protótipo")});

    QTest::mouseClick(access, Qt::LeftButton);
    QCOMPARE(screen.routeName(), path);
    // For the transporter both sides are null: the route must not carry a panel that the user has
    // yet to choose.
    QCOMPARE(panelArgument(screen.route()), panel);
    if (panel != nullptr) {
        QCOMPARE(screen.page()->objectName(), QStringLiteral("profile_dashboard_page"));
    }
}

void TestDemoPages::transportFunctions_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("key");
    QTest::addColumn<const ProfilePanel *>("panel");
    QTest::newRow("manager by click") << QStringLiteral("transport_manager") << QStringLiteral("Gestor") << 0
                                      << &ProfilePanel::transporterManager();
    QTest::newRow("driver by Enter") << QStringLiteral("transport_driver") << QStringLiteral("Motorista")
                                     << int(Qt::Key_Return) << &ProfilePanel::transporterDriver();
    QTest::newRow("driver by Space") << QStringLiteral("transport_driver") << QStringLiteral("Motorista")
                                     << int(Qt::Key_Space) << &ProfilePanel::transporterDriver();
}

void TestDemoPages::transportFunctions()
{
    QFETCH(QString, card);
    QFETCH(QString, label);
    QFETCH(int, key);
    QFETCH(const ProfilePanel *, panel);
    DashboardScreen screen;
    // The start page goes in first and the rest is pushed or clicked on top, so that the history
    // check at the end covers the full path of four routes.
    screen.open(RoutePaths::demo);
    screen.navigator->pushNamed(RoutePaths::profiles);
    QTest::mouseClick(screen.find(QStringLiteral("profile_access_Transportador")), Qt::LeftButton);
    QCOMPARE(screen.routeName(), RoutePaths::transportRoles);
    QCOMPARE(screen.find<QLabel>(QStringLiteral("demonstrative_data"))->text(),
             QStringLiteral("Dados demonstrativos"));
    QCOMPARE(screen.tabOrderFrom(screen.find(QStringLiteral("transport_manager")), 2),
             (QStringList{QStringLiteral("transport_manager"), QStringLiteral("transport_driver")}));

    auto *button = screen.find(card);
    QCOMPARE(button->accessibleName(), label);
    if (key == 0) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key(key));
    }
    QTRY_COMPARE(screen.routeName(), RoutePaths::dashboard);
    QCOMPARE(panelArgument(screen.route()), panel);
    QCOMPARE(screen.history(), (QStringList{RoutePaths::demo, RoutePaths::profiles,
                                            RoutePaths::transportRoles, RoutePaths::dashboard}));
}

void TestDemoPages::buttonIconsTakeTheThemeColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestDemoPages::buttonIconsTakeTheThemeColours()
{
    QFETCH(bool, dark);
    const AppTheme &theme = dark ? AppTheme::dark() : AppTheme::light();
    const AppliedTheme applied(theme);
    DashboardScreen screen;
    screen.open(RoutePaths::demo);
    // The filled button's style paints it in the primary colour; its arrow must still
    // stand out in the colour drawn on primary, not in the other theme's.
    QVERIFY(
        drawsIn(screen.find<QAbstractButton>(QStringLiteral("discover_profiles")), theme.scheme().onPrimary));
    QVERIFY(!drawsIn(screen.find<QAbstractButton>(QStringLiteral("discover_profiles")),
                     theme.scheme().onSurface));
    QVERIFY(drawsIn(screen.find<QAbstractButton>(QStringLiteral("logout")), theme.scheme().primary));
}

void TestDemoPages::nothingIsShownUntranslated_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("start") << RoutePaths::demo;
    QTest::newRow("overview") << RoutePaths::profiles;
    QTest::newRow("transporter functions") << RoutePaths::transportRoles;
}

void TestDemoPages::nothingIsShownUntranslated()
{
    QFETCH(QString, path);
    SettingsController &settings = SettingsController::instance();
    DashboardScreen screen;
    screen.open(path);
    settings.languageCode = QStringLiteral("en");
    settings.notify();

    // Every Portuguese text on screen follows the language: none still shows a source
    // that the English table translates, on a label or a control.
    QStringList untranslated;
    int texts = 0;
    for (const QLabel *label : screen.page()->findChildren<QLabel *>()) {
        if (label->isVisibleTo(screen.page()) && !label->text().isEmpty()) {
            ++texts;
            if (AppTranslations::text(label->text(), QStringLiteral("en")) != label->text()) {
                untranslated.append(label->text());
            }
        }
    }
    for (const QAbstractButton *button : screen.page()->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(screen.page())) {
            continue;
        }
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
        if (!button->text().isEmpty()) {
            QCOMPARE(button->accessibleName(), button->text());
            if (AppTranslations::text(button->text(), QStringLiteral("en")) != button->text()) {
                untranslated.append(button->text());
            }
        }
    }
    QVERIFY(texts > 3);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
}

// The test class is defined in this .cpp, so its moc output has to be included here as well;
// without it the meta-object that lists the slots is missing.
QTEST_MAIN(TestDemoPages)
#include "tst_demo_pages.moc"
