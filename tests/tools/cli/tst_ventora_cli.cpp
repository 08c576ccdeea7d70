#include "core/localization/app_translations.h"
#include "core/soap/mob_test_support.h"
#include "features/settings/data/printer_test.h"
#include "support/fake_https_service.h"
#include "support/sim_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

struct CliRun {
    // Stays -1 when the child does not start, hangs or crashes, so a comparison with an expected
    // status fails in those cases.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// simCa goes with the SimProcess endpoints and fakeCa with FakeHttpsService. The wrong one for an
// endpoint ends in a certificate failure, exit status 5, before a command is answered.
const QString simCa = QStringLiteral(VTA_SIM_TEST_DIR "/certs/ca.crt");
const QString fakeCa = QStringLiteral(VTA_TEST_SUPPORT_DIR "/certs/test-ca.pem");
const QByteArray anaPassword = "Ventora#2024";

// An Access reply offering the one company KELMAR.
QByteArray accessReply()
{
    // The payload is an XML document carried as text inside AccessResult, hence toHtmlEscaped()
    // below: unescaped, Message would become a child element of the SOAP body. The two-argument
    // arg() fills both places in one pass, so a percent sign inside the payload is not taken for a
    // placeholder.
    const QString payload =
        u"<Message xmlns=\"%1\"><Session><Empresa>KELMAR</Empresa>"
        u"<Sessao>5a1e0000-0000-4000-8000-000000000001</Sessao><Utilizador>ana</Utilizador>"
        u"<UserID>7</UserID></Session></Message>"_s.arg(test::serviceNamespace());
    return test::soapEnvelope(
               u"<AccessResponse xmlns=\"%1\"><AccessResult>%2</AccessResult></AccessResponse>"_s.arg(
                   test::serviceNamespace(), payload.toHtmlEscaped()))
        .toUtf8();
}

FakeHttpsResponse xmlAnswer(int status, const QByteArray &body)
{
    FakeHttpsResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    response.chunks = {body};
    return response;
}

// How the in-process service answers the Mob request that follows a good sign-in.
enum class MobScript { states, itemCountMismatch, businessFailure, soapFault, httpError };

// The returned function keeps no state between calls. It tells the sign-in from the later request
// by the SOAPAction header alone, so the order and number of requests do not matter. The script is
// captured by value because the function outlives this call.
FakeHttpsService::Responder responder(MobScript script)
{
    return [script](const FakeHttpsRequest &request) {
        if (!request.header("SOAPAction").contains("Mob")) {
            return xmlAnswer(200, accessReply());
        }
        switch (script) {
        // Leaves the switch for the final return, which sends the unaltered states dataset.
        case MobScript::states:
            break;
        // Only the announced count changes, from 2 to 3, while the two items stay, so the reply is
        // still well-formed XML and the count is the one thing to object to. The replacement needs
        // the exact text from statesDatasetElement(); if that wording changes, nothing is replaced
        // and the good reply goes out instead.
        case MobScript::itemCountMismatch:
            return xmlAnswer(
                200, test::mobReply(test::statesDatasetElement().replace(u"<ItemCount>2</ItemCount>"_s,
                                                                         u"<ItemCount>3</ItemCount>"_s))
                         .toUtf8());
        // The transport succeeds with status 200 and the failure is inside the result, which is
        // why this case expects exit status 7 and not 6.
        case MobScript::businessFailure:
            return xmlAnswer(200, test::mobReply(test::failedResultElement(u"ERRO_X"_s)).toUtf8());
        // A 500 that carries a fault body and, below, a 503 with an empty body: both are HTTP
        // errors, but the first must be reported as MOB_SOAP_FAULT and the second as MOB_HTTP.
        case MobScript::soapFault:
            return xmlAnswer(500, test::soapFault().toUtf8());
        case MobScript::httpError:
            return xmlAnswer(503, QByteArray());
        }
        return xmlAnswer(200, test::mobReply(test::statesDatasetElement()).toUtf8());
    };
}

} // namespace

// ventora-cli run as a program, against the stand-in service, the in-process fake service
// and a TCP printer peer.
class TestVentoraCli : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots. A slot ending in _data fills the rows for
    // the slot of the same name, which then runs once per row.
    void initTestCase();
    void commandsAnswerInEveryFormat_data();
    void commandsAnswerInEveryFormat();
    void smallFixtureIsWrittenExactly_data();
    void smallFixtureIsWrittenExactly();
    void readsEveryPage();
    void exitStatusOfEachFailure_data();
    void exitStatusOfEachFailure();
    void serviceFailuresAreClassified_data();
    void serviceFailuresAreClassified();
    void messagesFollowTheLanguage();
    void passwordIsNeverShown_data();
    void passwordIsNeverShown();
    void readsThePasswordFromTheTerminalWithoutEcho();
    void printTestSendsTheTicketToTheSavedPrinter();

