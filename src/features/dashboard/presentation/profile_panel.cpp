/*
 * Holds the fixed content of the demonstration dashboards and decides whether a menu selection is
 * valid. Each accessor creates its panel on the first call and returns the same object from then
 * on, so the address serves as the panel's identity. fixedPanels() gathers those addresses,
 * isFixed() searches them, and ProfileMenuSelection::isValid() adds the range check on the index.
 */
#include "features/dashboard/presentation/profile_panel.h"

#include "core/localization/app_translations.h"
#include "ui/theme/app_fonts.h"

#include <algorithm>

namespace ventora {

// The position of an entry in the menu is its index in a ProfileMenuSelection, so reordering the
// list changes which entry a given index opens: here 2 is "Nova guia".
const ProfilePanel &ProfilePanel::producer()
{
    // Being static gives the panel one lasting address; C++ also guarantees that it is initialised
    // once, even if several threads make the first call.
    static const ProfilePanel panel{DemoProfile::producer,
                                    std::nullopt,
                                    AppTranslations::mark("Produtor"),
                                    {
                                        {AppTranslations::mark("Visão geral"), icons::dashboard},
                                        {AppTranslations::mark("Guias"), icons::description},
                                        {AppTranslations::mark("Nova guia"), icons::addCircleOutline},
                                        {AppTranslations::mark("Estabelecimentos"), icons::business},
                                        {AppTranslations::mark("Histórico"), icons::history},
                                    }};
    return panel;
}

// Shares DemoProfile::transporter with the driver's panel; `role` is what tells the two apart by
// value.
const ProfilePanel &ProfilePanel::transporterManager()
{
    static const ProfilePanel panel{DemoProfile::transporter,
                                    TransportRole::manager,
                                    AppTranslations::mark("Transportador — Gestor"),
                                    {
                                        {AppTranslations::mark("Visão geral"), icons::dashboard},
                                        {AppTranslations::mark("Transportes"), icons::localShipping},
                                        {AppTranslations::mark("Atribuições"), icons::assignmentInd},
                                        {AppTranslations::mark("Motoristas"), icons::group},
                                        {AppTranslations::mark("Viaturas"), icons::directionsCar},
                                        {AppTranslations::mark("Ocorrências"), icons::report},
                                    }};
    return panel;
}

// The entry "Mapa" is matched by its label in ProfileMenuPage, which gives it a sentence of its
// own, so both places must change together.
const ProfilePanel &ProfilePanel::transporterDriver()
{
    static const ProfilePanel panel{DemoProfile::transporter,
                                    TransportRole::driver,
                                    AppTranslations::mark("Transportador — Motorista"),
                                    {
                                        {AppTranslations::mark("Serviço atual"), icons::assignment},
                                        {AppTranslations::mark("Próximos serviços"), icons::event},
                                        {AppTranslations::mark("Mapa"), icons::map},
                                        {AppTranslations::mark("Ocorrências"), icons::report},
                                        {AppTranslations::mark("Histórico"), icons::history},
                                    }};
    return panel;
}

const ProfilePanel &ProfilePanel::recipient()
{
    static const ProfilePanel panel{DemoProfile::recipient,
                                    std::nullopt,
                                    AppTranslations::mark("Destinatário"),
                                    {
                                        {AppTranslations::mark("Visão geral"), icons::dashboard},
                                        {AppTranslations::mark("Guias recebidas"), icons::inbox},
                                        {AppTranslations::mark("Guias pendentes"), icons::pendingActions},
                                        {AppTranslations::mark("Correções"), icons::edit},
                                        {AppTranslations::mark("Histórico"), icons::history},
                                    }};
    return panel;
}

// ProfileDashboardPage compares its panel's address with this one to decide whether to add the
// catalog cards after the menu.
const ProfilePanel &ProfilePanel::central()
{
    static const ProfilePanel panel{DemoProfile::central,
                                    std::nullopt,
                                    AppTranslations::mark("Central"),
                                    {
                                        {AppTranslations::mark("Visão geral"), icons::dashboard},
                                        {AppTranslations::mark("Contextos"), icons::hub},
                                        {AppTranslations::mark("Guias"), icons::description},
                                        {AppTranslations::mark("Transportes"), icons::localShipping},
                                        {AppTranslations::mark("Delegações"), icons::groupWork},
                                        {AppTranslations::mark("Auditoria"), icons::checklist},
                                    }};
    return panel;
}

// Builds a new list on each call, but the pointers in it are the same every time. Calling the
// accessors also creates any panel that has not been used yet.
QList<const ProfilePanel *> ProfilePanel::fixedPanels()
{
    // A further panel must be added here too; otherwise isFixed() rejects it and ProfileMenuPage
    // throws for its entries.
    return {&producer(), &transporterManager(), &transporterDriver(), &recipient(), &central()};
}

// Compares addresses only and does not read through `panel`, so a copy with equal content gives
// false.
bool ProfilePanel::isFixed(const ProfilePanel *panel)
{
    if (panel == nullptr) {
        return false;
    }
    const QList<const ProfilePanel *> fixed = fixedPanels();
    return std::find(fixed.cbegin(), fixed.cend(), panel) != fixed.cend();
}

// The order of the tests matters: isFixed() is false for null, so `panel` is dereferenced only
// when it points to a real panel. For the central panel with six entries, 0 to 5 are valid, while
// -1 and 6 are not. A default-constructed selection has a null panel and is therefore invalid.
bool ProfileMenuSelection::isValid() const
{
    return ProfilePanel::isFixed(panel) && index >= 0 && index < panel->menu.size();
}

} // namespace ventora
