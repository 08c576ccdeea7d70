#pragma once

// A running ventora-sim, the local stand-in for the web service, started on a free
// loopback port with the test certificates:
//
//     SimProcess sim;
//     QString error;
//     QVERIFY2(sim.start({QStringLiteral("--idle-seconds"), QStringLiteral("0")}, &error),
//     qPrintable(error));
//     ... AccessConfiguration(sim.endpoint().toString()) ..., trusting SimProcess::caCertificates()

#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QStringList>
#include <QUrl>

namespace ventora {

class SimProcess {
public:
    SimProcess() = default;
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;
    ~SimProcess();

    // Starts the stand-in with `extraArguments` and waits until it listens.
    bool start(const QStringList &extraArguments, QString *error);
    // https://127.0.0.1:<port><path of VTA_API_URL>
    const QUrl &endpoint() const { return _endpoint; }

    // The CA that signed the stand-in's test certificate.
    static QList<QSslCertificate> caCertificates();

private:
    QProcess _process;
    QUrl _endpoint;
};

} // namespace ventora
