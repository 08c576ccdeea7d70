// The guide list and a guide's detail, in a signed-in window with a producer context,
// their requests answered by the in-process test service: before the first load, while
// loading, after a failure, an empty page, a full page, the filters open with a refused
// range; the detail loading, failed, complete and with its mandatory fields only; the
// export's choices, its progress and how it ended; the diagnostics and About dialogs.

#include "app/app_shell.h"
#include "build_config.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "core/settings/preference_store.h"
#include "core/soap/mob_client_factory.h"
#include "core/soap/mob_test_support.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "features/guides/data/guide_detail_repository.h"
#include "features/guides/data/guide_repository.h"
#include "features/guides/domain/guide_detail_controller.h"
#include "features/guides/domain/guide_list_controller.h"
#include "features/guides/presentation/guide_detail_page.h"
#include "features/guides/presentation/guide_export_flow.h"
#include "features/guides/presentation/guide_list_page.h"
#include "features/guides/presentation/guide_print_flow.h"
#include "screens_support.h"
#include "support/fake_https_service.h"
#include "support/guide_dataset_text.h"
#include "ui/navigator.h"
#include "ui/save_file_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>

namespace ventora::screens {

namespace {

using test::DatasetTextRow;
using test::GuideDatasetText;

// What the service answers at the moment.
struct GuideScript {
    // At 25 guides a page, 63 make three pages of 25, 25 and 13.
    qint64 total = 63;
    // One guide with every text at its longest, in place of the sample pages.
    bool longest = false;
    // Applies to list requests only. The states catalog and the guide detail are answered as usual
    // even while this is 503.
    int listStatus = 200;
    std::chrono::milliseconds listDelay{0};
    // The whole reply, ready to send. It is given for any guide asked for, so it has to be set
    // before openDetail.
    QByteArray detail;
    // Kept apart from listDelay because openDetail loads a list first, which should stay quick
    // when only the detail is slow.
    std::chrono::milliseconds detailDelay{0};
};

// The dataset document travels as text inside the reply, so its angle brackets, ampersands and
// quotes are escaped first. Without that it would become part of the reply's own XML.
QByteArray guideReply(const QString &datasetDocument)
{
    return test::mobReply(datasetDocument.toHtmlEscaped()).toUtf8();
}

// A guide as a producer's list shows them: most with an official number, some without
// waste data.
DatasetTextRow sampleGuide(qint64 sequence, qint64 page)
{
    struct Sample {
        QString state;
        QString stateText;
        QString waste;
        QString description;
        QString quantity;
    };
    static const std::array<Sample, 5> samples{{
        {QStringLiteral("EM"), QStringLiteral("Emitida"), QStringLiteral("15 01 01"),
         QStringLiteral("Embalagens de papel e cartão"), QStringLiteral("1250.500")},
        {QStringLiteral("AC"), QStringLiteral("Aceite pelo destinatário"), QStringLiteral("17 04 05"),
         QStringLiteral("Ferro e aço"), QStringLiteral("8420")},
        {QStringLiteral("TR"), QStringLiteral("Em transporte"), QStringLiteral("20 01 01"),
         QStringLiteral("Papel e cartão"), QStringLiteral("310.25")},
        {QStringLiteral("CO"), QStringLiteral("Concluída"), QStringLiteral("16 01 03"),
         QStringLiteral("Pneus usados"), QStringLiteral("96")},
        {QStringLiteral("AN"), QStringLiteral("Anulada"), QStringLiteral("15 01 02"),
         QStringLiteral("Embalagens de plástico"), QStringLiteral("45.800")},
    }};
    // The five samples are taken in turn by sequence % 5, so the first guide of the list uses the
    // second sample, Aceite pelo destinatário, and guide 5 uses the first.
    const Sample &sample = samples.at(static_cast<std::size_t>(sequence) % samples.size());
    // The first guide gets 5001, the number that guideDetailScreens gives its details. The day
    // stays between 1 and 28 and the hour between 8 and 17, so the date is valid for every
    // sequence: guide 30 falls on 3 March at 08:15.
    DatasetTextRow row =
        GuideDatasetText::listGuide(sequence, 5000 + sequence, page, 25)
            .with(QStringLiteral("StateCode"), sample.state)
            .with(QStringLiteral("StateDescription"), sample.stateText)
            .with(QStringLiteral("StateAtUtc"), QStringLiteral("2024-03-%1T%2:15:42.120+00:00")
                                                    .arg(1 + sequence % 28, 2, 10, QLatin1Char('0'))
                                                    .arg(8 + sequence % 10, 2, 10, QLatin1Char('0')));
    // Guides 3, 7, 11 and so on have no official number. The first guide gets PT-2024-120401, the
    // same number that completeDetail shows.
    if (sequence % 4 != 3) {
        row = row.with(QStringLiteral("OfficialNumber"), QStringLiteral("PT-2024-%1").arg(120400 + sequence));
    }
    // Guides 5, 11, 17 and so on have no waste data. Guides 11 and 23 lack the official number as
    // well, so the first page shows all four combinations.
    if (sequence % 6 != 5) {
        row = row.with(QStringLiteral("WasteCode"), sample.waste)
                  .with(QStringLiteral("WasteDescription"), sample.description)
                  .with(QStringLiteral("Quantity"), sample.quantity);
    }
    return row;
}

// Pages count from 1. Of 63 guides, page 3 starts after 50 and holds 13. With a total of 0, or a
// page past the end, clamp gives 0 and the document has its result row alone.
QByteArray listPage(qint64 page, qint64 total)
{
    const qint64 offset = 25 * (page - 1);
    const qint64 count = std::clamp<qint64>(total - offset, 0, 25);
    QList<DatasetTextRow> rows{GuideDatasetText::listResult(page, 25, total, count)};
    for (qint64 position = 1; position <= count; ++position) {
        // The sequence runs across the pages, so page 3 has guides 51 to 63 and no guide appears
        // twice.
        rows.append(sampleGuide(offset + position, page));
    }
    return guideReply(GuideDatasetText::document(rows));
}

// Adds the optional fields to the detailGuide row, which guideDetailScreens also uses by itself
// for the minimal picture. A field added here therefore shows up in the full detail only.
DatasetTextRow completeDetail(qint64 guideId)
{
    return GuideDatasetText::detailGuide(guideId)
        .with(QStringLiteral("OfficialNumber"), QStringLiteral("PT-2024-120401"))
        .with(QStringLiteral("StateAtUtc"), QStringLiteral("2024-03-05T08:07:09.5+01:00"))
        .with(QStringLiteral("SenderEstablishment"),
              QStringLiteral("Recivale — Reciclagem do Vale do Sousa, Lda."))
        .with(QStringLiteral("SenderLocality"), QStringLiteral("Paredes"))
        .with(QStringLiteral("RecipientEstablishment"),
              QStringLiteral("Metalusa — Valorização de Metais, S.A."))
        .with(QStringLiteral("RecipientLocality"), QStringLiteral("Maia"))
        .with(QStringLiteral("WasteCode"), QStringLiteral("15 01 01"))
        .with(QStringLiteral("WasteDescription"), QStringLiteral("Embalagens de papel e cartão"))
        .with(QStringLiteral("OperationCode"), QStringLiteral("R3"))
        .with(QStringLiteral("OperationDescription"),
              QStringLiteral("Reciclagem/recuperação de substâncias orgânicas que não são utilizadas como "
                             "solventes"))
        .with(QStringLiteral("GroupCode"), QStringLiteral("PAP"))
        .with(QStringLiteral("GroupDescription"), QStringLiteral("Papel e cartão"))
        .with(QStringLiteral("Quantity"), QStringLiteral("1250.500"))
        .with(QStringLiteral("TransportEndedAt"), QStringLiteral("2024-03-06T17:45:00+01:00"));
}

// A window signed in with a producer context, its requests going to the test service.
class GuideWindow {
public:
    // The source is built from the address of the service in the initialiser list, which works
    // because _service is declared before _source. The body then chooses the company, builds the
    // window and only at the end sets the operational context.
    explicit GuideWindow(QSize size)
        : _source{_service.url(QStringLiteral("/Servico.asmx")).toString(QUrl::FullyEncoded),
                  QString::fromUtf8(build::serviceNamespace), &FakeHttpsService::testCaCertificates,
                  std::chrono::seconds(15)}
    {
        // The responder shares ownership of the script and does not hold the window itself. It
        // reads the script at each request, so a value changed between two loads counts from the
        // next request on.
        _service.setResponder(
            [script = _script](const FakeHttpsRequest &request) { return answer(*script, request); });
        const auto company = std::make_shared<const AccessContext>(
            QStringLiteral("RECIVALE"), QStringLiteral("5a1e0000-0000-4000-8000-00000000000a"), 7,
            QStringLiteral("ana"), QStringLiteral("Recivale — Reciclagem do Vale do Sousa, Lda."),
            QStringLiteral("pt-PT"), std::nullopt, std::nullopt, std::nullopt);
        const auto context = std::make_shared<const AuthorizedContext>(
            1, QStringLiteral("c0000000-0000-4000-8000-000000000001"), AuthorizedProfile::producer,
            QStringLiteral("Produtor"), std::nullopt);
        // The same company object is published, selected and later named as the owner of the
        // authorized contexts.
        _sessions->publishCompanies({company});
        _sessions->select(company);
        AuthModeConfiguration configuration;
        configuration.mode = AuthMode::real;
        _window = shell(
            AppShellObjects{std::make_shared<AuthDiagnostic>(), _sessions, configuration, {}, {}, _source},
            size);
        // After the window: its first route, "/", lets go of any operational context.
        _sessions->publishAuthorizedContexts({context}, company);
        // The context is published first and selected second, in the same order as the company.
        _sessions->selectOperationalContext(context);
    }

