#include "support/sim_process.h"

#include "build_config.h"
#include "core/net/shared_trust_anchors.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace ventora {

namespace {

QString certificate(const char *name)
{
    return QStringLiteral(VTA_SIM_TEST_DIR "/certs/") + QLatin1String(name);
}

} // namespace

SimProcess::~SimProcess()
{
    if (_process.state() != QProcess::NotRunning) {
        _process.kill();
        _process.waitForFinished(30000);
    }
}

bool SimProcess::start(const QStringList &extraArguments, QString *error)
{
    _process.setProgram(QStringLiteral(VTA_SIM_EXECUTABLE));
    _process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--cert"),
                                      certificate("server.crt"), QStringLiteral("--key"),
                                      certificate("server.key")} +
                          extraArguments);
    _process.start();
    // One deadline covers the whole wait: each pass gets only the time left, so output arriving in
    // pieces cannot stretch it past 120 seconds.
    const QDeadlineTimer deadline(120000);
    while (!_process.canReadLine() && _process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
    }
    // The loop also ends on a timeout or when the process exits.
    if (!_process.canReadLine()) {
        *error = QStringLiteral("ventora-sim did not start: ") +
                 QString::fromLocal8Bit(_process.readAllStandardError());
        return false;
    }
    const QString first = QString::fromUtf8(_process.readLine()).trimmed();
    static const QRegularExpression portLine(QStringLiteral("^port=(\\d+)$"));
    const QRegularExpressionMatch match = portLine.match(first);
    if (!match.hasMatch()) {
        *error = QStringLiteral("unexpected first line: ") + first;
        return false;
    }
    // Only the path of apiUrl is kept.
    _endpoint = QUrl(QStringLiteral("https://127.0.0.1:%1%2")
                         .arg(match.captured(1), QUrl(QString::fromUtf8(build::apiUrl)).path()));
    return true;
}

QList<QSslCertificate> SimProcess::caCertificates()
{
    static const TrustAnchorSource anchors =
        sharedTrustAnchors([] { return QSslCertificate::fromPath(certificate("ca.crt")); });
    return anchors();
}

} // namespace ventora
