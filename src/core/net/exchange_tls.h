#pragma once

#include <QList>
#include <QSslCertificate>

class QSslSocket;

namespace ventora {

// Gives `socket` the TLS settings of one exchange: Qt's defaults and full peer
// verification, with Qt looking the system's trust anchors up during the handshake (each
// in the system's hashed folder, as the peer's chain names it), and `extraCaCertificates`
// trusted beside them, never instead of them. Qt's public calls that add an anchor to a
// configuration turn that lookup off, so the extra anchors are given to the socket
// itself, after its configuration: the system's store is then never read whole, and no
// connection fills its context with every anchor the system has. Called before the
// socket connects.
void setUpExchangeTls(QSslSocket &socket, const QList<QSslCertificate> &extraCaCertificates);

// Starts Qt's TLS backend on a thread of its own, so that the first exchange does not
// start it on the user-interface thread. Called once the window's first frame is painted;
// returns at once.
void prepareTls();

} // namespace ventora
