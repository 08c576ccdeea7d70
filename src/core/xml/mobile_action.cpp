/*
 * Translates between mobile actions and their wire names, and gives the record type of an action's
 * items, all from one constant table. Lookups by action index the table through namesOf, while the
 * lookup by name scans its rows for an exact, case-sensitive match.
 */
#include "core/xml/mobile_action.h"

#include <array>
#include <stdexcept>

namespace ventora {

namespace {

struct ActionNames {
    MobileAction action;
    const char *wireName;
    const char *itemRecordType; // null when the action has no items
};

// Rows must follow the enumerator order of MobileAction, since namesOf uses the enum value as the
// index: listStates is 2 and reads the third row. A new enumerator needs its row at the matching
// place.
constexpr std::array<ActionNames, 9> actionNames{{
    {MobileAction::validateSession, "Vta.Session.Validate", nullptr},
    {MobileAction::listCompanies, "Vta.Context.ListCompanies", "COMPANY"},
    {MobileAction::listStates, "Vta.Catalog.ListStates", "STATE"},
    {MobileAction::listLerCodes, "Vta.Catalog.ListLerCodes", "LER"},
    {MobileAction::listOperations, "Vta.Catalog.ListOperations", "OPERATION"},
    {MobileAction::listGroupsAndFlows, "Vta.Catalog.ListGroupsAndFlows", "CATALOG"},
    {MobileAction::listAuthorized, "Vta.Context.ListAuthorized", "CONTEXT"},
    {MobileAction::listGuides, "Vta.Guide.List", "GUIDE"},
    {MobileAction::getGuide, "Vta.Guide.Get", "GUIDE"},
}};

const ActionNames &namesOf(MobileAction action)
{
    // at() throws std::out_of_range for a cast value that has no row.
    return actionNames.at(static_cast<std::size_t>(action));
}

} // namespace

QString mobileActionWireName(MobileAction action)
{
    return QString::fromLatin1(namesOf(action).wireName);
}

std::optional<QString> mobileActionItemRecordType(MobileAction action)
{
    const char *recordType = namesOf(action).itemRecordType;
    if (recordType == nullptr) {
        return std::nullopt;
    }
    return QString::fromLatin1(recordType);
}

bool mobileActionHasItems(MobileAction action)
{
    return namesOf(action).itemRecordType != nullptr;
}

MobileAction mobileActionFromName(const QString &name)
{
    for (const auto &names : actionNames) {
        if (name == QLatin1String(names.wireName)) {
            return names.action;
        }
    }
    throw std::invalid_argument("Action móvel não suportada.");
}

} // namespace ventora
