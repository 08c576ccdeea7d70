#include "core/settings/settings_controller.h"
#include "core/soap/mob_client_factory.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "features/guides/domain/guide_controller_fixture.h"
#include "features/guides/domain/guide_detail_selection.h"
#include "features/guides/presentation/guide_list_model.h"
#include "features/guides/presentation/guide_list_page.h"
#include "features/guides/presentation/guide_list_view.h"
#include "features/guides/presentation/guide_table_model.h"
#include "features/guides/presentation/guide_table_view.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/screen_column.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

// Lets a dataset row travel through QTest's data table, where addColumn and QFETCH need a
// metatype. The macro has to stand at global scope, outside the namespace of the type.
Q_DECLARE_METATYPE(ventora::test::DatasetTextRow)

namespace {

using Status = GuideListStatus;

// The service side of the screen: pages of guides by the page asked for, and the states
// catalog, each with its own delay and status.
struct GuideService {
    // With 25 guides to a page, 70 guides make three pages. The paging test relies on this: 2 × 25
    // = 50 leaves a next page, 3 × 25 = 75 does not.
    qint64 total = 70;
    int listStatus = 200;
    int statesStatus = 200;
    std::chrono::milliseconds listDelay{0};
    std::chrono::milliseconds statesDelay{0};
    // A reply for every list request in place of the pages.
    std::optional<QByteArray> listBody;

    // Each guide with a number, waste and a quantity of its own, not in quantity order.
    QByteArray pageReply(qint64 page, qint64 pageSize) const
    {
        QList<DatasetTextRow> rows = GuideDatasetText::listPage(page, pageSize, total);
        for (qsizetype row = 1; row < rows.size(); ++row) {
            const qint64 sequence = (page - 1) * pageSize + row;
            rows[row] = rows.at(row)
                            .with(u"OfficialNumber"_s, u"PT-2024-%1"_s.arg(sequence, 4, 10, QLatin1Char('0')))
                            .with(u"WasteCode"_s, u"17 04 05"_s)
                            .with(u"WasteDescription"_s, u"Ferro e aço"_s)
                            .with(u"Quantity"_s, QString::number((sequence * 37) % 101 + 0.5));
        }
        return guideReply(GuideDatasetText::document(rows));
    }

    FakeHttpsResponse respond(const FakeHttpsRequest &request) const
    {
        const QString body = QString::fromUtf8(request.body);
        FakeHttpsResponse response;
        if (body.contains(u"Vta.Catalog.ListStates"_s)) {
            response.status = statesStatus;
            response.chunks = {statesStatus == 200 ? mobReply(statesDatasetElement()).toUtf8()
                                                   : QByteArray()};
            response.chunkDelay = statesDelay;
            return response;
        }
        static const QRegularExpression pageField(u"<Page>(\\d+)</Page>"_s);
        static const QRegularExpression pageSizeField(u"<PageSize>(\\d+)</PageSize>"_s);
        const qint64 page = pageField.match(body).captured(1).toLongLong();
        const qint64 pageSize = pageSizeField.match(body).captured(1).toLongLong();
        response.status = listStatus;
        response.chunks = {listStatus != 200 ? QByteArray() : listBody.value_or(pageReply(page, pageSize))};
        response.chunkDelay = listDelay;
        return response;
    }
};

// The page on top of a navigator whose detail routes are plain labels named after their
// path; every detail route asked for is remembered with its argument and, as the real one
// does, gives its ticket back when it goes.
struct Screen {
    // `kept` is where the page keeps how the list was left; one of its own unless given.
    explicit Screen(AuthorizedProfile profile = AuthorizedProfile::producer,
                    std::shared_ptr<PreferenceStore> kept = nullptr)
        : fixture(profile), preferences(kept ? std::move(kept) : ownPreferences()),
          navigator(
              [this](const RouteSettings &route) {
                  auto *label = new QLabel(route.name);
                  label->setObjectName(route.name);
                  if (route.name.endsWith(u"/guides/detail"_s)) {
                      opened.append(route);
                      const auto *ticket =
                          std::any_cast<std::shared_ptr<GuideDetailSelection>>(&route.arguments);
                      if (ticket != nullptr && *ticket) {
                          QObject::connect(label, &QObject::destroyed, [held = *ticket] { held->release(); });
                      }
                  }
                  return label;
              },
              {})
    {
        fixture.service.setResponder(
            [this](const FakeHttpsRequest &request) { return guides.respond(request); });
        auto states = std::make_shared<StatesCatalogController>(
            std::make_shared<SoapMobClientFactory>(fixture.store, fixture.settings()), fixture.store);
        controller = new GuideListController(fixture.listRepositories(), fixture.store, states);
        page = new GuideListPage(controller, {}, this->preferences);
        navigator.pushNamed(u"/below"_s);
        navigator.push(page);
        navigator.resize(520, 900);
        navigator.show();
    }

    // Copes with a test that has already removed either object: the page pointer turns null by
    // itself when the page is deleted, and a test that deletes the controller has to set that
    // pointer to null.
    ~Screen()
    {
        // The page first: it disposes the controller it was given.
        delete page.data();
        delete controller;
    }

