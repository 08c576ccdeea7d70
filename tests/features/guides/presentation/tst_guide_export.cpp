#include "core/soap/mob_client_factory.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "features/guides/domain/guide_export.h"
#include "features/guides/domain/guide_controller_fixture.h"
#include "features/guides/presentation/guide_export_flow.h"
#include "features/guides/presentation/guide_list_page.h"
#include "support/file_size_limit.h"
#include "ui/navigator.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/text_button.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

using Status = GuideListStatus;

// Page `page` of `total` guides, some with the optional fields and texts that CSV must
// quote (a comma, a quote, a line break) or that are not ASCII.
QByteArray richPage(qint64 page, qint64 total)
{
    QList<DatasetTextRow> rows = GuideDatasetText::listPage(page, 25, total);
    // Row 0 is the RESULT row, so the guides start at 1.
    for (qsizetype index = 1; index < rows.size(); ++index) {
        // Numbers run on over the pages: row 1 of page 2 is 25 * 1 + 1 = 26. Even ones get the
        // optional fields, odd ones go without, so each page has both kinds.
        const qint64 sequence = 25 * (page - 1) + index;
        if (sequence % 2 == 0) {
            rows[index] = rows[index]
                              .with(u"OfficialNumber"_s, u"PT-2024-%1"_s.arg(sequence))
                              .with(u"WasteCode"_s, u"15 01 01"_s)
                              .with(u"WasteDescription"_s, u"Embalagens de papel, \"cartão\"\nusado"_s)
                              .with(u"Quantity"_s, u"1250.500"_s);
        }
    }
    return guideReply(GuideDatasetText::document(rows));
}

// Spelled out here and not taken from the exporter, so a change in column order or line ending
// makes the test fail.
const QByteArray header = "sequence,guideId,stateCode,stateDescription,stateAt,officialNumber,wasteCode,"
                          "wasteDescription,quantity\r\n";

// The guides of the screen by page: one page may fail or be held back.
struct PagedService {
    // At 25 a page, 70 guides make three pages of 25, 25 and 20.
    qint64 total = 70;
    // Pages count from 1, so 0 names no page of the list; the same goes for heldPage.
    qint64 failingPage = 0;
    qint64 heldPage = 0;
    // Has to outlast what a test does between seeing the request and acting on it, or the reply
    // comes first.
    std::chrono::milliseconds hold{300};

    // Reads the fields anew for each request, so a test can load page 1 normally and change the
    // behaviour afterwards.
    FakeHttpsResponse respond(const FakeHttpsRequest &request) const
    {
        static const QRegularExpression pageField(u"<Page>(\\d+)</Page>"_s);
        const qint64 page = pageField.match(QString::fromUtf8(request.body)).captured(1).toLongLong();
        FakeHttpsResponse response;
        response.status = page == failingPage ? 503 : 200;
        response.chunks = {page == failingPage ? QByteArray() : richPage(page, total)};
        response.chunkDelay = page == heldPage ? hold : std::chrono::milliseconds(0);
        return response;
    }
};

// The list page in a window, its first page loaded, files chosen in a temporary folder.
struct ExportScreen {
    ExportScreen() : navigator([](const RouteSettings &route) { return new QLabel(route.name); }, {})
    {
        fixture.service.setResponder(
            [this](const FakeHttpsRequest &request) { return pages.respond(request); });
        auto states = std::make_shared<StatesCatalogController>(
            std::make_shared<SoapMobClientFactory>(fixture.store, fixture.settings()), fixture.store);
        controller = new GuideListController(fixture.listRepositories(), fixture.store, states);
        page = new GuideListPage(controller);
        page->exportFlow()->setFileChooser(
            [this](QWidget *, const QString &, const QString &, const QString &) {
                ++choices;
                if (whileChoosing) {
                    whileChoosing();
                }
                return target;
            });
        navigator.push(page);
        navigator.resize(520, 900);
        navigator.show();
        target = folder.filePath(u"guias.csv"_s);
    }

    ~ExportScreen()
    {
        // The page goes before the controller it was built on.
        delete page.data();
        delete controller;
    }

