#include "core/session/memory_session_store.h"
#include "core/settings/settings_controller.h"
#include "features/authorization/domain/authorized_context_controller.h"
#include "features/authorization/presentation/authorized_context_page.h"
#include "support/mob_controller_fixture.h"
#include "ui/navigator.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/text.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

// Used by Screen, whose tests never select a card; the tests that watch a pending selection pass a
// longer pause of their own.
constexpr std::chrono::milliseconds shortPause{1};

struct ContextRow {
    qint64 sequence;
    QString id;
    QString profileCode;
    QString roleCode;
    QString functionCode;
    // The service's name for the context, shown as sent.
    QString description = u"Unidade de Matosinhos"_s;
};

QString contextsReply(const QList<ContextRow> &rows)
{
    QString items;
    for (const ContextRow &row : rows) {
        QList<std::pair<QString, QString>> fields{{u"ContextId"_s, row.id},
                                                  {u"ProfileCode"_s, row.profileCode},
                                                  {u"ProfileDescription"_s, row.description},
                                                  {u"RoleCode"_s, row.roleCode},
                                                  {u"RequiresEntity"_s, u"true"_s}};
        if (!row.functionCode.isEmpty()) {
            fields.append({u"FunctionCode"_s, row.functionCode});
        }
        items += itemFields(u"CONTEXT"_s, row.sequence, fields);
    }
    return datasetElement(okResult(rows.size()) + items);
}

const ContextRow producer1{1, u"0b9d6f3e-1c2a-4e5b-8f7a-112233445566"_s, u"PRODUCER"_s, u"P"_s, {}};
const ContextRow manager2{2, u"5a2c7e10-93b4-4d6f-a1e2-aabbccddeeff"_s, u"TRANSPORTER"_s, u"T"_s,
                          u"MANAGER"_s, u"Transporte"_s};
const ContextRow producer3{3, u"6c3d8f21-a4c5-4e70-b2f3-bbccddeeff00"_s, u"PRODUCER"_s, u"P"_s, {},
                           u"Oficina de Valongo"_s};

// The page on top of a navigator whose routes are plain labels named after their path.
struct Screen {
    // Sets up the whole scene in the order the parts depend on each other: navigator, controller,
    // page, and then the routes. With autoLoad the page asks for the contexts by itself; without
    // it the button has to be pressed.
    explicit Screen(MobControllerFixture &fixture, bool serviceEnabled, bool autoLoad)
        : navigator(
              [](const RouteSettings &route) {
                  auto *label = new QLabel(route.name);
                  label->setObjectName(route.name);
                  return label;
              },
              {})
    {
        controller =
            new AuthorizedContextController(fixture.factory(), serviceEnabled, fixture.store, shortPause);
        // The callback stands for signing out and only counts its calls. It captures this, so a
        // Screen has to stay at one address for its whole life.
        page = new AuthorizedContextPage(
            controller, [this] { ++logouts; }, autoLoad);
        // The navigator now owns the controller and deletes it when it is destroyed itself, which
        // is after the destructor body has run.
        controller->setParent(&navigator);
        // Gives the back action somewhere to return to, so a test can tell a page that was left
        // from one that stayed.
        navigator.pushNamed(u"/below"_s);
        navigator.push(page);
        navigator.resize(480, 720);
        navigator.show();
    }

    // The page may already be gone; the QPointer is then null and deleting it does nothing.
    ~Screen()
    {
        // Before the controller, which the page still uses.
        delete page.data();
    }