    // Gives the live script, not a copy. A screen that changes a value for one picture has to put
    // it back, or the following loads get it as well.
    GuideScript &script() { return *_script; }
    QWidget *window() const { return _window.get(); }

    // A new list page in place of the one before, showing the cards or the table.
    GuideListPage *openList(bool table = false)
    {
        Navigator *navigator = _window->navigator();
        while (navigator->depth() > 1) {
            navigator->pop();
        }
        auto states = std::make_shared<StatesCatalogController>(
            std::make_shared<FreshMobClientFactory>(_sessions, _source), _sessions);
        GuideRepositoryFactory repositories = [store = _sessions, source = _source] {
            return GuideRepository(source.settings(), store);
        };
        auto *controller = new GuideListController(std::move(repositories), _sessions, std::move(states));
        // How the list is left is kept away from the user's own preferences.
        auto *page = new GuideListPage(
            controller, {}, std::make_shared<PreferenceStore>(_folder.filePath(QStringLiteral("list.ini"))));
        // After the page, which disposes it.
        controller->setParent(page);
        navigator->push(page);
        if (auto *toggle = page->findChild<QAbstractButton *>(QStringLiteral("guides_table_toggle"));
            toggle != nullptr && toggle->isChecked() != table) {
            toggle->click();
        }
        settle();
        return page;
    }

