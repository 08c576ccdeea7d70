#include "core/net/https_exchange.h"
#include "core/net/shared_trust_anchors.h"
#include "support/fake_https_service.h"

#include <QTest>
#include <stdexcept>

using namespace ventora;

class TestSharedTrustAnchors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The loader runs once however many exchanges ask, and a failed load is tried again at
    // the next use until one succeeds: `outcomes` are what each call of the loader gives
    // (true: the test CA, false: a certificate failure), `uses` the uses asked.
    void loadsOnceAndRetriesFailures_data()
    {
        QTest::addColumn<QList<bool>>("outcomes");
        QTest::addColumn<int>("uses");
        QTest::addColumn<int>("loads");
        QTest::addColumn<int>("failures");

        QTest::newRow("loaded at the first use, shared after") << QList<bool>{true} << 4 << 1 << 0;
        QTest::newRow("a failure fails its use only") << QList<bool>{false, true} << 3 << 2 << 1;
        QTest::newRow("every use fails while the file is broken")
            << QList<bool>{false, false, false} << 3 << 3 << 3;
    }
    void loadsOnceAndRetriesFailures()
    {
        QFETCH(QList<bool>, outcomes);
        QFETCH(int, uses);
        QFETCH(int, loads);
        QFETCH(int, failures);

        const QList<QSslCertificate> authority = FakeHttpsService::testCaCertificates();
        QVERIFY(!authority.isEmpty());
        int calls = 0;
        const TrustAnchorSource anchors = sharedTrustAnchors([&] {
            const bool succeeds = outcomes.value(calls++, true);
            if (!succeeds) {
                throw HttpsExchangeError(HttpsExchangeError::Kind::certificate);
            }
            return authority;
        });
        QCOMPARE(calls, 0);
        int failed = 0;
        for (int use = 0; use < uses; ++use) {
            try {
                QCOMPARE(anchors(), authority);
            } catch (const HttpsExchangeError &error) {
                QCOMPARE(error.kind(), HttpsExchangeError::Kind::certificate);
                ++failed;
            }
        }
        QCOMPARE(calls, loads);
        QCOMPARE(failed, failures);
    }

    // Two sources keep their own lists; none is mistaken for the other.
    void sourcesAreKeptApart()
    {
        const QList<QSslCertificate> authority = FakeHttpsService::testCaCertificates();
        const TrustAnchorSource some = sharedTrustAnchors([&authority] { return authority; });
        const TrustAnchorSource none = sharedTrustAnchors([] { return QList<QSslCertificate>{}; });
        QCOMPARE(some(), authority);
        QVERIFY(none().isEmpty());
        QCOMPARE(some(), authority);
    }

    // The build's anchors are what the build setting names, read once.
    void buildAnchorsAreTheBuildSetting()
    {
        QCOMPARE(sharedBuildExtraCaCertificates(), buildExtraCaCertificates());
        QCOMPARE(sharedBuildExtraCaCertificates(), buildExtraCaCertificates());
    }
};

QTEST_GUILESS_MAIN(TestSharedTrustAnchors)

#include "tst_shared_trust_anchors.moc"
