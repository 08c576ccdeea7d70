#include "core/settings/settings_controller.h"
#include "features/guides/domain/guide_detail_controller.h"
#include "features/guides/domain/guide_controller_fixture.h"
#include "features/guides/presentation/guide_detail_page.h"
#include "features/guides/presentation/guide_print_flow.h"
#include "support/pdf_text.h"
#include "support/receipt_printer_peer.h"
#include "support/task_wait.h"
#include "ui/accessibility.h"
#include "ui/keyboard_rules.h"
#include "ui/navigator.h"
#include "ui/save_file_dialog.h"
#include "ui/widgets/explained_button.h"
#include "ui/widgets/message_bar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

using Status = GuideDetailStatus;
// Each shown section: its key, then its title and lines.
using Sections = QList<QStringList>;

void useLanguage(const QString &code)
{
    SettingsController &settings = SettingsController::instance();
    settings.languageCode = code;
    settings.notify();
}

// Some values show what the page must leave alone: 08:07:09.5+14:00 appears as 08:07:09, with no
// shift for the offset, and 1250.500 keeps its zeros.
const DatasetTextRow completeGuide =
    GuideDatasetText::detailGuide(1004)
        .with(u"OfficialNumber"_s, u"PT-2024-000123"_s)
        .with(u"StateAtUtc"_s, u"2024-03-05T08:07:09.5+14:00"_s)
        .with(u"SenderEstablishment"_s, u"Recivale — Reciclagem do Vale do Sousa"_s)
        .with(u"SenderLocality"_s, u"Paredes"_s)
        .with(u"RecipientEstablishment"_s, u"Metalusa"_s)
        .with(u"RecipientLocality"_s, u"Maia"_s)
        .with(u"WasteCode"_s, u"15 01 01"_s)
        .with(u"WasteDescription"_s, u"Embalagens de papel e cartão"_s)
        .with(u"OperationCode"_s, u"R3"_s)
        .with(u"OperationDescription"_s, u"Reciclagem de papel"_s)
        .with(u"GroupCode"_s, u"G1"_s)
        .with(u"GroupDescription"_s, u"Embalagens"_s)
        .with(u"Quantity"_s, u"1250.500"_s)
        .with(u"TransportEndedAt"_s, u"2024-03-06T17:45:00-01:00"_s);

// Tests pick these by index: 0 guide, 1 and 2 state, 3 and 4 sender, 5 and 6 recipient, 7 to 13
// waste, 14 transport. A line put in between moves every index after it. Sender and recipient use
// the same labels, so only the section title tells them apart.
const QStringList completeLines{u"Guia: PT-2024-000123"_s,
                                u"Estado: EM — Emitida"_s,
                                u"Data do estado: 05/03/2024 08:07:09"_s,
                                u"Estabelecimento: Recivale — Reciclagem do Vale do Sousa"_s,
                                u"Localidade: Paredes"_s,
                                u"Estabelecimento: Metalusa"_s,
                                u"Localidade: Maia"_s,
                                u"LER: 15 01 01"_s,
                                u"Descrição: Embalagens de papel e cartão"_s,
                                u"Operação: R3"_s,
                                u"Descrição da operação: Reciclagem de papel"_s,
                                u"Grupo: G1"_s,
                                u"Descrição do grupo: Embalagens"_s,
                                u"Quantidade: 1250.500"_s,
                                u"Fim do transporte: 06/03/2024 17:45:00"_s};

QByteArray detailReplyWith(const DatasetTextRow &guide)
{
    return guideReply(GuideDatasetText::document({GuideDatasetText::detailResult(), guide}));
}

// A list showing page 1 and a claimed ticket for its fourth guide (1004); the detail page
// for it inside a navigator, built but not shown until the test says so.
struct DetailScreen {
    // The route builder answers any named route with a bare label, which is enough to lie beneath
    // the detail page.
    explicit DetailScreen(AuthorizedProfile profile = AuthorizedProfile::producer)
        : fixture(profile), navigator([](const RouteSettings &route) { return new QLabel(route.name); }, {})
    {
        list = std::make_unique<GuideListController>(fixture.listRepositories(), fixture.store,
                                                     std::make_shared<FixedStatesCatalog>());
        fixture.answer(listPageReply(1, 25, 70));
        // Must finish before the selection below, which reads the fourth guide of the loaded page.
        wait(list->load());
        auto ticket = list->selectForDetail(list->guides().at(3));
        // qFatal stops the run. A failed QVERIFY would merely leave the constructor, and the test
        // would go on with a null controller and page.
        if (!ticket || !ticket->claim(fixture.store.get())) {
            qFatal("no ticket for the detail");
        }
        controller = std::make_unique<GuideDetailController>(fixture.detailRepositories(), ticket);
        page = new GuideDetailPage(controller.get());
        navigator.pushNamed(u"/producer/guides"_s);
        navigator.push(page);
        navigator.resize(520, 900);
    }

