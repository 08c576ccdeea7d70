#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/settings/settings_controller.h"
#include "features/catalogs/domain/manual_catalog_controller.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "support/mob_controller_fixture.h"
#include "features/catalogs/presentation/catalog_list_view.h"
#include "features/catalogs/presentation/fixed_tables_page.h"
#include "features/catalogs/presentation/manual_catalog_page.h"
#include "features/catalogs/presentation/states_catalog_page.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"
#include "ui/widgets/title_bar.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

// The states page has a controller and page class of its own. The other three kinds share
// ManualCatalogController and ManualCatalogPage, told apart by a ManualCatalog value.
enum class Kind { states, operations, groupsAndFlows, ler };

void useLanguage(const QString &code)
{
    SettingsController &settings = SettingsController::instance();
    settings.languageCode = code;
    settings.notify();
}

// The path goes into the object name as well as the text, so a test can tell which route was
// opened by comparing currentPage()->objectName() with a RoutePaths value.
QWidget *labelRoute(const RouteSettings &route)
{
    auto *label = new QLabel(route.name);
    label->setObjectName(route.name);
    return label;
}

// One catalog page on top of a navigator whose routes are labels named after their path,
// with its controller on the fake service. The controller outlives the page, as the
// route's does.
struct PageScreen {
    // Nothing is requested here: the page is only built and shown, and a test starts the load with
    // click(loadKey()). A reply that a load should receive must be set on the service before that
    // click.
    PageScreen(MobControllerFixture &fixture, Kind pageKind, bool enabled = true)
        : kind(pageKind), navigator(&labelRoute, {})
    {
        // Captures this, so the object must stay at one address for as long as the page can call
        // back. The unique_ptr members already rule out copying it.
        const auto onLogout = [this] {
            ++logouts;
        };
        // Creates one controller and leaves the other pointer null. The status helpers below
        // depend on that to decide which one to ask.
        if (kind == Kind::states) {
            states = std::make_unique<StatesCatalogController>(fixture.factory(), fixture.store, enabled);
            page = new StatesCatalogPage(states.get(), onLogout);
        } else {
            // Kind::states has been handled by the branch above, so the last arm of this chain can
            // only mean ler.
            const ManualCatalog catalog = kind == Kind::operations       ? ManualCatalog::operations
                                          : kind == Kind::groupsAndFlows ? ManualCatalog::groupsAndFlows
                                                                         : ManualCatalog::ler;
            manual =
                std::make_unique<ManualCatalogController>(catalog, fixture.factory(), enabled, fixture.store);
            page = new ManualCatalogPage(manual.get(), onLogout);
        }
        // A labelled route goes underneath first, so the page under test is not the navigator's
        // bottom entry.
        navigator.pushNamed(RoutePaths::catalogs);
        navigator.push(page);
        navigator.resize(640, 900);
        navigator.show();
    }

    // Deletes the page while its controller is still alive, since the destructor body runs before
    // the members are destroyed. If a test has already deleted the page, the QPointer is null and
    // the delete does nothing.
    ~PageScreen() { delete page.data(); }

    // Looks only below the page, so labels of other routes cannot match. The result is null when
    // the page is gone, when no child has the name, or when the child is not a T.
    template<typename T = QWidget> T *find(const QString &name) const
    {
        return page ? page->findChild<T *>(name) : nullptr;
    }
    // A missing widget counts as not shown, so a misspelt name passes a negative check unnoticed.
    bool shown(const QString &name) const
    {
        QWidget *widget = find(name);
        // Visibility is judged relative to the page: a widget that is scrolled out of view still
        // counts as shown, while one inside a hidden container does not.
        return widget != nullptr && widget->isVisibleTo(page);
    }
    // The source text of a shown label; also checks that it shows that source's translation.
    QString source(const QString &name) const
    {
        auto *text = find<Text>(name);
        if (text == nullptr || !text->isVisibleTo(page)) {
            // Returns a marker instead of failing, so the caller's QCOMPARE reports why the text
            // was missing, and QTRY_COMPARE can poll until the label appears.
            return u"(not shown)"_s;
        }
        return text->text() == AppTranslations::text(text->source()) ? text->source() : u"(untranslated)"_s;
    }
    // Gives the untranslated label without checking visibility or translation. A missing button
    // gives an empty string, which no expected label equals.
    QString buttonSource(const QString &name) const
    {
        auto *button = find<TextButton>(name);
        return button != nullptr ? button->source() : QString();
    }
    // Has to return void, because a failing QVERIFY2 returns without a value. That return leaves
    // only this helper, not the test that called it.
    void click(const QString &name) const
    {
        auto *button = find<QAbstractButton>(name);
        QVERIFY2(button != nullptr, qPrintable(name));
        // Checked before the click because a disabled or hidden button would otherwise swallow it,
        // and the test would fail later at a wait that says nothing about the cause.
        QVERIFY2(button->isVisibleTo(page) && button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The object name of the button that starts the request. On the LER page the same button
    // carries the search label.
    QString loadKey() const { return kind == Kind::states ? u"load_states"_s : u"load_catalog"_s; }
    // Asks the controller, not the page, so it still works after the page has been deleted.
    bool loading() const
    {
        return states ? states->status() == StatesCatalogStatus::loading
                      : manual->status() == ManualCatalogStatus::loading;
    }
    // True for either outcome, so a test that needs success must compare the status itself.
    // Neither this nor loading() is true before the first request.
    bool settled() const
    {
        return states ? states->status() == StatesCatalogStatus::success ||
                            states->status() == StatesCatalogStatus::failure
                      : manual->status() == ManualCatalogStatus::success ||
                            manual->status() == ManualCatalogStatus::failure;
    }
    bool disposed() const { return states ? states->disposed() : manual->disposed(); }
    QLineEdit *searchField() const { return find<QLineEdit>(u"catalog_search"_s); }
    CatalogListView *list(const QString &name) const { return find<CatalogListView>(name); }

    Kind kind;
    // Declared before the navigator. Members are destroyed in reverse order, so the navigator and
    // whatever it still holds go before either controller.
    std::unique_ptr<StatesCatalogController> states;
    std::unique_ptr<ManualCatalogController> manual;
    Navigator navigator;
    // Turns null by itself when the page is deleted, which lets a test delete the page early
    // without the destructor deleting it twice.
    QPointer<QWidget> page;
    int logouts = 0;
};

// Reads the display role, which holds the code. The rows come out in model order, so comparisons
// also check that order.
QStringList codesOf(const CatalogListView *list)
{
    QStringList codes;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        codes.append(list->model()->index(row, 0).data().toString());
    }
    return codes;
}

// Badges are finished texts such as "Código: AB", already in the current language, so they change
// with useLanguage while the codes do not.
QStringList badgesOf(const CatalogListView *list, int row)
{
    return list->model()->index(row, 0).data(CatalogListModel::badgesRole).toStringList();
}

// Turns a number counted from 1 into a distinct code of three two-digit parts: ten items to a
// middle part, five middle parts to a first part. Number 11 has index 10 and gives "01 02 01";
// number 842 has index 841 and gives "17 05 02". Increasing numbers give codes in ascending text
// order.
QString lerCode(int number)
{
    const int index = number - 1;
    // The middle part stays between 01 and 05, so "17 0" can match only at the start of a code. It
    // does so from number 801 on, which makes 42 matches among 842 codes.
    return u"%1 %2 %3"_s.arg(index / 50 + 1, 2, 10, QChar(u'0'))
        .arg(index / 10 % 5 + 1, 2, 10, QChar(u'0'))
        .arg(index % 10 + 1, 2, 10, QChar(u'0'));
}

QString lerDescription(int number)
{
    return u"Resíduo %1"_s.arg(number);
}

// A service holding `total` LER codes: it finds the search in the code or the
// description and answers the page and page size that the request asks for.
class LerService {
public:
    // Replaces the service's responder for as long as this object lives. The fixture that owns the
    // service must be created first, so that it is destroyed last.
    LerService(FakeHttpsService &service, int total) : _service(service)
    {
        for (int number = 1; number <= total; ++number) {
            _codes.append({lerCode(number), lerDescription(number)});
        }
        // The lambda holds this, which is why copying is deleted below and why the destructor
        // takes the responder away again.
        _service.setResponder([this](const FakeHttpsRequest &request) { return answer(request); });
    }
    ~LerService() { _service.setResponder({}); }
    LerService(const LerService &) = delete;
    LerService &operator=(const LerService &) = delete;

