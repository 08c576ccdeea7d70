/*
 * Puts the Portuguese word for version before the configured version string.
 */
#include "ui/app_version.h"

#include "build_config.h"

namespace ventora {

QString versionSource()
{
    return QStringLiteral("Versão ") + QString::fromUtf8(build::appVersion);
}

} // namespace ventora