    // Returns null both for an unknown name and once the page is gone, so the callers below test
    // the result before using it.
    template<typename T = QWidget> T *find(const QString &name) const
    {
        return page ? page->findChild<T *>(name) : nullptr;
    }
    bool shown(const QString &name) const
    {
        // isVisibleTo asks whether the widget would show if the page did, so the answer doesn't
        // depend on the window being on screen. A missing widget counts as not shown.
        QWidget *widget = find(name);
        return widget != nullptr && widget->isVisibleTo(page);
    }
    QString text(const QString &name) const
    {
        auto *label = find<QLabel>(name);
        return label != nullptr ? label->text() : QString();
    }
    // Empty when the current page has no route settings.
    QString route() const
    {
        const RouteSettings *settings = navigator.routeOf(navigator.currentPage());
        return settings != nullptr ? settings->name : QString();
    }
    // Collects just the visible cards that stand for a context, recognised by their name prefix.
    // Unlike find, it needs a page that still exists.
    QList<ProfileMenuCard *> cards() const
    {
        QList<ProfileMenuCard *> found;
        for (auto *card : page->findChildren<ProfileMenuCard *>()) {
            if (card->objectName().startsWith(u"select_authorized_"_s) && card->isVisibleTo(page)) {
                found.append(card);
            }
        }
        return found;
    }

    Navigator navigator;
    AuthorizedContextController *controller = nullptr;
    // Clears itself when the navigator deletes the page, which lets find and the destructor
    // notice.
    QPointer<AuthorizedContextPage> page;
    int logouts = 0;
};

// The contexts page with one producer context, the producer chosen, its selection
// waiting out a pause of 150 ms.
struct SelectionPause {
    explicit SelectionPause(MobControllerFixture &fixture)
        : navigator([](const RouteSettings &route) { return new QLabel(route.name); }, {})
    {
        fixture.answer(contextsReply({producer1}));
        controller = new AuthorizedContextController(fixture.factory(), true, fixture.store,
                                                     std::chrono::milliseconds(150));
        page = new AuthorizedContextPage(controller, {}, true);
        navigator.push(page);
        navigator.show();
    }
    ~SelectionPause()
    {
        delete page.data();
        delete controller.data();
    }
    // Chooses the producer once its card is there; true while the selection waits.
    bool selecting()
    {
        if (!controller->selecting() && controller->status() == AuthorizedContextStatus::success) {
            QTest::mouseClick(page->findChild<ProfileMenuCard *>(u"select_authorized_1"_s), Qt::LeftButton);
        }
        return controller->selecting();
    }

    Navigator navigator;
    QPointer<AuthorizedContextController> controller;
    QPointer<AuthorizedContextPage> page;
};

} // namespace

class TestAuthorizedContextPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void demonstrationWaitsForTheButtonAndFails();
    void listsSupportedContextsInTheirOrder_data();
    void listsSupportedContextsInTheirOrder();
    void failuresShowTheirWayOut_data();
    void failuresShowTheirWayOut();
    void selectionIsInertWhilePendingThenOpensTheProfile();
    void backActionSignsOutOnlyAfterSignIn();
    void goneWhileContextsLoad();
    void goneDuringTheSelectionPause();
    void pageOpenedDuringTheSelectionPauseStays();
};

// With the service disabled the page must wait for the button and then report that the query isn't
// available, without contacting the service.
void TestAuthorizedContextPage::demonstrationWaitsForTheButtonAndFails()
{
    MobControllerFixture fixture;
    Screen screen(fixture, false, false);
    QVERIFY(QTest::qWaitForWindowExposed(&screen.navigator));
    // Gives an unwanted automatic load time to begin; checking the status straight away could miss
    // it.
    QTest::qWait(20);
    QCOMPARE(screen.controller->status(), AuthorizedContextStatus::initial);
    QCOMPARE(screen.find<QPushButton>(u"load_authorized_contexts"_s)->text(),
             u"Carregar contextos autorizados"_s);
    QVERIFY(screen.shown(u"authorized_idle"_s));
    QCOMPARE(screen.text(u"authorized_idle"_s), u"Toque no botão para iniciar a consulta."_s);
    QTest::mouseClick(screen.find<QPushButton>(u"load_authorized_contexts"_s), Qt::LeftButton);
    QTRY_COMPARE(screen.text(u"authorized_failure"_s),
                 u"A consulta não está disponível nesta configuração."_s);
    QVERIFY(screen.shown(u"authorized_failure"_s));
    QVERIFY(!screen.shown(u"authorized_idle"_s));
    // Signing in again would not help against a disabled service, so that way out is not offered.
    QVERIFY(!screen.shown(u"authorized_login"_s));
    QCOMPARE(fixture.service.requests().size(), 0);
}