    // The QPointer is null once a test has deleted the page itself, and deleting null does
    // nothing.
    ~DetailScreen()
    {
        // As the route host does: the page, then the controller it does not own.
        delete page.data();
        // Null when the test has already disposed of the controller and reset it, as
        // goneWhileTheDetailLoads() does.
        if (controller) {
            controller->dispose();
        }
    }

    DetailScreen(const DetailScreen &) = delete;
    DetailScreen &operator=(const DetailScreen &) = delete;

    int detailRequests() const
    {
        int count = 0;
        for (const FakeHttpsRequest &request : fixture.service.requests()) {
            count += request.body.contains("Vta.Guide.Get") ? 1 : 0;
        }
        return count;
    }
    template<typename T = QWidget> T *find(const QString &name) const
    {
        return page ? page->findChild<T *>(name) : nullptr;
    }
    bool shown(const QString &name) const
    {
        QWidget *widget = find(name);
        return widget != nullptr && widget->isVisibleTo(page);
    }
    QString message() const
    {
        const MessageBar *bar = page ? MessageBar::of(page) : nullptr;
        return bar != nullptr ? bar->text() : QString();
    }
    // Shows the page with the complete detail loaded.
    void showComplete()
    {
        fixture.answer(detailReplyWith(completeGuide));
        navigator.show();
        QVERIFY(QTest::qWaitForWindowActive(&navigator));
        QTRY_COMPARE(controller->status(), GuideDetailStatus::success);
    }
    QString text(const QString &name) const
    {
        auto *label = find<QLabel>(name);
        return label != nullptr ? label->text() : QString();
    }
    // The section cards in screen order: key, title, lines.
    Sections sections() const
    {
        Sections shownSections;
        auto *box = find(u"guide_detail_sections"_s);
        for (QFrame *card : box->findChildren<QFrame *>(Qt::FindDirectChildrenOnly)) {
            QStringList texts{card->objectName().sliced(u"guide_detail_"_s.size())};
            for (QLabel *label : card->findChildren<QLabel *>()) {
                texts << label->text();
            }
            shownSections << texts;
        }
        return shownSections;
    }

    // Declared first and so destroyed last: the list and the controller use its store and its
    // service.
    GuideFixture fixture;
    Navigator navigator;
    std::unique_ptr<GuideListController> list;
    std::unique_ptr<GuideDetailController> controller;
    // Turns null when the page is deleted, by whichever owner; find() and the destructor rely on
    // that.
    QPointer<GuideDetailPage> page;
};

} // namespace

class TestGuideDetailPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void showsTheSectionsThatHaveEntries_data();
    void showsTheSectionsThatHaveEntries();
    void guideNotFoundOffersRetry();
    void copiesTheDetailInTheShownLanguage();
    void readsSectionBySectionWithTheKeyboard();
    void goneWhileTheDetailLoads();
    void withoutATicketAsksNothing();
    void printActionsNeedADetailAndTheTicketAPrinter();
    void theTicketWithoutAPrinterIsReachedAndSaysWhy_data();
    void theTicketWithoutAPrinterIsReachedAndSaysWhy();
    void printOpensTheDialogAndPrintsTheDocument_data();
    void printOpensTheDialogAndPrintsTheDocument();
    void savesThePdfWhereChosen_data();
    void savesThePdfWhereChosen();
    void proposesTheGuidesNameInTheLastFolderUsed();
    void sendsTheTicketToTheSettingsPrinter();
    void ticketToAPrinterThatNeverAnswersCanBeCancelled();
    void pageGoesWhileItsTicketIsOnItsWay();

private:
    QTemporaryDir _settingsFolder;
};

void TestGuideDetailPage::initTestCase()
{
    // The folder of a file saved here is remembered in a store of this test's own, away
    // from the user's settings and from the tests that run beside this one.
    QStandardPaths::setTestModeEnabled(true);
    // Enter presses the focused button, and assistive technology reads our widgets, as in
    // the application.
    KeyboardRules::install();
    installAccessibility();
    QVERIFY(_settingsFolder.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, _settingsFolder.path());
}

void TestGuideDetailPage::cleanup()
{
    SettingsController::instance().setSaveFolder(u"pdf"_s, {});
    SettingsController &settings = SettingsController::instance();
    settings.printer = PrinterConnection::network;
    settings.host.clear();
    settings.port = 9100;
    settings.paperWidth = 80;
    useLanguage(u"pt-PT"_s);
}

