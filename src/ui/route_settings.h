#pragma once

#include <QString>
#include <any>
#include <optional>

namespace ventora {

// A named route: the path and its optional argument of any type.
struct RouteSettings {
    QString name;
    std::any arguments;
};

// The argument when it holds a `T`; nothing when it is absent or of another type.
template<typename T> std::optional<T> routeArgument(const RouteSettings &settings)
{
    if (const T *value = std::any_cast<T>(&settings.arguments)) {
        return *value;
    }
    return std::nullopt;
}

} // namespace ventora