    // The responder and the chooser hold `this`; in a copy they would still point at the first
    // object.
    ExportScreen(const ExportScreen &) = delete;
    ExportScreen &operator=(const ExportScreen &) = delete;

    void load(qint64 number = 1)
    {
        // The task is dropped here, but the coroutine runs on by itself; the status tells when it
        // is done.
        controller->load(number);
        QTRY_COMPARE(controller->status(), Status::success);
    }
    void choose(const QString &action)
    {
        auto *button = page->findChild<QPushButton *>(u"export_guides"_s);
        QVERIFY(button != nullptr && button->isVisible() && button->isEnabled());
        // The shortcut below reaches the button only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&navigator));
        button->setFocus();
        // Ctrl+E opens the same two choices as the button.
        QTest::keyClick(button, Qt::Key_E, Qt::ControlModifier);
        QMenu *menu = page->exportFlow()->menu();
        QTRY_VERIFY(menu->isVisible());
        // The chooser has been called by the time this returns, so a test may read `choices` right
        // after choose().
        menu->findChild<QAction *>(action)->trigger();
        menu->hide();
    }
    QProgressDialog *progress() const { return page->findChild<QProgressDialog *>(u"export_progress"_s); }
    QString message() const
    {
        // With no bar on the page there is no message yet, which reads as empty text.
        const MessageBar *bar = MessageBar::of(page);
        return bar != nullptr ? bar->text() : QString();
    }
    QStringList leftInFolder() const
    {
        // Hidden entries count too, so a temporary file left by an unfinished export would be
        // noticed.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QByteArray written() const
    {
        // Opened without text mode, so the \r\n line endings are read as they were written. A
        // missing file reads as empty and then fails the header check.
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Counts from the start of the service, first page load included; tests subtract the count
    // taken before the export.
    qsizetype listRequests() const { return fixture.service.requests().size(); }
    qsizetype requestsFor(qint64 number) const
    {
        // The closing tag is part of the match, so page 3 is not found in a request for page 30.
        const QByteArray field = "<Page>" + QByteArray::number(number) + "</Page>";
        return std::count_if(
            fixture.service.requests().cbegin(), fixture.service.requests().cend(),
            [&field](const FakeHttpsRequest &request) { return request.body.contains(field); });
    }

    PagedService pages;
    GuideFixture fixture;
    QTemporaryDir folder;
    QString target;
    int choices = 0;
    // Done while the file dialog is open, before it answers.
    std::function<void()> whileChoosing;
    Navigator navigator;
    GuideListController *controller = nullptr;
    QPointer<GuideListPage> page;
};

// What the test does to the export while page 2 is held back.
enum class During { nothing, cancel, switchCompany };

// What the local side does to the file being written.
enum class LocalFault {
    none,
    folderNotWritable, // the folder cannot be made: its parent is a file
    fileSystemFull,    // writes fail with EFBIG past a few hundred bytes
    folderGone,        // the folder goes while the file dialog is open
};

} // namespace

Q_DECLARE_METATYPE(During)
Q_DECLARE_METATYPE(LocalFault)

// The guide list's export to CSV, against the in-process service.
class TestGuideExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The folder of a file saved here is remembered in a store of this test's own, away
    // from the user's settings and from the tests that run beside this one.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(_settingsFolder.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, _settingsFolder.path());
    }
    void endsAsTheCaseSays_data();
    void endsAsTheCaseSays();
    void givingUpTheChoiceStartsNothing();
    void pageIsWrittenAsTheCommandLineWritesIt();

private:
    QTemporaryDir _settingsFolder;
};