    // The responder and the route builder both hold the address of this object, so a copy would
    // leave them pointing at the first one.
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    // Gives null when no child has that name and type, and also once the page has been deleted.
    template<typename T = QWidget> T *find(const QString &name) const
    {
        return page ? page->findChild<T *>(name) : nullptr;
    }
    // Asks for visibility relative to the page, so the answer depends on the page's own layout and
    // not on whether the window is exposed or another route covers it.
    bool shown(const QString &name) const
    {
        QWidget *widget = find(name);
        return widget != nullptr && widget->isVisibleTo(page);
    }
    // A missing label reads as an empty string, so comparing with a non-empty text also proves
    // that the label exists.
    QString text(const QString &name) const
    {
        auto *label = find<QLabel>(name);
        return label != nullptr ? label->text() : QString();
    }
    QString buttonText(const QString &name) const
    {
        auto *button = find<QAbstractButton>(name);
        return button != nullptr ? button->text() : QString();
    }
    // A missing widget counts as not enabled. A test that expects a control to be held should also
    // see it enabled at some point, as the loading test does after the reply.
    bool enabled(const QString &name) const
    {
        QWidget *widget = find(name);
        return widget != nullptr && widget->isEnabled();
    }
    // The card helpers below use the result without checking it, so they need a living page with
    // its list in place.
    GuideListView *view() const { return find<GuideListView>(u"guides_list"_s); }
    int cardCount() const { return view()->model()->rowCount(); }
    QStringList card(int row) const
    {
        return view()->model()->index(row, 0).data(GuideListModel::CardTextsRole).toStringList();
    }
    // Sends the click to the viewport, because an item view takes mouse input there and visualRect
    // is given in viewport coordinates.
    void clickCard(int row) const
    {
        GuideListView *cards = view();
        QTest::mouseClick(cards->viewport(), Qt::LeftButton, {},
                          cards->visualRect(cards->model()->index(row, 0)).center());
    }
    // The state selector now in place; a replaced one loses its name at once.
    QComboBox *stateSelector() const
    {
        // The selector's name changes with its state, so it is found by prefix. The trailing
        // underscore keeps names such as filter_states_progress out. Anything but exactly one
        // match gives null.
        const QList<QComboBox *> named =
            page->findChildren<QComboBox *>(QRegularExpression(u"^filter_state_"_s));
        return named.size() == 1 ? named.constFirst() : nullptr;
    }
    // Leaves out the requests for the states catalog, so counts taken from it speak of guide loads
    // alone.
    QStringList listRequests() const
    {
        QStringList bodies;
        for (const FakeHttpsRequest &request : fixture.service.requests()) {
            const QString body = QString::fromUtf8(request.body);
            if (body.contains(u"Vta.Guide.List"_s)) {
                bodies << body;
            }
        }
        return bodies;
    }
    QString route() const
    {
        const RouteSettings *settings = navigator.routeOf(navigator.currentPage());
        return settings != nullptr ? settings->name : QString();
    }

    void click(const QString &name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    // Returns after the reply has been taken in, since the comparison keeps the event loop running
    // until the status is success or the time is up.
    void loadFirstPage() const
    {
        click(u"load_guides"_s);
        QTRY_COMPARE(controller->status(), Status::success);
    }

    std::shared_ptr<PreferenceStore> ownPreferences()
    {
        return std::make_shared<PreferenceStore>(folder.filePath(u"preferences.ini"_s));
    }

    GuideService guides;
    GuideFixture fixture;
    QTemporaryDir folder;
    std::shared_ptr<PreferenceStore> preferences;
    QList<RouteSettings> opened;
    Navigator navigator;
    GuideListController *controller = nullptr;
    // Becomes null when the page is deleted, whoever deletes it.
    QPointer<GuideListPage> page;
};

// Gives null when the route carries no argument of this type, so a test can check the ticket
// before using it.
std::shared_ptr<GuideDetailSelection> ticketOf(const RouteSettings &route)
{
    return routeArgument<std::shared_ptr<GuideDetailSelection>>(route).value_or(nullptr);
}

// The controls that are held while guides load. The state selector is missing here because its
// name is not fixed; the loading test checks it on its own.
const QStringList filterControls{u"load_filter_states"_s, u"filter_from"_s,     u"filter_from_clear"_s,
                                 u"filter_to"_s,          u"filter_to_clear"_s, u"apply_guide_filters"_s,
                                 u"clear_guide_filters"_s};

} // namespace

class TestGuideListPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsOnlyTheStartBeforeTheFirstLoad();
    void clearsTheCardsAndHoldsTheControlsWhileLoading();
    void keepsItsHeightWhileTheNextPageLoads();
    void showsAPickedDateDayFirstUntilApplied_data();
    void showsAPickedDateDayFirstUntilApplied();
    void cardShowsWhatTheGuideHas_data();
    void cardShowsWhatTheGuideHas();
    void longGuideDataWrapsInsteadOfWidening();
    void statesFillASelectorThatFollowsThePendingState();
    void failuresShowTheirMessage();
    void anEndedSessionLeadsBackToTheLogin();
    void filtersPutTheFocusOnTheirFirstGuide();
    void twoQuickActivationsOpenOneDetail();
    void returningReenablesTheCardsForTheSameGuide_data();
    void returningReenablesTheCardsForTheSameGuide();
    void keysMoveOpenAndTurnPages();
    void tableShowsThePageAndIsRemembered();
    void tableKeysSortCopyAndOpen();
    void tableMenuOpensAndCopies();
    void tableFollowsALanguageAndThemeChange();
    void goneWhileARequestIsInFlight_data();
    void goneWhileARequestIsInFlight();
};

void TestGuideListPage::showsOnlyTheStartBeforeTheFirstLoad()
{
    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    QVERIFY(QTest::qWaitForWindowExposed(&screen.navigator));
    // Gives a load started from the event loop time to reach the service, so that the empty
    // request list at the end means something.
    QTest::qWait(50);

    QCOMPARE(screen.text(u"current_guide_profile"_s), u"Produtor"_s);
    QVERIFY(screen.shown(u"guide_filters"_s));
    QCOMPARE(screen.text(u"guide_filters_summary"_s), u"Sem filtros aplicados"_s);
    QVERIFY(!screen.shown(u"guide_filters_content"_s));
    QVERIFY(screen.shown(u"load_guides"_s));
    QCOMPARE(screen.buttonText(u"load_guides"_s), u"Carregar guias"_s);
    QVERIFY(screen.enabled(u"load_guides"_s));
    QCOMPARE(screen.text(u"guides_closing"_s),
             u"Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes."_s);
    for (const QString &hidden :
         {u"guides_progress"_s, u"guides_failure"_s, u"guides_empty"_s, u"guides_page"_s, u"guides_list"_s,
          u"previous_guides"_s, u"next_guides"_s}) {
        QVERIFY2(!screen.shown(hidden), qPrintable(hidden));
    }
    // It never loads by itself.
    QVERIFY(screen.fixture.service.requests().isEmpty());
}