private:
    // Runs ventora-cli with `arguments`, `input` on its standard input.
    CliRun run(const QStringList &arguments, const QByteArray &input = {}, QProcess *process = nullptr);
    QStringList simArguments(const SimProcess &sim, const QString &user = u"ana.silva"_s) const;
    // Replaces the whole preferences object, so a key left out of the JSON is gone for the
    // following runs.
    void saveSettings(const QString &json);

    SimProcess _sim;
    SimProcess _expiringSim;
    // Serves as the child's XDG_CONFIG_HOME and lasts as long as the test object, so settings
    // written by one test are still there for the next.
    QTemporaryDir _config;
};

// A failure here keeps Qt Test from running the test functions, so they may rely on both
// simulators being up and on the directory being there.
void TestVentoraCli::initTestCase()
{
    QVERIFY(_config.isValid());
    QString error;
    QVERIFY2(_sim.start({}, &error), qPrintable(error));
    // With no idle time allowed, the sign-in succeeds but the session has run out by the next
    // request. The "session expired" row depends on that.
    QVERIFY2(_expiringSim.start({u"--idle-seconds"_s, u"0"_s}, &error), qPrintable(error));
}

// A caller that has to set up the child itself, as the terminal test does with a child process
// modifier, passes its own QProcess; otherwise a local one is used. The program, arguments and
// environment are set here in both cases, so values the caller gave for those are overwritten.
CliRun TestVentoraCli::run(const QStringList &arguments, const QByteArray &input, QProcess *prepared)
{
    QProcess own;
    QProcess &process = prepared ? *prepared : own;
    // The inherited environment is kept and only the configuration directory is redirected.
    // Without that, QSettings in the child would read the preferences of whoever runs the tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, _config.path());
    process.setProcessEnvironment(environment);
    process.setProgram(QStringLiteral(VTA_CLI_EXECUTABLE));
    process.setArguments(arguments);
    // The spy has to exist before start(): a quick child can finish during waitForStarted(), and a
    // signal emitted then would be missed. That is also why the wait below first checks whether
    // the spy already holds an entry.
    QSignalSpy finished(&process, &QProcess::finished);
    process.start();
    if (!process.waitForStarted()) {
        return {};
    }
    process.write(input);
    // Closing the channel gives the child an end of file after the input, so a child reading
    // standard input with nothing to read does not block.
    process.closeWriteChannel();
    // The event loop keeps running meanwhile: the fake service lives in this process.
    if (finished.isEmpty() && !finished.wait(120'000)) {
        // Reached after two minutes without an end. The empty result carries -1, so the calling
        // test fails on the exit status.
        process.kill();
        return {};
    }
    CliRun result;
    // exitCode() means something only after a normal exit; a crash is mapped to -1 so it cannot
    // pass for a status the program chose.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// These options come first and the caller appends the command. They include --password-stdin, so
// the matching run() call has to supply the password and a line end as input.
QStringList TestVentoraCli::simArguments(const SimProcess &sim, const QString &user) const
{
    return {u"--endpoint"_s,      sim.endpoint().toString(), u"--ca-file"_s, simCa, u"--user"_s, user,
            u"--password-stdin"_s};
}

void TestVentoraCli::saveSettings(const QString &json)
{
    // The path is the one QSettings derives below XDG_CONFIG_HOME in INI format, and run() points
    // the child at the same directory. The preferences are one JSON string under a single key.
    QSettings settings(_config.filePath(u"Kelmar/Ventora.ini"_s), QSettings::IniFormat);
    settings.setValue(u"ventora.preferences.v1"_s, json);
    // Writes the file now. The child is another process and reads from disk, so a value still held
    // in memory would not reach it.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

// Three values switch checks off: an empty list means the JSON document is itself the record, rows
// of -1 leaves the count open though at least one record is still required, and an empty
// firstValue skips the comparison of the first field.
void TestVentoraCli::commandsAnswerInEveryFormat_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstValue"); // of the first field of the first record

    // The order matters: the CSV header and the table heading are compared with these names as
    // listed.
    const QStringList guideFields{u"sequence"_s,         u"guideId"_s,          u"stateCode"_s,
                                  u"stateDescription"_s, u"stateAt"_s,          u"officialNumber"_s,
                                  u"wasteCode"_s,        u"wasteDescription"_s, u"quantity"_s};
    // No --company here, since this command lists the companies to choose from. The other rows
    // sign in as the same user, who is offered three, and so have to name one.
    QTest::newRow("companies") << QStringList{u"companies"_s} << u"companies"_s
                               << QStringList{u"companyCode"_s, u"companyName"_s} << 3 << u"RECIVALE"_s;
    QTest::newRow("contexts") << QStringList{u"--company"_s, u"RECIVALE"_s, u"contexts"_s}
                              << u"authorizedContexts"_s
                              << QStringList{u"sequence"_s, u"profile"_s, u"profileDescription"_s,
                                             u"functionCode"_s, u"supported"_s}
                              << 3 << u"1"_s;
    QTest::newRow("states") << QStringList{u"--company"_s, u"ECOLIS"_s, u"states"_s} << u"states"_s
                            << QStringList{u"code"_s, u"description"_s, u"isOpen"_s, u"isFinal"_s} << -1
                            << QString();
    QTest::newRow("operations") << QStringList{u"--company"_s, u"ECOLIS"_s, u"operations"_s}
                                << u"operations"_s << QStringList{u"code"_s, u"description"_s} << -1
                                << QString();
    QTest::newRow("groups and flows")
        << QStringList{u"--company"_s, u"ECOLIS"_s, u"groups-flows"_s} << u"catalogItems"_s
        << QStringList{u"type"_s, u"code"_s, u"description"_s} << -1 << QString();
    // With 25 records to a page, page 1 holds sequences 1 to 25, so page 2 starts at 26. A
    // sequence that restarted on each page would give 1.
    QTest::newRow("ler page 2") << QStringList{u"--company"_s, u"ECOLIS"_s, u"ler"_s, u"--page"_s, u"2"_s}
                                << u"lerCodes"_s << QStringList{u"sequence"_s, u"code"_s, u"description"_s}
                                << 25 << u"26"_s;
    QTest::newRow("guides page 2") << QStringList{u"--company"_s, u"RECIVALE"_s, u"--profile"_s,
                                                  u"producer"_s,  u"guides"_s,   u"--page"_s,
                                                  u"2"_s}
                                   << u"guides"_s << guideFields << 25 << u"26"_s;
    // The guide is looked up on the page named, and this one is on page 2. The "guide not on the
    // page" row asks for the same guide without --page and expects a failure.
    QTest::newRow("guide detail") << QStringList{u"--company"_s, u"RECIVALE"_s, u"--context"_s, u"1"_s,
                                                 u"guide"_s,     u"240008"_s,   u"--page"_s,    u"2"_s}
                                  << QString()
                                  << QStringList{u"guideId"_s,
                                                 u"stateCode"_s,
                                                 u"stateDescription"_s,
                                                 u"stateAt"_s,
                                                 u"officialNumber"_s,
                                                 u"senderEstablishment"_s,
                                                 u"senderLocality"_s,
                                                 u"recipientEstablishment"_s,
                                                 u"recipientLocality"_s,
                                                 u"wasteCode"_s,
                                                 u"wasteDescription"_s,
                                                 u"operationCode"_s,
                                                 u"operationDescription"_s,
                                                 u"groupCode"_s,
                                                 u"groupDescription"_s,
                                                 u"quantity"_s,
                                                 u"transportEndedAt"_s}
                                  << 1 << u"240008"_s;
}

// Runs the same command three times. The JSON answer is checked against the row first and then
// supplies the record count and paging values that the CSV and table answers are held to.
void TestVentoraCli::commandsAnswerInEveryFormat()
{
    QFETCH(QStringList, command);
    QFETCH(QString, list);
    QFETCH(QStringList, fields);
    QFETCH(int, rows);
    QFETCH(QString, firstValue);

    const QStringList base = simArguments(_sim) + command;

    // JSON: one document, the records under their list's name (or the record itself).
    const CliRun json = run(base + QStringList{u"--format"_s, u"json"_s}, anaPassword + '\n');
    QVERIFY2(json.exitCode == 0, json.err.constData());
    QJsonParseError error{};
    const QJsonObject document = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // A single record is wrapped in an array of one, so the checks below serve both shapes and
    // rows is 1 for the guide detail.
    const QJsonArray records = list.isEmpty() ? QJsonArray{document} : document.value(list).toArray();
    if (rows >= 0) {
        QCOMPARE(records.size(), rows);
    }
    QVERIFY(!records.isEmpty());
    for (const QJsonValue &record : records) {
        // Equal size plus the presence of each name means exactly these fields, with none extra.
        // Order is not checked here because QJsonObject sorts its keys; the CSV and table headings
        // cover it.
        QCOMPARE(record.toObject().keys().size(), fields.size());
        for (const QString &field : fields) {
            QVERIFY2(record.toObject().contains(field), qPrintable(field));
        }
    }
    const QJsonValue first = records.first().toObject().value(fields.first());
    if (!firstValue.isEmpty()) {
        // Codes arrive as strings and sequences or identifiers as numbers, so numbers are turned
        // into text first: the number 26 is compared as "26".
        QCOMPARE(first.isString() ? first.toString() : QString::number(first.toInteger()), firstValue);
    }

    // CSV: the field names, then one line per record.
    const CliRun csv = run(base + QStringList{u"--format"_s, u"csv"_s}, anaPassword + '\n');
    QCOMPARE(csv.exitCode, 0);
    QVERIFY(csv.out.endsWith("\r\n"));
    // Only the last CRLF is removed, so after splitting at the line feed the header still ends in
    // a carriage return, as the next check expects. That holds because at least one record follows
    // it. Three companies give four lines.
    const QList<QByteArray> lines = csv.out.chopped(2).split('\n');
    QCOMPARE(lines.first(), fields.join(u',').toUtf8() + '\r');
    QCOMPARE(lines.size(), records.size() + 1);

    // Table: the field names as the heading, one line per record, then the paging if any.
    const CliRun table = run(base + QStringList{u"--format"_s, u"table"_s}, anaPassword + '\n');
    QCOMPARE(table.exitCode, 0);
    const QStringList tableLines = QString::fromUtf8(table.out).split(u'\n', Qt::SkipEmptyParts);
    // A single record is laid out vertically, one line per field starting with its name, instead
    // of as a heading and a row.
    if (list.isEmpty()) {
        QCOMPARE(tableLines.size(), fields.size());
        QVERIFY(tableLines.first().startsWith(fields.first()));
    } else {
        QCOMPARE(tableLines.first().split(u' ', Qt::SkipEmptyParts), fields);
        // The JSON answer tells whether the list is paged. Page 2 of the guides gives 27 lines:
        // the heading, 25 records and the paging line.
        const bool paged = document.contains(u"totalRecords"_s);
        QCOMPARE(tableLines.size(), records.size() + 1 + (paged ? 1 : 0));
        if (paged) {
            QCOMPARE(tableLines.last(), u"Página %1 · Total: %2"_s.arg(document.value(u"page"_s).toInt())
                                            .arg(document.value(u"totalRecords"_s).toInt()));
        }
    }
}

void TestVentoraCli::smallFixtureIsWrittenExactly_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    // Compared as text, so indentation and key order count too. The keys follow the field order,
    // with isOpen before isFinal; QJsonDocument would sort them the other way round.
    const QString json =
        u"{\n  \"states\": [\n    {\n      \"code\": \"AB\",\n      \"description\": \"Aberta\",\n"
        u"      \"isOpen\": true,\n      \"isFinal\": false\n    },\n    {\n"
        u"      \"code\": \"FE\",\n      \"description\": \"Fechada\",\n"
        u"      \"isOpen\": false,\n      \"isFinal\": true\n    }\n  ]\n}\n"_s;
    QTest::newRow("json") << u"json"_s << json;
    // Standard output is a pipe here, not a terminal.
    QTest::newRow("not a terminal: json") << QString() << json;
    // Lines end in CRLF, the last one included, and booleans are written as words.
    QTest::newRow("csv") << u"csv"_s
                         << u"code,description,isOpen,isFinal\r\nAB,Aberta,true,false\r\n"
                            u"FE,Fechada,false,true\r\n"_s;
    // Columns are as wide as their widest cell plus two spaces: "description" has 11 characters,
    // so "Aberta" with 6 is followed by 7 spaces. The last column gets no padding, so lines have
    // no trailing spaces.
    QTest::newRow("table") << u"table"_s
                           << u"code  description  isOpen  isFinal\n"
                              u"AB    Aberta       true    false\n"
                              u"FE    Fechada      false   true\n"_s;
}

// No --company is given: the sign-in reply offers a single company, and the command must settle on
// it by itself. With several on offer the same command ends with status 2.
void TestVentoraCli::smallFixtureIsWrittenExactly()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);

    FakeHttpsService service;
    QVERIFY(service.isListening());
    service.setResponder(responder(MobScript::states));
    QStringList arguments{u"--endpoint"_s,      service.url(u"/Servico.asmx"_s).toString(),
                          u"--ca-file"_s,       fakeCa,
                          u"--user"_s,          u"ana"_s,
                          u"--password-stdin"_s};
    // An empty format leaves the option out, which makes the program choose by the kind of output
    // it has.
    if (!format.isEmpty()) {
        arguments += {u"--format"_s, format};
    }
    const CliRun result = run(arguments + QStringList{u"states"_s}, "segredo\n");
    QVERIFY2(result.exitCode == 0, result.err.constData());
    QCOMPARE(QString::fromUtf8(result.out), expected);
    QVERIFY(result.err.isEmpty());
    // One sign-in, one request for the states.
    QCOMPARE(service.requests().size(), 2);
}

