/*
 * Sends requests through SoapMobTransport to a local HTTPS service that answers as scripted, and
 * checks both sides: what the service received and what the caller got back. A reply passes the
 * transport's own checks (certificate, time limit, size, status, UTF-8) before the response parser
 * sees it, and the stage in the shared AuthDiagnostic shows which of the two ended the exchange.
 * Each test starts its own service and sets the response before sending, then waits for the task
 * before reading the diagnostic or the recorded requests.
 */
#include "core/soap/mob_test_support.h"
#include "core/soap/soap_mob_transport.h"
#include "support/fake_https_service.h"
#include "support/task_wait.h"

#include <QTest>
#include <chrono>
#include <memory>
#include <optional>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;
using Framing = FakeHttpsResponse::Framing;

// Two mebibytes, 2 x 1,048,576, counted in bytes of the decompressed body. A reply of exactly this
// size must pass, one byte more must not.
constexpr qsizetype cap = 2'097'152;

// The default limit of ten seconds is far above what a local exchange should need, so the tests
// about time pass a short one of their own.
SoapMobTransport transportTo(const QUrl &endpoint, std::chrono::milliseconds timeLimit = 10s)
{
    return SoapMobTransport({AccessConfiguration(endpoint.toString(QUrl::FullyEncoded)), serviceNamespace(),
                             &FakeHttpsService::testCaCertificates, timeLimit});
}

// The body goes out as a single chunk; tests that need several pieces or a delay overwrite those
// fields afterwards.
FakeHttpsResponse answer(int status, const QByteArray &body, Framing framing = Framing::contentLength)
{
    FakeHttpsResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    response.chunks = {body};
    response.framing = framing;
    return response;
}

// A valid states reply padded with a comment to exactly `size` UTF-8 bytes.
QByteArray statesReplyOfSize(qsizetype size)
{
    const QByteArray reply = mobReply(statesDatasetElement()).toUtf8();
    // The 7 stands for the comment marks, four bytes to open and three to close. The size asked
    // for must be at least the reply plus those 7 bytes, or the filler length would go negative. A
    // comment after the root element is legal XML, so the reply stays valid.
    return reply + "<!--" + QByteArray(size - reply.size() - 7, 'x') + "-->";
}

// The same bytes in pieces, as a network delivers them.
QList<QByteArray> inPieces(const QByteArray &bytes, qsizetype piece)
{
    QList<QByteArray> pieces;
    // The last piece may be shorter, since mid stops at the end: 2,097,152 bytes in pieces of
    // 300,000 give six full ones and one of 297,152.
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        pieces.append(bytes.mid(at, piece));
    }
    return pieces;
}

} // namespace

Q_DECLARE_METATYPE(ventora::FakeHttpsResponse)
Q_DECLARE_METATYPE(std::optional<int>)

class TestSoapMobTransport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sendsExactlyOneRequest();
    void returnsTheParsedDataset_data();
    void returnsTheParsedDataset();
    void mapsFailures_data();
    void mapsFailures();
    void refusesAnUntrustedCertificate();
    void reportsNothingListening();
    void worksWithoutDiagnostic();
};

void TestSoapMobTransport::sendsExactlyOneRequest()
{
    FakeHttpsService service;
    QVERIFY(service.isListening());
    service.setResponse(answer(200, mobReply(statesDatasetElement()).toUtf8()));

    // Contains characters of two and three UTF-8 bytes, so a wrong encoding of the body would show
    // in the comparison below.
    const QString envelope = u"<Envelope>sessão €</Envelope>"_s;
    const auto diagnostic = std::make_shared<AuthDiagnostic>();
    wait(transportTo(service.url(u"/Servico.asmx"_s)).send(envelope, MobileAction::listStates, diagnostic));

    QCOMPARE(service.requests().size(), 1);
    const FakeHttpsRequest &request = service.requests().first();
    QCOMPARE(request.method, "POST");
    QCOMPARE(request.path, "/Servico.asmx");
    QCOMPARE(request.header("Content-Type"), "text/xml; charset=utf-8");
    // Counted as well as compared, because a second header of the same name could slip past a
    // check of the value alone.
    QCOMPARE(request.headerCount("Content-Type"), 1);
    // The action is the service namespace followed directly by Mob, and the double quotes are part
    // of the header value.
    QCOMPARE(request.header("SOAPAction"), '"' + serviceNamespace().toUtf8() + "Mob\"");
    QCOMPARE(request.headerCount("SOAPAction"), 1);
    QCOMPARE(request.body, envelope.toUtf8());
    QCOMPARE(diagnostic->mobAttempts(), 1);
}