    // Read for each request when it is answered, so a test can slow down the next reply by
    // changing it between clicks.
    std::chrono::milliseconds delay{0};

private:
    // Works from the request's own text instead of remembering earlier calls, so a page that sent
    // the wrong page number or search gets the wrong rows back.
    FakeHttpsResponse answer(const FakeHttpsRequest &request) const
    {
        static const QRegularExpression page(u"<Page>(\\d+)</Page>"_s);
        static const QRegularExpression pageSize(u"<PageSize>(\\d+)</PageSize>"_s);
        static const QRegularExpression search(u"<Search>([^<]*)</Search>"_s);
        const QString job = jobOf(request);
        // A missing tag captures nothing and converts to 0. With a page size of 0 the count below
        // is 0 too, so the reply simply has no rows.
        const qint64 asked = page.match(job).captured(1).toLongLong();
        const qint64 size = pageSize.match(job).captured(1).toLongLong();
        const QString text = search.match(job).captured(1);
        QList<std::pair<QString, QString>> found;
        for (const auto &code : _codes) {
            // An empty search is contained in every string, so it finds all codes.
            if (code.first.contains(text, Qt::CaseInsensitive) ||
                code.second.contains(text, Qt::CaseInsensitive)) {
                found.append(code);
            }
        }
        // Pages count from 1. With 42 matches and a size of 25, page 2 starts at 25 and has min(42
        // - 25, 25) = 17 rows.
        const qint64 start = (asked - 1) * size;
        // The lower bound covers a page past the end, where the difference is negative: the reply
        // then has no rows and the loop below does not run.
        const qint64 count = std::clamp<qint64>(found.size() - start, 0, size);
        // The first value counts the rows on this page, while TotalRecords counts all matches. The
        // page needs the latter for its total and to know whether a next page exists.
        QString rows = okResult(count, {{u"Page"_s, QString::number(asked)},
                                        {u"PageSize"_s, QString::number(size)},
                                        {u"TotalRecords"_s, QString::number(found.size())}});
        for (qint64 at = start; at < start + count; ++at) {
            // The sequence number runs through the whole result, not the page: the first row of
            // page 2 at size 25 is numbered 26.
            rows += itemFields(u"LER"_s, at + 1,
                               {{u"LerCode"_s, found.at(at).first}, {u"Description"_s, found.at(at).second}});
        }
        FakeHttpsResponse response;
        response.chunks = {mobReply(datasetElement(rows)).toUtf8()};
        // Keeps the reply back so that a test can observe the loading state before it ends.
        response.chunkDelay = delay;
        return response;
    }