// The service holds 150 guides at 25 to a page, so --all has to join six pages into one document.
// It keeps the total and the page size but has no page number, as the records come from several.
void TestVentoraCli::readsEveryPage()
{
    const QStringList base =
        simArguments(_sim) + QStringList{u"--company"_s, u"RECIVALE"_s, u"--profile"_s, u"producer"_s};
    const CliRun json =
        run(base + QStringList{u"--format"_s, u"json"_s, u"guides"_s, u"--all"_s}, anaPassword + '\n');
    QVERIFY2(json.exitCode == 0, json.err.constData());
    const QJsonObject document = QJsonDocument::fromJson(json.out).object();
    QCOMPARE(document.value(u"totalRecords"_s).toInt(), 150);
    QCOMPARE(document.value(u"pageSize"_s).toInt(), 25);
    QVERIFY(!document.contains(u"page"_s));
    const QJsonArray guides = document.value(u"guides"_s).toArray();
    QCOMPARE(guides.size(), 150);
    QSet<qint64> identifiers;
    for (qsizetype index = 0; index < guides.size(); ++index) {
        const QJsonObject guide = guides.at(index).toObject();
        // Requires 1 to 150 in order, so a page that is lost, repeated or out of place shows up at
        // the first wrong position.
        QCOMPARE(guide.value(u"sequence"_s).toInteger(), index + 1);
        identifiers.insert(guide.value(u"guideId"_s).toInteger());
    }
    // Distinct identifiers rule out a page fetched twice and merely renumbered, which the sequence
    // check alone would let through.
    QCOMPARE(identifiers.size(), 150);

    // Filtered: every page of the guides in one state, and only those.
    const QString state = guides.first().toObject().value(u"stateCode"_s).toString();
    const CliRun filtered =
        run(base + QStringList{u"--format"_s, u"json"_s, u"guides"_s, u"--all"_s, u"--state"_s, state},
            anaPassword + '\n');
    QVERIFY2(filtered.exitCode == 0, filtered.err.constData());
    const QJsonObject filteredDocument = QJsonDocument::fromJson(filtered.out).object();
    const QJsonArray inState = filteredDocument.value(u"guides"_s).toArray();
    QCOMPARE(inState.size(), filteredDocument.value(u"totalRecords"_s).toInt());
    // The expected number is counted from the unfiltered run, so the filtered total is checked
    // against the data and not just against itself.
    qsizetype expected = 0;
    for (const QJsonValue &guide : guides) {
        expected += guide.toObject().value(u"stateCode"_s).toString() == state ? 1 : 0;
    }
    QCOMPARE(inState.size(), expected);
}

