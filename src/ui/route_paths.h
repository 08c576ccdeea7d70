#pragma once

#include <QString>

namespace ventora::RoutePaths {

// The named routes every screen may ask the navigator for.
inline const QString root = QStringLiteral("/");

} // namespace ventora::RoutePaths
