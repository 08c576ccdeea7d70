#pragma once

#include "core/access/access_configuration.h"
#include "core/diagnostics/auth_diagnostic.h"

#include <QCoroTask>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace ventora {

struct AccessHttpResponse {
    int statusCode = 0;
    QString body;
};

// Posts one "Access" envelope over HTTPS and reads the reply within the time and size
// limits. The status code is not judged here.
class SoapAccessTransport {
public:
    using TrustAnchors = std::function<QList<QSslCertificate>()>;

    // The build's service namespace and extra trust anchors.
    explicit SoapAccessTransport(AccessConfiguration configuration);
    SoapAccessTransport(AccessConfiguration configuration, QString serviceNamespace,
                        TrustAnchors extraTrustAnchors,
                        std::chrono::milliseconds timeLimit = std::chrono::seconds(15));

    // Throws AccessProtocolException after recording what failed in `diagnostic`.
    QCoro::Task<AccessHttpResponse> send(QString envelope, std::shared_ptr<AuthDiagnostic> diagnostic) const;

private:
    static QCoro::Task<AccessHttpResponse> exchange(QUrl endpoint, QByteArray soapAction,
                                                    TrustAnchors anchors, std::chrono::milliseconds timeLimit,
                                                    QString envelope,
                                                    std::shared_ptr<AuthDiagnostic> diagnostic);

    AccessConfiguration _configuration;
    QString _serviceNamespace;
    TrustAnchors _extraTrustAnchors;
    std::chrono::milliseconds _timeLimit;
};

} // namespace ventora