void TestVentoraCli::exitStatusOfEachFailure_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the sign-in arguments, when `signIn`
    QTest::addColumn<bool>("signIn");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // the first line written to standard error

    const QByteArray good = anaPassword + '\n';
    QTest::newRow("unknown command") << QStringList{u"guias"_s} << false << QByteArray() << 2
                                     << u"Comando desconhecido: guias"_s;
    QTest::newRow("no user") << QStringList{u"--password-stdin"_s, u"states"_s} << false << good << 2
                             << u"Informe o utilizador."_s;
    QTest::newRow("empty password") << QStringList{u"states"_s} << true << QByteArray("  \n") << 2
                                    << u"Informe a senha."_s;
    QTest::newRow("no terminal for the password")
        << QStringList{u"--user"_s, u"ana.silva"_s, u"states"_s} << false << QByteArray() << 2
        << u"Não há um terminal para pedir a senha. Use --password-stdin."_s;
    QTest::newRow("several companies, none chosen")
        << QStringList{u"states"_s} << true << good << 2
        << u"Escolha a empresa com --company: RECIVALE, TRANSNORTE, ECOLIS"_s;
    QTest::newRow("company not offered") << QStringList{u"--company"_s, u"PADARIA"_s, u"states"_s} << true
                                         << good << 2 << u"Empresa não disponível neste acesso: PADARIA"_s;
    QTest::newRow("filter date before 1753")
        << QStringList{u"--company"_s, u"RECIVALE"_s, u"--context"_s, u"1"_s,
                       u"guides"_s,    u"--from"_s,   u"1700-01-01"_s}
        << true << good << 2
        << u"Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999."_s;
    QTest::newRow("filter range reversed")
        << QStringList{u"--company"_s, u"RECIVALE"_s,   u"--context"_s, u"1"_s,         u"guides"_s,
                       u"--from"_s,    u"2025-02-01"_s, u"--to"_s,      u"2025-01-01"_s}
        << true << good << 2
        << u"Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999."_s;
    QTest::newRow("state not in the catalog")
        << QStringList{u"--company"_s, u"RECIVALE"_s, u"--context"_s, u"1"_s,
                       u"guides"_s,    u"--state"_s,  u"ZZ"_s}
        << true << good << 2
        << u"Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999."_s;
    QTest::newRow("guide not on the page")
        << QStringList{u"--company"_s, u"RECIVALE"_s, u"--context"_s, u"1"_s, u"guide"_s, u"240008"_s} << true
        << good << 2 << u"A guia não está na página indicada: 240008"_s;
    QTest::newRow("search too long")
        << QStringList{u"--company"_s, u"ECOLIS"_s, u"ler"_s, u"--search"_s, QString(201, u'x')} << true
        << good << 2
        << u"Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 "
           u"e tamanho entre 1 e 200."_s;
    QTest::newRow("several contexts, none chosen")
        << QStringList{u"--company"_s, u"RECIVALE"_s, u"guides"_s} << true << good << 2
        << u"Escolha o contexto com --context ou --profile: 1, 2, 3"_s;
    QTest::newRow("sign-in refused") << QStringList{u"companies"_s} << true << QByteArray("ventora#2024\n")
                                     << 3
                                     << u"Não foi possível iniciar sessão. Verifique os dados informados."_s;
    QTest::newRow("endpoint not https")
        << QStringList{u"--endpoint"_s,       u"http://127.0.0.1:1/ventora/Servico.asmx"_s,
                       u"--user"_s,           u"ana"_s,
                       u"--password-stdin"_s, u"companies"_s}
        << false << good << 2
        << u"--endpoint não é um endereço HTTPS canónico: http://127.0.0.1:1/ventora/Servico.asmx"_s;
    // Normalisation would rewrite it (upper-case scheme and host): refused as written.
    QTest::newRow("endpoint not canonical")
        << QStringList{u"--endpoint"_s, u"HTTPS://LOCALHOST/ventora/Servico.asmx"_s, u"companies"_s} << false
        << good << 2 << u"--endpoint não é um endereço HTTPS canónico: HTTPS://LOCALHOST/ventora/Servico.asmx"_s;
    QTest::newRow("context not offered")
        << QStringList{u"--company"_s, u"RECIVALE"_s, u"--context"_s, u"99"_s, u"guides"_s} << true << good
        << 4 << u"Contexto não disponível: 99"_s;
    QTest::newRow("profile without a context")
        << QStringList{u"--company"_s, u"RECIVALE"_s, u"--profile"_s, u"transporter"_s, u"guides"_s} << true
        << good << 4 << u"Não existe um contexto válido para esta consulta."_s;
    QTest::newRow("nothing listening")
        << QStringList{u"--endpoint"_s,       FakeHttpsService::unusedUrl().toString() + u"Servico.asmx"_s,
                       u"--user"_s,           u"ana"_s,
                       u"--password-stdin"_s, u"companies"_s}
        << false << good << 5 << u"Não foi possível estabelecer ligação ao serviço de acesso."_s;
    QTest::newRow("stand-in not trusted")
        << QStringList{u"--endpoint"_s,       u"SIM"_s,      u"--user"_s, u"ana.silva"_s,
                       u"--password-stdin"_s, u"companies"_s}
        << false << good << 5 << u"Não foi possível validar a ligação segura."_s;
    QTest::newRow("session expired") << QStringList{u"EXPIRING"_s, u"--company"_s, u"RECIVALE"_s,
                                                    u"contexts"_s}
                                     << true << good << 4 << u"A sessão não está válida. Entre novamente."_s;
    QTest::newRow("printer without an address") << QStringList{u"print-test"_s} << false << QByteArray() << 7
                                                << u"Indique o endereço da impressora."_s;
}

