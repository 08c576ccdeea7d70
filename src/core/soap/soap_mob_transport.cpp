/*
 * Sends one envelope as an HTTPS POST and turns the outcome into a parsed dataset or a
 * MobException. send() passes copies of the settings and parser to the static coroutine
 * exchange(), which builds the request, awaits the reply and has the parser read it. Failures of
 * the exchange itself go through fail(), which records them before it throws.
 */
#include "core/soap/soap_mob_transport.h"

#include "core/net/https_exchange.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/soap_namespaces.h"

namespace ventora {

namespace {

using Stage = AuthDiagnosticStage;
using Category = AuthDiagnosticCategory;
using Code = AuthDiagnosticCode;

[[noreturn]] void fail(AuthDiagnostic *diagnostic, Category category, Code code, MobFailureKind kind)
{
    if (diagnostic) {
        diagnostic->record(Stage::mobTransport, category, code);
    }
    throw MobException(kind);
}

bool isSuccessStatus(int status)
{
    return status >= 200 && status <= 299;
}

} // namespace

SoapMobTransport::SoapMobTransport(MobServiceSettings settings,
                                   std::shared_ptr<const MobResponseParser> parser)
    : _settings(std::move(settings)), _parser(std::move(parser))
{}

QCoro::Task<ParsedDataset> SoapMobTransport::send(QString envelope, MobileAction action,
                                                  std::shared_ptr<AuthDiagnostic> diagnostic) const
{
    // The coroutine takes its arguments by value and has no `this`, so a task still suspended does
    // not depend on the transport staying alive.
    return exchange(_settings, _parser, std::move(envelope), action, std::move(diagnostic));
}

QCoro::Task<ParsedDataset> SoapMobTransport::exchange(MobServiceSettings settings,
                                                      std::shared_ptr<const MobResponseParser> parser,
                                                      QString envelope, MobileAction action,
                                                      std::shared_ptr<AuthDiagnostic> diagnostic)
{
    // The raw pointer stays valid because the `diagnostic` parameter lives in the coroutine's
    // frame until it ends.
    AuthDiagnostic *const trace = diagnostic.get();
    if (trace) {
        trace->enter(Stage::mobTransport);
    }
    try {
        HttpsRequest request;
        request.endpoint = settings.configuration.endpoint();
        // The action is the namespace directly followed by "Mob", inside double quotes. No
        // separator is added, so a namespace "urn:a/" gives "urn:a/Mob" and "urn:a" gives
        // "urn:aMob".
        request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/xml; charset=utf-8")},
                           {QByteArrayLiteral("SOAPAction"),
                            '"' + (settings.serviceNamespace + QStringLiteral("Mob")).toUtf8() + '"'}};
        request.body = envelope.toUtf8();
        request.timeLimit = settings.timeLimit;
        request.bodyCap = maxReplySize;
        if (settings.extraTrustAnchors) {
            // Called inside the try, so an HttpsExchangeError thrown while the anchors are read is
            // mapped by the handlers below.
            request.extraCaCertificates = settings.extraTrustAnchors();
        }
        HttpsExchangeHooks hooks;
        if (diagnostic) {
            hooks.dispatched = [diagnostic] {
                diagnostic->mobDispatched();
            };
            hooks.headReceived = [diagnostic](int status) {
                diagnostic->receivedHttp(status);
            };
        }
        const HttpsResponse response = co_await exchangeHttps(std::move(request), std::move(hooks));
        if (isSuccessStatus(response.statusCode)) {
            co_return parser->parse(response.body, action, trace);
        }
        // An error status still carries the reply: a fault sent with it is reported as the fault.
        try {
            // Run only to find a fault: a dataset that parses is discarded, and a MobException of
            // another kind is swallowed, so both end as the http failure below.
            parser->parse(response.body, action, trace);
        } catch (const MobException &error) {
            if (error.kind() == MobFailureKind::soapFault) {
                throw;
            }
        }
        fail(trace, Category::http, Code::mobHttp, MobFailureKind::http);
    } catch (const MobException &) {
        // Keeps the kind already chosen by the parser or fail(); without this handler the
        // catch-all would turn it into a connection failure.
        throw;
    } catch (const HttpsExchangeError &error) {
        switch (error.kind()) {
        case HttpsExchangeError::Kind::timeLimit:
            // fail() never returns, so no case falls through to the next.
            fail(trace, Category::timeout, Code::mobTimeout, MobFailureKind::timeout);
        case HttpsExchangeError::Kind::tooLarge:
            fail(trace, Category::contract, Code::mobResponseLimit, MobFailureKind::contract);
        case HttpsExchangeError::Kind::notUtf8:
            fail(trace, Category::xml, Code::mobSoapXml, MobFailureKind::xml);
        case HttpsExchangeError::Kind::certificate:
            fail(trace, Category::certificate, Code::mobCertificate, MobFailureKind::certificate);
        case HttpsExchangeError::Kind::connection:
            break;
        }
        fail(trace, Category::connection, Code::mobConnection, MobFailureKind::connection);
    } catch (...) {
        // Whatever else is thrown inside the try counts as a connection failure, so callers see
        // only MobException from it.
        fail(trace, Category::connection, Code::mobConnection, MobFailureKind::connection);
    }
}

} // namespace ventora