void TestAuthorizedContextPage::listsSupportedContextsInTheirOrder_data()
{
    QTest::addColumn<QList<ContextRow>>("rows");
    QTest::addColumn<bool>("autoLoad");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("producer and manager")
        << QList<ContextRow>{producer1, manager2} << true << u"Acessos disponíveis: 2"_s
        << QStringList{"select_authorized_1", "select_authorized_2"}
        << QStringList{"Produtor", "Transportador — Gestor"}
        << QStringList{"Unidade de Matosinhos", "Transporte"};
    QTest::newRow("two producers") << QList<ContextRow>{producer1, manager2, producer3} << true
                                   << u"Acessos disponíveis: 3"_s
                                   << QStringList{"select_authorized_1", "select_authorized_2",
                                                  "select_authorized_3"}
                                   << QStringList{"Produtor", "Transportador — Gestor", "Produtor"}
                                   << QStringList{"Unidade de Matosinhos", "Transporte", "Oficina de Valongo"};
    QTest::newRow("recovering") << QList<ContextRow>{producer1} << false << u"Contextos disponíveis: 1"_s
                                << QStringList{"select_authorized_1"} << QStringList{"Produtor"}
                                << QStringList{"Unidade de Matosinhos"};
    QTest::newRow("none") << QList<ContextRow>{} << true << u"Não existem perfis autorizados."_s
                          << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("none when recovering")
        << QList<ContextRow>{} << false << u"Não existem contextos autorizados."_s << QStringList{}
        << QStringList{} << QStringList{};
}

void TestAuthorizedContextPage::listsSupportedContextsInTheirOrder()
{
    QFETCH(QList<ContextRow>, rows);
    QFETCH(bool, autoLoad);
    QFETCH(QString, count);
    QFETCH(QStringList, cards);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, options);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(contextsReply(rows));
    Screen screen(fixture, true, autoLoad);
    if (!autoLoad) {
        QTest::mouseClick(screen.find<QPushButton>(u"load_authorized_contexts"_s), Qt::LeftButton);
    }
    QTRY_COMPARE(screen.controller->status(), AuthorizedContextStatus::success);
    QCOMPARE(screen.text(u"authorized_count"_s), count);
    QCOMPARE(screen.shown(u"load_authorized_contexts"_s), !autoLoad);
    const auto shownOptions = [&screen] {
        QStringList shown;
        for (ProfileMenuCard *card : screen.cards()) {
            auto *option = card->findChild<Text *>(u"profile_menu_card_detail"_s);
            shown << (option != nullptr ? option->text() : QString());
        }
        return shown;
    };
    QStringList shownCards;
    QStringList shownTitles;
    for (ProfileMenuCard *card : screen.cards()) {
        shownCards << card->objectName();
        shownTitles << card->accessibleName();
    }
    QCOMPARE(shownCards, cards);
    QCOMPARE(shownOptions(), options);
    // A screen reader tells two contexts of one profile apart by their names alone.
    QStringList names;
    for (qsizetype index = 0; index < titles.size(); ++index) {
        const QString option = options.value(index);
        names << (option.startsWith(titles.at(index)) ? option : titles.at(index) + u", "_s + option);
    }
    QCOMPARE(shownTitles, names);
    // The descriptions are the service's data, even one that reads like an interface word
    // ("Transporte"): no language changes them.
    SettingsController &settings = SettingsController::instance();
    settings.languageCode = u"de"_s;
    settings.notify();
    const QStringList inGerman = shownOptions();
    settings.languageCode = u"pt-PT"_s;
    settings.notify();
    QCOMPARE(inGerman, options);
}