void TestGuideDetailPage::showsTheSectionsThatHaveEntries_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Sections>("sections");

    // With no official number the guide line stays and reads "Guia local", while the four sections
    // without entries (sender, recipient, waste and transport) are gone.
    QTest::newRow("mandatory fields only")
        << detailReply(1004)
        << Sections{{u"identification"_s, u"Identificação"_s, u"Guia: Guia local"_s},
                    {u"state"_s, u"Estado"_s, u"Estado: EM — Emitida"_s,
                     u"Data do estado: 02/05/2024 09:30:00"_s}};
    const Sections complete{
        {u"identification"_s, u"Identificação"_s, completeLines.at(0)},
        {u"state"_s, u"Estado"_s, completeLines.at(1), completeLines.at(2)},
        {u"sender"_s, u"Remetente"_s, completeLines.at(3), completeLines.at(4)},
        {u"recipient"_s, u"Destinatário"_s, completeLines.at(5), completeLines.at(6)},
        QStringList{u"waste"_s, u"Resíduo"_s} + completeLines.mid(7, 7),
        {u"transport"_s, u"Transporte"_s, completeLines.at(14)},
    };
    QTest::newRow("every field") << detailReplyWith(completeGuide) << complete;
    // The end of transport is the only line of its section, so the whole section goes and the
    // first five remain. completeGuide is const: with() and without() give changed copies.
    QTest::newRow("without end of transport")
        << detailReplyWith(completeGuide.without(u"TransportEndedAt"_s)) << complete.mid(0, 5);
    // A value sent empty counts as absent; a section left with nothing goes.
    QTest::newRow("empty sender")
        << detailReplyWith(completeGuide.with(u"SenderEstablishment"_s, {}).with(u"SenderLocality"_s, {}))
        << Sections{complete.at(0), complete.at(1), complete.at(3), complete.at(4), complete.at(5)};
}

void TestGuideDetailPage::showsTheSectionsThatHaveEntries()
{
    QFETCH(QByteArray, reply);
    QFETCH(Sections, sections);

    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.fixture.answer(reply);
    // Gives a request sent too early the time to arrive. Without the wait the count would be 0
    // just because the event loop had not run.
    QTest::qWait(50);
    // Nothing before the page is shown.
    QCOMPARE(screen.detailRequests(), 0);
    screen.navigator.show();
    // The retrying check runs the event loop, which the service in this process needs in order to
    // answer.
    QTRY_COMPARE(screen.controller->status(), Status::success);
    QCOMPARE(screen.detailRequests(), 1);

    QCOMPARE(screen.text(u"current_guide_profile"_s), u"Produtor"_s);
    QCOMPARE(screen.text(u"guide_detail_lead"_s),
             u"Detalhe local, apenas para leitura. Sem consulta à APA."_s);
    // Compares order as well as content: sections, and the title and lines within each.
    QCOMPARE(screen.sections(), sections);
    QVERIFY(screen.shown(u"guide_detail_closing"_s));
    QCOMPARE(screen.text(u"guide_detail_closing"_s), u"Datas locais recebidas; fuso não confirmado."_s);
    QVERIFY(!screen.shown(u"guide_detail_progress"_s));
    QVERIFY(!screen.shown(u"retry_guide_detail"_s));
    QVERIFY(!screen.shown(u"guide_detail_failure"_s));
}