void TestGuideListPage::clearsTheCardsAndHoldsTheControlsWhileLoading()
{
    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.loadFirstPage();
    QCOMPARE(screen.cardCount(), 25);
    QVERIFY(screen.shown(u"guides_list"_s));
    QCOMPARE(screen.text(u"guides_page"_s), u"Página 1 · Total: 70"_s);
    QCOMPARE(screen.buttonText(u"load_guides"_s), u"Atualizar guias"_s);
    screen.click(u"guide_filters_toggle"_s);
    QVERIFY(screen.shown(u"guide_filters_content"_s));

    // Keeps the reply back long enough for the checks that follow to see the loading state.
    screen.guides.listDelay = std::chrono::milliseconds(400);
    screen.click(u"load_guides"_s);
    // Compared without waiting: the status changes and the old cards go within the click itself,
    // before any reply can arrive.
    QCOMPARE(screen.controller->status(), Status::loading);
    QCOMPARE(screen.cardCount(), 0);
    QVERIFY(!screen.shown(u"guides_list"_s));
    QVERIFY(!screen.shown(u"guides_page"_s));
    QVERIFY(!screen.shown(u"previous_guides"_s));
    QVERIFY(screen.shown(u"guides_progress"_s));
    QVERIFY(screen.shown(u"guides_closing"_s));
    QVERIFY(screen.shown(u"current_guide_profile"_s));
    // The caption follows the state: it offers a refresh once a page is loaded, and goes back to
    // the first wording while the cards are gone.
    QCOMPARE(screen.buttonText(u"load_guides"_s), u"Carregar guias"_s);
    QVERIFY(!screen.enabled(u"load_guides"_s));
    for (const QString &control : filterControls) {
        QVERIFY2(!screen.enabled(control), qPrintable(control));
    }
    QVERIFY(!screen.stateSelector()->isEnabled());

    QTRY_COMPARE(screen.controller->status(), Status::success);
    QCOMPARE(screen.cardCount(), 25);
    // The same controls must come back, which also proves that every name in the list belongs to a
    // real widget.
    for (const QString &control : filterControls) {
        QVERIFY2(screen.enabled(control), qPrintable(control));
    }
    QVERIFY(screen.stateSelector()->isEnabled());
    QVERIFY(!screen.shown(u"guides_progress"_s));
}

void TestGuideListPage::keepsItsHeightWhileTheNextPageLoads()
{
    // A second page of two guides, after a first of 25 read to its end.
    Screen screen;
    screen.guides.total = 27;
    screen.loadFirstPage();
    auto *column = screen.page->findChild<ScreenColumn *>();
    QScrollBar *bar = column->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    bar->setValue(bar->maximum());
    const int end = bar->value();
    QVERIFY(end > 0);

    // The list hides while the page loads; neither the scroll bar nor the place read moves.
    screen.guides.listDelay = std::chrono::milliseconds(400);
    screen.click(u"next_guides"_s);
    QCOMPARE(screen.controller->status(), Status::loading);
    QVERIFY(!screen.shown(u"guides_list"_s));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), end);
    QCOMPARE(bar->value(), end);

    // Arrived, the shorter page gives the room back.
    QTRY_COMPARE(screen.controller->status(), Status::success);
    QCOMPARE(screen.cardCount(), 2);
    QTRY_VERIFY(bar->maximum() < end);
}

void TestGuideListPage::showsAPickedDateDayFirstUntilApplied_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("sent");

    // The same day appears in two forms: 05/03/2024 on the button, 2024-03-05 in the summary and
    // the request. The last date that can be picked differs too: the start may be 9999-12-31, the
    // end stops one day earlier.
    QTest::newRow("start") << u"filter_from"_s << QDate(9999, 12, 31) << u"Data do estado — de: 05/03/2024"_s
                           << u"Filtros ativos: De: 2024-03-05"_s << u"<DateFrom>2024-03-05</DateFrom>"_s;
    QTest::newRow("end") << u"filter_to"_s << QDate(9999, 12, 30) << u"Data do estado — até: 05/03/2024"_s
                         << u"Filtros ativos: Até: 2024-03-05"_s << u"<DateTo>2024-03-05</DateTo>"_s;
}

void TestGuideListPage::showsAPickedDateDayFirstUntilApplied()
{
    QFETCH(QString, button);
    QFETCH(QDate, last);
    QFETCH(QString, shown);
    QFETCH(QString, summary);
    QFETCH(QString, sent);

    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.click(u"guide_filters_toggle"_s);
    // Takes the button's label from the expected text: the part before the first ": " of "Data do
    // estado — de: 05/03/2024" is "Data do estado — de", and "Não definida" takes the place of the
    // date.
    const QString unset = shown.section(u": "_s, 0, 0) + u": Não definida"_s;
    QCOMPARE(screen.buttonText(button), unset);

    // Cancelling the picker changes nothing.
    screen.click(button);
    auto *calendar = screen.find<QCalendarWidget>(button + u"_calendar"_s);
    QVERIFY(calendar != nullptr);
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->minimumDate(), QDate(1753, 1, 1));
    QCOMPARE(calendar->maximumDate(), last);
    // With no date pending, the picker opens on today.
    QCOMPARE(calendar->selectedDate(), QDate::currentDate());
    // The key goes to the table inside the calendar, the widget that handles the keyboard there.
    QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Escape);
    // Waits until the closed picker can no longer be found under the page. Otherwise the next
    // lookup by the same name could return the old calendar.
    QTRY_VERIFY(screen.find(button + u"_picker"_s) == nullptr);
    QCOMPARE(screen.buttonText(button), unset);

    screen.click(button);
    calendar = screen.find<QCalendarWidget>(button + u"_calendar"_s);
    QVERIFY(calendar != nullptr);
    calendar->setSelectedDate(QDate(2024, 3, 5));
    QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Return);
    QCOMPARE(screen.buttonText(button), shown);
    // Picked, not yet in force.
    QCOMPARE(screen.text(u"guide_filters_summary"_s), u"Sem filtros aplicados"_s);
    // Picking a date must not load anything; only applying the filters does.
    QVERIFY(screen.listRequests().isEmpty());

    // The picker opens again on the pending date.
    screen.click(button);
    calendar = screen.find<QCalendarWidget>(button + u"_calendar"_s);
    QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 5));
    QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Escape);

    screen.click(u"apply_guide_filters"_s);
    QTRY_COMPARE(screen.controller->status(), Status::success);
    QCOMPARE(screen.text(u"guide_filters_summary"_s), summary);
    // One request in all: neither opening the picker three times nor picking the date has sent
    // any.
    QCOMPARE(screen.listRequests().size(), 1);
    QVERIFY(screen.listRequests().constLast().contains(sent));

    // Clearing the date takes it off the button; the filter in force stays until applied.
    screen.click(button + u"_clear"_s);
    QCOMPARE(screen.buttonText(button), unset);
    QCOMPARE(screen.text(u"guide_filters_summary"_s), summary);
}

