#include "core/net/exchange_tls.h"
#include "core/net/http_response_reader.h"
#include "core/net/https_exchange.h"
#include "core/net/qt_tls_private.h"
#include "support/fake_https_service.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace ventora;
using namespace std::chrono_literals;

namespace {

// What the service does once its bytes are sent.
enum class Closing {
    staysOpen,
    announced, // TLS close_notify, then the TCP close
    cut,       // the TCP close alone
};

} // namespace

Q_DECLARE_METATYPE(ventora::FakeHttpsResponse)
Q_DECLARE_METATYPE(Closing)

namespace {

// Taken from the header, so the boundary rows follow when the default changes. requestTo sets no
// cap of its own.
constexpr qint64 cap = HttpsRequest::defaultBodyCap;

// Either the response or the failure, so a mismatch shows what happened instead.
// QCoro::waitFor never returns from a task that throws, so every failure is caught here.
struct Outcome {
    std::optional<HttpsResponse> response;
    // Empty when a response is set; otherwise a kind name, or the exception's text behind a prefix
    // that tells which handler caught it.
    QString failure;
};

QString kindName(HttpsExchangeError::Kind kind)
{
    // Without a default label the compiler can warn when a new kind is not handled. A value
    // outside the cases gives a question mark, which matches no expected name.
    switch (kind) {
    case HttpsExchangeError::Kind::timeLimit:
        return QStringLiteral("timeLimit");
    case HttpsExchangeError::Kind::tooLarge:
        return QStringLiteral("tooLarge");
    case HttpsExchangeError::Kind::notUtf8:
        return QStringLiteral("notUtf8");
    case HttpsExchangeError::Kind::certificate:
        return QStringLiteral("certificate");
    case HttpsExchangeError::Kind::connection:
        return QStringLiteral("connection");
    }
    return QStringLiteral("?");
}

// Parameters are taken by value so that they live in the coroutine frame across the suspension;
// references could outlive what they point to. The handlers go from specific to general:
// invalid_argument derives from std::exception and would lose its own prefix if the general
// handler came first.
QCoro::Task<Outcome> capture(HttpsRequest request, HttpsExchangeHooks hooks)
{
    Outcome outcome;
    try {
        outcome.response = co_await exchangeHttps(std::move(request), std::move(hooks));
    } catch (const HttpsExchangeError &error) {
        outcome.failure = kindName(error.kind());
    } catch (const std::invalid_argument &error) {
        outcome.failure = QStringLiteral("invalid argument: ") + QString::fromUtf8(error.what());
    } catch (const std::exception &error) {
        outcome.failure = QStringLiteral("exception: ") + QString::fromUtf8(error.what());
    }
    co_return outcome;
}

Outcome exchange(HttpsRequest request, HttpsExchangeHooks hooks = {})
{
    // waitFor runs an event loop until the task ends, so sockets and timers of this thread keep
    // working while the test stands still here.
    return QCoro::waitFor(capture(std::move(request), std::move(hooks)));
}

// Tests compare this with "ok" before they read outcome.response. QCOMPARE leaves the test
// function on a mismatch, so an empty optional is not dereferenced afterwards.
QString outcomeName(const Outcome &outcome)
{
    return outcome.response ? QStringLiteral("ok") : outcome.failure;
}

// Gives a request that the trusted test service should accept: the test CA is among the anchors,
// and the limit is wide enough not to decide tests about other things. Tests overwrite the fields
// they are about.
HttpsRequest requestTo(const QUrl &endpoint, std::chrono::milliseconds timeLimit = 10s)
{
    HttpsRequest request;
    request.endpoint = endpoint;
    request.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"urn:test/Mob\""}};
    request.body = "<x/>";
    request.timeLimit = timeLimit;
    request.extraCaCertificates = FakeHttpsService::testCaCertificates();
    return request;
}

// The chunks are what the service writes, in order. Delay, ending, gzip and extra headers keep
// their defaults until a test sets them on the returned value.
FakeHttpsResponse answer(int status, QList<QByteArray> chunks,
                         FakeHttpsResponse::Framing framing = FakeHttpsResponse::Framing::contentLength)
{
    FakeHttpsResponse response;
    response.status = status;
    response.chunks = std::move(chunks);
    response.framing = framing;
    return response;
}

// `total` bytes of 'a' in pieces of at most 64 KiB, the way a large body arrives.
QList<QByteArray> bodyOf(qint64 total)
{
    QList<QByteArray> chunks;
    for (qint64 sent = 0; sent < total;) {
        // The last piece takes the remainder: a total of 65537 gives pieces of 65536 and 1. A
        // total of 0 gives an empty list, not one empty piece.
        const qint64 size = std::min<qint64>(65536, total - sent);
        chunks.append(QByteArray(size, 'a'));
        sent += size;
    }
    return chunks;
}

// The resident memory of this process, in KiB, from /proc/self/statm.
qint64 residentKib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toLongLong() * 4;
}

// The highest resident memory seen while it lives, sampled from the event loop.
class ResidentPeak : public QObject {
public:
    ResidentPeak() : _baseline(residentKib()), _peak(_baseline)
    {
        connect(&_timer, &QTimer::timeout, this, [this] { sample(); });
        _timer.start(5);
    }
    // How far above the start it went, in KiB.
    qint64 growthKib()
    {
        sample();
        return _peak - _baseline;
    }

private:
    void sample() { _peak = std::max(_peak, residentKib()); }

    QTimer _timer;
    qint64 _baseline;
    qint64 _peak;
};