// Takes one screen through failure, retry, success and a second failure whose ticket then goes
// stale. The same button object is checked all along: the page hides or disables it and does not
// replace it.
void TestGuideDetailPage::guideNotFoundOffersRetry()
{
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    // The refusal comes in a normal HTTP 200 reply; only the RESULT row tells of it, and no guide
    // row follows.
    screen.fixture.answer(guideReply(
        GuideDatasetText::document({GuideDatasetText::detailResult(false, u"GUIDE_NOT_FOUND"_s)})));
    screen.navigator.show();
    QTRY_COMPARE(screen.controller->status(), Status::failure);
    QCOMPARE(screen.text(u"guide_detail_failure"_s), u"A guia não está disponível para este contexto."_s);
    QCOMPARE(screen.find(u"guide_detail_failure"_s)->accessibleName(),
             u"A guia não está disponível para este contexto."_s);
    QVERIFY(screen.shown(u"guide_detail_failure"_s));
    auto *retry = screen.find<QAbstractButton>(u"retry_guide_detail"_s);
    QVERIFY(screen.shown(u"retry_guide_detail"_s));
    QCOMPARE(retry->text(), u"Tentar novamente"_s);
    QVERIFY(retry->isEnabled());
    QVERIFY(screen.sections().isEmpty());
    QVERIFY(!screen.shown(u"guide_detail_closing"_s));

    // The delay keeps the reply away while the checks after the click look at the loading state.
    screen.fixture.answer(detailReply(1004), 200, std::chrono::milliseconds(200));
    QTest::mouseClick(retry, Qt::LeftButton);
    // Checked without waiting: the click itself must start the load, show the progress and disable
    // the button, so that a second click cannot send another request.
    QVERIFY(screen.controller->loading());
    QVERIFY(screen.shown(u"guide_detail_progress"_s));
    QVERIFY(!retry->isEnabled());
    QTRY_COMPARE(screen.controller->status(), Status::success);
    // The failed request and the retry, nothing more.
    QCOMPARE(screen.detailRequests(), 2);
    QVERIFY(!screen.shown(u"guide_detail_failure"_s));
    QVERIFY(!screen.shown(u"retry_guide_detail"_s));
    // Identification and state, as this reply has the mandatory fields only.
    QCOMPARE(screen.sections().size(), 2);

    // A list reloaded elsewhere makes the ticket stale: no retry for it.
    screen.fixture.answer(guideReply(
        GuideDatasetText::document({GuideDatasetText::detailResult(false, u"GUIDE_NOT_FOUND"_s)})));
    // Fails again, but with the ticket still valid, so retry is offered. That makes the list
    // reload the one cause of the change checked below.
    wait(screen.controller->load());
    QVERIFY(retry->isEnabled());
    screen.fixture.answer(listPageReply(1, 25, 70), 200, std::chrono::milliseconds(100));
    // load() runs up to its first suspension within this call. The button must be disabled by
    // then, before the delayed list reply has come.
    QCoro::Task<> reload = screen.list->load();
    QVERIFY(!retry->isEnabled());
    // Lets the reload end before the screen is torn down; a task can be moved but not copied.
    wait(std::move(reload));
}

void TestGuideDetailPage::copiesTheDetailInTheShownLanguage()
{
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    QVERIFY(screen.page->copyText().isEmpty());
    screen.fixture.answer(detailReplyWith(completeGuide));
    screen.navigator.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen.navigator));
    QTRY_COMPARE(screen.controller->status(), Status::success);

    // What the screen shows, section by section: its title, then its lines.
    const auto shownText = [&screen] {
        QStringList sections;
        for (QStringList section : screen.sections()) {
            section.removeFirst();
            sections << section.join(u'\n');
        }
        return sections.join(u"\n\n"_s);
    };
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(screen.page, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), shownText());
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(copied.mid(0, 3), (QStringList{u"Identificação"_s, completeLines.at(0), QString()}));
    QCOMPARE(copied.mid(7, 7),
             (QStringList{u"Remetente"_s, completeLines.at(3), completeLines.at(4), QString(),
                          u"Destinatário"_s, completeLines.at(5), completeLines.at(6)}));

    useLanguage(u"de"_s);
    QGuiApplication::clipboard()->clear();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(10, 10),
                              screen.page->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(screen.page, &request);
    auto *menu = screen.find<QMenu>(u"guide_detail_menu"_s);
    QVERIFY(menu != nullptr);
    auto *copy = menu->findChild<QAction *>(u"copy_guide_detail"_s);
    QVERIFY(copy != nullptr && copy->isEnabled());
    copy->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), shownText());
    const QString german = QGuiApplication::clipboard()->text();
    QVERIFY2(
        german.contains(u"Absender\nBetriebsstätte: Recivale — Reciclagem do Vale do Sousa\nOrt: Paredes"_s),
        qPrintable(german));
    QVERIFY2(german.contains(u"Empfänger\nBetriebsstätte: Metalusa\nOrt: Maia"_s), qPrintable(german));
    QVERIFY(german.startsWith(u"Identifikation\nBegleitschein: PT-2024-000123\n\nStatus\n"_s));
}