void TestAuthorizedContextPage::failuresShowTheirWayOut_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("backToLogin");
    QTest::addColumn<bool>("retry");

    QTest::newRow("session") << Scenario::business << u"SESSION_EXPIRED"_s
                             << u"A sessão não está válida. Entre novamente."_s << true << true;
    QTest::newRow("no company") << Scenario::noCompany << QString() << u"É necessário entrar novamente."_s
                                << true << true;
    QTest::newRow("timeout") << Scenario::timeout << QString() << u"A consulta demorou demasiado."_s << false
                             << true;
    QTest::newRow("refused") << Scenario::business << u"INTERNAL_ERROR"_s
                             << u"Não foi possível consultar os contextos autorizados."_s << false << true;
    // Asking again cannot help: the company has to change.
    QTest::newRow("inactive company")
        << Scenario::business << u"COMPANY_INACTIVE"_s
        << u"A empresa não está ativa. Escolha outra empresa no menu."_s << false << false;
}

void TestAuthorizedContextPage::failuresShowTheirWayOut()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(bool, backToLogin);
    QFETCH(bool, retry);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.prepare(scenario, contextsReply({producer1}),
                    failedResultElement(code, u"<Message>Falhou.</Message>"_s));
    Screen screen(fixture, true, true);
    QTRY_COMPARE(screen.controller->status(), AuthorizedContextStatus::failure);
    QCOMPARE(screen.text(u"authorized_failure"_s), message);
    QCOMPARE(screen.find(u"authorized_failure"_s)->accessibleName(), message);
    QCOMPARE(screen.shown(u"authorized_login"_s), backToLogin);
    // Where only signing in again helps, that takes the focus; elsewhere the message does.
    QTRY_COMPARE(screen.navigator.focusWidget(),
                 screen.find(backToLogin ? u"authorized_login"_s : u"authorized_failure"_s));
    QCOMPARE(screen.shown(u"load_authorized_contexts"_s), retry);
    QCOMPARE(screen.find<QPushButton>(u"load_authorized_contexts"_s)->text(), u"Tentar novamente"_s);
    QVERIFY(screen.cards().isEmpty());
    if (backToLogin) {
        QTest::mouseClick(screen.find<QPushButton>(u"authorized_login"_s), Qt::LeftButton);
        QCOMPARE(screen.logouts, 1);
    }
}

// Follows one selection from key press to profile. The navigator is built here without a lower
// route, so the depth at the end shows whether the page was replaced or merely covered.
void TestAuthorizedContextPage::selectionIsInertWhilePendingThenOpensTheProfile()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(contextsReply({producer1, manager2}));
    Navigator navigator(
        [](const RouteSettings &route) {
            auto *label = new QLabel(route.name);
            return label;
        },
        {});
    // The pause of 200 ms leaves time to inspect the pending state before the selection completes.
    auto *controller = new AuthorizedContextController(fixture.factory(), true, fixture.store,
                                                       std::chrono::milliseconds(200));
    controller->setParent(&navigator);
    QPointer<AuthorizedContextPage> page = new AuthorizedContextPage(controller, {}, true);
    navigator.push(page);
    navigator.show();
    QTRY_COMPARE(controller->status(), AuthorizedContextStatus::success);

    auto *manager = page->findChild<ProfileMenuCard *>(u"select_authorized_2"_s);
    manager->setFocus();
    // Chooses by keyboard; goneDuringTheSelectionPause covers the mouse.
    QTest::keyClick(manager, Qt::Key_Return);
    QTRY_VERIFY(controller->selecting());
    // The cards are disabled as a group, not just the chosen one, so no second selection can start
    // during the pause.
    for (auto *card : page->findChildren<ProfileMenuCard *>()) {
        if (card->objectName().startsWith(u"select_authorized_"_s)) {
            QVERIFY(!card->isEnabled());
        }
    }
    QVERIFY(!page->findChild<QPushButton *>(u"load_authorized_contexts"_s)->isEnabled());
    QVERIFY(page->findChild<QWidget *>(u"authorized_progress"_s)->isVisibleTo(page));
    // A second choice while the first waits is ignored.
    QTest::mouseClick(page->findChild<ProfileMenuCard *>(u"select_authorized_1"_s), Qt::LeftButton);

    QTRY_VERIFY(page.isNull());
    // Had the click on the producer card counted, another route would be open; this one belongs to
    // the second row, chosen first.
    QCOMPARE(navigator.routeOf(navigator.currentPage())->name, u"/transporter/manager"_s);
    // Only the profile is left, so going back can't return to the list of contexts.
    QCOMPARE(navigator.depth(), 1);
    QVERIFY(fixture.store->activeTransporterManager());
}