void TestGuideListPage::cardShowsWhatTheGuideHas_data()
{
    QTest::addColumn<DatasetTextRow>("guide");
    QTest::addColumn<QStringList>("texts");

    const DatasetTextRow mandatory = GuideDatasetText::listGuide(1, 1001, 1, 25);
    QTest::newRow("mandatory fields only")
        << mandatory
        << QStringList{u"Guia local"_s, u"EM — Emitida"_s, u"Estado local: 2024-05-02 09:30:00"_s,
                       u"Ver detalhes"_s};
    // The time is shown as written: 2024-03-05T08:07:09.1234567+14:00 becomes 2024-03-05 08:07:09,
    // with the fraction and the offset dropped and no conversion to another zone. The official
    // number replaces "Guia local", the quantity keeps its trailing zeros, and optional fields add
    // lines only when present.
    QTest::newRow("every field") << mandatory.with(u"OfficialNumber"_s, u"PT-2024-000123"_s)
                                        .with(u"StateAtUtc"_s, u"2024-03-05T08:07:09.1234567+14:00"_s)
                                        .with(u"WasteCode"_s, u"15 01 01"_s)
                                        .with(u"WasteDescription"_s, u"Embalagens de papel e cartão"_s)
                                        .with(u"Quantity"_s, u"1250.500"_s)
                                 << QStringList{u"PT-2024-000123"_s,
                                                u"EM — Emitida"_s,
                                                u"Estado local: 2024-03-05 08:07:09"_s,
                                                u"LER: 15 01 01"_s,
                                                u"Embalagens de papel e cartão"_s,
                                                u"Quantidade: 1250.500"_s,
                                                u"Ver detalhes"_s};
}

void TestGuideListPage::cardShowsWhatTheGuideHas()
{
    QFETCH(DatasetTextRow, guide);
    QFETCH(QStringList, texts);

    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.guides.listBody =
        guideReply(GuideDatasetText::document({GuideDatasetText::listResult(1, 25, 1, 1), guide}));
    screen.loadFirstPage();
    QCOMPARE(screen.cardCount(), 1);
    QCOMPARE(screen.card(0), texts);
    // The accessible text is made of the same lines as the card, in the same order, so a screen
    // reader misses nothing that is shown.
    QCOMPARE(screen.view()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
             texts.join(u", "_s));
    QCOMPARE(screen.text(u"guides_page"_s), u"Página 1 · Total: 1"_s);
    // The only page is both first and last, so neither direction may be open.
    QVERIFY(!screen.enabled(u"previous_guides"_s));
    QVERIFY(!screen.enabled(u"next_guides"_s));
}

// Loads a short guide and one with the longest data, then compares the geometry. In the last check
// QRect::bottom() is the last row of pixels inside the rectangle, so a card that ends flush with a
// list 400 pixels high has its bottom at 399.
void TestGuideListPage::longGuideDataWrapsInsteadOfWidening()
{
    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    const DatasetTextRow plain = GuideDatasetText::listGuide(1, 1001, 1, 25);
    screen.guides.listBody = guideReply(GuideDatasetText::document(
        {GuideDatasetText::listResult(1, 25, 2, 2), plain, GuideDatasetText::maximalListGuide(2, 1, 25)}));
    screen.loadFirstPage();
    GuideListView *view = screen.view();
    // The list takes its height from its contents, and the layout settles only after the cards are
    // in, hence the polling. The measurements below are valid only from here on.
    QTRY_COMPARE(view->height(), view->heightForWidth(view->width()));
    auto *column = screen.find<ScreenColumn>(u"screen_column"_s);
    // Nothing asks for more width than the window gives: the long texts take lines.
    QVERIFY(column->widget()->minimumSizeHint().width() <= column->viewport()->width());
    QVERIFY(view->width() <= column->viewport()->width());
    const int plainHeight = view->visualRect(view->model()->index(0, 0)).height();
    const int longHeight = view->visualRect(view->model()->index(1, 0)).height();
    QVERIFY2(longHeight > 2 * plainHeight, qPrintable(u"%1 vs %2"_s.arg(longHeight).arg(plainHeight)));
    // Every card is in full view inside the list.
    QCOMPARE(view->visualRect(view->model()->index(1, 0)).bottom(), view->height() - 1);
}

void TestGuideListPage::statesFillASelectorThatFollowsThePendingState()
{
    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.click(u"guide_filters_toggle"_s);
    QCOMPARE(screen.stateSelector()->objectName(), u"filter_state__initial"_s);
    QCOMPARE(screen.stateSelector()->count(), 1);
    QCOMPARE(screen.stateSelector()->currentText(), u"Todos os estados"_s);

    screen.guides.statesDelay = std::chrono::milliseconds(300);
    screen.click(u"load_filter_states"_s);
    QTRY_COMPARE(screen.stateSelector()->objectName(), u"filter_state__loading"_s);
    QVERIFY(!screen.enabled(u"load_filter_states"_s));
    QVERIFY(screen.shown(u"filter_states_progress"_s));
    QTRY_COMPARE(screen.stateSelector()->objectName(), u"filter_state__success"_s);
    QVERIFY(!screen.shown(u"filter_states_progress"_s));
    QVERIFY(screen.enabled(u"load_filter_states"_s));
    QComboBox *selector = screen.stateSelector();
    QStringList entries;
    for (int index = 0; index < selector->count(); ++index) {
        entries << selector->itemText(index);
    }
    QCOMPARE(entries, (QStringList{u"Todos os estados"_s, u"AB — Aberta"_s, u"FE — Fechada"_s}));

    // Each choice makes a new selector showing the controller's pending state; the
    // keyboard stays on it.
    QVERIFY(QTest::qWaitForWindowActive(&screen.navigator));
    selector->setFocus();
    QVERIFY(selector->hasFocus());
    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(screen.controller->pendingStateCode(), std::optional(u"AB"_s));
    QTRY_COMPARE(screen.stateSelector()->objectName(), u"filter_state_AB_success"_s);
    QVERIFY(screen.stateSelector() != selector);
    QVERIFY(screen.stateSelector()->hasFocus());
    QTest::keyClick(screen.stateSelector(), Qt::Key_Down);
    QCOMPARE(screen.stateSelector()->objectName(), u"filter_state_FE_success"_s);
    QCOMPARE(screen.stateSelector()->currentText(), u"FE — Fechada"_s);
    // The selectors it replaced are gone.
    QTRY_COMPARE(
        screen.page->findChild<QWidget *>(u"guide_filters_content"_s)->findChildren<QComboBox *>().size(), 1);

    screen.click(u"apply_guide_filters"_s);
    QTRY_COMPARE(screen.controller->status(), Status::success);
    QCOMPARE(screen.text(u"guide_filters_summary"_s), u"Filtros ativos: Estado: FE"_s);
    QVERIFY(screen.listRequests().constLast().contains(u"<StateCode>FE</StateCode>"_s));

    // Reloaded and failed: the pending state is no longer among the states shown.
    screen.guides.statesStatus = 503;
    screen.click(u"load_filter_states"_s);
    QTRY_COMPARE(screen.stateSelector()->objectName(), u"filter_state_FE_failure"_s);
    QCOMPARE(screen.stateSelector()->currentText(), u"Todos os estados"_s);
    QCOMPARE(screen.text(u"filter_states_failure"_s), u"O serviço de estados não respondeu com sucesso."_s);
    QVERIFY(screen.shown(u"filter_states_failure"_s));
}

