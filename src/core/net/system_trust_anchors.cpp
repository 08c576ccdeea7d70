#include "core/net/system_trust_anchors.h"

#include <QCoroFuture>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QSet>
#include <QSslSocket>
#include <QThreadPool>
#include <array>
#include <exception>
#include <memory>
#include <utility>

namespace ventora {

namespace {

// Where Qt's OpenSSL backend reads QSslConfiguration::systemCaCertificates() from on a
// Unix system: the files named *.pem or *.crt in these folders, and two bundles.
constexpr std::array anchorFolders{"/etc/ssl/certs/",     "/usr/lib/ssl/certs/", "/usr/share/ssl/",
                                   "/usr/local/ssl/",     "/var/ssl/certs/",     "/usr/local/ssl/certs/",
                                   "/etc/openssl/certs/", "/opt/openssl/certs/", "/etc/ssl/"};
constexpr std::array anchorBundles{"/etc/pki/tls/certs/ca-bundle.crt",
                                   "/usr/local/share/certs/ca-root-nss.crt"};

QStringList anchorFiles()
{
    // By their target, so that a link and the file it names count once.
    QSet<QString> files;
    for (const char *folder : anchorFolders) {
        QDirIterator entries(QString::fromLatin1(folder));
        while (entries.hasNext()) {
            entries.next();
            const QString name = entries.fileName();
            if (name.endsWith(QLatin1String(".pem")) || name.endsWith(QLatin1String(".crt"))) {
                files.insert(entries.fileInfo().canonicalFilePath());
            }
        }
    }
    QStringList list(files.cbegin(), files.cend());
    for (const char *bundle : anchorBundles) {
        list.append(QString::fromLatin1(bundle));
    }
    return list;
}

// Appends to `blocks` the PEM blocks of `pem` not in `seen` yet. A block is known by its
// base64 text without line breaks, the same in a bundle as in a file of its own.
void collectBlocks(const QByteArray &pem, QSet<QByteArray> &seen, QList<QByteArray> &blocks)
{
    static const QByteArray begin = "-----BEGIN CERTIFICATE-----";
    static const QByteArray end = "-----END CERTIFICATE-----";
    for (qsizetype at = pem.indexOf(begin); at >= 0; at = pem.indexOf(begin, at)) {
        const qsizetype close = pem.indexOf(end, at + begin.size());
        if (close < 0) {
            return;
        }
        QByteArray text = pem.mid(at + begin.size(), close - at - begin.size()).simplified();
        text.replace(' ', QByteArray());
        at = close + end.size();
        if (!seen.contains(text)) {
            seen.insert(text);
            blocks.append(begin + '\n' + text + '\n' + end + '\n');
        }
    }
}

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

QList<QSslCertificate> readSystemCaCertificates()
{
    QSet<QByteArray> seen;
    QList<QByteArray> blocks;
    const QStringList files = anchorFiles();
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            collectBlocks(file.readAll(), seen, blocks);
        }
    }
    // Decoding is nearly all the time the read takes, so each certificate is decoded once.
    QList<QSslCertificate> anchors;
    for (const QByteArray &block : std::as_const(blocks)) {
        anchors.append(QSslCertificate::fromData(block, QSsl::Pem));
    }
    return anchors;
}

TrustAnchorRead &systemTrustAnchors()
{
    static TrustAnchorRead read(&readSystemCaCertificates);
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
