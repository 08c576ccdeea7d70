/*
 * Maps element names to enumerators and back, with the switch as the single source of spellings
 * for both directions.
 */
#include "core/diagnostics/mob_structure_name.h"

#include <array>

namespace ventora {

namespace {

// The reverse lookup searches only this list. A new enumerator needs an entry here as well as a
// case in the switch, or its element name would come back as `other`.
constexpr std::array named{MobStructureName::body, MobStructureName::mobResponse, MobStructureName::mobResult,
                           MobStructureName::message, MobStructureName::fault};

} // namespace

QString mobStructureElementName(MobStructureName name)
{
    switch (name) {
    case MobStructureName::body:
        return QStringLiteral("Body");
    case MobStructureName::mobResponse:
        return QStringLiteral("MobResponse");
    case MobStructureName::mobResult:
        return QStringLiteral("MobResult");
    case MobStructureName::message:
        return QStringLiteral("Message");
    case MobStructureName::fault:
        return QStringLiteral("Fault");
    case MobStructureName::other:
        break;
    }
    return {};
}

MobStructureName mobStructureNameFor(const QString &localName)
{
    for (const auto name : named) {
        // The comparison is exact and case-sensitive: "Body" gives `body`, but "body" gives
        // `other`.
        if (mobStructureElementName(name) == localName) {
            return name;
        }
    }
    return MobStructureName::other;
}

} // namespace ventora