    // The detail of the first guide of a freshly loaded first page.
    GuideDetailPage *openDetail()
    {
        // Starts from a new list each time, because a detail can only be opened with a ticket for
        // a guide that was loaded. The load uses the script as it stands, so a failing or empty
        // list leads to a null result.
        GuideListPage *list = openList();
        GuideListController *controller = list->controller();
        controller->load();
        settle([controller] { return !controller->loading(); }, 5000);
        // No guide means no ticket. That covers a failed load, an empty page and a reply that did
        // not come in time.
        const auto ticket = controller->guides().isEmpty()
                                ? nullptr
                                : controller->selectForDetail(controller->guides().constFirst());
        // The ticket has to be claimed against the current sessions before a controller is made
        // from it. If that fails, the null result tells the caller to leave out its pictures.
        if (!ticket || !ticket->claim(_sessions.get())) {
            return nullptr;
        }
        GuideDetailRepositoryFactory repositories = [store = _sessions, source = _source] {
            return GuideDetailRepository(source.settings(), store);
        };
        auto *detail = new GuideDetailController(std::move(repositories), ticket);
        auto *page = new GuideDetailPage(detail);
        detail->setParent(page);
        // There is no settle after the push, unlike in openList, so that the caller can still
        // catch the detail while it loads.
        _window->navigator()->push(page);
        return page;
    }

private:
    // Tells the requests apart by the operation named in the body. Whatever is neither the states
    // catalog nor a guide detail is taken for a guide list, so a new kind of request needs its own
    // test before that point.
    static FakeHttpsResponse answer(const GuideScript &script, const FakeHttpsRequest &request)
    {
        const QString body = QString::fromUtf8(request.body);
        FakeHttpsResponse response;
        if (body.contains(QStringLiteral("Vta.Catalog.ListStates"))) {
            response.chunks = {test::mobReply(test::statesDatasetElement()).toUtf8()};
            return response;
        }
        if (body.contains(QStringLiteral("Vta.Guide.Get"))) {
            response.chunks = {script.detail};
            response.chunkDelay = script.detailDelay;
            return response;
        }
        static const QRegularExpression pageField(QStringLiteral("<Page>(\\d+)</Page>"));
        const qint64 page = pageField.match(body).captured(1).toLongLong();
        response.status = script.listStatus;
        const QByteArray longest = guideReply(GuideDatasetText::document(
            {GuideDatasetText::listResult(1, 25, 1, 1), GuideDatasetText::maximalListGuide(1, 1, 25)}));
        // The status is looked at first: with 503 the body is empty even if longest is set. With
        // longest, the total in the script plays no part, as that reply always announces one
        // guide.
        response.chunks = {script.listStatus != 200 ? QByteArray()
                           : script.longest         ? longest
                                                    : listPage(page, script.total)};
        // The delay holds for failures as well as for pages.
        response.chunkDelay = script.listDelay;
        return response;
    }