void TestGuideExport::endsAsTheCaseSays_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<qint64>("failingPage");
    QTest::addColumn<During>("during");
    QTest::addColumn<LocalFault>("fault");
    QTest::addColumn<QString>("message");
    // Sequence numbers of the guides in the file; empty when there must be no file.
    QTest::addColumn<QList<qint64>>("sequences");
    QTest::addColumn<int>("pageRequests");

    QList<qint64> firstPage;
    QList<qint64> every;
    for (qint64 sequence = 1; sequence <= 70; ++sequence) {
        every << sequence;
        if (sequence <= 25) {
            firstPage << sequence;
        }
    }
    QTest::newRow("the page shown") << u"export_shown_page"_s << qint64(0) << During::nothing
                                    << LocalFault::none << u"Exportação concluída: guias.csv"_s << firstPage
                                    << 0;
    QTest::newRow("every page, three of them")
        << u"export_all_pages"_s << qint64(0) << During::nothing << LocalFault::none
        << u"Exportação concluída: guias.csv"_s << every << 3;
    QTest::newRow("cancelled on page 2")
        << u"export_all_pages"_s << qint64(0) << During::cancel << LocalFault::none
        << u"Exportação cancelada. Nenhum ficheiro foi gravado."_s << QList<qint64>() << 2;
    QTest::newRow("page 2 fails")
        << u"export_all_pages"_s << qint64(2) << During::nothing << LocalFault::none
        << u"Não foi possível exportar as guias: O serviço não respondeu com sucesso."_s << QList<qint64>()
        << 2;
    QTest::newRow("company switched on page 2")
        << u"export_all_pages"_s << qint64(0) << During::switchCompany << LocalFault::none
        << u"Exportação cancelada: a empresa ou o contexto mudou."_s << QList<qint64>() << 2;
    QTest::newRow("folder not writable, page shown")
        << u"export_shown_page"_s << qint64(0) << During::nothing << LocalFault::folderNotWritable
        << u"Não foi possível gravar o ficheiro: "_s << QList<qint64>() << 0;
    QTest::newRow("folder not writable, every page")
        << u"export_all_pages"_s << qint64(0) << During::nothing << LocalFault::folderNotWritable
        << u"Não foi possível gravar o ficheiro: "_s << QList<qint64>() << 3;
    QTest::newRow("file system full, page shown")
        << u"export_shown_page"_s << qint64(0) << During::nothing << LocalFault::fileSystemFull
        << u"Não foi possível gravar o ficheiro: "_s << QList<qint64>() << 0;
    QTest::newRow("file system full, every page")
        << u"export_all_pages"_s << qint64(0) << During::nothing << LocalFault::fileSystemFull
        << u"Não foi possível gravar o ficheiro: "_s << QList<qint64>() << 3;
    QTest::newRow("folder gone while choosing, page shown")
        << u"export_shown_page"_s << qint64(0) << During::nothing << LocalFault::folderGone
        << u"Não foi possível gravar o ficheiro: "_s << QList<qint64>() << 0;
    QTest::newRow("folder gone while choosing, every page")
        << u"export_all_pages"_s << qint64(0) << During::nothing << LocalFault::folderGone
        << u"Não foi possível gravar o ficheiro: "_s << QList<qint64>() << 3;
}