    // Held by reference and used again in the destructor, so the service must outlive this object.
    FakeHttpsService &_service;
    QList<std::pair<QString, QString>> _codes;
};

// An empty list gives a successful result with a count of 0 and no rows, which is how the tests
// reach the empty text.
QString operationsReply(const QList<std::pair<QString, QString>> &operations)
{
    QString rows = okResult(operations.size());
    qint64 sequence = 0;
    for (const auto &[code, description] : operations) {
        // Incremented before use, so the sequence starts at 1 and follows the order of the list.
        rows += itemFields(u"OPERATION"_s, ++sequence,
                           {{u"OperationCode"_s, code}, {u"Description"_s, description}});
    }
    return datasetElement(rows);
}

// Items as (type, code, description), the type "GROUP" or "FLOW".
QString groupsAndFlowsReply(const QList<std::tuple<QString, QString, QString>> &items)
{
    QString rows = okResult(items.size());
    qint64 sequence = 0;
    for (const auto &[type, code, description] : items) {
        rows +=
            itemFields(u"CATALOG"_s, ++sequence,
                       {{u"CatalogType"_s, type}, {u"CatalogCode"_s, code}, {u"Description"_s, description}});
    }
    return datasetElement(rows);
}

// The smallest successful reply for a kind, for tests that care about the request's course and not
// about its rows.
QString goodReply(Kind kind)
{
    switch (kind) {
    case Kind::states:
        return statesDatasetElement();
    case Kind::operations:
        return operationsReply({{u"R13"_s, u"Armazenagem"_s}});
    case Kind::groupsAndFlows:
        return groupsAndFlowsReply({{u"GROUP"_s, u"G1"_s, u"Embalagens"_s}});
    // Leaves the switch because the LER reply needs paging fields and is assembled below.
    case Kind::ler:
        break;
    }
    // A fixed first page of one record. It ignores what was asked, so tests that search or page
    // use LerService instead.
    QString rows = okResult(1, {{u"Page"_s, u"1"_s}, {u"PageSize"_s, u"25"_s}, {u"TotalRecords"_s, u"1"_s}});
    rows += itemFields(u"LER"_s, 1, {{u"LerCode"_s, u"17 01 01"_s}, {u"Description"_s, u"Betão"_s}});
    return datasetElement(rows);
}

} // namespace

// Lets a Kind be stored in the QVariant-based columns that addColumn and QFETCH use. The macro has
// to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Kind)

class TestCatalogPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each of its data rows.
    void init();
    void fixedTablesCardsOpenTheirRoutes_data();
    void fixedTablesCardsOpenTheirRoutes();
    void nothingLoadsUntilAsked_data();
    void nothingLoadsUntilAsked();
    void statesShowOneCardEachAndTheirEmptyText();
    void missingSessionLeadsBackToLogin_data();
    void missingSessionLeadsBackToLogin();
    void lerFailureRetriesTheSearchInTheField();
    void refusedSearchSendsNothingAndKeepsThePage_data();
    void refusedSearchSendsNothingAndKeepsThePage();
    void pagesThroughTheLerCodes();
    void showsEachSectionOrItsEmptyText_data();
    void showsEachSectionOrItsEmptyText();
    void enterInTheSearchFieldSearchesAndKeepsTheField();
    void listMovesByKeysAndCopiesTheSelectedRows();
    void badgesFollowTheLanguageAndDataStaysVerbatim();
    void goneWhileItsRequestIsInFlight_data();
    void goneWhileItsRequestIsInFlight();
};

void TestCatalogPages::init()
{
    // The German test leaves its language behind, and the expected texts in the others are
    // Portuguese, so the order of the tests would matter without this.
    useLanguage(u"pt-PT"_s);
}

void TestCatalogPages::fixedTablesCardsOpenTheirRoutes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("route");
    // A key_press of 0 means that the card is clicked with the mouse; another value is the key
    // sent to the focused card.
    QTest::addColumn<int>("key_press");

    QTest::newRow("states, clicked") << u"states_catalog"_s << 0 << u"Estados"_s << RoutePaths::statesCatalog
                                     << 0;
    QTest::newRow("ler, Enter") << u"ler_catalog"_s << 1 << u"Códigos LER"_s << RoutePaths::lerCatalog
                                << int(Qt::Key_Return);
    QTest::newRow("operations, Space") << u"operations_catalog"_s << 2 << u"Operações"_s
                                       << RoutePaths::operationsCatalog << int(Qt::Key_Space);
    QTest::newRow("groups and flows, clicked")
        << u"groups_flows_catalog"_s << 3 << u"Grupos e Fluxos"_s << RoutePaths::groupsFlowsCatalog << 0;
}

void TestCatalogPages::fixedTablesCardsOpenTheirRoutes()
{
    QFETCH(QString, key);
    QFETCH(int, position);
    QFETCH(QString, title);
    QFETCH(QString, route);
    QFETCH(int, key_press);

    Navigator navigator(&labelRoute, {});
    auto *page = new FixedTablesPage;
    navigator.push(page);
    navigator.resize(640, 900);
    navigator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&navigator));
    QCOMPARE(page->findChild<TitleBar *>()->title()->source(), u"Tabelas fixas"_s);

    QList<ProfileMenuCard *> cards = page->findChildren<ProfileMenuCard *>();
    QCOMPARE(cards.size(), 4);
    // findChildren returns cards in object tree order, which need not be the order on screen.
    // Sorting by y makes position mean the place from the top, and x plays no part.
    std::sort(cards.begin(), cards.end(),
              [](const QWidget *left, const QWidget *right) { return left->y() < right->y(); });
    ProfileMenuCard *card = cards.at(position);
    QCOMPARE(card->objectName(), key);
    QCOMPARE(card->accessibleName(), AppTranslations::text(title));

    if (key_press != 0) {
        // Focus comes first, as it would for a keyboard user.
        card->setFocus();
        QTest::keyClick(card, Qt::Key(key_press));
    } else {
        QTest::mouseClick(card, Qt::LeftButton);
    }
    QTRY_COMPARE(navigator.currentPage()->objectName(), route);
    // Two entries: the menu page and the one route it opened. A card that fired twice would leave
    // a deeper stack.
    QCOMPARE(navigator.depth(), 2);
}