// Back means two things here. On a page that loads by itself it signs out and the page stays until
// the callback's owner acts; on one opened without automatic loading it simply returns to the
// route below.
void TestAuthorizedContextPage::backActionSignsOutOnlyAfterSignIn()
{
    MobControllerFixture fixture;
    // Keeps the load of the first page pending, so the back action is tried while a request is
    // still open.
    fixture.neverAnswer();
    {
        // Each Screen has its own block, so the first is destroyed before the second starts on the
        // same fixture.
        Screen screen(fixture, true, true);
        screen.navigator.maybePop();
        QCOMPARE(screen.logouts, 1);
        QCOMPARE(screen.navigator.currentPage(), screen.page.data());
    }
    {
        Screen screen(fixture, true, false);
        screen.navigator.maybePop();
        QCOMPARE(screen.logouts, 0);
        QCOMPARE(screen.route(), u"/below"_s);
    }
}

// A reply that arrives after its page and controller are gone must neither reach them nor write
// contexts to the store.
void TestAuthorizedContextPage::goneWhileContextsLoad()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(contextsReply({producer1}), std::chrono::milliseconds(300));
    auto screen = std::make_unique<Screen>(fixture, true, true);
    // Waits until the request is under way; without this the screen could go before there was
    // anything to interrupt.
    QTRY_VERIFY(screen->controller->busy());
    // The user leaves: the page and its controller go while the reply is on its way.
    screen.reset();
    // Longer than the 300 ms delay of the reply, so its moment has passed when the store is
    // checked.
    QTest::qWait(500);
    QVERIFY(fixture.store->authorizedContexts().isEmpty());
}

void TestAuthorizedContextPage::goneDuringTheSelectionPause()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    SelectionPause pause(fixture);
    QTRY_VERIFY(pause.selecting());
    // Signing out while the selection waits: the page and its controller go.
    fixture.store->clear();
    delete pause.page.data();
    delete pause.controller.data();
    QTest::qWait(300);
    QVERIFY(!fixture.store->activeOperationalContext());
}

void TestAuthorizedContextPage::pageOpenedDuringTheSelectionPauseStays()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    SelectionPause pause(fixture);
    QTRY_VERIFY(pause.selecting());
    // The fixed tables, opened while the selection waits, stay on top when it ends.
    pause.navigator.pushNamed(u"/catalogs"_s);
    QTRY_VERIFY(!pause.controller->selecting());
    QVERIFY(fixture.store->activeOperationalContext());
    QTest::qWait(50);
    QCOMPARE(pause.navigator.routeOf(pause.navigator.currentPage())->name, u"/catalogs"_s);
    QCOMPARE(pause.navigator.depth(), 2);
    // Back on the contexts, the selection moves on from there.
    QVERIFY(pause.navigator.pop());
    QTRY_VERIFY(pause.page.isNull());
    QCOMPARE(pause.navigator.routeOf(pause.navigator.currentPage())->name, u"/producer"_s);
    QCOMPARE(pause.navigator.depth(), 1);
}

// Widgets need a full QApplication, hence this macro and not the guiless one. The include after it
// brings in the moc code for the test class defined above.
QTEST_MAIN(TestAuthorizedContextPage)
#include "tst_authorized_context_page.moc"