void TestGuideDetailPage::readsSectionBySectionWithTheKeyboard()
{
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.fixture.answer(detailReplyWith(completeGuide));
    screen.navigator.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen.navigator));
    QTRY_COMPARE(screen.controller->status(), Status::success);
    useLanguage(u"de"_s);
    QTRY_COMPARE(screen.sections().value(0).value(1), u"Identifikation"_s);

    // Each section is one stop, named by its title and read as its lines, in the
    // language shown; the arrows go from one to the next and back.
    const QList<QFrame *> cards =
        screen.find(u"guide_detail_sections"_s)->findChildren<QFrame *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(cards.size(), screen.sections().size());
    cards.first()->setFocus(Qt::TabFocusReason);
    for (qsizetype index = 0; index < cards.size(); ++index) {
        QFrame *card = cards.at(index);
        QTRY_VERIFY(card->hasFocus());
        const QStringList lines = screen.sections().at(index).mid(2);
        QCOMPARE(card->accessibleName(), screen.sections().at(index).at(1));
        QCOMPARE(card->accessibleDescription(), lines.join(u". "_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    cards.last()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cards.last(), Qt::Key_Up);
    QTRY_VERIFY(cards.at(cards.size() - 2)->hasFocus());
}

void TestGuideDetailPage::goneWhileTheDetailLoads()
{
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.fixture.answer(detailReply(1004), 200, std::chrono::milliseconds(300));
    // Set up before the page is shown, so the request cannot slip by unseen.
    QSignalSpy received(&screen.fixture.service, &FakeHttpsService::requestReceived);
    screen.navigator.show();
    // Returns when the request has arrived; its reply is held for 300 ms, which leaves time to
    // delete the page in between.
    QVERIFY(received.wait());
    QVERIFY(screen.controller->loading());
    // The page goes while the reply is on its way; the route host keeps the controller
    // until it goes itself, and the reply lands on it.
    delete screen.page.data();
    // The controller must reach its end state with no page listening to it.
    QTRY_COMPARE(screen.controller->status(), Status::success);
    screen.controller->dispose();
    // Leaves null behind, so the destructor of the screen does not dispose of it a second time.
    screen.controller.reset();
    QCOMPARE(screen.detailRequests(), 1);
    QCOMPARE(screen.list->pendingSelection(), nullptr);
}

void TestGuideDetailPage::withoutATicketAsksNothing()
{
    // The controller takes a missing ticket as a detail that cannot be loaded; so does its page.
    GuideFixture fixture;
    Navigator navigator([](const RouteSettings &route) { return new QLabel(route.name); }, {});
    GuideDetailController controller(fixture.detailRepositories(), nullptr);
    auto *page = new GuideDetailPage(&controller);
    navigator.pushNamed(u"/producer/guides"_s);
    navigator.push(page);
    navigator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&navigator));
    // The load would start after the first frame.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(fixture.service.requests().isEmpty());
    QCOMPARE(controller.status(), Status::initial);
    auto *retry = page->findChild<QAbstractButton *>(u"retry_guide_detail"_s);
    QVERIFY(retry != nullptr && !retry->isEnabled());
    delete page;
    controller.dispose();
}

void TestGuideDetailPage::printActionsNeedADetailAndTheTicketAPrinter()
{
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    const QStringList actions{u"print_guide"_s, u"save_guide_pdf"_s, u"print_guide_ticket"_s};
    for (const QString &action : actions) {
        QVERIFY2(!screen.find(action)->isEnabled(), qPrintable(action));
    }
    const QString noPrinter = u"O talão precisa de uma impressora de rede (IP) nas configurações."_s;
    QCOMPARE(screen.find(u"print_guide_ticket"_s)->toolTip(), noPrinter);

    screen.showComplete();
    QVERIFY(screen.find(u"print_guide"_s)->isEnabled());
    QVERIFY(screen.find(u"save_guide_pdf"_s)->isEnabled());
    // The settings name a network printer without its address: the ticket is unavailable.
    auto *ticket = screen.find<ExplainedButton>(u"print_guide_ticket"_s);
    QVERIFY(!ticket->isAvailable());
    QCOMPARE(ticket->toolTip(), noPrinter);
    QCOMPARE(ticket->accessibleDescription(), noPrinter);
    // Said on the page as well, for whoever does not hover the button.
    QVERIFY(screen.shown(u"print_guide_ticket_note"_s));
    QCOMPARE(screen.text(u"print_guide_ticket_note"_s), noPrinter);

    SettingsController &settings = SettingsController::instance();
    settings.host = u"192.0.2.10"_s;
    settings.notify();
    QVERIFY(ticket->isEnabled() && ticket->isAvailable());
    QVERIFY(ticket->toolTip().isEmpty());
    QVERIFY(ticket->accessibleDescription().isEmpty());
    QVERIFY(!screen.shown(u"print_guide_ticket_note"_s));

    settings.printer = PrinterConnection::bluetooth;
    useLanguage(u"de"_s);
    QVERIFY(!ticket->isAvailable());
    const QString noPrinterInGerman =
        u"Für den Beleg wird ein Netzwerkdrucker (IP) in den Einstellungen benötigt."_s;
    QCOMPARE(ticket->toolTip(), noPrinterInGerman);
    QCOMPARE(screen.text(u"print_guide_ticket_note"_s), noPrinterInGerman);
    QCOMPARE(ticket->accessibleDescription(), noPrinterInGerman);
    settings.printer = PrinterConnection::network;
    settings.notify();
    QVERIFY(ticket->isEnabled() && ticket->isAvailable());

    // The list loads again: the ticket is no longer valid and the detail is forgotten.
    screen.fixture.answer(listPageReply(1, 25, 70));
    wait(screen.list->load());
    QTRY_COMPARE(screen.controller->detail(), nullptr);
    for (const QString &action : actions) {
        QVERIFY2(!screen.find(action)->isEnabled(), qPrintable(action));
    }
}