// A head of exactly `size` bytes, line ends and the empty line included: the status
// line, `fields` fields (the last one filled up to the size) and Content-Length 4.
QByteArray headOf(qsizetype size, int fields = 2)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n";
    for (int field = 2; field < fields; ++field) {
        head += "X-Field-" + QByteArray::number(field) + ": " + QByteArray::number(field) + "\r\n";
    }
    const QByteArray fillName = "X-Fill: ";
    head += fillName + QByteArray(size - head.size() - fillName.size() - 4, 'f') + "\r\n\r\n";
    return head;
}

QByteArray chunkedHead(const QByteArray &more = {})
{
    return "HTTP/1.1 200 OK\r\n" + more + "Transfer-Encoding: chunked\r\n\r\n";
}

} // namespace

class TestHttpsExchange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sendsExactlyTheGivenRequest();
    void passesTheStatusThrough_data();
    void passesTheStatusThrough();
    void enforcesTheBodyCap_data();
    void enforcesTheBodyCap();
    void refusesADeclaredLengthOverTheCapAtTheHead();
    void readsTheFramingStrictly_data();
    void readsTheFramingStrictly();
    void decodesStrictUtf8_data();
    void decodesStrictUtf8();
    void refusesMalformedUtf8_data();
    void refusesMalformedUtf8();
    void refusesAnUntrustedServer_data();
    void refusesAnUntrustedServer();
    void reportsConnectionFailures_data();
    void reportsConnectionFailures();
    void boundsTheWholeExchangeByTheTimeLimit_data();
    void boundsTheWholeExchangeByTheTimeLimit();
    void callsTheHooksInOrder_data();
    void callsTheHooksInOrder();
    void endsWithTheExceptionOfAHook();
    void refusesAnEndpointThatIsNotHttps();
    void runsToItsEndWhenTheCallerDropsIt();
    void loadsExtraCaCertificates_data();
    void loadsExtraCaCertificates();
    void takesAnEmptyPathAsNoneAndRefusesAMissingFile();
    void trustsExtraAnchorsBesideTheSystemLookup_data();
    void trustsExtraAnchorsBesideTheSystemLookup();
};

void TestHttpsExchange::sendsExactlyTheGivenRequest()
{
    FakeHttpsService service;
    QVERIFY(service.isListening());
    service.setResponse(answer(200, {"ok"}));

    HttpsRequest request = requestTo(service.url(QStringLiteral("/ventora/Servico.asmx")));
    request.headers = {{"Content-Type", "text/xml; charset=utf-8"},
                       {"SOAPAction", "\"https://guias.example.com/ventora/Access\""}};
    // Holds two- and three-byte characters and text that is already escaped, so re-encoding or
    // escaping a second time would change the bytes. It has 26 characters but 29 bytes, which also
    // shows that Content-Length has to count bytes.
    request.body = QStringLiteral("<a>Jo\u00e3o &amp; ]]&gt; \u20ac</a>").toUtf8();
    const Outcome outcome = exchange(request);
    QCOMPARE(outcomeName(outcome), QStringLiteral("ok"));

    QCOMPARE(service.requests().size(), 1);
    const FakeHttpsRequest &received = service.requests().first();
    QCOMPARE(received.method, QByteArray("POST"));
    QCOMPARE(received.path, QByteArray("/ventora/Servico.asmx"));
    QCOMPARE(received.body, request.body);
    // Count and value are checked apart, since a matching value says nothing about a second header
    // of the same name.
    QCOMPARE(received.headerCount("Content-Type"), 1);
    QCOMPARE(received.header("Content-Type"), QByteArray("text/xml; charset=utf-8"));
    QCOMPARE(received.headerCount("SOAPAction"), 1);
    QCOMPARE(received.header("SOAPAction"), QByteArray("\"https://guias.example.com/ventora/Access\""));
    QCOMPARE(received.header("Content-Length"), QByteArray::number(request.body.size()));
    // Beside ours, only what Qt's HTTP stack sends on its own: no cookie, no authorization.
    const QSet<QByteArray> protocolHeaders = {
        "host", "content-length", "connection", "accept-encoding", "accept-language", "user-agent"};
    for (const auto &[name, value] : received.headers) {
        // Header names are case-insensitive in HTTP, so they are lowered before the lookup. The
        // failure message carries the name as it was received.
        const QByteArray lower = name.toLower();
        QVERIFY2(lower == "content-type" || lower == "soapaction" || protocolHeaders.contains(lower),
                 name.constData());
    }
}

void TestHttpsExchange::passesTheStatusThrough_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // An HTTP error status is an answer, not a failed exchange: the 4xx and 5xx rows expect "ok"
    // too, with the status and body handed on, even when the body is empty.
    QTest::newRow("200") << 200 << QByteArray("<ok/>");
    QTest::newRow("302, not followed") << 302 << QByteArray("moved");
    QTest::newRow("400") << 400 << QByteArray("bad request");
    QTest::newRow("404") << 404 << QByteArray();
    QTest::newRow("500 with a fault") << 500 << QByteArray("<soap:Fault/>");
    QTest::newRow("503") << 503 << QByteArray("busy");
}

void TestHttpsExchange::passesTheStatusThrough()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    FakeHttpsService service;
    FakeHttpsResponse script = answer(status, {body});
    // The Location header goes out with each status and points back to this same service. A client
    // that followed it would leave a second request, with the path /elsewhere, in the list checked
    // below.
    script.headers = {{"Location", service.url(QStringLiteral("/elsewhere")).toEncoded()}};
    service.setResponse(script);

    const Outcome outcome = exchange(requestTo(service.url(QStringLiteral("/service"))));
    QCOMPARE(outcomeName(outcome), QStringLiteral("ok"));
    QCOMPARE(outcome.response->statusCode, status);
    QCOMPARE(outcome.response->body, QString::fromUtf8(body));
    QCOMPARE(service.requests().size(), 1);
    QCOMPARE(service.requests().first().path, QByteArray("/service"));
}

