/*
 * Maps each catalog to its screen title and to the action that lists it; the LER catalog leaves
 * both switches with a break and gets the return after them, so both functions yield a value on
 * every path.
 */
#include "features/catalogs/domain/manual_catalog.h"

#include "core/localization/app_translations.h"

namespace ventora {

QString manualCatalogTitle(ManualCatalog catalog)
{
    switch (catalog) {
    case ManualCatalog::operations:
        return AppTranslations::mark("Operações");
    case ManualCatalog::groupsAndFlows:
        return AppTranslations::mark("Grupos e fluxos");
    case ManualCatalog::ler:
        break;
    }
    return AppTranslations::mark("Códigos LER");
}

MobileAction manualCatalogAction(ManualCatalog catalog)
{
    switch (catalog) {
    case ManualCatalog::operations:
        return MobileAction::listOperations;
    case ManualCatalog::groupsAndFlows:
        return MobileAction::listGroupsAndFlows;
    case ManualCatalog::ler:
        break;
    }
    return MobileAction::listLerCodes;
}

} // namespace ventora