void TestCatalogPages::nothingLoadsUntilAsked_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("idle");

    QTest::newRow("states") << Kind::states << u"Estados das guias"_s << u"Carregar estados"_s
                            << u"Toque em Carregar estados para iniciar a consulta."_s;
    QTest::newRow("operations") << Kind::operations << u"Operações"_s << u"Carregar operações"_s
                                << u"Toque em Carregar operações para iniciar a consulta."_s;
    QTest::newRow("groups and flows")
        << Kind::groupsAndFlows << u"Grupos e fluxos"_s << u"Carregar grupos e fluxos"_s
        << u"Toque em Carregar grupos e fluxos para iniciar a consulta."_s;
    QTest::newRow("ler") << Kind::ler << u"Códigos LER"_s << u"Pesquisar"_s
                         << u"Toque em Pesquisar para iniciar a consulta."_s;
}

void TestCatalogPages::nothingLoadsUntilAsked()
{
    QFETCH(Kind, kind);
    QFETCH(QString, title);
    QFETCH(QString, label);
    QFETCH(QString, idle);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    // The reply is ready before the screen exists, so a page that loaded by itself would succeed
    // and be caught by the checks below.
    fixture.answer(goodReply(kind));
    PageScreen screen(fixture, kind);
    QVERIFY(QTest::qWaitForWindowExposed(&screen.navigator));
    // Gives an unasked request time to reach the service. Without the pause, the count of 0 could
    // merely mean that the check came too early.
    QTest::qWait(50);

    QCOMPARE(fixture.service.requests().size(), 0);
    // Neither loading nor settled leaves only the untouched initial state.
    QVERIFY(!screen.loading() && !screen.settled());
    QCOMPARE(screen.page->findChild<TitleBar *>()->title()->source(), title);
    QCOMPARE(screen.buttonSource(screen.loadKey()), label);
    QCOMPARE(screen.find<QPushButton>(screen.loadKey())->accessibleName(), AppTranslations::text(label));
    // The two page classes use different prefixes for the same set of widgets, so one body can
    // test all four kinds.
    const QString prefix = kind == Kind::states ? u"states"_s : u"catalog"_s;
    QCOMPARE(screen.source(prefix + u"_idle"_s), idle);
    QCOMPARE(screen.find(prefix + u"_idle"_s)->accessibleName(), AppTranslations::text(idle));
    QVERIFY(!screen.shown(prefix + u"_progress"_s));
    QVERIFY(!screen.shown(prefix + u"_failure"_s));
    QVERIFY(!screen.shown(prefix + u"_environment"_s));
    // Only the LER page offers a search field.
    QCOMPARE(screen.shown(u"catalog_search"_s), kind == Kind::ler);
    QVERIFY(!screen.shown(u"catalog_paging"_s));

    // The user starts it.
    screen.click(screen.loadKey());
    QTRY_VERIFY(screen.settled());
    // One click, one request: it also shows that nothing was queued before the click.
    QCOMPARE(fixture.service.requests().size(), 1);
    QVERIFY(screen.shown(prefix + u"_environment"_s));
    QVERIFY(!screen.shown(prefix + u"_idle"_s));
}

void TestCatalogPages::statesShowOneCardEachAndTheirEmptyText()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(statesDatasetElement());
    PageScreen screen(fixture, Kind::states);

    screen.click(u"load_states"_s);
    QTRY_COMPARE(screen.states->status(), StatesCatalogStatus::success);
    QCOMPARE(screen.buttonSource(u"load_states"_s), u"Atualizar"_s);
    QCOMPARE(screen.source(u"states_environment"_s), u"Dados do ambiente de teste"_s);
    QVERIFY(!screen.shown(u"states_empty"_s));
    CatalogListView *list = screen.list(u"states_list"_s);
    QVERIFY(list->isVisibleTo(screen.page));
    // Taken from the fixture's states dataset: AB is the open state and FE the final one, as their
    // badges confirm.
    QCOMPARE(codesOf(list), (QStringList{u"AB"_s, u"FE"_s}));
    QCOMPARE(list->model()->index(0, 0).data(CatalogListModel::descriptionRole).toString(), u"Aberta"_s);
    QCOMPARE(badgesOf(list, 0), (QStringList{u"Código: AB"_s, u"Aberto: Sim"_s, u"Final: Não"_s}));
    QCOMPARE(badgesOf(list, 1), (QStringList{u"Código: FE"_s, u"Aberto: Não"_s, u"Final: Sim"_s}));

    // A reload: the button is busy with its first label, then the empty text replaces the cards.
    fixture.answer(datasetElement(okResult(0)), std::chrono::milliseconds(300));
    screen.click(u"load_states"_s);
    QTRY_VERIFY(screen.loading());
    QVERIFY(screen.shown(u"states_progress"_s));
    QCOMPARE(screen.find(u"states_progress"_s)->accessibleName(),
             AppTranslations::text(u"A carregar estados"_s));
    QCOMPARE(screen.buttonSource(u"load_states"_s), u"Carregar estados"_s);
    QVERIFY(!screen.find<QPushButton>(u"load_states"_s)->isEnabled());
    // The same list widget is checked before, during and after the reload, so the page must keep
    // it and hide it instead of building a new one.
    QVERIFY(!list->isVisibleTo(screen.page));
    QTRY_COMPARE(screen.states->status(), StatesCatalogStatus::success);
    QCOMPARE(screen.source(u"states_empty"_s), u"Não foram encontrados estados."_s);
    QVERIFY(!list->isVisibleTo(screen.page));
    // Hiding is not enough: the old rows must leave the model as well.
    QCOMPARE(list->model()->rowCount(), 0);
    QVERIFY(!screen.shown(u"states_progress"_s));
}

void TestCatalogPages::missingSessionLeadsBackToLogin_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("login");
    // The label of the load button after the failure. The LER button keeps its search label, while
    // the others turn into a retry.
    QTest::addColumn<QString>("label");

    QTest::newRow("states") << Kind::states << u"É necessário entrar novamente para consultar os estados."_s
                            << u"states_login"_s << u"Tentar novamente"_s;
    QTest::newRow("operations") << Kind::operations
                                << u"É necessário entrar novamente para consultar este catálogo."_s
                                << u"catalog_login"_s << u"Tentar novamente"_s;
    QTest::newRow("groups and flows")
        << Kind::groupsAndFlows << u"É necessário entrar novamente para consultar este catálogo."_s
        << u"catalog_login"_s << u"Tentar novamente"_s;
    QTest::newRow("ler") << Kind::ler << u"É necessário entrar novamente para consultar este catálogo."_s
                         << u"catalog_login"_s << u"Pesquisar"_s;
}

