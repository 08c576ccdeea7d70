#include "core/net/system_trust_anchors.h"

#include <QCoroFuture>
#include <QPromise>
#include <QSet>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <utility>

namespace ventora {

namespace {

// A system store lists some anchors twice (a folder of them and a bundle of the same);
// each costs once per connection, so it is kept once.
QList<QSslCertificate> distinct(const QList<QSslCertificate> &certificates)
{
    QList<QSslCertificate> kept;
    QSet<QSslCertificate> seen;
    for (const QSslCertificate &certificate : certificates) {
        if (!seen.contains(certificate)) {
            seen.insert(certificate);
            kept.append(certificate);
        }
    }
    return kept;
}

} // namespace

TrustAnchorRead::TrustAnchorRead(Reader reader) : _reader(std::move(reader)) {}

void TrustAnchorRead::start()
{
    if (_read) {
        return;
    }
    auto promise = std::make_shared<QPromise<QList<QSslCertificate>>>();
    _read = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, reader = _reader] {
        try {
            promise->addResult(distinct(reader()));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
}

QCoro::Task<QList<QSslCertificate>> TrustAnchorRead::anchors()
{
    start();
    // Held by value: nothing of this object is touched once the read is awaited.
    const QFuture<QList<QSslCertificate>> read = *_read;
    co_return co_await read;
}

TrustAnchorRead &systemTrustAnchors()
{
    static TrustAnchorRead read(&QSslConfiguration::systemCaCertificates);
    return read;
}

void prepareTls(bool readSystemAnchors)
{
    if (readSystemAnchors) {
        // Reading the store starts the backend first.
        systemTrustAnchors().start();
        return;
    }
    QThreadPool::globalInstance()->start([] { QSslSocket::supportsSsl(); });
}

} // namespace ventora