void TestGuideListPage::failuresShowTheirMessage()
{
    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.guides.listStatus = 503;
    screen.click(u"load_guides"_s);
    QTRY_COMPARE(screen.controller->status(), Status::failure);
    QCOMPARE(screen.text(u"guides_failure"_s), u"O serviço não respondeu com sucesso."_s);
    QCOMPARE(screen.find(u"guides_failure"_s)->accessibleName(), u"O serviço não respondeu com sucesso."_s);
    QVERIFY(screen.shown(u"guides_failure"_s));
    // After a failure the load button becomes the retry button, so the next click on the same name
    // is the retry.
    QCOMPARE(screen.buttonText(u"load_guides"_s), u"Tentar novamente"_s);
    QVERIFY(!screen.shown(u"guides_list"_s));

    screen.guides.listStatus = 200;
    // An empty result is a success and not a failure: it has its own message and still shows the
    // page line with a total of 0.
    screen.guides.total = 0;
    screen.click(u"load_guides"_s);
    QTRY_COMPARE(screen.controller->status(), Status::success);
    QVERIFY(!screen.shown(u"guides_failure"_s));
    QVERIFY(screen.shown(u"guides_empty"_s));
    QCOMPARE(screen.text(u"guides_empty"_s), u"Não existem guias locais nesta página."_s);
    QCOMPARE(screen.text(u"guides_page"_s), u"Página 1 · Total: 0"_s);
    QVERIFY(!screen.shown(u"guides_list"_s));

    // A refused filter: its message, and nothing sent.
    screen.controller->editFilters(std::nullopt, u"2024-03-06"_s, u"2024-03-05"_s);
    // The range set just above runs backwards, from 6 March to 5 March. It is accepted as pending
    // and refused only when applied.
    screen.click(u"guide_filters_toggle"_s);
    screen.click(u"apply_guide_filters"_s);
    QVERIFY(screen.shown(u"guide_filter_error"_s));
    QCOMPARE(
        screen.text(u"guide_filter_error"_s),
        u"Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999."_s);
    // The two requests are the failed load and the empty one, so the refused filter has added
    // none.
    QCOMPARE(screen.listRequests().size(), 2);
    QCOMPARE(screen.text(u"guide_filters_summary"_s), u"Sem filtros aplicados"_s);
}

void TestGuideListPage::anEndedSessionLeadsBackToTheLogin()
{
    AppStyle::apply(AppTheme::light());
    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.guides.listBody = failedListReply(u"SESSION_EXPIRED"_s);
    QVERIFY(QTest::qWaitForWindowActive(&screen.navigator));
    screen.click(u"load_guides"_s);
    QTRY_COMPARE(screen.controller->status(), Status::failure);

    // Signing in again is the main button, filled as the load button was, and has the focus.
    auto *login = screen.find<QAbstractButton>(u"guides_login"_s);
    auto *retry = screen.find<QAbstractButton>(u"load_guides"_s);
    QVERIFY(screen.shown(u"guides_login"_s));
    QTRY_VERIFY(login->hasFocus());
    const QColor primary = AppStyle::current().scheme().primary;
    const auto fill = [](QWidget *button) {
        return button->grab().toImage().pixelColor(8, button->height() / 2);
    };
    QCOMPARE(fill(login), primary);
    const QColor secondary = fill(retry);
    QVERIFY(secondary != primary);

    // Once the list loads again, the load button is the main one again.
    screen.guides.listBody.reset();
    screen.click(u"load_guides"_s);
    QTRY_COMPARE(screen.controller->status(), Status::success);
    QVERIFY(!screen.shown(u"guides_login"_s));
    QVERIFY(fill(retry) != secondary);
}

void TestGuideListPage::filtersPutTheFocusOnTheirFirstGuide()
{
    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.navigator.resize(520, 600);
    QVERIFY(QTest::qWaitForWindowActive(&screen.navigator));
    screen.loadFirstPage();
    screen.click(u"guide_filters_toggle"_s);
    for (const QString &button : {u"apply_guide_filters"_s, u"clear_guide_filters"_s}) {
        auto *pressed = screen.find<QAbstractButton>(button);
        pressed->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pressed, Qt::Key_Space);
        QTRY_VERIFY2(screen.view()->hasFocus(), qPrintable(button));
        QCOMPARE(screen.view()->currentIndex().row(), 0);
        // In view, though the open filters push the list down.
        QVERIFY(screen.view()->visibleRegion().boundingRect().height() > 0);
    }
    // A refused filter loads nothing: the focus stays on the button, with its message.
    screen.controller->editFilters(std::nullopt, u"2024-03-06"_s, u"2024-03-05"_s);
    auto *apply = screen.find<QAbstractButton>(u"apply_guide_filters"_s);
    apply->setFocus(Qt::TabFocusReason);
    QTest::keyClick(apply, Qt::Key_Space);
    QVERIFY(screen.shown(u"guide_filter_error"_s));
    QTest::qWait(50);
    QVERIFY(apply->hasFocus());
}