void TestGuideDetailPage::theTicketWithoutAPrinterIsReachedAndSaysWhy_data()
{
    QTest::addColumn<QString>("press");
    for (const char *press : {"space", "enter", "click", "assistive"}) {
        QTest::newRow(press) << QString::fromLatin1(press);
    }
}

void TestGuideDetailPage::theTicketWithoutAPrinterIsReachedAndSaysWhy()
{
    QFETCH(QString, press);
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.showComplete();
    auto *ticket = screen.find<ExplainedButton>(u"print_guide_ticket"_s);
    auto *pdf = screen.find<QAbstractButton>(u"save_guide_pdf"_s);
    QSignalSpy clicked(ticket, &QAbstractButton::clicked);

    // Tab goes on from "Guardar PDF…" to it, as to any button.
    pdf->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pdf, Qt::Key_Tab);
    QVERIFY(ticket->hasFocus());
    // Heard as unavailable, with the reason, and without an action that would do nothing.
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(ticket);
    QVERIFY(heard->state().disabled);
    QVERIFY(heard->state().focusable && heard->state().focused);
    QCOMPARE(heard->text(QAccessible::Description),
             u"O talão precisa de uma impressora de rede (IP) nas configurações."_s);
    QVERIFY(!heard->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    if (press == u"space") {
        QTest::keyClick(ticket, Qt::Key_Space);
    } else if (press == u"enter") {
        QTest::keyClick(ticket, Qt::Key_Return);
    } else if (press == u"click") {
        QTest::mouseClick(ticket, Qt::LeftButton);
    } else {
        heard->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QCOMPARE(clicked.size(), 0);
    QVERIFY(!screen.shown(u"ticket_progress"_s));
    QVERIFY(screen.message().isEmpty());
    QVERIFY(ticket->hasFocus());

    // A printer named: the same press prints, and nothing is said unavailable any more.
    UnansweredPrinter printer;
    SettingsController &settings = SettingsController::instance();
    settings.host = u"127.0.0.1"_s;
    settings.port = printer.port();
    settings.notify();
    QVERIFY(!heard->state().disabled);
    QVERIFY(heard->text(QAccessible::Description).isEmpty());
    QVERIFY(heard->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    if (press == u"assistive") {
        heard->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (press == u"click") {
        QTest::mouseClick(ticket, Qt::LeftButton);
    } else {
        QTest::keyClick(ticket, press == u"space" ? Qt::Key_Space : Qt::Key_Return);
    }
    QCOMPARE(clicked.size(), 1);
    QVERIFY(screen.shown(u"ticket_progress"_s));
    QSignalSpy finished(screen.page->printing(), &GuidePrintFlow::ticketFinished);
    QTest::keyClick(screen.find<QAbstractButton>(u"cancel_ticket"_s), Qt::Key_Space);
    QVERIFY(finished.wait());
}

void TestGuideDetailPage::printOpensTheDialogAndPrintsTheDocument_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("printed") << true;
    QTest::newRow("dialog cancelled") << false;
}

void TestGuideDetailPage::printOpensTheDialogAndPrintsTheDocument()
{
    QFETCH(bool, accepted);
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    QTemporaryDir folder;
    const QString path = folder.filePath(u"impresso.pdf"_s);
    int dialogs = 0;
    QString documentName;
    screen.page->printing()->setPrintDialog([&](QPrinter &printer, QWidget *parent) {
        ++dialogs;
        documentName = printer.docName();
        [&] {
            QCOMPARE(parent, screen.page.data());
        }();
        // Where the system's printer would be: the same device, as a file, with the narrow
        // margins the platform's dialog sets up for the paper chosen in it.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(3.5, 5, 3.5, 5), QPageLayout::Millimeter);
        return accepted;
    });
    // No detail yet: Ctrl+P does nothing.
    screen.navigator.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen.navigator));
    screen.page->printing()->print();
    QCOMPARE(dialogs, 0);

    screen.showComplete();
    QTest::keyClick(screen.page, Qt::Key_P, Qt::ControlModifier);

    QCOMPARE(dialogs, 1);
    QCOMPARE(documentName, u"PT-2024-000123"_s);
    QCOMPARE(QFile::exists(path), accepted);
    if (accepted) {
        const QString text = pdfText(path);
        QVERIFY2(text.contains(u"Guia PT-2024-000123"_s), qPrintable(text));
        QVERIFY(text.contains(u"Descrição do grupo: Embalagens"_s));
        // The context as the line under the screens' titles names it.
        QVERIFY2(text.contains(u"Empresa: Empresa A"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Contexto: Produtor · Perfil"_s), qPrintable(text));
        QCOMPARE(screen.message(), u"Pedido de impressão enviado."_s);

        // The same page as "Guardar PDF…" writes, with its margins.
        const QString saved = folder.filePath(u"guardado.pdf"_s);
        screen.page->printing()->setFileChooser(
            [&](QWidget *, const QString &, const QString &, const QString &) { return saved; });
        screen.page->printing()->savePdf();
        const QRectF printedText = pdfTextBounds(path);
        const QRectF savedText = pdfTextBounds(saved);
        QVERIFY(!printedText.isNull() && !savedText.isNull());
        QVERIFY2(savedText.left() > 15 && savedText.top() > 13,
                 qPrintable(u"text from %1 mm, %2 mm"_s.arg(savedText.left()).arg(savedText.top())));
        for (const auto &[printedEdge, savedEdge] :
             {std::pair(printedText.left(), savedText.left()), std::pair(printedText.top(), savedText.top()),
              std::pair(printedText.right(), savedText.right())}) {
            QVERIFY2(qAbs(printedEdge - savedEdge) < 0.5,
                     qPrintable(u"printed %1 mm, saved %2 mm"_s.arg(printedEdge).arg(savedEdge)));
        }
    } else {
        QVERIFY(screen.message().isEmpty());
    }
}

void TestGuideDetailPage::savesThePdfWhereChosen_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("message");
    QTest::newRow("with its suffix") << u"guia.pdf"_s << u"guia.pdf"_s << u"PDF guardado: guia.pdf"_s;
    QTest::newRow("suffix added") << u"detalhe"_s << u"detalhe.pdf"_s << u"PDF guardado: detalhe.pdf"_s;
    QTest::newRow("folder gone") << u"gone/guia.pdf"_s << QString()
                                 << u"Não foi possível gravar o ficheiro: "_s;
    QTest::newRow("cancelled") << QString() << QString() << QString();
}

void TestGuideDetailPage::savesThePdfWhereChosen()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QString, message);
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    QTemporaryDir folder;
    QStringList asked;
    screen.page->printing()->setFileChooser(
        [&](QWidget *, const QString &caption, const QString &suggested, const QString &filter) {
            asked << caption << QFileInfo(suggested).fileName() << filter;
            return chosen.isEmpty() ? QString() : folder.filePath(chosen);
        });
    screen.showComplete();

    QTest::mouseClick(screen.find<QAbstractButton>(u"save_guide_pdf"_s), Qt::LeftButton);

    QCOMPARE(asked,
             (QStringList{u"Guardar a guia em PDF"_s, u"PT-2024-000123.pdf"_s, u"Ficheiros PDF (*.pdf)"_s}));
    QVERIFY2(screen.message().startsWith(message) && (message.isEmpty() == screen.message().isEmpty()),
             qPrintable(screen.message()));
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    if (!written.isEmpty()) {
        QCOMPARE(pdfInfo(folder.filePath(written), u"Title"_s), u"PT-2024-000123"_s);
    }
}