void TestHttpsExchange::enforcesTheBodyCap_data()
{
    using Framing = FakeHttpsResponse::Framing;
    QTest::addColumn<FakeHttpsResponse>("script");
    QTest::addColumn<QString>("expected");

    // The cap itself is still allowed and refusal starts at cap + 1. The three framings matter
    // because only a declared length tells the size in advance; with the other two the client has
    // to count as it reads.
    QTest::newRow("declared, at the cap")
        << answer(200, bodyOf(cap), Framing::contentLength) << QStringLiteral("ok");
    QTest::newRow("declared, one byte over")
        << answer(200, bodyOf(cap + 1), Framing::contentLength) << QStringLiteral("tooLarge");
    QTest::newRow("chunked, at the cap")
        << answer(200, bodyOf(cap), Framing::chunked) << QStringLiteral("ok");
    QTest::newRow("until close, at the cap")
        << answer(200, bodyOf(cap), Framing::none) << QStringLiteral("ok");
    QTest::newRow("empty") << answer(200, {}, Framing::chunked) << QStringLiteral("ok");

    // These never end their body: a client that counted only at the end would run
    // into the time limit instead of stopping as soon as the cap is crossed.
    FakeHttpsResponse chunkedOver = answer(200, bodyOf(cap + 1), Framing::chunked);
    chunkedOver.ending = FakeHttpsResponse::Ending::stall;
    QTest::newRow("chunked, one byte over") << chunkedOver << QStringLiteral("tooLarge");
    FakeHttpsResponse undeclaredOver = answer(200, bodyOf(cap + 1), Framing::none);
    undeclaredOver.ending = FakeHttpsResponse::Ending::stall;
    QTest::newRow("undeclared, one byte over") << undeclaredOver << QStringLiteral("tooLarge");
    // The first piece brings the total exactly to the cap, and 50 ms later a single byte crosses
    // it. The check therefore has to be made again for each arrival, however small.
    FakeHttpsResponse lastByteOver = answer(200, {QByteArray(cap, 'a'), "b"}, Framing::chunked);
    lastByteOver.ending = FakeHttpsResponse::Ending::stall;
    lastByteOver.chunkDelay = 50ms;
    QTest::newRow("chunked, the crossing byte alone") << lastByteOver << QStringLiteral("tooLarge");

    // Compressed bodies: the cap counts the bytes once decompressed, not those on the wire.
    FakeHttpsResponse gzipAtCap = answer(200, bodyOf(cap));
    gzipAtCap.gzip = true;
    QTest::newRow("gzip, at the cap once decompressed") << gzipAtCap << QStringLiteral("ok");
    FakeHttpsResponse gzipOver = answer(200, bodyOf(cap + 1));
    gzipOver.gzip = true;
    QTest::newRow("gzip, one byte over once decompressed") << gzipOver << QStringLiteral("tooLarge");
    // The header announces gzip but there are no bytes at all, not even a gzip header. That counts
    // as an empty body, not as a stream that fails to decompress.
    FakeHttpsResponse emptyCompressed = answer(200, {});
    emptyCompressed.headers = {{"Content-Encoding", "gzip"}};
    QTest::newRow("gzip, empty") << emptyCompressed << QStringLiteral("ok");
    // One repeated letter compresses to a small fraction of its size, so the bytes on the wire
    // stay well under the cap while the text is sixteen times over it. Counting the wire would let
    // this through.
    FakeHttpsResponse gzipFarOver = answer(200, bodyOf(16 * cap), Framing::chunked);
    gzipFarOver.gzip = true;
    QTest::newRow("gzip, sixteen times the cap once decompressed")
        << gzipFarOver << QStringLiteral("tooLarge");
}

void TestHttpsExchange::enforcesTheBodyCap()
{
    QFETCH(FakeHttpsResponse, script);
    QFETCH(QString, expected);

    FakeHttpsService service;
    service.setResponse(script);
    // Bodies around the cap take longer than the small ones, and a limit reached here would turn
    // the expected word into timeLimit.
    const Outcome outcome = exchange(requestTo(service.url(), 30s));
    QCOMPARE(outcomeName(outcome), expected);
    if (outcome.response) {
        // The script's chunks are the text before compression, so the gzip rows are compared with
        // the plain body as well.
        QByteArray sent;
        for (const QByteArray &chunk : script.chunks) {
            sent += chunk;
        }
        // Sizes come first because two numbers are easier to read in a failure than two huge
        // strings. They can be compared directly since these bodies are pure ASCII, where one byte
        // becomes one QString unit.
        QCOMPARE(outcome.response->body.size(), sent.size());
        QCOMPARE(outcome.response->body, QString::fromUtf8(sent));
    }
}

void TestHttpsExchange::refusesADeclaredLengthOverTheCapAtTheHead()
{
    // Only the head arrives: the refusal can come from the declared length alone.
    FakeHttpsService service;
    FakeHttpsResponse script = answer(200, {"a"}, FakeHttpsResponse::Framing::none);
    script.headers = {{"Content-Length", QByteArray::number(cap + 1)}};
    // The delay is longer than the 30 s limit of the request, so a client that waited for the body
    // would report timeLimit instead of tooLarge.
    script.chunkDelay = 60s;
    service.setResponse(script);

    QCOMPARE(outcomeName(exchange(requestTo(service.url(), 30s))), QStringLiteral("tooLarge"));

    // The counterpart: a declared length of exactly the cap must pass the check at the head. One
    // byte arrives, the rest stays out, and ending in timeLimit after 1 s proves that the client
    // went on waiting for the body.
    script.headers = {{"Content-Length", QByteArray::number(cap)}};
    script.chunkDelay = 0ms;
    script.ending = FakeHttpsResponse::Ending::stall;
    service.setResponse(script);
    QCOMPARE(outcomeName(exchange(requestTo(service.url(), 1s))), QStringLiteral("timeLimit"));
}