    QTemporaryDir _folder;
    // Declared first, since _source is built from its address. It is therefore also destroyed
    // last, after everything that may still send it a request.
    FakeHttpsService _service;
    std::shared_ptr<GuideScript> _script = std::make_shared<GuideScript>();
    MobServiceSource _source;
    std::shared_ptr<MemorySessionStore> _sessions = std::make_shared<MemorySessionStore>();
    // Declared last, so it is destroyed first, while the sessions, the script and the service that
    // its pages use still exist.
    std::unique_ptr<AppShell> _window;
};

// Finds the button by object name. A missing one is passed over, and the next picture then shows
// the page as it was.
void click(QWidget *page, const QString &name)
{
    if (auto *button = page->findChild<QAbstractButton *>(name)) {
        button->click();
    }
}

// Makes a test for settle that is true once the list is no longer loading. The page is held in a
// QPointer, so if it is destroyed during the wait the test turns true and does not touch it.
std::function<bool()> listSettled(GuideListPage *page)
{
    return [page = QPointer<GuideListPage>(page)] {
        return !page || !page->controller()->loading();
    };
}

void guideListScreens(Run &run)
{
    GuideWindow window(QSize(900, 1000));
    GuideListPage *page = window.openList();
    shoot(run, window.window(), QStringLiteral("guides_initial"));

    window.script().listDelay = std::chrono::milliseconds(1500);
    click(page, QStringLiteral("load_guides"));
    settle({}, 200);
    shootNow(run, window.window(), QStringLiteral("guides_loading"));
    settle(listSettled(page), 5000);
    shoot(run, window.window(), QStringLiteral("guides_page"));
    window.script().listDelay = {};
    if (auto *cards = page->findChild<QAbstractItemView *>(QStringLiteral("guides_list"))) {
        window.window()->activateWindow();
        cards->setFocus(Qt::TabFocusReason);
        cards->setCurrentIndex(cards->model()->index(1, 0));
        shoot(run, window.window(), QStringLiteral("guides_page_focused"));
    }

    page = window.openList();
    window.script().longest = true;
    click(page, QStringLiteral("load_guides"));
    settle(listSettled(page), 5000);
    shoot(run, window.window(), QStringLiteral("guides_longest"));
    window.script().longest = false;

    page = window.openList();
    window.script().listStatus = 503;
    click(page, QStringLiteral("load_guides"));
    settle(listSettled(page), 5000);
    shoot(run, window.window(), QStringLiteral("guides_failure"));
    window.script().listStatus = 200;

    page = window.openList();
    window.script().total = 0;
    click(page, QStringLiteral("load_guides"));
    settle(listSettled(page), 5000);
    shoot(run, window.window(), QStringLiteral("guides_empty"));
    window.script().total = 63;

    page = window.openList();
    click(page, QStringLiteral("guide_filters_toggle"));
    click(page, QStringLiteral("load_filter_states"));
    settle({}, 600);
    click(page, QStringLiteral("filter_from"));
    settle();
    if (auto *calendar = page->findChild<QCalendarWidget *>(QStringLiteral("filter_from_calendar"))) {
        calendar->setSelectedDate(QDate(2024, 3, 12));
        shoot(run, calendar->window(), QStringLiteral("guides_date_picker"));
        calendar->window()->close();
    }
    page->controller()->editFilters(QStringLiteral("FE"), QStringLiteral("2024-03-12"),
                                    QStringLiteral("2024-03-05"));
    click(page, QStringLiteral("apply_guide_filters"));
    shoot(run, window.window(), QStringLiteral("guides_filters_error"));

    GuideWindow narrow(QSize(400, 900));
    page = narrow.openList();
    click(page, QStringLiteral("guide_filters_toggle"));
    click(page, QStringLiteral("load_guides"));
    settle(listSettled(page), 5000);
    shoot(run, narrow.window(), QStringLiteral("guides_small_window"));

    // The table: a page at the window's width with a row current, the longest texts, and a
    // small window, where it scrolls sideways.
    GuideWindow wide(QSize(1280, 900));
    page = wide.openList(true);
    click(page, QStringLiteral("load_guides"));
    settle(listSettled(page), 5000);
    if (auto *table = page->findChild<QAbstractItemView *>(QStringLiteral("guides_table"))) {
        wide.window()->activateWindow();
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentIndex(table->model()->index(1, 0));
    }
    shoot(run, wide.window(), QStringLiteral("guides_table"));
    page = wide.openList(true);
    wide.script().longest = true;
    click(page, QStringLiteral("load_guides"));
    settle(listSettled(page), 5000);
    shoot(run, wide.window(), QStringLiteral("guides_table_longest"));
    wide.script().longest = false;
    page = narrow.openList(true);
    click(page, QStringLiteral("load_guides"));
    settle(listSettled(page), 5000);
    shoot(run, narrow.window(), QStringLiteral("guides_table_small_window"));
}

void guideDetailScreens(Run &run)
{
    GuideWindow window(QSize(900, 1000));
    const auto shown = [](GuideDetailPage *page) {
        return [page = QPointer<GuideDetailPage>(page)] {
            return !page || page->controller()->status() == GuideDetailStatus::success ||
                   page->controller()->status() == GuideDetailStatus::failure;
        };
    };

    window.script().detail =
        guideReply(GuideDatasetText::document({GuideDatasetText::detailResult(), completeDetail(5001)}));
    window.script().detailDelay = std::chrono::milliseconds(1500);
    if (GuideDetailPage *page = window.openDetail()) {
        settle({}, 200);
        shootNow(run, window.window(), QStringLiteral("guide_detail_loading"));
        settle(shown(page), 5000);
        shoot(run, window.window(), QStringLiteral("guide_detail_full"));
        // Qt's own print dialog, as "Imprimir…" opens it, then with its options open.
        page->printing()->setPrintDialog([&run](QPrinter &printer, QWidget *parent) {
            QPrintDialog dialog(&printer, parent);
            dialog.show();
            settle();
            shoot(run, &dialog, QStringLiteral("guide_print_dialog"));
            const QString options = QCoreApplication::translate("QPrintDialog", "&Options >>");
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->text() == options) {
                    button->click();
                }
            }
            settle();
            shoot(run, &dialog, QStringLiteral("guide_print_dialog_options"));
            return false;
        });
        page->printing()->print();
    }
    window.script().detailDelay = {};