void TestGuideListPage::twoQuickActivationsOpenOneDetail()
{
    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.loadFirstPage();
    GuideListView *view = screen.view();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));

    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Return);
    screen.clickCard(1);

    QCOMPARE(screen.opened.size(), 1);
    QCOMPARE(screen.navigator.depth(), 3);
    QCOMPARE(screen.route(), RoutePaths::producerGuideDetail);
    const std::shared_ptr<GuideDetailSelection> ticket = ticketOf(screen.opened.constFirst());
    QVERIFY(ticket);
    QCOMPARE(ticket->summary(), screen.controller->guides().at(0));
    QVERIFY(screen.page->opening());
    // The cards stay enabled, so that the focus they hold waits for the way back.
    QVERIFY(view->isEnabled());
}

// Each profile opens the detail under its own route, so the path is part of what is tested.
void TestGuideListPage::returningReenablesTheCardsForTheSameGuide_data()
{
    QTest::addColumn<AuthorizedProfile>("profile");
    QTest::addColumn<QString>("path");

    QTest::newRow("producer") << AuthorizedProfile::producer << RoutePaths::producerGuideDetail;
    QTest::newRow("transporter manager")
        << AuthorizedProfile::transporter << RoutePaths::transporterManagerGuideDetail;
    QTest::newRow("recipient") << AuthorizedProfile::recipient << RoutePaths::recipientGuideDetail;
}

void TestGuideListPage::returningReenablesTheCardsForTheSameGuide()
{
    QFETCH(AuthorizedProfile, profile);
    QFETCH(QString, path);

    Screen screen(profile);
    QVERIFY(screen.fixture.service.isListening());
    screen.loadFirstPage();
    screen.clickCard(2);
    QCOMPARE(screen.route(), path);
    const std::shared_ptr<GuideDetailSelection> first = ticketOf(screen.opened.constFirst());
    QCOMPARE(screen.controller->pendingSelection(), first.get());

    QVERIFY(screen.navigator.pop());
    QTRY_VERIFY(!screen.page->opening());
    QVERIFY(screen.view()->isEnabled());
    QCOMPARE(screen.controller->pendingSelection(), nullptr);
    QVERIFY(!first->valid());

    screen.clickCard(2);
    QCOMPARE(screen.opened.size(), 2);
    QCOMPARE(screen.route(), path);
    const std::shared_ptr<GuideDetailSelection> second = ticketOf(screen.opened.constLast());
    QVERIFY(second && second != first);
    QCOMPARE(second->summary(), first->summary());
    QVERIFY(second->valid());

    // A detail route that another one replaces is closed just the same.
    screen.navigator.pushReplacementNamed(u"/elsewhere"_s);
    QTRY_VERIFY(!screen.page->opening());
    QVERIFY(!second->valid());
}

void TestGuideListPage::keysMoveOpenAndTurnPages()
{
    Screen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.loadFirstPage();
    GuideListView *view = screen.view();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    view->setCurrentIndex(view->model()->index(0, 0));

    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(view->currentIndex().row(), 1);
    QTest::keyClick(view, Qt::Key_Enter);
    QCOMPARE(screen.opened.size(), 1);
    QCOMPARE(ticketOf(screen.opened.constFirst())->summary(), screen.controller->guides().at(1));
    screen.navigator.pop();
    // Back on the card that was opened.
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(view->currentIndex().row(), 1);

    // Page Up and Page Down move through the page shown, by what the window shows; nothing
    // is asked of the service.
    auto *column = screen.find<ScreenColumn>(u"screen_column"_s);
    const auto inView = [&](int row) {
        const QRect card = view->visualRect(view->model()->index(row, 0));
        return column->viewport()->rect().intersects(
            QRect(view->viewport()->mapTo(column->viewport(), card.topLeft()), card.size()));
    };
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_PageDown);
    const int landed = view->currentIndex().row();
    QVERIFY2(landed > 2, qPrintable(QString::number(landed)));
    QVERIFY(inView(landed));
    QVERIFY(column->verticalScrollBar()->value() > 0);
    QTest::keyClick(view, Qt::Key_PageUp);
    QCOMPARE(view->currentIndex().row(), 0);
    QVERIFY(inView(0));
    QCOMPARE(screen.listRequests().size(), 1);

    // Ctrl+Page Down and Ctrl+Page Up turn the page, from the cards or any other control.
    const auto turn = [&](QWidget *from, int key, qint64 page) {
        QTest::keyClick(from, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QTRY_COMPARE(screen.controller->status(), Status::success);
        QCOMPARE(screen.controller->pagination()->page(), page);
        QTRY_VERIFY(view->hasFocus());
        QCOMPARE(view->currentIndex().row(), 0);
    };
    turn(view, Qt::Key_PageDown, 2);
    turn(screen.find(u"load_guides"_s), Qt::Key_PageDown, 3);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(screen.listRequests().size(), 3);
    QVERIFY(screen.listRequests().constLast().contains(u"<Page>3</Page>"_s));
    // 3 × 25 ≥ 70: there is no next page, and nothing is asked for.
    QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(screen.controller->status(), Status::success);
    QCOMPARE(screen.listRequests().size(), 3);
    turn(view, Qt::Key_PageUp, 2);
    turn(view, Qt::Key_PageUp, 1);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(screen.listRequests().size(), 5);
    // Alt+Left is the back action here as everywhere.
    QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(screen.route(), u"/below"_s);
    QCOMPARE(screen.listRequests().size(), 5);
}

namespace {

GuideTableView *tableOf(const Screen &screen)
{
    return screen.find<GuideTableView>(u"guides_table"_s);
}

QStringList cellsOf(const GuideTableView *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        cells << table->model()->index(row, column).data().toString();
    }
    return cells;
}

void choosePageSize(const Screen &screen, int size)
{
    auto *sizes = screen.find<QComboBox>(u"guides_page_size"_s);
    sizes->setCurrentIndex(sizes->findText(QString::number(size)));
    Q_EMIT sizes->activated(sizes->currentIndex());
}

} // namespace