void TestHttpsExchange::readsTheFramingStrictly_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("endless");
    QTest::addColumn<Closing>("closing");
    // "ok" with the body, or the failure.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("body");

    const qsizetype limit = HttpResponseReader::headByteLimit;
    const QString connection = QStringLiteral("connection");
    const QString ok = QStringLiteral("ok");
    const QString none;
    const QString tooLarge = QStringLiteral("tooLarge");
    const Closing open = Closing::staysOpen;

    QTest::newRow("head of 64 KiB exactly") << headOf(limit) + "<a/>" << QByteArray() << open << ok << "<a/>";
    QTest::newRow("head one byte over")
        << headOf(limit + 1) + "<a/>" << QByteArray() << open << connection << none;
    QTest::newRow("head that never ends")
        << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X-Again: and again\r\n") << open << connection
        << none;
    QTest::newRow("head line that never ends")
        << QByteArray("HTTP/1.1 200 OK\r\nX-Long: ") << QByteArray("aaaaaaaa") << open << connection << none;
    QTest::newRow("100 fields") << headOf(4096, 100) + "<a/>" << QByteArray() << open << ok << "<a/>";
    QTest::newRow("101 fields") << headOf(4096, 101) + "<a/>" << QByteArray() << open << connection << none;

    const QByteArray firstChunk = chunkedHead() + "4\r\n<a/>\r\n";
    QTest::newRow("chunk size zz") << firstChunk + "zz\r\n" << QByteArray() << open << connection << none;
    QTest::newRow("chunk size zz first") << chunkedHead() + "zz\r\n"
                                         << QByteArray() << open << connection << none;
    QTest::newRow("chunk size -10") << firstChunk + "-10\r\n" << QByteArray() << open << connection << none;
    QTest::newRow("chunk size +10") << firstChunk + "+10\r\n" << QByteArray() << open << connection << none;
    QTest::newRow("chunk size 0x10") << firstChunk + "0x10\r\n" << QByteArray() << open << connection << none;
    QTest::newRow("chunk size of 20 digits, leading zeros")
        << firstChunk + "00000000000000000001\r\nb\r\n0\r\n\r\n"
        << QByteArray() << open << ok << "<a/>b";
    QTest::newRow("chunk size past 64 bits") << firstChunk + "10000000000000000\r\n"
                                             << QByteArray() << open << tooLarge << none;
    QTest::newRow("chunk size over the cap") << chunkedHead() + QByteArray::number(cap + 1, 16) + "\r\n<a/>"
                                             << QByteArray() << open << tooLarge << none;
    QTest::newRow("chunk sizes adding up over the cap")
        << chunkedHead() + "100000\r\n" + QByteArray(0x100000, 'a') + "\r\n100001\r\n<a/>" << QByteArray()
        << open << tooLarge << none;
    QTest::newRow("one-byte chunks, 4096 of them")
        << chunkedHead() + QByteArray("1\r\na\r\n").repeated(4096) + "0\r\n\r\n"
        << QByteArray() << open << ok << QString(4096, u'a');
    // Each line is well within the line bound; together they frame almost nothing.
    QTest::newRow("one-byte chunks with long extensions")
        << chunkedHead() << "1;x=" + QByteArray(60000, 'e') + "\r\na\r\n"
        << open << connection << none;
    QTest::newRow("chunk size 1;ext=1") << firstChunk + "1;ext=1\r\nb\r\n0\r\n\r\n"
                                        << QByteArray() << open << ok << "<a/>b";
    QTest::newRow("chunk size of 16 digits, trailer")
        << firstChunk + "0000000000000001\r\nb\r\n0\r\nX-Trailer: t\r\n\r\n"
        << QByteArray() << open << ok << "<a/>b";
    QTest::newRow("chunk data without its line end") << firstChunk + "1\r\nbc\r\n0\r\n\r\n"
                                                     << QByteArray() << open << connection << none;

    QTest::newRow("equal Content-Length twice")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 4\r\n\r\n<a/>") << QByteArray()
        << open << ok << "<a/>";
    QTest::newRow("equal Content-Length listed")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 4, 4\r\n\r\n<a/>") << QByteArray() << open << ok
        << "<a/>";
    QTest::newRow("conflicting Content-Length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 40\r\n\r\n<a/>")
        << QByteArray() << open << connection << none;
    QTest::newRow("signed Content-Length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: +4\r\n\r\n<a/>")
                                           << QByteArray() << open << connection << none;
    QTest::newRow("Content-Length with chunked")
        << chunkedHead("Content-Length: 4\r\n") + "4\r\n<a/>\r\n0\r\n\r\n"
        << QByteArray() << open << connection << none;
    QTest::newRow("transfer coding other than chunked")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n") << QByteArray() << open
        << connection << none;

    QTest::newRow("line ended by LF alone") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 4\r\n\r\n<a/>")
                                            << QByteArray() << open << connection << none;
    QTest::newRow("folded field") << QByteArray(
                                         "HTTP/1.1 200 OK\r\nX-A: a\r\n b\r\nContent-Length: 4\r\n\r\n<a/>")
                                  << QByteArray() << open << ok << "<a/>";
    // Only the unfolded length can end the body: the connection stays open.
    QTest::newRow("folded Content-Length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length:\r\n \t4\r\n\r\n<a/>") << QByteArray() << open << ok
        << "<a/>";
    QTest::newRow("folded line before any field")
        << QByteArray("HTTP/1.1 200 OK\r\n X-A: a\r\nContent-Length: 4\r\n\r\n<a/>") << QByteArray() << open
        << connection << none;
    QTest::newRow("HTTP/1.0 with chunked framing")
        << QByteArray("HTTP/1.0 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n<a/>\r\n0\r\n\r\n")
        << QByteArray() << open << connection << none;
    QTest::newRow("HTTP/1.0 with a length") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\n<a/>")
                                            << QByteArray() << open << ok << "<a/>";

    const QByteArray untilClose = "HTTP/1.1 200 OK\r\n\r\n<a/>";
    QTest::newRow("body until an announced close")
        << untilClose << QByteArray() << Closing::announced << ok << "<a/>";
    QTest::newRow("body until a close not announced")
        << untilClose << QByteArray() << Closing::cut << connection << none;
    QTest::newRow("length body, then a close not announced")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n<a/>") << QByteArray() << Closing::cut
        << ok << "<a/>";
    const QByteArray members = FakeHttpsService::gzip("<a>") + FakeHttpsService::gzip("</a>");
    QTest::newRow("gzip body of two members")
        << "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
               QByteArray::number(members.size()) + "\r\n\r\n" + members
        << QByteArray() << open << ok << "<a></a>";
    QTest::newRow("not an HTTP status line")
        << QByteArray("ICY 200 OK\r\n\r\n") << QByteArray() << open << connection << none;
    QTest::newRow("interim 100 before the answer")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n<a/>")
        << QByteArray() << open << ok << "<a/>";
    QTest::newRow("switching protocols")
        << QByteArray("HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\n\r\n") << QByteArray() << open
        << connection << none;
}

