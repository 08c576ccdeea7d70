#include "core/session/authorized_context.h"

#include "core/localization/app_translations.h"

#include <array>

namespace ventora {

namespace {

struct ProfileCodes {
    AuthorizedProfile profile;
    const char *profileCode;
    const char *roleCode;
};

// The rows must follow the declaration order of AuthorizedProfile, because codesOf() uses the enum
// value as index: recipient is 2 and finds "RECIPIENT" and "D".
constexpr std::array<ProfileCodes, 3> profileCodes{{
    {AuthorizedProfile::producer, "PRODUCER", "P"},
    {AuthorizedProfile::transporter, "TRANSPORTER", "T"},
    {AuthorizedProfile::recipient, "RECIPIENT", "D"},
}};

const ProfileCodes &codesOf(AuthorizedProfile profile)
{
    // at() throws std::out_of_range for a value beyond the table instead of reading past it.
    return profileCodes.at(static_cast<std::size_t>(profile));
}

} // namespace

QString authorizedProfileCode(AuthorizedProfile profile)
{
    return QString::fromLatin1(codesOf(profile).profileCode);
}

QString authorizedProfileRoleCode(AuthorizedProfile profile)
{
    return QString::fromLatin1(codesOf(profile).roleCode);
}

std::optional<AuthorizedProfile> authorizedProfileFromCode(const QString &profileCode)
{
    for (const auto &codes : profileCodes) {
        if (profileCode == QLatin1String(codes.profileCode)) {
            return codes.profile;
        }
    }
    return std::nullopt;
}

QString authorizedProfileTitle(const AuthorizedContext &context)
{
    switch (context.profile()) {
    case AuthorizedProfile::producer:
        break;
    case AuthorizedProfile::transporter:
        return context.isTransporterManager() ? AppTranslations::mark("Transportador — Gestor")
                                              : AppTranslations::mark("Transportador");
    case AuthorizedProfile::recipient:
        return AppTranslations::mark("Destinatário");
    }
    return AppTranslations::mark("Produtor");
}

AuthorizedContext::AuthorizedContext(qint64 sequence, QString contextId, AuthorizedProfile profile,
                                     QString profileDescription, std::optional<QString> functionCode)
    : _sequence(sequence), _contextId(std::move(contextId)), _profile(profile),
      _profileDescription(std::move(profileDescription)), _functionCode(std::move(functionCode))
{}

bool AuthorizedContext::isTransporterManager() const
{
    return _profile == AuthorizedProfile::transporter && _functionCode == QStringLiteral("MANAGER");
}

bool AuthorizedContext::isSupportedOperational() const
{
    // A transporter passes only as "MANAGER"; a producer or recipient passes only with an absent
    // or empty function, so a producer with "MANAGER" is refused.
    if (isTransporterManager()) {
        return true;
    }
    const bool withoutFunction = !_functionCode || _functionCode->isEmpty();
    return (_profile == AuthorizedProfile::producer || _profile == AuthorizedProfile::recipient) &&
           withoutFunction;
}

} // namespace ventora