    window.script().detail = guideReply(GuideDatasetText::document(
        {GuideDatasetText::detailResult(false, QStringLiteral("GUIDE_NOT_FOUND"))}));
    if (GuideDetailPage *page = window.openDetail()) {
        settle(shown(page), 5000);
        shoot(run, window.window(), QStringLiteral("guide_detail_failure"));
    }

    window.script().detail = guideReply(
        GuideDatasetText::document({GuideDatasetText::detailResult(), GuideDatasetText::detailGuide(5001)}));
    if (GuideDetailPage *page = window.openDetail()) {
        settle(shown(page), 5000);
        shoot(run, window.window(), QStringLiteral("guide_detail_minimal"));
    }
}

void guideExportScreens(Run &run)
{
    GuideWindow window(QSize(900, 1000));
    GuideListPage *page = window.openList();
    click(page, QStringLiteral("load_guides"));
    settle(listSettled(page), 5000);
    QTemporaryDir folder;
    GuideExportFlow *flow = page->exportFlow();
    // The save dialog as the export opens it, on a folder of known contents.
    QDir(folder.path()).mkdir(QStringLiteral("Arquivo"));
    QFile(folder.filePath(QStringLiteral("guias-2026-11.csv"))).open(QIODevice::WriteOnly);
    bool dialogShown = false;
    flow->setFileChooser(
        [&](QWidget *parent, const QString &caption, const QString &suggested, const QString &filter) {
            if (!dialogShown) {
                dialogShown = true;
                const std::unique_ptr<QFileDialog> dialog = SaveFileDialog::create(
                    parent, caption, folder.filePath(QFileInfo(suggested).fileName()), filter);
                dialog->show();
                settle();
                shoot(run, dialog.get(), QStringLiteral("guides_export_save_dialog"));
            }
            return folder.filePath(QStringLiteral("guias.csv"));
        });

    flow->openMenu();
    settle();
    shootNow(run, flow->menu(), QStringLiteral("guides_export_choices"));
    flow->menu()->hide();

    // Every page, each one slow: the progress while page 1 of 3 is on its way, then cancelled.
    window.script().listDelay = std::chrono::milliseconds(1500);
    flow->start(GuideExportScope::allPages);
    settle({}, 300);
    if (auto *progress = page->findChild<QProgressDialog *>(QStringLiteral("export_progress"))) {
        shootNow(run, progress, QStringLiteral("guides_export_progress"));
        progress->reject();
    }
    shoot(run, window.window(), QStringLiteral("guides_export_cancelled"));
    window.script().listDelay = {};
    settle([flow] { return flow->running() == nullptr; }, 5000);

    window.script().listStatus = 503;
    flow->start(GuideExportScope::allPages);
    settle([flow] { return flow->running() == nullptr; }, 5000);
    shoot(run, window.window(), QStringLiteral("guides_export_failed"));
    window.script().listStatus = 200;
}

