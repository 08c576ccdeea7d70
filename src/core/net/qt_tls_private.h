#pragma once

// Qt's private headers of a TLS socket's state, included here alone: one of them uses the
// keyword `emit`, which this project turns off (QT_NO_KEYWORDS). Tied to the Qt version
// built against, as every private header is.

#define emit Q_EMIT
#include <QtCore/private/qobject_p.h>
#include <QtNetwork/private/qsslsocket_p.h>
#include <QtNetwork/private/qtlsbackend_p.h>
#undef emit