void TestHttpsExchange::readsTheFramingStrictly()
{
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, endless);
    QFETCH(Closing, closing);
    QFETCH(QString, expected);
    QFETCH(QString, body);

    // Unless the row closes it, the connection stays open after these bytes, so only
    // the framing can end the exchange before the limit; "at once" is anything well
    // under it.
    constexpr auto limit = 20s;
    FakeHttpsService service;
    FakeHttpsResponse script;
    script.raw = raw;
    script.endless = endless;
    script.closeAfterRaw = closing != Closing::staysOpen;
    script.closeNotify = closing == Closing::announced;
    service.setResponse(script);

    ResidentPeak memory;
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = exchange(requestTo(service.url(), limit));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(outcomeName(outcome), expected);
    if (outcome.response) {
        QCOMPARE(outcome.response->body, body);
    }
    QVERIFY2(elapsed < std::chrono::milliseconds(limit).count() / 4, qPrintable(QString::number(elapsed)));
    // A head over the bound is dropped at the bound: whatever keeps coming costs nothing.
    const qint64 grown = memory.growthKib();
    QVERIFY2(grown < 16384, qPrintable(QStringLiteral("%1 KiB").arg(grown)));
    qInfo("%s after %lld ms, resident memory at most %lld KiB above the start",
          qPrintable(outcomeName(outcome)), elapsed, grown);

    // Fed a byte at a time, the reader comes to the same verdict as on whole reads.
    HttpResponseReader reader;
    QByteArray bytes = raw;
    while (!endless.isEmpty() && bytes.size() <= 2 * HttpResponseReader::headByteLimit) {
        bytes += endless;
    }
    QByteArray read;
    for (const char byte : std::as_const(bytes)) {
        reader.read(QByteArrayView(&byte, 1), read);
    }
    if (closing != Closing::staysOpen) {
        reader.close(closing == Closing::announced);
    }
    QString verdict = QStringLiteral("unfinished");
    if (reader.state() == HttpResponseReader::State::malformed) {
        verdict = QStringLiteral("connection");
    } else if (reader.state() == HttpResponseReader::State::complete) {
        verdict = QStringLiteral("ok");
    } else if (reader.announcedBodyBytes() > cap) {
        verdict = QStringLiteral("tooLarge");
    }
    QCOMPARE(verdict, expected);
    // The reader hands the body out as framed; decoding a content coding is the exchange's.
    if (verdict == QStringLiteral("ok") && !reader.field("content-encoding")) {
        QCOMPARE(QString::fromUtf8(read), body);
    }
}

void TestHttpsExchange::decodesStrictUtf8_data()
{
    QTest::addColumn<FakeHttpsResponse>("script");
    QTest::addColumn<QString>("expected");

    // Mixes characters of one, two, three and four bytes, 17 bytes in all. Sent one byte at a
    // time, the euro sign arrives as E2, 82 and AC in three chunks, so the decoder has to carry an
    // unfinished character from one chunk to the next.
    const QByteArray text = QStringLiteral("a\u00e7\u00e3o \u20ac \U0001D11E z").toUtf8();
    QList<QByteArray> bytewise;
    for (char byte : text) {
        bytewise.append(QByteArray(1, byte));
    }
    FakeHttpsResponse split = answer(200, bytewise, FakeHttpsResponse::Framing::chunked);
    // The pause keeps the single bytes from being merged into one read, which would hide the
    // splits.
    split.chunkDelay = 5ms;
    QTest::newRow("chunks split inside characters")
        << split << QStringLiteral("a\u00e7\u00e3o \u20ac \U0001D11E z");
    QTest::newRow("several chunks, in order")
        << answer(200, {"<a>", "<b>1</b>", "<c/>", "</a>"}, FakeHttpsResponse::Framing::chunked)
        << QStringLiteral("<a><b>1</b><c/></a>");
    // The three bytes EF BB BF come back as one U+FEFF in front of the text, so the body has five
    // units, not four. A decoder with default settings might drop it.
    QTest::newRow("byte order mark kept")
        << answer(200, {"\xEF\xBB\xBF<a/>"}) << QString(QChar(0xFEFF)) + QStringLiteral("<a/>");
}

void TestHttpsExchange::decodesStrictUtf8()
{
    QFETCH(FakeHttpsResponse, script);
    QFETCH(QString, expected);

    FakeHttpsService service;
    service.setResponse(script);
    const Outcome outcome = exchange(requestTo(service.url()));
    QCOMPARE(outcomeName(outcome), QStringLiteral("ok"));
    QCOMPARE(outcome.response->body, expected);
}

