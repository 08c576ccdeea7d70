#include "core/net/exchange_tls.h"

#include "core/net/qt_tls_private.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QThreadPool>

namespace ventora {

void setUpExchangeTls(QSslSocket &socket, const QList<QSslCertificate> &extraCaCertificates)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket.setSslConfiguration(configuration);
    // Qt's own way to trust one more root on a socket that keeps looking the system's up
    // (its Windows backend adds the roots it fetches so).
    auto *tls = static_cast<QSslSocketPrivate *>(QObjectPrivate::get(&socket));
    for (const QSslCertificate &anchor : extraCaCertificates) {
        QTlsBackend::addTustedRoot(tls, anchor);
    }
}

void prepareTls()
{
    QThreadPool::globalInstance()->start([] { QSslSocket::supportsSsl(); });
}

} // namespace ventora