void TestGuideListPage::tableShowsThePageAndIsRemembered()
{
    std::shared_ptr<PreferenceStore> preferences;
    {
        Screen screen;
        preferences = screen.preferences;
        screen.loadFirstPage();
        QVERIFY(screen.shown(u"guides_list"_s));
        QVERIFY(!screen.shown(u"guides_table"_s));
        screen.click(u"guides_table_toggle"_s);
        QVERIFY(!screen.shown(u"guides_list"_s));
        QVERIFY(screen.shown(u"guides_table"_s));
        GuideTableView *table = tableOf(screen);
        // The cards' texts, a guide a row, in the service's order.
        QCOMPARE(table->model()->rowCount(), 25);
        for (int row : {0, 24}) {
            const QStringList card = screen.card(row);
            QCOMPARE(table->model()->index(row, GuideTableModel::number).data().toString(), card.at(0));
            QCOMPARE(table->model()->index(row, GuideTableModel::state).data().toString(), card.at(1));
            QCOMPARE(u"Estado local: "_s +
                         table->model()->index(row, GuideTableModel::stateDate).data().toString(),
                     card.at(2));
            QCOMPARE(u"Quantidade: "_s +
                         table->model()->index(row, GuideTableModel::quantity).data().toString(),
                     card.at(5));
        }
        QCOMPARE(table->model()->index(0, GuideTableModel::quantity).data(Qt::TextAlignmentRole).toInt() &
                     Qt::AlignHorizontal_Mask,
                 int(Qt::AlignRight));
        // It takes the window's width, beyond the column the cards keep to.
        screen.navigator.resize(1200, 900);
        QTRY_VERIFY(table->width() > 720);

        // 50 a page: page 1 of that size is asked for, for both views.
        choosePageSize(screen, 50);
        QTRY_COMPARE(screen.controller->status(), Status::success);
        QVERIFY(screen.listRequests().constLast().contains(u"<PageSize>50</PageSize>"_s));
        QVERIFY(screen.listRequests().constLast().contains(u"<Page>1</Page>"_s));
        QCOMPARE(table->model()->rowCount(), 50);
        QCOMPARE(screen.cardCount(), 50);
        QCOMPARE(screen.text(u"guides_page"_s), u"Página 1 · Total: 70"_s);
        QVERIFY(screen.enabled(u"next_guides"_s));
        screen.click(u"next_guides"_s);
        QTRY_COMPARE(screen.controller->status(), Status::success);
        QCOMPARE(table->model()->rowCount(), 20);
        QVERIFY(!screen.enabled(u"next_guides"_s));

        table->horizontalHeader()->resizeSection(GuideTableModel::wasteDescription, 333);
        table->horizontalHeader()->setSectionHidden(GuideTableModel::wasteCode, true);
        Q_EMIT table->columnsChanged();
        QTRY_VERIFY(GuideListPreferences::readFrom(*preferences).tableColumns ==
                    table->horizontalHeader()->saveState());
    }

    // Another screen, as after a restart: the table, 50 a page, the columns as left.
    Screen again(AuthorizedProfile::producer, preferences);
    QVERIFY(again.find<QAbstractButton>(u"guides_table_toggle"_s)->isChecked());
    QCOMPARE(again.find<QComboBox>(u"guides_page_size"_s)->currentText(), u"50"_s);
    again.loadFirstPage();
    QVERIFY(again.listRequests().constLast().contains(u"<PageSize>50</PageSize>"_s));
    QVERIFY(again.shown(u"guides_table"_s));
    QHeaderView *header = tableOf(again)->horizontalHeader();
    QCOMPARE(header->sectionSize(GuideTableModel::wasteDescription), 333);
    QVERIFY(header->isSectionHidden(GuideTableModel::wasteCode));
    // And back to the cards, kept too.
    again.click(u"guides_table_toggle"_s);
    QVERIFY(again.shown(u"guides_list"_s));
    QCOMPARE(GuideListPreferences::readFrom(*preferences).view, GuideListPreferences::View::cards);
}

void TestGuideListPage::tableKeysSortCopyAndOpen()
{
    Screen screen;
    // Shorter than the page's rows.
    screen.navigator.resize(520, 500);
    screen.click(u"guides_table_toggle"_s);
    screen.loadFirstPage();
    GuideTableView *table = tableOf(screen);
    QTRY_VERIFY(table->hasFocus());
    QCOMPARE(table->currentIndex().row(), 0);

    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 2);
    QTest::keyClick(table, Qt::Key_End);
    QCOMPARE(table->currentIndex().row(), 24);
    QTest::keyClick(table, Qt::Key_Home);
    QCOMPARE(table->currentIndex().row(), 0);
    // Page Down by what the window shows, the column following.
    auto *column = screen.find<ScreenColumn>(u"screen_column"_s);
    QTest::keyClick(table, Qt::Key_PageDown);
    const int landed = table->currentIndex().row();
    QVERIFY(landed > 2 && landed < 24);
    const QRect row = table->visualRect(table->currentIndex());
    QVERIFY(column->viewport()->rect().intersects(
        QRect(table->viewport()->mapTo(column->viewport(), row.topLeft()), row.size())));

    // A header click sorts the page shown as numbers, and asks nothing.
    const QStringList unsorted = cellsOf(table, GuideTableModel::quantity);
    QVERIFY(table->model()
                ->headerData(GuideTableModel::quantity, Qt::Horizontal, Qt::ToolTipRole)
                .toString()
                .contains(u"página mostrada"_s));
    QHeaderView *header = table->horizontalHeader();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(GuideTableModel::quantity) + 10, header->height() / 2));
    const QStringList sorted = cellsOf(table, GuideTableModel::quantity);
    QVERIFY(sorted != unsorted);
    for (qsizetype at = 1; at < sorted.size(); ++at) {
        QVERIFY2(sorted.at(at - 1).toDouble() <= sorted.at(at).toDouble(), qPrintable(sorted.join(u' ')));
    }
    QCOMPARE(screen.listRequests().size(), 1);

    // Ctrl+C: the titles, then the selected rows as shown.
    table->setFocus();
    table->selectionModel()->clearSelection();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), u"Número\tEstado\tEstado local\tLER\tResíduo\tQuantidade"_s);
    const auto rowText = [table](int at) {
        QStringList cells;
        for (int cell = 0; cell < GuideTableModel::columns; ++cell) {
            cells << table->model()->index(at, cell).data().toString();
        }
        return cells.join(u'\t');
    };
    QCOMPARE(lines.at(1), rowText(0));
    QCOMPARE(lines.at(2), rowText(1));

    // Enter opens the guide of the row as sorted; back, it is current and in view again.
    table->setCurrentIndex(table->model()->index(3, 0));
    const QString number = table->model()->index(3, GuideTableModel::number).data().toString();
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(screen.opened.size(), 1);
    QCOMPARE(ticketOf(screen.opened.constFirst())->summary()->officialNumber(), number);
    screen.navigator.pop();
    QTRY_VERIFY(table->hasFocus());
    QCOMPARE(table->currentIndex().row(), 3);
    QCOMPARE(table->model()->index(3, GuideTableModel::number).data().toString(), number);

    // The page keys turn the page from the table too.
    QTest::keyClick(table, Qt::Key_PageDown, Qt::ControlModifier);
    QTRY_COMPARE(screen.controller->status(), Status::success);
    QCOMPARE(screen.controller->pagination()->page(), 2);
    QTRY_VERIFY(table->hasFocus());
    QCOMPARE(table->currentIndex().row(), 0);
}

