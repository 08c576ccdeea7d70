#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QList>
#include <QSslCertificate>
#include <functional>
#include <optional>

namespace ventora {

// Trust anchors read once, on a thread of their own, and handed to every exchange that
// asks as one list, each anchor once, that nobody changes after. Reading and decoding a
// system's trust store takes tens of milliseconds, too long for the user-interface thread;
// the thread does nothing but that read, and nothing else here leaves the user-interface
// thread. Used from the user-interface thread only.
class TrustAnchorRead {
public:
    using Reader = std::function<QList<QSslCertificate>()>;

    explicit TrustAnchorRead(Reader reader);

    // Starts the read, unless it was started; returns at once.
    void start();
    // The anchors read, each once, in the order read; the read is started if it was not.
    // Asked while the read runs, it waits for its end. A read that failed fails every
    // call with its exception, for the process.
    QCoro::Task<QList<QSslCertificate>> anchors();

private:
    Reader _reader;
    std::optional<QFuture<QList<QSslCertificate>>> _read;
};

// The anchors of QSslConfiguration::systemCaCertificates(), read from the files Qt reads
// them from, but each certificate decoded once: a store lists most of them twice (each in
// a file of its own and again in a bundle), and decoding is nearly all the read costs.
QList<QSslCertificate> readSystemCaCertificates();

// The system's trust anchors (readSystemCaCertificates()), read once per process. Every
// exchange that trusts an extra anchor needs them beside it.
TrustAnchorRead &systemTrustAnchors();

// Starts, on a thread of its own, what the first exchange would otherwise do on the
// user-interface thread: Qt's TLS backend, and with `readSystemAnchors` the read of the
// system's trust anchors, for a build that trusts an extra anchor. Called at launch.
void prepareTls(bool readSystemAnchors);

} // namespace ventora