void TestGuideExport::endsAsTheCaseSays()
{
    QFETCH(QString, action);
    QFETCH(qint64, failingPage);
    QFETCH(During, during);
    QFETCH(LocalFault, fault);
    QFETCH(QString, message);
    QFETCH(QList<qint64>, sequences);
    QFETCH(int, pageRequests);

    ExportScreen screen;
    QVERIFY(screen.fixture.service.isListening());
    screen.load();
    // What a failed write must leave as it was.
    const QByteArray previous = "the export of yesterday\r\n";
    std::optional<FileSizeLimit> full;
    switch (fault) {
    case LocalFault::none:
        break;
    case LocalFault::folderNotWritable: {
        QFile blocker(screen.folder.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        screen.target = screen.folder.filePath(u"blocker/guias.csv"_s);
        break;
    }
    case LocalFault::fileSystemFull: {
        QFile earlier(screen.target);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(previous) == previous.size());
        earlier.close();
        full.emplace(512);
        break;
    }
    case LocalFault::folderGone:
        QVERIFY(QDir().mkpath(screen.folder.filePath(u"chosen"_s)));
        screen.target = screen.folder.filePath(u"chosen/guias.csv"_s);
        screen.whileChoosing = [&screen] {
            QVERIFY(QDir(screen.folder.filePath(u"chosen"_s)).removeRecursively());
        };
        break;
    }
    screen.pages.failingPage = failingPage;
    screen.pages.heldPage = during == During::nothing ? 0 : 2;
    const qsizetype before = screen.listRequests();

    screen.choose(action);
    QCOMPARE(screen.choices, 1);
    if (action == u"export_all_pages"_s) {
        QVERIFY(screen.progress() != nullptr);
    }
    if (during != During::nothing) {
        QTRY_VERIFY(screen.progress() && screen.progress()->labelText() == u"A exportar a página 2 de 3…"_s);
        // Page 2 is on its way.
        QTRY_COMPARE(screen.listRequests() - before, 2);
        if (during == During::cancel) {
            QTest::mouseClick(screen.progress()->findChild<QPushButton *>(), Qt::LeftButton);
        } else {
            screen.fixture.store->select(accessCompany(u"B"_s, sessionB));
        }
        // At once, not when the page on its way arrives.
        QCOMPARE(screen.message(), message);
    }
    QTRY_VERIFY2(screen.message().startsWith(message), qPrintable(screen.message()));
    if (message.endsWith(u": "_s)) {
        // The system's own words follow.
        QVERIFY(screen.message().size() > message.size());
    } else {
        QCOMPARE(screen.message(), message);
    }
    QTRY_VERIFY(screen.progress() == nullptr || !screen.progress()->isVisible());
    QCOMPARE(screen.listRequests() - before, pageRequests);

    if (during == During::cancel) {
        // The screen reads pages 2 and 3 itself. Its page 2 is held as the export's was and
        // asked for later, so by its answer the export's has come too; the export must not
        // have asked for page 3 then, nor written anything.
        screen.controller->next();
        QTRY_COMPARE(screen.controller->pagination()->page(), 2);
        screen.controller->next();
        QTRY_COMPARE(screen.controller->pagination()->page(), 3);
        QCOMPARE(screen.requestsFor(3), 1);
    }
    full.reset();
    if (fault == LocalFault::fileSystemFull) {
        // The earlier file is whole, and nothing was left beside it.
        QCOMPARE(screen.leftInFolder(), QStringList{u"guias.csv"_s});
        QCOMPARE(screen.written(), previous);
    } else if (sequences.isEmpty()) {
        QCOMPARE(screen.leftInFolder(),
                 fault == LocalFault::folderNotWritable ? QStringList{u"blocker"_s} : QStringList());
    } else {
        const QByteArray file = screen.written();
        QVERIFY(file.startsWith(header));
        QList<qint64> found;
        for (const QByteArray &line : file.sliced(header.size()).split('\n')) {
            // A quoted description carries a line break: its second line starts with "usado".
            if (!line.isEmpty() && !line.startsWith("usado")) {
                found << line.left(line.indexOf(',')).toLongLong();
            }
        }
        QCOMPARE(found, sequences);
        QCOMPARE(screen.leftInFolder(), QStringList{u"guias.csv"_s});
    }
    // The list shown is left as it was, and another export may start.
    if (during != During::switchCompany) {
        QCOMPARE(screen.controller->status(), Status::success);
        QVERIFY(screen.page->findChild<QPushButton *>(u"export_guides"_s)->isEnabled());
    }
}

void TestGuideExport::givingUpTheChoiceStartsNothing()
{
    ExportScreen screen;
    screen.load();
    // An empty path is how the chooser reports that no file was picked.
    screen.target.clear();
    const qsizetype before = screen.listRequests();
    screen.choose(u"export_all_pages"_s);
    QCOMPARE(screen.choices, 1);
    QVERIFY(screen.progress() == nullptr);
    // No export object may exist either: a missing dialog alone would not prove that nothing runs.
    QVERIFY(screen.page->exportFlow()->running() == nullptr);
    QCOMPARE(screen.listRequests(), before);
    QVERIFY(screen.leftInFolder().isEmpty());
}

