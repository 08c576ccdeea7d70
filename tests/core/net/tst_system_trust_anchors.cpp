#include "core/net/https_exchange.h"
#include "core/net/system_trust_anchors.h"
#include "support/fake_https_service.h"

#include <QCoroTask>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>

using namespace ventora;

namespace {

// The anchors, or "certificate" when asking for them failed so.
QCoro::Task<QVariant> askFor(TrustAnchorRead &read)
{
    try {
        co_return QVariant::fromValue(co_await read.anchors());
    } catch (const HttpsExchangeError &error) {
        co_return error.kind() == HttpsExchangeError::Kind::certificate ? QStringLiteral("certificate")
                                                                        : QStringLiteral("other");
    }
}

} // namespace

class TestSystemTrustAnchors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One read, off this thread, for those who asked while it ran and those who ask
    // after; its anchors each once, or its failure for every one of them.
    void everyAskerGetsTheOneRead_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("read") << false;
        QTest::newRow("failed") << true;
    }
    void everyAskerGetsTheOneRead()
    {
        QFETCH(bool, fails);
        const QList<QSslCertificate> authority = FakeHttpsService::testCaCertificates();
        QVERIFY(!authority.isEmpty());
        QThread *const asking = QThread::currentThread();
        QSemaphore gate;
        std::atomic<int> reads = 0;
        std::atomic<bool> onAnotherThread = false;
        TrustAnchorRead read([&] {
            ++reads;
            onAnotherThread = QThread::currentThread() != asking;
            gate.acquire();
            if (fails) {
                throw HttpsExchangeError(HttpsExchangeError::Kind::certificate);
            }
            // As a store that lists its anchors twice.
            return authority + authority;
        });
        read.start();
        QCoro::Task<QVariant> first = askFor(read);
        QCoro::Task<QVariant> second = askFor(read);
        // The read cannot end before the gate opens: both wait.
        QVERIFY(!first.isReady());
        QVERIFY(!second.isReady());
        gate.release();

        const QVariant expected =
            fails ? QVariant(QStringLiteral("certificate")) : QVariant::fromValue(authority);
        QCOMPARE(QCoro::waitFor(first), expected);
        QCOMPARE(QCoro::waitFor(second), expected);
        QCOMPARE(QCoro::waitFor(askFor(read)), expected);
        QCOMPARE(reads.load(), 1);
        QVERIFY(onAnotherThread.load());
    }
};

QTEST_GUILESS_MAIN(TestSystemTrustAnchors)

#include "tst_system_trust_anchors.moc"