void TestHttpsExchange::refusesMalformedUtf8_data()
{
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("lone continuation byte") << QByteArray("<a>\x80</a>");
    // C3 opens a two-byte character, so nothing is wrong until the body ends. The decoder has to
    // be asked once more at the end whether a character is still open.
    QTest::newRow("sequence cut at the end") << QByteArray("<a/>\xC3");
    // A lenient decoder would read C0 AF as 2F, the slash, which has to be written as a single
    // byte.
    QTest::newRow("overlong slash") << QByteArray("<a>\xC0\xAF</a>");
    // These bytes would give U+D800, half of a surrogate pair, which UTF-8 does not allow on its
    // own.
    QTest::newRow("encoded surrogate") << QByteArray("<a>\xED\xA0\x80</a>");
    // Would decode to U+110000, the first value past the end of Unicode.
    QTest::newRow("above U+10FFFF") << QByteArray("<a>\xF4\x90\x80\x80</a>");
    QTest::newRow("byte never used") << QByteArray("<a>\xFF</a>");
    // E3 opens a three-byte character, but a plain letter follows where a continuation byte is
    // due.
    QTest::newRow("Latin-1 text") << QByteArray("<a>Jo\xE3o</a>");
}

void TestHttpsExchange::refusesMalformedUtf8()
{
    QFETCH(QByteArray, body);

    FakeHttpsService service;
    service.setResponse(answer(200, {body}));
    QCOMPARE(outcomeName(exchange(requestTo(service.url()))), QStringLiteral("notUtf8"));
}

void TestHttpsExchange::refusesAnUntrustedServer_data()
{
    QTest::addColumn<bool>("selfSigned");
    QTest::addColumn<bool>("trustTestCa");
    QTest::addColumn<QString>("address");

    const QString named = QStringLiteral("127.0.0.1");
    QTest::newRow("self-signed certificate") << true << true << named;
    QTest::newRow("issuer not among the anchors") << false << false << named;
    // The certificate is the trusted one, for 127.0.0.1 and localhost only.
    QTest::newRow("name not in the certificate") << false << true << QStringLiteral("127.0.0.2");
}

void TestHttpsExchange::refusesAnUntrustedServer()
{
    QFETCH(bool, selfSigned);
    QFETCH(bool, trustTestCa);
    QFETCH(QString, address);

    FakeHttpsService service(selfSigned ? FakeHttpsService::Certificate::untrusted
                                        : FakeHttpsService::Certificate::trusted,
                             QHostAddress(address));
    QVERIFY(service.isListening());
    QCOMPARE(service.url().host(), address);
    service.setResponse(answer(200, {"<a/>"}));
    HttpsRequest request = requestTo(service.url());
    if (!trustTestCa) {
        request.extraCaCertificates.clear();
    }
    QCOMPARE(outcomeName(exchange(request)), QStringLiteral("certificate"));
    QTRY_COMPARE(service.failedHandshakes(), 1);
    QVERIFY(service.requests().isEmpty());
}

void TestHttpsExchange::reportsConnectionFailures_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<FakeHttpsResponse>("script");

    FakeHttpsResponse closes;
    closes.behaviour = FakeHttpsResponse::Behaviour::close;
    FakeHttpsResponse cutShort = answer(200, {"<a>"}, FakeHttpsResponse::Framing::none);
    cutShort.headers = {{"Content-Length", "100"}};

    QTest::newRow("nothing listening") << false << FakeHttpsResponse();
    QTest::newRow("closed without an answer") << true << closes;
    QTest::newRow("closed before the declared length") << true << cutShort;
    // A gzip header, then bytes that are no deflate stream.
    FakeHttpsResponse undecodable =
        answer(200, {FakeHttpsService::gzip("<a/>").first(10) + QByteArray(100, 'U')});
    undecodable.headers = {{"Content-Encoding", "gzip"}};
    QTest::newRow("gzip body that does not decompress") << true << undecodable;
    FakeHttpsResponse gzipCutShort = answer(200, {FakeHttpsService::gzip(QByteArray(4096, 'a')).chopped(8)});
    gzipCutShort.headers = {{"Content-Encoding", "gzip"}};
    QTest::newRow("gzip body ending before its stream") << true << gzipCutShort;
    FakeHttpsResponse gzipThenJunk = answer(200, {FakeHttpsService::gzip("<a/>") + "<b/>"});
    gzipThenJunk.headers = {{"Content-Encoding", "gzip"}};
    QTest::newRow("gzip member followed by what is no member") << true << gzipThenJunk;
    // Only gzip is a series of members: a zlib stream is one.
    const QByteArray zlib = qCompress(QByteArray("<a/>")).sliced(4);
    FakeHttpsResponse twoZlibStreams = answer(200, {zlib + zlib});
    twoZlibStreams.headers = {{"Content-Encoding", "deflate"}};
    QTest::newRow("deflate body of two streams") << true << twoZlibStreams;
    FakeHttpsResponse unasked = answer(200, {"<a/>"});
    unasked.headers = {{"Content-Encoding", "compress"}};
    QTest::newRow("encoding not asked for") << true << unasked;
}

void TestHttpsExchange::reportsConnectionFailures()
{
    QFETCH(bool, listening);
    QFETCH(FakeHttpsResponse, script);

    FakeHttpsService service;
    service.setResponse(script);
    const QUrl endpoint = listening ? service.url() : FakeHttpsService::unusedUrl();
    QCOMPARE(outcomeName(exchange(requestTo(endpoint))), QStringLiteral("connection"));
    // One request for each listening row also shows that a failed POST is not sent again, which
    // could repeat its effect on a server.
    QCOMPARE(service.requests().size(), listening ? 1 : 0);
}