void TestGuideDetailPage::ticketToAPrinterThatNeverAnswersCanBeCancelled()
{
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    UnansweredPrinter printer;
    SettingsController &settings = SettingsController::instance();
    settings.host = u"127.0.0.1"_s;
    settings.port = printer.port();
    settings.notify();
    screen.showComplete();
    QSignalSpy finished(screen.page->printing(), &GuidePrintFlow::ticketFinished);
    auto *ticket = screen.find<QAbstractButton>(u"print_guide_ticket"_s);
    auto *cancel = screen.find<QAbstractButton>(u"cancel_ticket"_s);
    QVERIFY(!screen.shown(u"ticket_progress"_s));

    ticket->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ticket, Qt::Key_Space);
    QVERIFY(!ticket->isEnabled());
    QVERIFY(screen.shown(u"ticket_progress"_s));
    QCOMPARE(screen.text(u"ticket_progress_status"_s), u"A ligar à impressora…"_s);
    QVERIFY(cancel->hasFocus());
    QVERIFY(!finished.wait(300));

    QTest::keyClick(cancel, Qt::Key_Return);
    QVERIFY(finished.wait());
    QCOMPARE(screen.message(), u"Impressão cancelada."_s);
    QVERIFY(!screen.shown(u"ticket_progress"_s));
    QVERIFY(ticket->isEnabled());
    QVERIFY(ticket->hasFocus());
}

