/*
 * Ties each settings choice to the name it is stored under, with two lookups that work on either
 * table. Renaming an entry makes values already stored under the old name unreadable.
 */
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace ventora {

enum class ThemeMode { system, light, dark };

enum class PrinterConnection { system, network, bluetooth };

// The persisted name of each value, in declaration order.
inline constexpr std::array<std::pair<ThemeMode, const char *>, 3> themeModeNames{{
    {ThemeMode::system, "system"},
    {ThemeMode::light, "light"},
    {ThemeMode::dark, "dark"},
}};

inline constexpr std::array<std::pair<PrinterConnection, const char *>, 3> printerConnectionNames{{
    {PrinterConnection::system, "system"},
    {PrinterConnection::network, "network"},
    {PrinterConnection::bluetooth, "bluetooth"},
}};

template<typename Enum, std::size_t N>
QString choiceName(const std::array<std::pair<Enum, const char *>, N> &names, Enum value)
{
    for (const auto &[candidate, name] : names) {
        if (candidate == value) {
            return QString::fromLatin1(name);
        }
    }
    // Reached when a value has no row in the table. The empty name would be stored and match
    // nothing when read back, so a new enum value needs its row too.
    return {};
}

// The first value whose name equals `name` exactly, if any.
template<typename Enum, std::size_t N>
std::optional<Enum> choiceFromName(const std::array<std::pair<Enum, const char *>, N> &names,
                                   const QString &name)
{
    // Letter case counts: "Dark" finds nothing, and the caller picks the fallback.
    for (const auto &[value, candidate] : names) {
        if (name == QLatin1String(candidate)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace ventora
