#pragma once

#include "core/xml/mobile_action.h"

#include <QString>
#include <array>

namespace ventora {

// The catalogs consulted on demand, one per screen, in menu order.
enum class ManualCatalog { operations, groupsAndFlows, ler };

inline constexpr std::array allManualCatalogs{ManualCatalog::operations, ManualCatalog::groupsAndFlows,
                                              ManualCatalog::ler};

// "Operações", "Grupos e fluxos", "Códigos LER": European Portuguese source texts.
QString manualCatalogTitle(ManualCatalog catalog);
// listOperations, listGroupsAndFlows, listLerCodes.
MobileAction manualCatalogAction(ManualCatalog catalog);

} // namespace ventora
