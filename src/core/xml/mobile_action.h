#pragma once

#include <QString>
#include <optional>

namespace ventora {

// The actions of the service's "Mob" operation, in the order of the action table.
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

// The text written into the job's "Action" element, e.g. "Vta.Session.Validate".
QString mobileActionWireName(MobileAction action);

// The "RecordType" every item record of the action's reply carries; none for
// `validateSession`, whose reply holds no items. The guide actions' item records
// are read by their own parsers and carry "GUIDE".
std::optional<QString> mobileActionItemRecordType(MobileAction action);

bool mobileActionHasItems(MobileAction action);

// The action whose wire name equals `name` exactly.
// Throws std::invalid_argument("Action móvel não suportada.") for any other text.
MobileAction mobileActionFromName(const QString &name);

} // namespace ventora