// Each row delivers a good dataset in a different manner. Three of them sit exactly on the size
// limit, to prove that the limit itself is still allowed.
void TestSoapMobTransport::returnsTheParsedDataset_data()
{
    QTest::addColumn<FakeHttpsResponse>("response");

    QTest::newRow("200") << answer(200, mobReply(statesDatasetElement()).toUtf8());
    QTest::newRow("201") << answer(201, mobReply(statesDatasetElement()).toUtf8());
    QTest::newRow("exactly the cap, declared") << answer(200, statesReplyOfSize(cap));
    FakeHttpsResponse chunked = answer(200, {}, Framing::chunked);
    chunked.chunks = inPieces(statesReplyOfSize(cap), 300'000);
    QTest::newRow("exactly the cap, chunked") << chunked;
    // Without a declared length or chunk framing, the closing of the connection is the one sign
    // that the body is complete.
    FakeHttpsResponse trickle = answer(200, {}, Framing::none);
    trickle.chunks = inPieces(mobReply(statesDatasetElement()).toUtf8(), 97);
    trickle.chunkDelay = 1ms;
    QTest::newRow("in small pieces until the connection closes") << trickle;
    // The limit applies to the size after decompression. The body sent is far smaller, because the
    // filler is one repeated letter.
    FakeHttpsResponse compressed = answer(200, statesReplyOfSize(cap));
    compressed.gzip = true;
    QTest::newRow("exactly the cap once decompressed, gzip") << compressed;
}

void TestSoapMobTransport::returnsTheParsedDataset()
{
    QFETCH(FakeHttpsResponse, response);

    FakeHttpsService service;
    QVERIFY(service.isListening());
    const int status = response.status;
    service.setResponse(response);
    const auto diagnostic = std::make_shared<AuthDiagnostic>();
    const ParsedDataset dataset =
        wait(transportTo(service.url()).send(u"<x/>"_s, MobileAction::listStates, diagnostic));

    QCOMPARE(dataset.states().size(), 2);
    QCOMPARE(diagnostic->httpStatus(), std::optional(status));
    // The transport passes its diagnostic on to the parser, so after a success it shows the
    // parser's stage next to the HTTP status.
    QCOMPARE(diagnostic->stage(), Stage::datasetParser);
    QCOMPARE(diagnostic->code(), Code::mobDatasetOk);
    QCOMPARE(diagnostic->mobAttempts(), 1);
}

// The stage column separates what the transport refuses by itself from what it leaves to the
// parser. The status column is empty where no response header ever arrived.
void TestSoapMobTransport::mapsFailures_data()
{
    QTest::addColumn<FakeHttpsResponse>("response");
    QTest::addColumn<int>("timeLimitMs");
    QTest::addColumn<MobFailureKind>("kind");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<Category>("category");
    QTest::addColumn<Code>("code");
    QTest::addColumn<std::optional<int>>("httpStatus");

    const QByteArray oversized = statesReplyOfSize(cap + 1);
    QTest::newRow("over the cap, declared")
        << answer(200, oversized) << 10'000 << MobFailureKind::contract << Stage::mobTransport
        << Category::contract << Code::mobResponseLimit << std::optional(200);
    FakeHttpsResponse chunked = answer(200, {}, Framing::chunked);
    chunked.chunks = inPieces(oversized, 300'000);
    QTest::newRow("over the cap, chunked")
        << chunked << 10'000 << MobFailureKind::contract << Stage::mobTransport << Category::contract
        << Code::mobResponseLimit << std::optional(200);
    // Nothing announces the size here, so the transport has to count the bytes as they come in.
    FakeHttpsResponse undeclared = answer(200, {}, Framing::none);
    undeclared.chunks = inPieces(oversized, 500'000);
    QTest::newRow("over the cap, undeclared until closed")
        << undeclared << 10'000 << MobFailureKind::contract << Stage::mobTransport << Category::contract
        << Code::mobResponseLimit << std::optional(200);
    // Four bytes arrive, then the service stalls, while the header announces one byte over the
    // limit. The refusal must come from the header: waiting for the body would run into the time
    // limit and give timeout instead of contract.
    FakeHttpsResponse lying = answer(200, "<x/>");
    lying.headers.append(std::pair<QByteArray, QByteArray>("Content-Length", QByteArray::number(cap + 1)));
    lying.framing = Framing::none;
    lying.ending = FakeHttpsResponse::Ending::stall;
    QTest::newRow("declared over the cap, little sent")
        << lying << 10'000 << MobFailureKind::contract << Stage::mobTransport << Category::contract
        << Code::mobResponseLimit << std::optional(200);
    FakeHttpsResponse compressed = answer(200, oversized);
    compressed.gzip = true;
    QTest::newRow("over the cap once decompressed, gzip")
        << compressed << 10'000 << MobFailureKind::contract << Stage::mobTransport << Category::contract
        << Code::mobResponseLimit << std::optional(200);
    // Expands to 33,554,432 bytes from a small download. It must end with the same limit error as
    // a body one byte too long.
    FakeHttpsResponse bomb = answer(200, statesReplyOfSize(16 * cap));
    bomb.gzip = true;
    QTest::newRow("sixteen times the cap once decompressed, gzip")
        << bomb << 10'000 << MobFailureKind::contract << Stage::mobTransport << Category::contract
        << Code::mobResponseLimit << std::optional(200);
    // é is C3 A9 in UTF-8; leaving a lone E9 makes the byte sequence invalid. It must be reported,
    // not replaced by a substitute character, and the stage shows that this happens before the
    // parser runs.
    QTest::newRow("invalid UTF-8") << answer(200, mobReply(u"\xE9"_s).toUtf8().replace("\xC3\xA9", "\xE9"))
                                   << 10'000 << MobFailureKind::xml << Stage::mobTransport << Category::xml
                                   << Code::mobSoapXml << std::optional(200);
    // A SOAP fault normally comes with status 500, so this body has to be parsed and the fault
    // reported in place of a plain HTTP error. The status is still recorded.
    QTest::newRow("500 with a fault")
        << answer(500, soapFault().toUtf8()) << 10'000 << MobFailureKind::soapFault << Stage::mobSoapParser
        << Category::soapFault << Code::mobSoapFault << std::optional(500);
    QTest::newRow("500 empty") << answer(500, {}) << 10'000 << MobFailureKind::http << Stage::mobTransport
                               << Category::http << Code::mobHttp << std::optional(500);
    // The status decides here: a valid dataset under a 503 must not be taken as a success.
    QTest::newRow("503 with a valid dataset")
        << answer(503, mobReply(statesDatasetElement()).toUtf8()) << 10'000 << MobFailureKind::http
        << Stage::mobTransport << Category::http << Code::mobHttp << std::optional(503);
    // Following the redirect would end in a failed connection to port 1, so the 302 in the result
    // shows that it was left alone.
    FakeHttpsResponse redirect = answer(302, {});
    redirect.headers.append(std::pair<QByteArray, QByteArray>("Location", "https://127.0.0.1:1/elsewhere"));
    QTest::newRow("redirect not followed")
        << redirect << 10'000 << MobFailureKind::http << Stage::mobTransport << Category::http
        << Code::mobHttp << std::optional(302);
    // An empty body under a success status goes on to the parser, which reports it as unreadable
    // XML; under a 500 it is an HTTP error.
    QTest::newRow("200 empty") << answer(200, {}) << 10'000 << MobFailureKind::xml << Stage::mobSoapParser
                               << Category::xml << Code::mobSoapXml << std::optional(200);
    QTest::newRow("200 with a dataset breaking its contract")
        << answer(200, mobReply(statesDatasetElement()).toUtf8().replace("<ItemCount>2", "<ItemCount>3"))
        << 10'000 << MobFailureKind::contract << Stage::datasetParser << Category::contract
        << Code::mobDatasetContract << std::optional(200);
    // Each pause of 60 ms is well below the limit of 400 ms, so a timer restarted by every piece
    // would not fire. Seven pauses already make 420 ms, so the limit has to cover the whole
    // exchange.
    FakeHttpsResponse trickle = answer(200, {}, Framing::chunked);
    trickle.chunks = inPieces(mobReply(statesDatasetElement()).toUtf8(), 40);
    trickle.chunkDelay = 60ms;
    QTest::newRow("body trickling past the time limit")
        << trickle << 400 << MobFailureKind::timeout << Stage::mobTransport << Category::timeout
        << Code::mobTimeout << std::optional(200);
    // The header has arrived, so the status is known when time runs out; in the row without any
    // answer it is not.
    FakeHttpsResponse stalled =
        answer(200, mobReply(statesDatasetElement()).toUtf8().first(50), Framing::none);
    stalled.ending = FakeHttpsResponse::Ending::stall;
    QTest::newRow("body stalling") << stalled << 400 << MobFailureKind::timeout << Stage::mobTransport
                                   << Category::timeout << Code::mobTimeout << std::optional(200);
    FakeHttpsResponse silent;
    silent.behaviour = FakeHttpsResponse::Behaviour::neverAnswer;
    QTest::newRow("no answer") << silent << 400 << MobFailureKind::timeout << Stage::mobTransport
                               << Category::timeout << Code::mobTimeout << std::optional<int>();
    // The limit is left at ten seconds so that the closed connection, and not the clock, ends the
    // exchange.
    FakeHttpsResponse hangUp;
    hangUp.behaviour = FakeHttpsResponse::Behaviour::close;
    QTest::newRow("connection closed without an answer")
        << hangUp << 10'000 << MobFailureKind::connection << Stage::mobTransport << Category::connection
        << Code::mobConnection << std::optional<int>();
}

void TestSoapMobTransport::mapsFailures()
{
    QFETCH(FakeHttpsResponse, response);
    QFETCH(int, timeLimitMs);
    QFETCH(MobFailureKind, kind);
    QFETCH(Stage, stage);
    QFETCH(Category, category);
    QFETCH(Code, code);
    QFETCH(std::optional<int>, httpStatus);

    FakeHttpsService service;
    QVERIFY(service.isListening());
    service.setResponse(response);
    const auto diagnostic = std::make_shared<AuthDiagnostic>();
    try {
        wait(transportTo(service.url(), std::chrono::milliseconds(timeLimitMs))
                 .send(u"<x/>"_s, MobileAction::listStates, diagnostic));
        QFAIL("the reply was accepted");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), kind);
    }
    QCOMPARE(diagnostic->stage(), stage);
    QCOMPARE(diagnostic->category(), category);
    QCOMPARE(diagnostic->code(), code);
    QCOMPARE(diagnostic->httpStatus(), httpStatus);
    // The transport's own count and the service's count must both be one, so a failure that was
    // quietly sent again would be noticed.
    QCOMPARE(diagnostic->mobAttempts(), 1);
    QCOMPARE(service.requests().size(), 1);
}

void TestSoapMobTransport::refusesAnUntrustedCertificate()
{
    FakeHttpsService service(FakeHttpsService::Certificate::untrusted);
    QVERIFY(service.isListening());
    service.setResponse(answer(200, mobReply(statesDatasetElement()).toUtf8()));
    const auto diagnostic = std::make_shared<AuthDiagnostic>();
    try {
        wait(transportTo(service.url()).send(u"<x/>"_s, MobileAction::listStates, diagnostic));
        QFAIL("the untrusted service was accepted");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), MobFailureKind::certificate);
    }
    QCOMPARE(diagnostic->stage(), Stage::mobTransport);
    QCOMPARE(diagnostic->category(), Category::certificate);
    QCOMPARE(diagnostic->code(), Code::mobCertificate);
    // The connection must fail during the TLS handshake, before the envelope, which may carry
    // session data, has been sent.
    QVERIFY(service.requests().isEmpty());
}

