#include "ui/theme/profile_accent.h"

namespace ventora {

QColor profileAccent(AuthorizedProfile profile, bool dark)
{
    switch (profile) {
    case AuthorizedProfile::producer:
        return QColor::fromRgb(dark ? 0x81C784 : 0x2E7D32);
    case AuthorizedProfile::transporter:
        // Deeper than the brand's orange in the light theme: small text on white needs 4.5:1.
        return QColor::fromRgb(dark ? 0xFFB74D : 0xB54D00);
    case AuthorizedProfile::recipient:
        return QColor::fromRgb(dark ? 0x64B5F6 : 0x1565C0);
    }
    return {};
}

} // namespace ventora