void TestCatalogPages::missingSessionLeadsBackToLogin()
{
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(QString, login);
    QFETCH(QString, label);

    MobControllerFixture fixture;
    // Empties the session before the page asks for anything, so the controller finds none when the
    // click comes.
    fixture.store->clear();
    PageScreen screen(fixture, kind);
    QVERIFY(!screen.shown(login));

    screen.click(screen.loadKey());
    QTRY_VERIFY(screen.settled());
    const QString failure = kind == Kind::states ? u"states_failure"_s : u"catalog_failure"_s;
    QCOMPARE(screen.source(failure), message);
    QCOMPARE(screen.find(failure)->accessibleName(), AppTranslations::text(message));
    QVERIFY(screen.shown(login));
    // Repeating the request cannot help without a session, so the login button takes the place of
    // the retry button.
    QVERIFY(!screen.shown(u"retry_catalog"_s));
    QCOMPARE(screen.buttonSource(screen.loadKey()), label);
    QVERIFY(screen.find<QPushButton>(screen.loadKey())->isEnabled());
    // The failure is found locally: no request goes out without a session.
    QCOMPARE(fixture.service.requests().size(), 0);

    screen.click(login);
    QCOMPARE(screen.logouts, 1);
}

void TestCatalogPages::lerFailureRetriesTheSearchInTheField()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    // A 503 with an empty body, so the failure comes from the status and there is no reply to
    // read.
    fixture.answerRaw(503, QByteArray());
    PageScreen screen(fixture, Kind::ler);
    screen.searchField()->setText(u"betão"_s);
    screen.click(u"load_catalog"_s);
    QTRY_VERIFY(screen.settled());
    QCOMPARE(screen.source(u"catalog_failure"_s), u"O serviço não respondeu com sucesso."_s);
    QVERIFY(screen.shown(u"retry_catalog"_s));
    QVERIFY(!screen.shown(u"catalog_login"_s));
    QVERIFY(!screen.shown(u"catalog_paging"_s));

    // The retry takes what the field holds now.
    LerService service(fixture.service, 842);
    // Differs from the failed search on purpose. Repeating the old text would find nothing among
    // the generated codes, while "17 0" finds 42.
    screen.searchField()->setText(u"17 0"_s);
    screen.click(u"retry_catalog"_s);
    QTRY_COMPARE(screen.manual->status(), ManualCatalogStatus::success);
    // The failed request and the retry, with no automatic attempt in between.
    QCOMPARE(fixture.service.requests().size(), 2);
    QVERIFY(jobOf(fixture.service.requests().last()).contains(u"<Search>17 0</Search>"_s));
    QCOMPARE(screen.source(u"catalog_total"_s), u"Total: 42"_s);
    QVERIFY(!screen.shown(u"retry_catalog"_s));
    QVERIFY(!screen.shown(u"catalog_failure"_s));
}

void TestCatalogPages::refusedSearchSendsNothingAndKeepsThePage_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Pesquisar") << false;
    QTest::newRow("Enter in the field") << true;
}

void TestCatalogPages::refusedSearchSendsNothingAndKeepsThePage()
{
    QFETCH(bool, byEnter);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    LerService service(fixture.service, 842);
    PageScreen screen(fixture, Kind::ler);
    QLineEdit *field = screen.searchField();
    const auto searchNow = [&] {
        if (byEnter) {
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            screen.click(u"load_catalog"_s);
        }
    };
    const QString refused =
        u"Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200."_s;
    const QString overLimit(201, u'a');
    QCOMPARE(screen.source(u"catalog_search_help"_s), u"Até 200 caracteres. Pesquisa vazia permitida."_s);

    // Nothing on screen yet: the refusal sends nothing and the prompt stays.
    field->setText(overLimit);
    searchNow();
    QTRY_COMPARE(screen.source(u"catalog_search_error"_s), refused);
    QVERIFY(!screen.shown(u"catalog_search_help"_s));
    QVERIFY(field->property("invalid").toBool());
    QCOMPARE(field->accessibleDescription(), AppTranslations::text(refused));
    QCOMPARE(fixture.service.requests().size(), 0);
    QCOMPARE(screen.manual->status(), ManualCatalogStatus::initial);
    QVERIFY(screen.shown(u"catalog_idle"_s));
    QCOMPARE(field->text(), overLimit);

    // The clear button empties the field without a search; an empty search lists every code.
    screen.click(u"clear_catalog_search"_s);
    QVERIFY(field->text().isEmpty());
    QTest::qWait(20);
    QCOMPARE(fixture.service.requests().size(), 0);
    searchNow();
    QTRY_COMPARE(screen.manual->status(), ManualCatalogStatus::success);
    QVERIFY(!screen.shown(u"catalog_search_error"_s));
    QVERIFY(screen.shown(u"catalog_search_help"_s));
    QVERIFY(!field->property("invalid").toBool());
    QCOMPARE(codesOf(screen.list(u"ler_list"_s)).size(), 25);

    // Refused over a page on screen: the page stays as it was, its selection too.
    QAbstractItemView *codes = screen.list(u"ler_list"_s);
    codes->setCurrentIndex(codes->model()->index(3, 0));
    field->setText(overLimit);
    searchNow();
    QTRY_COMPARE(screen.source(u"catalog_search_error"_s), refused);
    QTest::qWait(20);
    QCOMPARE(codes->currentIndex().row(), 3);
    QVERIFY(codes->selectionModel()->isSelected(codes->model()->index(3, 0)));
    QCOMPARE(fixture.service.requests().size(), 1);
    QCOMPARE(screen.manual->status(), ManualCatalogStatus::success);
    QCOMPARE(codesOf(screen.list(u"ler_list"_s)).first(), lerCode(1));
    QCOMPARE(codesOf(screen.list(u"ler_list"_s)).size(), 25);
    QCOMPARE(screen.source(u"catalog_page"_s), u"Página: 1"_s);
    QCOMPARE(screen.source(u"catalog_total"_s), u"Total: 842"_s);
    QVERIFY(screen.find<QPushButton>(u"next_catalog"_s)->isEnabled());
}