void TestGuideListPage::tableMenuOpensAndCopies()
{
    Screen screen;
    screen.click(u"guides_table_toggle"_s);
    screen.loadFirstPage();
    GuideTableView *table = tableOf(screen);
    // Chooses `entry` in the context menu of the row at `row` once it opens.
    const auto chooseInMenu = [table](int row, const QString &entry) {
        QTimer::singleShot(0, table, [entry] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *action = menu != nullptr ? menu->findChild<QAction *>(entry) : nullptr;
            if (action != nullptr) {
                action->trigger();
            }
            if (menu != nullptr) {
                menu->close();
            }
        });
        const QRect cell = table->visualRect(table->model()->index(row, GuideTableModel::state));
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(),
                                table->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(table->viewport(), &event);
    };

    QApplication::clipboard()->clear();
    chooseInMenu(5, u"guides_table_copy"_s);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY(
        lines.at(1).startsWith(table->model()->index(5, GuideTableModel::number).data().toString() + u'\t'));
    QCOMPARE(table->currentIndex().row(), 5);

    chooseInMenu(7, u"guides_table_open"_s);
    QCOMPARE(screen.opened.size(), 1);
    QCOMPARE(ticketOf(screen.opened.constFirst())->summary(), screen.controller->guides().at(7));
}

void TestGuideListPage::tableFollowsALanguageAndThemeChange()
{
    SettingsController &settings = SettingsController::instance();
    Screen screen;
    screen.click(u"guides_table_toggle"_s);
    screen.loadFirstPage();
    GuideTableView *table = tableOf(screen);
    table->setCurrentIndex(table->model()->index(4, 0));
    settings.languageCode = u"en"_s;
    settings.notify();
    const QString title = table->model()->headerData(GuideTableModel::quantity, Qt::Horizontal).toString();
    const QString toggle = screen.buttonText(u"guides_table_toggle"_s);
    settings.languageCode = u"pt-PT"_s;
    settings.notify();
    QCOMPARE(title, u"Quantity"_s);
    QCOMPARE(toggle, u"Table"_s);
    // In place: the table, its row and its data stay.
    QVERIFY(screen.shown(u"guides_table"_s));
    QCOMPARE(table->currentIndex().row(), 4);
    QCOMPARE(table->model()->rowCount(), 25);
    QCOMPARE(table->model()->headerData(GuideTableModel::quantity, Qt::Horizontal).toString(),
             u"Quantidade"_s);

    // A theme change draws the same table in the new colours, in place. The left of the
    // quantity's cell is the row's own ground (the figure stands at its right).
    const auto ground = [table] {
        const QModelIndex quantity = table->model()->index(0, GuideTableModel::quantity);
        table->scrollTo(quantity);
        const QRect cell = table->visualRect(quantity);
        const QPoint at = table->viewport()->mapTo(table, QPoint(cell.left() + 4, cell.center().y()));
        return table->grab().toImage().pixelColor(at);
    };
    const QColor light = ground();
    AppStyle::apply(AppTheme::dark());
    const QColor dark = ground();
    const bool shownInDark = screen.shown(u"guides_table"_s);
    const int rowInDark = table->currentIndex().row();
    AppStyle::apply(AppTheme::light());
    QVERIFY2(light.lightness() > 160, qPrintable(light.name()));
    QVERIFY2(dark.lightness() < 96, qPrintable(dark.name()));
    QVERIFY(shownInDark);
    QCOMPARE(rowInDark, 4);
    QCOMPARE(table->model()->rowCount(), 25);
    QCOMPARE(ground(), light);
}

void TestGuideListPage::goneWhileARequestIsInFlight_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("guides") << u"load_guides"_s;
    QTest::newRow("states") << u"load_filter_states"_s;
}

// Deletes the page between request and reply and checks that the controller, which outlives it,
// takes the late reply without telling anyone.
void TestGuideListPage::goneWhileARequestIsInFlight()
{
    QFETCH(QString, button);

    auto screen = std::make_unique<Screen>();
    QVERIFY(screen->fixture.service.isListening());
    screen->guides.listDelay = std::chrono::milliseconds(300);
    screen->guides.statesDelay = std::chrono::milliseconds(300);
    // The spy exists before the click, so the arrival of the request cannot be missed.
    QSignalSpy received(&screen->fixture.service, &FakeHttpsService::requestReceived);
    screen->click(button);
    QVERIFY(received.wait());
    // The page goes while the reply is on its way; the route keeps the controller a while
    // (a guard showing its redirect does), and the reply lands on it.
    QSignalSpy changes(screen->controller, &GuideListController::changed);
    // Deleting the page disposes the controller but leaves it alive, which the next line depends
    // on.
    delete screen->page.data();
    QVERIFY(screen->controller->disposed());
    // Longer than the 300 ms delay, so the reply arrives within this wait and its effect, if any,
    // would be recorded.
    QTest::qWait(500);
    QVERIFY(changes.isEmpty());
    delete screen->controller;
    // Set to null because the destructor of Screen deletes this pointer too.
    screen->controller = nullptr;
    QCOMPARE(screen->fixture.service.requests().size(), 1);
}

// The generated .moc file has to be included below because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestGuideListPage)
#include "tst_guide_list_page.moc"