void TestHttpsExchange::boundsTheWholeExchangeByTheTimeLimit_data()
{
    QTest::addColumn<FakeHttpsResponse>("script");

    FakeHttpsResponse silent;
    silent.behaviour = FakeHttpsResponse::Behaviour::neverAnswer;
    // Twenty pieces 100 ms apart take about 2 s, against the limit of 1 s used by the test. Each
    // gap is far below the limit, so a timer restarted by every arrival would let this body
    // finish.
    FakeHttpsResponse trickle =
        answer(200, QList<QByteArray>(20, "<a/>"), FakeHttpsResponse::Framing::chunked);
    trickle.chunkDelay = 100ms;
    FakeHttpsResponse headOnly = answer(200, {"<a>"}, FakeHttpsResponse::Framing::chunked);
    headOnly.ending = FakeHttpsResponse::Ending::stall;

    QTest::newRow("never answers") << silent;
    QTest::newRow("body trickles past the limit") << trickle;
    QTest::newRow("body never ends") << headOnly;
}

void TestHttpsExchange::boundsTheWholeExchangeByTheTimeLimit()
{
    QFETCH(FakeHttpsResponse, script);

    FakeHttpsService service;
    service.setResponse(script);
    QCOMPARE(outcomeName(exchange(requestTo(service.url(), 1s))), QStringLiteral("timeLimit"));
    // Exactly one request: running out of time does not lead to a second try.
    QCOMPARE(service.requests().size(), 1);
}

void TestHttpsExchange::callsTheHooksInOrder_data()
{
    QTest::addColumn<FakeHttpsService::Certificate>("certificate");
    QTest::addColumn<FakeHttpsResponse>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("events");

    // The head is refused for its declared length, yet "head 500" is expected among the events.
    // The status therefore has to be reported before the cap is applied.
    FakeHttpsResponse overCap = answer(500, {"a"}, FakeHttpsResponse::Framing::none);
    overCap.headers = {{"Content-Length", QByteArray::number(cap + 1)}};
    overCap.ending = FakeHttpsResponse::Ending::stall;
    FakeHttpsResponse silent;
    silent.behaviour = FakeHttpsResponse::Behaviour::neverAnswer;

    const auto trusted = FakeHttpsService::Certificate::trusted;
    const QString dispatchedFirst = QStringLiteral("dispatched before sending");
    QTest::newRow("answered") << trusted << answer(302, {"<a/>"}) << QStringLiteral("ok")
                              << QStringList{dispatchedFirst, QStringLiteral("head 302")};
    QTest::newRow("refused at the head") << trusted << overCap << QStringLiteral("tooLarge")
                                         << QStringList{dispatchedFirst, QStringLiteral("head 500")};
    QTest::newRow("never answered") << trusted << silent << QStringLiteral("timeLimit")
                                    << QStringList{dispatchedFirst};
    // The dispatched hook runs even though the handshake then fails, so it marks the start of an
    // attempt and not the arrival of a request.
    QTest::newRow("untrusted") << FakeHttpsService::Certificate::untrusted << answer(200, {"<a/>"})
                               << QStringLiteral("certificate") << QStringList{dispatchedFirst};
}

void TestHttpsExchange::callsTheHooksInOrder()
{
    QFETCH(FakeHttpsService::Certificate, certificate);
    QFETCH(FakeHttpsResponse, script);
    QFETCH(QString, expected);
    QFETCH(QStringList, events);

    FakeHttpsService service(certificate);
    service.setResponse(script);
    // Shared with the hooks by value, so the list stays alive with whichever copy of them is
    // called. The service can be captured by reference because exchange returns only once the
    // coroutine has ended.
    const auto seen = std::make_shared<QStringList>();
    HttpsExchangeHooks hooks;
    hooks.dispatched = [seen, &service] {
        // The service's request list is read at the moment of the call: still empty means that the
        // hook ran before the request arrived.
        seen->append(service.requests().isEmpty() ? QStringLiteral("dispatched before sending")
                                                  : QStringLiteral("dispatched after sending"));
    };
    hooks.headReceived = [seen](int statusCode) {
        seen->append(QStringLiteral("head %1").arg(statusCode));
    };

    QCOMPARE(outcomeName(exchange(requestTo(service.url(), 2s), hooks)), expected);
    QCOMPARE(*seen, events);
}

void TestHttpsExchange::endsWithTheExceptionOfAHook()
{
    FakeHttpsService service;
    FakeHttpsResponse script = answer(200, {"<a/>"}, FakeHttpsResponse::Framing::chunked);
    // The body stays open after its only chunk, so a swallowed exception would show up as
    // timeLimit after 10 s instead of the hook's message.
    script.ending = FakeHttpsResponse::Ending::stall;
    service.setResponse(script);
    HttpsExchangeHooks hooks;
    hooks.headReceived = [](int) {
        throw std::runtime_error("recording failed");
    };

    QCOMPARE(outcomeName(exchange(requestTo(service.url(), 10s), hooks)),
             QStringLiteral("exception: recording failed"));
}

void TestHttpsExchange::refusesAnEndpointThatIsNotHttps()
{
    FakeHttpsService service;
    // Keeps the host and port of a service that is listening, so the refusal has to come from the
    // scheme and not from a failed connection. It is an invalid_argument because the caller made
    // the mistake; nothing may be dispatched before the check.
    QUrl plain = service.url();
    plain.setScheme(QStringLiteral("http"));
    bool dispatched = false;
    HttpsExchangeHooks hooks;
    hooks.dispatched = [&dispatched] {
        dispatched = true;
    };

    QCOMPARE(outcomeName(exchange(requestTo(plain), hooks)),
             QStringLiteral("invalid argument: The endpoint of an HTTPS exchange must be an https address."));
    QVERIFY(!dispatched);
    QVERIFY(service.requests().isEmpty());
}