void TestGuideExport::pageIsWrittenAsTheCommandLineWritesIt()
{
    ExportScreen screen;
    // 40 guides leave 15 for page 2, numbers 26 to 40, so a short last page is compared.
    screen.pages.total = 40;
    screen.load(2);
    screen.choose(u"export_shown_page"_s);
    QTRY_COMPARE(screen.message(), u"Exportação concluída: guias.csv"_s);
    const QByteArray exported = screen.written();
    // CSV doubles a quote inside a quoted field. The line break of the description stays a bare
    // \n, while records end in \r\n.
    QVERIFY(exported.contains("\"Embalagens de papel, \"\"cartão\"\"\nusado\""));

    // ventora-cli against the same service: a sign-in offering one company, its one
    // producer context, then the page.
    const QString contexts = u"<Message xmlns=\"\">%1%2</Message>"_s.arg(
        row(u"<RecordType>RESULT</RecordType><Sequence>0</Sequence><Success>true</Success>"
            u"<Code>OK</Code><Message>Pedido concluído</Message><ItemCount>1</ItemCount>"_s),
        row(u"<RecordType>CONTEXT</RecordType><Sequence>1</Sequence><Success>true</Success><Code>OK</Code>"
            u"<ContextId>%1</ContextId><ProfileCode>PRODUCER</ProfileCode>"
            u"<ProfileDescription>Produtor</ProfileDescription><RoleCode>P</RoleCode>"
            u"<RequiresEntity>true</RequiresEntity>"_s.arg(contextIdP)));
    // The same company code, session and user as in the fixture, so both programs ask as the same
    // user.
    const QString access =
        u"<Message xmlns=\"%1\"><Session><Empresa>A</Empresa><Sessao>%2</Sessao><Utilizador>ana</Utilizador>"
        u"<UserID>7</UserID></Session></Message>"_s.arg(serviceNamespace(), sessionA);
    // Tells three kinds of request apart: without "Mob" in the SOAPAction it is the sign-in, then
    // the list of contexts by its operation name, and the rest are guide pages, answered by the
    // same PagedService as before. The texts are captured by value, as the responder keeps using
    // them.
    screen.fixture.service.setResponder([&screen, contexts, access](const FakeHttpsRequest &request) {
        FakeHttpsResponse response;
        if (!request.header("SOAPAction").contains("Mob")) {
            response.chunks = {
                soapEnvelope(u"<AccessResponse xmlns=\"%1\"><AccessResult>%2</AccessResult>"
                             u"</AccessResponse>"_s.arg(serviceNamespace(), access.toHtmlEscaped()))
                    .toUtf8()};
        } else if (request.body.contains("Vta.Context.ListAuthorized")) {
            response.chunks = {mobReply(contexts).toUtf8()};
        } else {
            response = screen.pages.respond(request);
        }
        return response;
    });
    // An empty configuration folder keeps settings of the person running the tests from changing
    // the output.
    QTemporaryDir config;
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, config.path());
    cli.setProcessEnvironment(environment);
    cli.setProgram(QStringLiteral(VTA_CLI_EXECUTABLE));
    // Asks for page 2 as CSV, the page the screen exported, and names the test authority so that
    // the service's certificate is accepted.
    cli.setArguments({u"--endpoint"_s, screen.fixture.service.url(u"/Servico.asmx"_s).toString(),
                      u"--ca-file"_s, QStringLiteral(VTA_TEST_SUPPORT_DIR "/certs/test-ca.pem"), u"--user"_s,
                      u"ana"_s, u"--password-stdin"_s, u"--context"_s, u"1"_s, u"--format"_s, u"csv"_s,
                      u"guides"_s, u"--page"_s, u"2"_s});
    // Connected before the start, so that even a very quick end is caught.
    QSignalSpy finished(&cli, &QProcess::finished);
    cli.start();
    QVERIFY(cli.waitForStarted());
    cli.write("segredo\n");
    // Marks the end of the input, so a program reading to the end does not wait for more.
    cli.closeWriteChannel();
    // The event loop runs meanwhile: the service lives in this process.
    QVERIFY(finished.wait(120'000));
    // On failure the test shows what the program wrote to standard error.
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    // Byte for byte: header, quoting and line endings must all agree between the two programs.
    QCOMPARE(exported, cli.readAllStandardOutput());
}

QTEST_MAIN(TestGuideExport)
#include "tst_guide_export.moc"
