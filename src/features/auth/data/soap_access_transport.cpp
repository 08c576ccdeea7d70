#include "features/auth/data/soap_access_transport.h"

#include "build_config.h"
#include "core/access/auth_failure_kind.h"
#include "core/net/https_exchange.h"
#include "core/net/shared_trust_anchors.h"

namespace ventora {

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

// Recording comes before the throw, so whoever catches the exception finds the diagnostic already
// filled in.
[[noreturn]] void fail(AuthDiagnostic &diagnostic, Category category, Code code, AuthFailureKind kind)
{
    diagnostic.record(Stage::accessTransport, category, code);
    throw AccessProtocolException(kind);
}

} // namespace

SoapAccessTransport::SoapAccessTransport(AccessConfiguration configuration)
    : SoapAccessTransport(std::move(configuration), QString::fromUtf8(build::serviceNamespace),
                          &sharedBuildExtraCaCertificates)
{}

SoapAccessTransport::SoapAccessTransport(AccessConfiguration configuration, QString serviceNamespace,
                                         TrustAnchors extraTrustAnchors, std::chrono::milliseconds timeLimit)
    : _configuration(std::move(configuration)), _serviceNamespace(std::move(serviceNamespace)),
      _extraTrustAnchors(std::move(extraTrustAnchors)), _timeLimit(timeLimit)
{}

QCoro::Task<AccessHttpResponse> SoapAccessTransport::send(QString envelope,
                                                          std::shared_ptr<AuthDiagnostic> diagnostic) const
{
    // The header value carries its own double quotes. Nothing is put between namespace and
    // operation, so "urn:sample/" gives "urn:sample/Access" and the namespace must bring its own
    // separator.
    const QByteArray soapAction = '"' + (_serviceNamespace + QStringLiteral("Access")).toUtf8() + '"';
    // Copies of the members go into the coroutine, so the transport may be destroyed during the
    // call.
    return exchange(_configuration.endpoint(), soapAction, _extraTrustAnchors, _timeLimit,
                    std::move(envelope), std::move(diagnostic));
}

QCoro::Task<AccessHttpResponse> SoapAccessTransport::exchange(QUrl endpoint, QByteArray soapAction,
                                                              TrustAnchors anchors,
                                                              std::chrono::milliseconds timeLimit,
                                                              QString envelope,
                                                              std::shared_ptr<AuthDiagnostic> diagnostic)
{
    diagnostic->enter(Stage::accessTransport);
    try {
        HttpsRequest request;
        request.endpoint = std::move(endpoint);
        request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/xml; charset=utf-8")},
                           {QByteArrayLiteral("SOAPAction"), soapAction}};
        request.body = envelope.toUtf8();
        request.timeLimit = timeLimit;
        // The certificates are fetched anew for each request. An exception from this function is
        // not an HttpsExchangeError, so it passes through untranslated and unrecorded here.
        request.extraCaCertificates = anchors();
        HttpsExchangeHooks hooks;
        // The hooks hold the diagnostic by shared pointer, which keeps it valid for as long as the
        // exchange keeps them.
        hooks.dispatched = [diagnostic] {
            diagnostic->accessDispatched();
        };
        hooks.headReceived = [diagnostic](int status) {
            diagnostic->receivedHttp(status);
        };
        const HttpsResponse response = co_await exchangeHttps(std::move(request), std::move(hooks));
        // Any status is returned as a normal response, a 500 included; the caller decides what it
        // means.
        co_return AccessHttpResponse{response.statusCode, response.body};
    } catch (const HttpsExchangeError &error) {
        // No case needs a break after fail, because fail never returns.
        switch (error.kind()) {
        case HttpsExchangeError::Kind::timeLimit:
            fail(*diagnostic, Category::timeout, Code::accessTimeout, AuthFailureKind::timeout);
        case HttpsExchangeError::Kind::tooLarge:
            // An oversized reply counts as a broken contract for the user, but keeps its own code
            // in the diagnostic.
            fail(*diagnostic, Category::contract, Code::accessResponseLimit, AuthFailureKind::contract);
        case HttpsExchangeError::Kind::notUtf8:
            fail(*diagnostic, Category::xml, Code::accessXml, AuthFailureKind::xml);
        case HttpsExchangeError::Kind::certificate:
            fail(*diagnostic, Category::certificate, Code::accessCertificate, AuthFailureKind::certificate);
        // Leaves the switch for the shared connection failure below, which also takes a kind that
        // has no case here.
        case HttpsExchangeError::Kind::connection:
            break;
        }
        fail(*diagnostic, Category::connection, Code::accessConnection, AuthFailureKind::transport);
    }
}

} // namespace ventora