void TestVentoraCli::exitStatusOfEachFailure()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, signIn);
    QFETCH(QByteArray, password);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    // Clears what an earlier test may have saved. A saved language would change the messages and a
    // saved printer would change the print-test row.
    saveSettings(u"{}"_s);
    const SimProcess &sim = arguments.value(0) == u"EXPIRING" ? _expiringSim : _sim;
    if (arguments.value(0) == u"EXPIRING") {
        arguments.removeFirst();
    }
    // This replaces the letters SIM anywhere inside an argument, so a new row must not contain
    // them in capitals for another purpose. It runs before the sign-in arguments are added, which
    // keeps the certificate path out of its reach.
    arguments.replaceInStrings(u"SIM"_s, sim.endpoint().toString());
    const CliRun result = run((signIn ? simArguments(sim) : QStringList()) + arguments, password);
    QCOMPARE(result.exitCode, exitCode);
    // A failed command must leave standard output empty, so a script reading it does not take a
    // message for data.
    QVERIFY(result.out.isEmpty());
    const QStringList lines = QString::fromUtf8(result.err).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    // The messages are the pt-PT texts, as the translation table words them.
    QCOMPARE(lines.first(), u"ventora-cli: "_s + AppTranslations::text(message, u"pt-PT"_s));
}

void TestVentoraCli::serviceFailuresAreClassified_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("diagnostic");

    // The script does not matter in this row: the connection fails on the certificate before a
    // request is answered.
    QTest::newRow("untrusted certificate")
        << int(MobScript::states) << false << 5 << u"diagnostic: ACCESS_CERTIFICATE"_s;
    QTest::newRow("item count mismatch") << int(MobScript::itemCountMismatch) << true << 6
                                         << u"diagnostic: MOB_DATASET_CONTRACT itemCountMismatch"_s;
    QTest::newRow("SOAP fault") << int(MobScript::soapFault) << true << 6 << u"diagnostic: MOB_SOAP_FAULT"_s;
    QTest::newRow("HTTP status") << int(MobScript::httpError) << true << 6 << u"diagnostic: MOB_HTTP"_s;
    QTest::newRow("business failure")
        << int(MobScript::businessFailure) << true << 7 << u"diagnostic: MOB_BUSINESS_FAILURE"_s;
}