void TestCatalogPages::pagesThroughTheLerCodes()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    // At 25 codes a page, 842 codes leave many pages after the first, so next must be enabled.
    LerService service(fixture.service, 842);
    PageScreen screen(fixture, Kind::ler);
    // Looked up once and used after several loads, so the page must update these widgets in place.
    auto *previous = screen.find<QPushButton>(u"previous_catalog"_s);
    auto *next = screen.find<QPushButton>(u"next_catalog"_s);
    CatalogListView *list = screen.list(u"ler_list"_s);

    screen.click(u"load_catalog"_s);
    QTRY_COMPARE(screen.manual->status(), ManualCatalogStatus::success);
    QCOMPARE(screen.source(u"catalog_page"_s), u"Página: 1"_s);
    QCOMPARE(screen.source(u"catalog_total"_s), u"Total: 842"_s);
    QCOMPARE(screen.source(u"catalog_page_size"_s), u"Registos por página: 25"_s);
    QCOMPARE(codesOf(list).size(), 25);
    QCOMPARE(codesOf(list).first(), lerCode(1));
    QCOMPARE(codesOf(list).last(), lerCode(25));
    QVERIFY(screen.shown(u"catalog_paging"_s));
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    QCOMPARE(previous->accessibleName(), AppTranslations::text(u"Anterior"_s));
    // The list is as tall as its items: the screen's column scrolls, the list never does.
    QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(24, 0))));
    // Containment alone would not show that the row takes up any room.
    QVERIFY(list->visualRect(list->model()->index(24, 0)).height() > 0);

    // Every control waits while the next page loads.
    service.delay = std::chrono::milliseconds(300);
    screen.click(u"next_catalog"_s);
    QTRY_VERIFY(screen.loading());
    QVERIFY(screen.shown(u"catalog_progress"_s));
    QVERIFY(screen.shown(u"catalog_paging"_s));
    QVERIFY(!previous->isEnabled());
    QVERIFY(!next->isEnabled());
    QVERIFY(!screen.find(u"load_catalog"_s)->isEnabled());
    QVERIFY(!screen.searchField()->isEnabled());
    QVERIFY(!screen.find(u"clear_catalog_search"_s)->isEnabled());
    QTRY_COMPARE(screen.manual->status(), ManualCatalogStatus::success);
    QCOMPARE(screen.source(u"catalog_page"_s), u"Página: 2"_s);
    QCOMPARE(codesOf(list).first(), lerCode(26));
    QVERIFY(previous->isEnabled());
    QVERIFY(next->isEnabled());
    QVERIFY(screen.searchField()->isEnabled());

    service.delay = {};
    screen.click(u"previous_catalog"_s);
    // Waits for the page label, since the status was already success before the click.
    QTRY_COMPARE(screen.source(u"catalog_page"_s), u"Página: 1"_s);
    QCOMPARE(codesOf(list).first(), lerCode(1));

    // A search narrows the codes to two pages; the second is the last.
    screen.searchField()->setText(u"17 0"_s);
    screen.click(u"load_catalog"_s);
    QTRY_COMPARE(screen.source(u"catalog_total"_s), u"Total: 42"_s);
    QVERIFY(next->isEnabled());
    screen.click(u"next_catalog"_s);
    QTRY_COMPARE(screen.source(u"catalog_page"_s), u"Página: 2"_s);
    // 42 matches less the 25 on page 1 leave 17. The last of them is also the last code of all,
    // number 842.
    QCOMPARE(codesOf(list).size(), 17);
    QCOMPARE(codesOf(list).last(), lerCode(842));
    QVERIFY(!next->isEnabled());
    QVERIFY(previous->isEnabled());
    const QString job = jobOf(fixture.service.requests().last());
    // Moving to the next page must carry the search along. A request with the page alone would
    // return codes 26 to 50 of the full list.
    QVERIFY2(job.contains(u"<Page>2</Page>"_s) && job.contains(u"<Search>17 0</Search>"_s), qPrintable(job));
}

void TestCatalogPages::showsEachSectionOrItsEmptyText_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reply");
    // Object name of the empty text that should be visible, and "list" below names the list that
    // should be. A row leaves one unset when it expects none.
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QString>("emptyText");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("codes");
    // Badges of the first row only; the codes column covers all rows.
    QTest::addColumn<QStringList>("badges");

    QTest::newRow("flows only") << Kind::groupsAndFlows
                                << groupsAndFlowsReply({{u"FLOW"_s, u"F1"_s, u"Pilhas"_s},
                                                        {u"FLOW"_s, u"F2"_s, u"Óleos usados"_s}})
                                << u"groups_empty"_s << u"Não foram encontrados grupos."_s << u"flows_list"_s
                                << QStringList{u"F1"_s, u"F2"_s}
                                << QStringList{u"Tipo: Fluxo"_s, u"Código: F1"_s};
    QTest::newRow("groups only") << Kind::groupsAndFlows
                                 << groupsAndFlowsReply({{u"GROUP"_s, u"G7"_s, u"Embalagens"_s}})
                                 << u"flows_empty"_s << u"Não foram encontrados fluxos."_s << u"groups_list"_s
                                 << QStringList{u"G7"_s} << QStringList{u"Tipo: Grupo"_s, u"Código: G7"_s};
    QTest::newRow("no operations") << Kind::operations << operationsReply({}) << u"operations_empty"_s
                                   << u"Não foram encontradas operações."_s << QString() << QStringList()
                                   << QStringList();
    // R13 stands before D15 in the reply and in the expected codes, so the page has to keep the
    // service's order and not sort.
    QTest::newRow("operations") << Kind::operations
                                << operationsReply({{u"R13"_s, u"Armazenagem"_s}, {u"D15"_s, u"Depósito"_s}})
                                << QString() << QString() << u"operations_list"_s
                                << QStringList{u"R13"_s, u"D15"_s} << QStringList{u"Código: R13"_s};
}