// The dialogs of the application menu, after the failed load above left its record.
void supportScreens(Run &run)
{
    // The load is made to fail on purpose, so that the diagnostics dialog has something to show.
    // The dialogs are opened only after it has finished.
    GuideWindow window(QSize(900, 700));
    GuideListPage *page = window.openList();
    window.script().listStatus = 503;
    click(page, QStringLiteral("load_guides"));
    settle(listSettled(page), 5000);
    window.script().listStatus = 200;
    // Each pair names the menu action and the dialog it opens. The dialog's name is also the name
    // of its picture.
    for (const auto &[entry, name] :
         {std::pair{QStringLiteral("diagnostics"), QStringLiteral("diagnostics_dialog")},
          std::pair{QStringLiteral("about"), QStringLiteral("about_dialog")}}) {
        auto *action = window.window()->findChild<QAction *>(entry);
        if (action == nullptr) {
            continue;
        }
        // The dialog is looked for as soon as trigger returns, so the action must open it without
        // blocking. One that waited to be closed would stop the run here.
        action->trigger();
        if (auto *dialog = window.window()->findChild<QDialog *>(name)) {
            shoot(run, dialog, name);
            dialog->close();
        }
        // Lets the closing of one dialog finish before the next action is triggered.
        settle();
    }
}

// Built at program start in the order written, so the exports and the dialogs are registered
// before the detail. Each family creates its own GuideWindow and needs nothing from the others.
const ScreenFamilyRegistration guideList(&guideListScreens);
const ScreenFamilyRegistration guideExport(&guideExportScreens);
const ScreenFamilyRegistration support(&supportScreens);
const ScreenFamilyRegistration guideDetail(&guideDetailScreens);

} // namespace

} // namespace ventora::screens
