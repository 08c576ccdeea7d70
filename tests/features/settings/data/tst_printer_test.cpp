#include "core/settings/settings_controller.h"
#include "features/settings/data/printer_test.h"
#include "support/receipt_printer_peer.h"
#include "support/task_wait.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace ventora;

namespace {

// A network receipt printer on 127.0.0.1 that keeps the raw descriptors of its
// connections, so a test can read exactly what arrived and how the connection ended.
class FakePrinter : public QTcpServer {
public:
    // No port is given, so the system picks a free one, and tests read it from serverPort(). This
    // lets several runs share one machine.
    FakePrinter() { QVERIFY(listen(QHostAddress::LocalHost)); }
    // The descriptors were never handed to a socket object, so nothing else closes them.
    ~FakePrinter() override
    {
        for (const int descriptor : _connections) {
            ::close(descriptor);
        }
    }

    int connectionCount() const { return static_cast<int>(_connections.size()); }

    struct Received {
        QByteArray bytes;
        bool reset = false; // ended by a reset rather than an orderly close
    };

    // Reads the first connection to its end. Call only once the client is done with it.
    Received drainFirstConnection() const
    {
        Received received;
        char buffer[256];
        for (;;) {
            // MSG_DONTWAIT makes an empty connection return at once with an error instead of
            // blocking the thread; the waiting is left to poll() below, which has a limit. front()
            // needs a connection, so callers first wait until the count is 1.
            const ssize_t count = ::recv(_connections.front(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (count > 0) {
                received.bytes.append(buffer, count);
            } else if (count == 0) {
                return received;
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // The client is done: what it sent is in the kernel already, or on its way.
                pollfd readable{_connections.front(), POLLIN, 0};
                // Waits up to five seconds for more data or for the end; a reset wakes poll() as
                // well, and the next recv() then reports it. If the time runs out, reset stays
                // false and a test that demands a reset fails.
                if (::poll(&readable, 1, 5000) <= 0) {
                    return received;
                }
            } else {
                // Any other error also ends the reading, but only ECONNRESET counts as a reset.
                received.reset = errno == ECONNRESET;
                return received;
            }
        }
    }

protected:
    // Replaces the base version, which would create a QTcpSocket. Such a socket reads on its own
    // and would take the bytes away from drainFirstConnection().
    void incomingConnection(qintptr descriptor) override
    {
        _connections.push_back(static_cast<int>(descriptor));
    }

private:
    std::vector<int> _connections;
};

// The port is an int so that a test can pass a value beyond 16 bits, which the code under test has
// to refuse.
std::unique_ptr<SettingsController> networkSettings(const QString &host, int port, int paperWidth = 80)
{
    // Never written to: the store is only there because the controller needs one.
    auto settings = std::make_unique<SettingsController>([] { return std::make_unique<PreferenceStore>(); });
    settings->printer = PrinterConnection::network;
    settings->host = host;
    settings->port = port;
    settings->paperWidth = paperWidth;
    return settings;
}

} // namespace

class TestPrinterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sendsTheTicketAndResetsTheConnection_data();
    void sendsTheTicketAndResetsTheConnection();
    void refusesSettingsWithoutConnecting_data();
    void refusesSettingsWithoutConnecting();
    void passesConnectionErrorsOn();
    void printerThatDoesNotDrainInTimeFailsAndIsReset();
    void slowPrinterGetsTheWholeTicketBeforeTheReset();
    void cancelStopsAConnectionThatIsNeverAnswered();
};

// The paper width shows up in the expected ticket only as this one line; the rest is the same for
// both rows.
void TestPrinterTest::sendsTheTicketAndResetsTheConnection_data()
{
    QTest::addColumn<int>("paperWidth");
    QTest::addColumn<QByteArray>("widthLine");
    QTest::newRow("80 mm") << 80 << QByteArray("80 mm");
    QTest::newRow("58 mm") << 58 << QByteArray("58 mm");
}

void TestPrinterTest::sendsTheTicketAndResetsTheConnection()
{
    QFETCH(int, paperWidth);
    QFETCH(QByteArray, widthLine);
    FakePrinter printer;
    // The blanks around the address must not prevent the connection, and the last check wants them
    // still in the settings: trimming is done on a copy.
    const auto settings = networkSettings(QStringLiteral("  127.0.0.1 \t"), printer.serverPort(), paperWidth);

    test::wait(printTest(*settings));

    // The lengths are given explicitly because the last sequence ends in a zero byte, which a
    // QByteArray made from a plain C string would drop.
    const QByteArray expected = QByteArray("\x1B\x40\x1B\x61\x01", 5) + "Kelmar - Ventora\nPrinter test\n" +
                                widthLine + "\n\n\n" + QByteArray("\x1D\x56\x00", 3);
    // The server learns of a connection only when the event loop runs, so printTest() may be
    // finished before this count rises.
    QTRY_COMPARE(printer.connectionCount(), 1);
    const auto received = printer.drainFirstConnection();
    QCOMPARE(received.bytes, expected);
    QVERIFY2(received.reset, "the connection was closed in an orderly way instead of reset");
    QCOMPARE(settings->host, QStringLiteral("  127.0.0.1 \t")); // the test never changes the settings
}

// Port 0 means the fake printer's own port, filled in by the test because it is not known until
// the server listens. Address and port are thus usable in the first two rows, and only the kind of
// connection can be refused.
void TestPrinterTest::refusesSettingsWithoutConnecting_data()
{
    QTest::addColumn<PrinterConnection>("connection");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<PrinterTestError::Kind>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("bluetooth") << PrinterConnection::bluetooth << "127.0.0.1" << 0
                               << PrinterTestError::Kind::state << "Selecione uma impressora Bluetooth.";
    QTest::newRow("system") << PrinterConnection::system << "127.0.0.1" << 0
                            << PrinterTestError::Kind::unsupported
                            << "Selecione Rede ou Bluetooth para imprimir nesta plataforma.";
    QTest::newRow("empty host") << PrinterConnection::network << "" << 0 << PrinterTestError::Kind::state
                                << "Indique o endereço da impressora.";
    // Blanks alone count as no address and give the same message as an empty one.
    QTest::newRow("blank host") << PrinterConnection::network << " \t " << 0 << PrinterTestError::Kind::state
                                << "Indique o endereço da impressora.";
    // The highest port is 65535. Cut down to 16 bits, 70000 would become 4464 and pass for a valid
    // port, so the check has to come before any narrowing.
    QTest::newRow("port out of range") << PrinterConnection::network << "127.0.0.1" << 70000
                                       << PrinterTestError::Kind::state << "Indique uma porta válida.";
}

void TestPrinterTest::refusesSettingsWithoutConnecting()
{
    QFETCH(PrinterConnection, connection);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(PrinterTestError::Kind, kind);
    QFETCH(QString, message);
    FakePrinter printer;
    const auto settings = networkSettings(host, port == 0 ? printer.serverPort() : port);
    settings->printer = connection;

    try {
        test::wait(printTest(*settings));
        QFAIL("the test ticket was sent");
    } catch (const PrinterTestError &error) {
        QCOMPARE(error.kind(), kind);
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    // A connection of our own, known to arrive: one made by the test would come first.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, printer.serverPort());
    QTRY_VERIFY(printer.connectionCount() > 0);
    // The probe accounts for this one connection; a second would mean that printTest() had
    // connected before it refused the settings.
    QCOMPARE(printer.connectionCount(), 1);
}

void TestPrinterTest::passesConnectionErrorsOn()
{
    quint16 closedPort = 0;
    {
        // The inner scope lets the server take a free port and closes it again at the brace, which
        // leaves a number on which nothing listens any more.
        FakePrinter gone;
        closedPort = gone.serverPort();
    }
    const auto settings = networkSettings(QStringLiteral("127.0.0.1"), closedPort);
    try {
        test::wait(printTest(*settings));
        QFAIL("a printer that refuses the connection was reported as reached");
    } catch (const PrinterTestError &error) {
        QCOMPARE(error.kind(), PrinterTestError::Kind::connection);
        // The socket's own text is passed on as it is, in English, while the refused settings have
        // Portuguese messages.
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Connection refused"));
    }
}

void TestPrinterTest::printerThatDoesNotDrainInTimeFailsAndIsReset()
{
    // On loopback a printer always drains a ticket this small at once; a zero bound
    // stands for a printer that has not drained it when the bound runs out.
    FakePrinter printer;
    const auto settings = networkSettings(QStringLiteral("127.0.0.1"), printer.serverPort());
    try {
        test::wait(printTest(*settings, std::chrono::milliseconds(0)));
        QFAIL("an undrained ticket was reported as sent");
    } catch (const PrinterTestError &error) {
        QCOMPARE(error.kind(), PrinterTestError::Kind::timeout);
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("A impressora não recebeu o talão de teste no tempo previsto."));
    }
    QTRY_COMPARE(printer.connectionCount(), 1);
    QVERIFY(printer.drainFirstConnection().reset);
}

void TestPrinterTest::slowPrinterGetsTheWholeTicketBeforeTheReset()
{
    // A ticket far longer than the printer's window: most of it, and its cut last of all,
    // is still in the system's buffer when everything has been handed over.
    test::ReceiptPrinterPeer printer(test::ReceiptPrinterPeer::Mode::readsSlowly);
    QByteArray ticket = printerTestTicket(58);
    ticket.chop(3);
    for (int line = 0; ticket.size() < 24 * 1024; ++line) {
        ticket.append(QByteArray::number(line).rightJustified(31, '.') + '\n');
    }
    ticket.append(printerTestTicket(58).right(3));

    test::wait(
        sendTicket({QStringLiteral("127.0.0.1"), printer.serverPort()}, ticket, QStringLiteral("late")));

    QTRY_VERIFY(printer.ended());
    QCOMPARE(printer.received().size(), ticket.size());
    QVERIFY(printer.received().endsWith(QByteArray("\x1d\x56\x00", 3)));
    QCOMPARE(printer.received(), ticket);
}

void TestPrinterTest::cancelStopsAConnectionThatIsNeverAnswered()
{
    test::UnansweredPrinter printer;
    const auto settings = networkSettings(QStringLiteral("127.0.0.1"), printer.port());
    auto cancel = std::make_shared<TicketCancel>();
    QTimer::singleShot(200, cancel.get(), &TicketCancel::cancel);
    try {
        test::wait(printTest(*settings, std::chrono::seconds(8), cancel));
        QFAIL("a ticket to a printer that never answered was reported as sent");
    } catch (const PrinterTestError &error) {
        QCOMPARE(error.kind(), PrinterTestError::Kind::cancelled);
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Impressão cancelada."));
    }
    // Cancelled before it starts: no connection is tried at all.
    FakePrinter reachable;
    const auto other = networkSettings(QStringLiteral("127.0.0.1"), reachable.serverPort());
    QVERIFY_THROWS_EXCEPTION(PrinterTestError,
                             test::wait(printTest(*other, std::chrono::seconds(8), cancel)));
    QTest::qWait(50);
    QCOMPARE(reachable.connectionCount(), 0);
}

QTEST_GUILESS_MAIN(TestPrinterTest)
#include "tst_printer_test.moc"