void TestCatalogPages::showsEachSectionOrItsEmptyText()
{
    QFETCH(Kind, kind);
    QFETCH(QString, reply);
    QFETCH(QString, empty);
    QFETCH(QString, emptyText);
    QFETCH(QString, list);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, badges);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    fixture.answer(reply);
    PageScreen screen(fixture, kind);
    screen.click(u"load_catalog"_s);
    QTRY_COMPARE(screen.manual->status(), ManualCatalogStatus::success);
    QCOMPARE(screen.buttonSource(u"load_catalog"_s), u"Atualizar"_s);

    // Checks the whole set of sections, so a row fails both when the expected widget is missing
    // and when one that should be hidden appears.
    const QStringList sections =
        kind == Kind::groupsAndFlows ? QStringList{u"groups"_s, u"flows"_s} : QStringList{u"operations"_s};
    for (const QString &section : sections) {
        const QString emptyName = section + u"_empty"_s;
        const QString listName = section + u"_list"_s;
        // An unset expectation equals none of these names, so it means that the widget must be
        // hidden.
        QCOMPARE(screen.shown(emptyName), emptyName == empty);
        QCOMPARE(screen.shown(listName), listName == list);
    }
    if (!empty.isEmpty()) {
        QCOMPARE(screen.source(empty), emptyText);
    }
    if (!list.isEmpty()) {
        QCOMPARE(codesOf(screen.list(list)), codes);
        QCOMPARE(badgesOf(screen.list(list), 0), badges);
    }
    if (kind == Kind::groupsAndFlows) {
        QCOMPARE(screen.source(u"groups_heading"_s), u"Grupos"_s);
        QCOMPARE(screen.source(u"flows_heading"_s), u"Fluxos"_s);
        // Groups come first, each under its heading.
        const QString flowsShown = screen.shown(u"flows_empty"_s) ? u"flows_empty"_s : u"flows_list"_s;
        // y() counts from the parent's top, so these comparisons hold only while the compared
        // widgets share a parent. They are polled because layout may lag behind the data.
        QTRY_VERIFY(screen.find(u"groups_heading"_s)->y() < screen.find(u"flows_heading"_s)->y());
        QTRY_VERIFY(screen.find(u"flows_heading"_s)->y() < screen.find(flowsShown)->y());
    }
}

void TestCatalogPages::enterInTheSearchFieldSearchesAndKeepsTheField()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    LerService service(fixture.service, 842);
    // Keeps the loading state in place long enough to see the field disabled.
    service.delay = std::chrono::milliseconds(100);
    PageScreen screen(fixture, Kind::ler);
    // Keyboard focus is reported only in the active window, so the final hasFocus check depends on
    // this.
    QApplication::setActiveWindow(&screen.navigator);
    QVERIFY(QTest::qWaitForWindowActive(&screen.navigator));
    QLineEdit *field = screen.searchField();
    field->setFocus();
    QTest::keyClicks(field, u"17 0"_s);
    // Places the cursor inside the text. If the page wrote the text back after the search, setText
    // would move the cursor to the end and the later check for 2 would fail.
    field->setCursorPosition(2);

    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(screen.loading());
    QVERIFY(!field->isEnabled());
    QTRY_COMPARE(screen.manual->status(), ManualCatalogStatus::success);

    QCOMPARE(fixture.service.requests().size(), 1);
    QVERIFY(jobOf(fixture.service.requests().first()).contains(u"<Search>17 0</Search>"_s));
    QCOMPARE(screen.source(u"catalog_total"_s), u"Total: 42"_s);
    QCOMPARE(field->text(), u"17 0"_s);
    QCOMPARE(field->cursorPosition(), 2);
    // A widget loses focus when it is disabled, so the page must give it back once the search has
    // finished.
    QVERIFY(field->hasFocus());
}

void TestCatalogPages::listMovesByKeysAndCopiesTheSelectedRows()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    LerService service(fixture.service, 842);
    PageScreen screen(fixture, Kind::ler);
    QApplication::setActiveWindow(&screen.navigator);
    QVERIFY(QTest::qWaitForWindowActive(&screen.navigator));
    screen.click(u"load_catalog"_s);
    QTRY_COMPARE(screen.manual->status(), ManualCatalogStatus::success);
    CatalogListView *list = screen.list(u"ler_list"_s);
    // As tall as its items, so the screen's column is what scrolls.
    QTRY_COMPARE(list->height(), list->heightForWidth(list->width()));
    // Makes the scrolling check at the end meaningful: a list that fitted the page would never
    // need to scroll.
    QVERIFY(list->height() > screen.page->height());
    const auto row = [list] {
        return list->currentIndex().row();
    };
    const auto selected = [list] {
        QList<int> rows;
        for (const QModelIndex &index : list->selectionModel()->selectedRows()) {
            rows.append(index.row());
        }
        // The selection model returns rows in an order that depends on how they were picked.
        // Sorting makes the comparisons independent of it.
        std::sort(rows.begin(), rows.end());
        return rows;
    };

    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Down);
    // Taking focus makes row 0 current, so the first Down lands on row 1.
    QCOMPARE(row(), 1);
    QCOMPARE(selected(), QList<int>{1});

    // Typing a code jumps to it.
    QTest::keyClicks(list, u"01 02 0"_s);
    QCOMPARE(list->currentIndex().data().toString(), u"01 02 01"_s);
    // Extends the selection from row 10 to row 11 instead of moving it.
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{10, 11}));
    // Cleared so that text left from an earlier copy cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // One line for each row, with a tab between code and description and no line break after the
    // last. Descriptions count from 1, so row 10 reads "Resíduo 11".
    QCOMPARE(QGuiApplication::clipboard()->text(), u"01 02 01\tResíduo 11\n01 02 02\tResíduo 12"_s);

    // Rows picked apart with the mouse are copied in list order.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(3, 0)).center());
    // Row 0 is added after row 3, so a copy in the order of picking would come out reversed.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(selected(), (QList<int>{0, 3}));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             lerCode(1) + u"\tResíduo 1\n"_s + lerCode(4) + u"\tResíduo 4"_s);

    // The current row is kept in sight as the keys move it down the screen's column.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(row(), 24);
    auto *column = screen.page->findChild<ScreenColumn *>();
    // The list is as tall as its rows and has nothing to scroll, so the surrounding column has to
    // move.
    QVERIFY(column->verticalScrollBar()->value() > 0);
    const QRect last = list->visualRect(list->currentIndex());
    // Translates the row's place into the column's viewport, the area that is really visible.
    // Comparing within the list's own viewport would succeed without any scrolling.
    const QRect onScreen(list->viewport()->mapTo(column->viewport(), last.topLeft()), last.size());
    QVERIFY2(column->viewport()->rect().contains(onScreen),
             qPrintable(u"%1,%2"_s.arg(onScreen.y()).arg(onScreen.bottom())));
}