void TestSoapMobTransport::reportsNothingListening()
{
    const auto diagnostic = std::make_shared<AuthDiagnostic>();
    try {
        // No service is started, so the refusal comes from the network itself and must map to the
        // same kind as a connection closed without an answer.
        wait(
            transportTo(FakeHttpsService::unusedUrl()).send(u"<x/>"_s, MobileAction::listStates, diagnostic));
        QFAIL("nothing listens, yet it succeeded");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), MobFailureKind::connection);
    }
    QCOMPARE(diagnostic->stage(), Stage::mobTransport);
    QCOMPARE(diagnostic->category(), Category::connection);
    QCOMPARE(diagnostic->code(), Code::mobConnection);
}

// A null diagnostic must be accepted on the failure path too, where the transport would otherwise
// write its stage and code.
void TestSoapMobTransport::worksWithoutDiagnostic()
{
    FakeHttpsService service;
    QVERIFY(service.isListening());
    service.setResponse(answer(500, {}));
    try {
        wait(transportTo(service.url()).send(u"<x/>"_s, MobileAction::listStates, nullptr));
        QFAIL("a 500 was accepted");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), MobFailureKind::http);
    }
}

QTEST_GUILESS_MAIN(TestSoapMobTransport)
#include "tst_soap_mob_transport.moc"