// Runs the same failure twice, without and with --diagnostic. The option must not change the exit
// status; it only adds the technical line.
void TestVentoraCli::serviceFailuresAreClassified()
{
    QFETCH(int, script);
    QFETCH(bool, trusted);
    QFETCH(int, exitCode);
    QFETCH(QString, diagnostic);

    FakeHttpsService service(trusted ? FakeHttpsService::Certificate::trusted
                                     : FakeHttpsService::Certificate::untrusted);
    QVERIFY(service.isListening());
    service.setResponder(responder(MobScript(script)));
    const QStringList arguments{u"--endpoint"_s,       service.url(u"/Servico.asmx"_s).toString(),
                                u"--ca-file"_s,        fakeCa,
                                u"--user"_s,           u"ana"_s,
                                u"--password-stdin"_s, u"states"_s};

    const CliRun plain = run(arguments, "segredo\n");
    QCOMPARE(plain.exitCode, exitCode);
    QVERIFY(plain.out.isEmpty());
    QVERIFY(!plain.err.contains("diagnostic: "));

    const CliRun traced = run(QStringList{u"--diagnostic"_s} + arguments, "segredo\n");
    QCOMPARE(traced.exitCode, exitCode);
    const QStringList lines = QString::fromUtf8(traced.err).split(u'\n', Qt::SkipEmptyParts);
    // Exactly the message and the diagnostic, in that order.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.last(), diagnostic);
}