void TestHttpsExchange::runsToItsEndWhenTheCallerDropsIt()
{
    FakeHttpsService service;
    FakeHttpsResponse script = answer(200, {"<a>", "</a>"}, FakeHttpsResponse::Framing::chunked);
    // Keeps the body under way when the task below goes out of scope.
    script.chunkDelay = 100ms;
    service.setResponse(script);
    const auto seen = std::make_shared<QStringList>();
    {
        HttpsExchangeHooks hooks;
        hooks.headReceived = [seen](int statusCode) {
            seen->append(QString::number(statusCode));
        };
        // A QCoro task starts running at once, and destroying the task object does not stop its
        // coroutine. The object dies at the closing brace, so the rest of the exchange is driven
        // only by the event loop that QTRY_COMPARE runs.
        auto dropped = exchangeHttps(requestTo(service.url(), 5s), std::move(hooks));
    }
    QTRY_COMPARE(*seen, QStringList{QStringLiteral("200")});
    // The hooks go with the exchange once it has ended: nothing is left behind.
    QTRY_COMPARE(seen.use_count(), 1L);
}

void TestHttpsExchange::loadsExtraCaCertificates_data()
{
    QTest::addColumn<QByteArray>("content");
    // A count of -1 marks content that must be refused with an exception. An empty file belongs
    // there too: a file that was named but holds no certificate is an error, not an empty list.
    QTest::addColumn<int>("count");

    QFile testCa(QString::fromUtf8(VTA_TEST_SUPPORT_DIR "/certs/test-ca.pem"));
    QVERIFY(testCa.open(QIODevice::ReadOnly));
    const QByteArray ca = testCa.readAll();
    QByteArray broken = ca;
    // Overwrites eight characters in place with a sign that Base64 does not use. In the last row
    // the good certificate comes first, so a loader that kept what it could read would return one
    // instead of refusing the file.
    broken.replace(100, 8, "!!!!!!!!");

    QTest::newRow("one certificate") << ca << 1;
    QTest::newRow("two certificates") << ca + ca << 2;
    QTest::newRow("empty file") << QByteArray() << -1;
    QTest::newRow("not PEM") << QByteArray("just some text\n") << -1;
    QTest::newRow("a damaged certificate beside a good one") << ca + broken << -1;
}

void TestHttpsExchange::loadsExtraCaCertificates()
{
    QFETCH(QByteArray, content);
    QFETCH(int, count);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("extra.pem"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the content to disk before the loader opens the same path.
    file.close();

    if (count < 0) {
        try {
            loadExtraCaCertificates(path);
            QFAIL("the file was accepted");
        } catch (const HttpsExchangeError &error) {
            QCOMPARE(kindName(error.kind()), QStringLiteral("certificate"));
        }
        // Refused rows end here, since there is no certificate to try against the service.
        return;
    }
    const QList<QSslCertificate> certificates = loadExtraCaCertificates(path);
    QCOMPARE(certificates.size(), count);
    QCOMPARE(certificates.first(), FakeHttpsService::testCaCertificates().first());

    // What was loaded is what makes the test service trusted.
    FakeHttpsService service;
    service.setResponse(answer(200, {"<a/>"}));
    HttpsRequest request = requestTo(service.url());
    // Replaces the anchors that requestTo filled in, so the handshake succeeds only through what
    // was read from the file.
    request.extraCaCertificates = certificates;
    QCOMPARE(outcomeName(exchange(request)), QStringLiteral("ok"));
}

void TestHttpsExchange::takesAnEmptyPathAsNoneAndRefusesAMissingFile()
{
    // No path means that no extra anchors are wanted, and gives an empty list without an
    // exception. A path that leads nowhere is an error, as checked below.
    QCOMPARE(loadExtraCaCertificates(QString()), QList<QSslCertificate>());
    QTemporaryDir folder;
    try {
        loadExtraCaCertificates(folder.filePath(QStringLiteral("missing.pem")));
        QFAIL("a missing file was accepted");
    } catch (const HttpsExchangeError &error) {
        QCOMPARE(kindName(error.kind()), QStringLiteral("certificate"));
    }
}

void TestHttpsExchange::trustsExtraAnchorsBesideTheSystemLookup_data()
{
    QTest::addColumn<QList<QSslCertificate>>("extra");

    QTest::newRow("no extra anchor") << QList<QSslCertificate>();
    QTest::newRow("the test CA") << FakeHttpsService::testCaCertificates();
}

void TestHttpsExchange::trustsExtraAnchorsBesideTheSystemLookup()
{
    QFETCH(QList<QSslCertificate>, extra);

    QSslSocket socket;
    setUpExchangeTls(socket, extra);
    const QSslConfiguration configuration = socket.sslConfiguration();
    QCOMPARE(configuration.peerVerifyMode(), QSslSocket::VerifyPeer);
    // Qt's defaults (no anchor where the system keeps them in hashed folders, all of them
    // where it does not) and the extra ones after them.
    QCOMPARE(configuration.caCertificates(),
             QSslConfiguration::defaultConfiguration().caCertificates() + extra);
    // Qt still looks the system's anchors up during the handshake. Naming an anchor on a
    // configuration turns that lookup off, and with it every anchor of the system: the
    // extra ones would stand alone.
    QVERIFY(static_cast<QSslSocketPrivate *>(QObjectPrivate::get(&socket))->isRootsOnDemandAllowed());
}

// Provides a main with a QCoreApplication, which the sockets, timers and event loops used above
// need; no GUI is involved.
QTEST_GUILESS_MAIN(TestHttpsExchange)

#include "tst_https_exchange.moc"