void TestGuideDetailPage::proposesTheGuidesNameInTheLastFolderUsed()
{
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    // The guide without an official number: its name tells it from other local guides.
    screen.fixture.answer(detailReply(1004));
    screen.navigator.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen.navigator));
    QTRY_COMPARE(screen.controller->status(), Status::success);
    QTemporaryDir chosen;
    QStringList proposed;
    QString answer;
    screen.page->printing()->setFileChooser(
        [&](QWidget *, const QString &, const QString &suggested, const QString &) {
            proposed << suggested;
            return answer;
        });
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString csvBefore = SaveFileDialog::suggestedPath(u"csv"_s, u"guias.csv"_s);

    answer = chosen.filePath(u"elsewhere.pdf"_s);
    screen.page->printing()->savePdf();
    useLanguage(u"de"_s);
    answer.clear();
    screen.page->printing()->savePdf();

    QCOMPARE(proposed, (QStringList{QDir(documents).filePath(u"Guia local 1004.pdf"_s),
                                    QDir(chosen.path()).filePath(u"Lokaler Begleitschein 1004.pdf"_s)}));
    // The folder is the PDF's alone: an export still starts where it did.
    QCOMPARE(SaveFileDialog::suggestedPath(u"csv"_s, u"guias.csv"_s), csvBefore);
    // A folder that has gone since gives way to the documents folder again.
    const QString gone = chosen.path();
    chosen.remove();
    proposed.clear();
    screen.page->printing()->savePdf();
    QCOMPARE(proposed, QStringList{QDir(documents).filePath(u"Lokaler Begleitschein 1004.pdf"_s)});
    QVERIFY(!proposed.constFirst().startsWith(gone));
}

void TestGuideDetailPage::sendsTheTicketToTheSettingsPrinter()
{
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    auto printer = std::make_unique<ReceiptPrinterPeer>();
    SettingsController &settings = SettingsController::instance();
    settings.host = u"127.0.0.1"_s;
    settings.port = printer->serverPort();
    settings.paperWidth = 58;
    settings.notify();
    screen.showComplete();
    GuidePrintFlow *printing = screen.page->printing();
    QSignalSpy finished(printing, &GuidePrintFlow::ticketFinished);
    auto *ticket = screen.find<QAbstractButton>(u"print_guide_ticket"_s);

    QTest::mouseClick(ticket, Qt::LeftButton);
    // One ticket at a time.
    QVERIFY(!ticket->isEnabled());
    QVERIFY(finished.wait());

    QTRY_VERIFY(printer->ended());
    QVERIFY(printer->received().startsWith(QByteArray("\x1B\x40\x1B\x74\x13\x1B\x61\x01Guia\n\x1D\x21\x11"
                                                      "PT-2024-000123\n")));
    QVERIFY(printer->received().contains("Descri\x87\xC6o: Embalagens de papel e\ncart\xC6o\n"));
    QCOMPARE(screen.message(), u"Pedido de impressão enviado."_s);
    QVERIFY(ticket->isEnabled());

    // The printer is gone: the printer test's message, in the language shown.
    settings.port = [&] {
        const quint16 port = printer->serverPort();
        printer.reset();
        return port;
    }();
    useLanguage(u"de"_s);
    QTest::mouseClick(ticket, Qt::LeftButton);
    QVERIFY(finished.wait());
    QCOMPARE(screen.message(), u"Drucken nicht möglich. Bitte Drucker und Berechtigungen prüfen."_s);
}

void TestGuideDetailPage::pageGoesWhileItsTicketIsOnItsWay()
{
    DetailScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    ReceiptPrinterPeer printer;
    SettingsController &settings = SettingsController::instance();
    settings.host = u"127.0.0.1"_s;
    settings.port = printer.serverPort();
    settings.notify();
    screen.showComplete();

    QTest::mouseClick(screen.find<QAbstractButton>(u"print_guide_ticket"_s), Qt::LeftButton);
    delete screen.page.data();

    // The ticket still goes out whole; what follows it finds no page to tell.
    QTRY_VERIFY(printer.ended());
    QVERIFY(printer.received().endsWith(QByteArray("\n\n\n\x1D\x56\x00", 6)));
}

QTEST_MAIN(TestGuideDetailPage)
#include "tst_guide_detail_page.moc"