void TestVentoraCli::messagesFollowTheLanguage()
{
    const QString source = u"Comando desconhecido: guias"_s;
    for (const QString &language : {u"de"_s, u"en"_s, u"pt-BR"_s}) {
        const CliRun result = run({u"--language"_s, language, u"guias"_s});
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(QString::fromUtf8(result.err),
                 u"ventora-cli: "_s + AppTranslations::text(source, language) + u'\n');
    }
    // Guards the loop above: if the German text equalled the source, the comparison would also
    // pass for a program that ignores the language.
    QVERIFY(AppTranslations::text(source, u"de"_s) != source);

    // Without --language, the language saved in the settings.
    saveSettings(u"{\"language\":\"fr\"}"_s);
    const CliRun saved = run({u"guias"_s});
    // Put back before the comparison, because a failing QCOMPARE leaves the function and French
    // would remain for the tests that follow.
    saveSettings(u"{}"_s);
    QCOMPARE(QString::fromUtf8(saved.err),
             u"ventora-cli: "_s + AppTranslations::text(source, u"fr"_s) + u'\n');

    // The help lists every exit status in the language asked for.
    const CliRun help = run({u"--help"_s, u"--language"_s, u"en"_s});
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    QVERIFY(text.contains(AppTranslations::text(u"Sessão terminada ou sem contexto válido."_s, u"en"_s)));
    QVERIFY(text.contains(u"print-test"_s));
}

// Covers both outcomes of the sign-in, and a failure after it: the last row signs in and then
// names a company that is not offered.
void TestVentoraCli::passwordIsNeverShown_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("password");

    QTest::newRow("refused, json") << QStringList{u"--format"_s, u"json"_s, u"companies"_s}
                                   << QByteArray("Segredo-Errado#1");
    QTest::newRow("refused, table") << QStringList{u"--format"_s, u"table"_s, u"companies"_s}
                                    << QByteArray("Segredo-Errado#1");
    QTest::newRow("accepted, csv") << QStringList{u"--format"_s, u"csv"_s, u"companies"_s} << anaPassword;
    QTest::newRow("accepted, failing later")
        << QStringList{u"--format"_s, u"json"_s, u"--company"_s, u"NADA"_s, u"states"_s} << anaPassword;
}

void TestVentoraCli::passwordIsNeverShown()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, password);

    const CliRun result =
        run(simArguments(_sim) + QStringList{u"--diagnostic"_s} + arguments, password + "\r\n");
    // The three outcomes the rows lead to: 0 for the accepted list, 2 for the unknown company, 3
    // for a refused sign-in. A crash or a timeout gives -1 and fails here.
    QVERIFY(result.exitCode == 0 || result.exitCode == 2 || result.exitCode == 3);
    QVERIFY(!result.out.contains(password));
    QVERIFY(!result.err.contains(password));
    // A child that wrote nothing would meet the two checks above without proving anything.
    QVERIFY(!result.out.isEmpty() || !result.err.isEmpty());
}

