/*
 * Turns a setting into an endpoint or throws; every refusal carries the same kind, so the caller
 * can't tell which rule failed.
 */
#include "core/access/access_configuration.h"

#include "build_config.h"
#include "core/access/auth_failure_kind.h"

namespace ventora {

namespace {

constexpr int httpsDefaultPort = 443;

QUrl validatedEndpoint(const QString &text)
{
    const auto invalid = [] {
        return AccessProtocolException(AuthFailureKind::configurationInvalid);
    };
    if (text != text.trimmed()) {
        throw invalid();
    }
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid()) {
        throw invalid();
    }
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        url.hasFragment()) {
        throw invalid();
    }
    // QUrl reports -1 when no port is written, which is allowed; an explicit 0 is refused.
    if (url.port() != -1 && (url.port() < 1 || url.port() > 65535)) {
        throw invalid();
    }
    QUrl normalised = url.adjusted(QUrl::NormalizePathSegments);
    if (normalised.port() == httpsDefaultPort) {
        normalised.setPort(-1);
    }
    // A text with ":443" loses its port above and no longer matches, so it is refused, as is a
    // path "/a/../b", which becomes "/b".
    if (normalised.toString(QUrl::FullyEncoded) != text) {
        throw invalid();
    }
    return url;
}

} // namespace

AccessConfiguration::AccessConfiguration() : AccessConfiguration(QString::fromUtf8(build::apiUrl)) {}

// Validation runs in the initialiser, so a refused text leaves no object behind.
AccessConfiguration::AccessConfiguration(const QString &endpointText)
    : _endpoint(validatedEndpoint(endpointText))
{}

} // namespace ventora