void TestCatalogPages::badgesFollowTheLanguageAndDataStaysVerbatim()
{
    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    // A description that happens to read like an interface text is still data.
    fixture.answer(operationsReply({{u"R13"_s, u"Operações"_s}}));
    PageScreen operations(fixture, Kind::operations);
    operations.click(u"load_catalog"_s);
    QTRY_COMPARE(operations.manual->status(), ManualCatalogStatus::success);
    // Set only after the operations have loaded, because both screens share one fixture and one
    // service.
    fixture.answer(statesDatasetElement());
    PageScreen states(fixture, Kind::states);
    states.click(u"load_states"_s);
    QTRY_COMPARE(states.states->status(), StatesCatalogStatus::success);

    // Switched with both results on screen and no reload, so the badges must be rebuilt from the
    // data already held.
    useLanguage(u"de"_s);
    // Names the language explicitly, so the expected texts do not depend on the setting under
    // test.
    const auto german = [](const char *source) {
        return AppTranslations::text(QString::fromUtf8(source), u"de"_s);
    };
    const QString open = german("Aberto") + u": "_s + german("Sim");
    // Guards the comparisons below: if the German texts equalled the Portuguese ones, they would
    // pass without any change of language.
    QVERIFY(open != u"Aberto: Sim"_s);
    QCOMPARE(badgesOf(states.list(u"states_list"_s), 0),
             (QStringList{german("Código") + u": AB"_s, open, german("Final") + u": "_s + german("Não")}));
    QCOMPARE(states.list(u"states_list"_s)->model()->index(0, 0).data(CatalogListModel::descriptionRole),
             u"Aberta"_s);
    CatalogListView *list = operations.list(u"operations_list"_s);
    QCOMPARE(badgesOf(list, 0), QStringList{german("Código") + u": R13"_s});
    QCOMPARE(list->model()->index(0, 0).data(CatalogListModel::descriptionRole).toString(), u"Operações"_s);
    // The spoken text contains the description too, and there it must stay untranslated as well.
    QVERIFY(list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString().endsWith(u"Operações"_s));
    // The same word is translated here because it is the list's name and not a row's data.
    QCOMPARE(list->accessibleName(), german("Operações"));
    QCOMPARE(operations.find<QPushButton>(u"load_catalog"_s)->text(), german("Atualizar"));
}

void TestCatalogPages::goneWhileItsRequestIsInFlight_data()
{
    QTest::addColumn<Kind>("kind");
    // False deletes the page alone and keeps the controller for inspection; true destroys the
    // whole screen, controller included.
    QTest::addColumn<bool>("controllerToo");

    QTest::newRow("states") << Kind::states << false;
    QTest::newRow("operations") << Kind::operations << false;
    QTest::newRow("groups and flows") << Kind::groupsAndFlows << false;
    QTest::newRow("ler") << Kind::ler << false;
    QTest::newRow("states with its route") << Kind::states << true;
    QTest::newRow("ler with its route") << Kind::ler << true;
}

void TestCatalogPages::goneWhileItsRequestIsInFlight()
{
    QFETCH(Kind, kind);
    QFETCH(bool, controllerToo);

    MobControllerFixture fixture;
    QVERIFY(fixture.service.isListening());
    // The reply takes 300 ms, which leaves time to delete the page while it is still pending.
    fixture.answer(goodReply(kind), std::chrono::milliseconds(300));
    // Held by pointer so that the test can destroy it before the function ends.
    auto screen = std::make_unique<PageScreen>(fixture, kind);
    screen->click(screen->loadKey());
    // Waits until the request has reached the service, so the deletion really happens in flight
    // and not before sending.
    QTRY_COMPARE(fixture.service.requests().size(), 1);
    QVERIFY(screen->loading());

    // The user leaves while the reply is on its way: the page goes and takes the
    // consultation with it.
    delete screen->page.data();
    // Deleting the page is enough to dispose the controller; the test makes no call to do so.
    QVERIFY(screen->disposed());
    if (controllerToo) {
        screen.reset();
    }
    // Twice the reply's delay, so a late reply has time to arrive. In the rows that destroyed the
    // controller, getting past this wait without a crash is the check itself.
    QTest::qWait(600);
    if (screen) {
        // The reply found a disposed controller and changed nothing.
        QVERIFY(screen->loading());
    }
}

// Provides a main function that creates the QApplication these widgets need. The moc file is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestCatalogPages)
#include "tst_catalog_pages.moc"