// Gives the child a pseudo-terminal as its controlling terminal, waits for the prompt, types the
// password and examines what the terminal showed. Standard input stays the pipe from run(), so the
// password can reach the program only through the terminal.
void TestVentoraCli::readsThePasswordFromTheTerminalWithoutEcho()
{
    // A terminal of its own for the child: the test plays the user at the other end.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    // Both calls have to come before the other end is opened, which would otherwise fail.
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    // ptsname() returns a static buffer; the copy keeps the name for the child.
    const QByteArray slaveName = ::ptsname(master);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    QProcess process;
    // Runs in the child between fork and exec, so it keeps to plain system calls. setsid() must
    // come first: only a session leader without a controlling terminal can acquire one through
    // TIOCSCTTY. The descriptor can then be closed, since the terminal remains reachable as
    // /dev/tty.
    process.setChildProcessModifier([slaveName] {
        ::setsid();
        const int slave = ::open(slaveName.constData(), O_RDWR);
        ::ioctl(slave, TIOCSCTTY, 0);
        ::close(slave);
    });
    QByteArray seen;
    // Reads until nothing is left. The descriptor is non-blocking, so an empty terminal ends the
    // loop with an error instead of stalling the event loop. The bytes are collected because the
    // prompt may arrive in pieces.
    const auto readTerminal = [master, &seen] {
        char buffer[256];
        ssize_t count = 0;
        while ((count = ::read(master, buffer, sizeof buffer)) > 0) {
            seen.append(buffer, count);
        }
    };
    const QByteArray prompt = AppTranslations::text(u"Senha: "_s, u"pt-PT"_s).toUtf8();
    QTimer typist;
    typist.setInterval(20);
    bool typed = false;
    // Fires while run() keeps the event loop going. Typing waits for the prompt, since characters
    // sent while the terminal still echoes would come back into seen. The flag makes sure the line
    // is typed once, as the prompt stays in seen on later ticks.
    connect(&typist, &QTimer::timeout, this, [&] {
        readTerminal();
        if (!typed && seen.contains(prompt)) {
            typed = true;
            const QByteArray line = anaPassword + '\n';
            QCOMPARE(::write(master, line.constData(), size_t(line.size())), ssize_t(line.size()));
        }
    });
    typist.start();
    // The arguments are spelled out because simArguments() would add --password-stdin.
    const CliRun result =
        run({u"--endpoint"_s, _sim.endpoint().toString(), u"--ca-file"_s, simCa, u"--user"_s, u"ana.silva"_s,
             u"--language"_s, u"pt-PT"_s, u"--format"_s, u"json"_s, u"companies"_s},
            {}, &process);
    typist.stop();
    // Picks up what was written after the last tick, so a late echo is not overlooked.
    readTerminal();
    ::close(master);

    QVERIFY2(result.exitCode == 0, result.err.constData());
    // Shows that the prompt appeared and the password was typed, so the success is not owed to
    // another source.
    QVERIFY(typed);
    QVERIFY(seen.startsWith(prompt));
    QVERIFY(!seen.contains(anaPassword));
    QVERIFY(!result.out.contains(anaPassword));
    QCOMPARE(QJsonDocument::fromJson(result.out).object().value(u"companies"_s).toArray().size(), 3);
}

void TestVentoraCli::printTestSendsTheTicketToTheSavedPrinter()
{
    QTcpServer printer;
    // Without a port number the system picks a free one, which is why the settings below are built
    // from serverPort().
    QVERIFY(printer.listen(QHostAddress::LocalHost));
    QByteArray received;
    connect(&printer, &QTcpServer::newConnection, this, [&] {
        QTcpSocket *socket = printer.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, this, [socket, &received] { received += socket->readAll(); });
    });
    // The blanks around the host are deliberate input: the output below must show it trimmed.
    saveSettings(u"{\"printer\":\"network\",\"paperWidth\":58,\"host\":\" 127.0.0.1 \",\"port\":%1}"_s.arg(
        printer.serverPort()));

    const CliRun result = run({u"--format"_s, u"json"_s, u"print-test"_s});
    QVERIFY2(result.exitCode == 0, result.err.constData());
    QCOMPARE(QString::fromUtf8(result.out),
             u"{\n  \"printer\": \"network\",\n  \"host\": \"127.0.0.1\",\n"
             u"  \"port\": %1,\n  \"paperWidth\": 58\n}\n"_s.arg(printer.serverPort()));
    // The child may have exited before this process has read all the bytes. The macro keeps
    // handling events until the ticket is complete or its time runs out.
    QTRY_COMPARE(received, printerTestTicket(58));

    // Nothing listening there any more: a network failure.
    const quint16 port = printer.serverPort();
    printer.close();
    saveSettings(u"{\"printer\":\"network\",\"host\":\"127.0.0.1\",\"port\":%1}"_s.arg(port));
    const CliRun refused = run({u"print-test"_s});
    saveSettings(u"{}"_s);
    // The same status as a service that cannot be reached, whereas a printer with no address
    // configured gives 7.
    QCOMPARE(refused.exitCode, 5);
    QVERIFY(refused.err.startsWith(
        u"ventora-cli: Não foi possível imprimir. Verifique a impressora e as permissões.\n"_s.toUtf8()));
}

// Creates a QCoreApplication, so the tests need no display but still have the event loop that the
// sockets and child processes depend on.
QTEST_GUILESS_MAIN(TestVentoraCli)
#include "tst_ventora_cli.moc"
