#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace ventora {

// The actions the "Mob" operation serves, in the order of the service's action table.
enum class MobileAction {
    validateSession,
    listCompanies,
    listStates,
    listLerCodes,
    listOperations,
    listGroupsAndFlows,
    listAuthorized,
    listGuides,
    getGuide,
};

inline constexpr std::array allMobileActions{
    MobileAction::validateSession, MobileAction::listCompanies,  MobileAction::listStates,
    MobileAction::listLerCodes,    MobileAction::listOperations, MobileAction::listGroupsAndFlows,
    MobileAction::listAuthorized,  MobileAction::listGuides,     MobileAction::getGuide,
};

// The text written into the job's "Action" element, e.g. "Vta.Catalog.ListStates".
QString mobileActionWireName(MobileAction action);

// The "RecordType" every item record of the action's reply carries; none for
// `validateSession`, whose reply has no items.
std::optional<QString> mobileActionItemRecordType(MobileAction action);

bool mobileActionHasItems(MobileAction action);

// The action whose wire name equals `name` exactly (letter case included).
// Throws std::invalid_argument("Action móvel não suportada.") for any other text.
MobileAction mobileActionFromName(QStringView name);

} // namespace ventora
