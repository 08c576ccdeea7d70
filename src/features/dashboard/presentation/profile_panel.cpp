#include "features/dashboard/presentation/profile_panel.h"

#include "core/localization/app_translations.h"
#include "ui/theme/app_fonts.h"

#include <algorithm>

namespace ventora {

namespace icon = icons;

const ProfilePanel &ProfilePanel::producer()
{
    static const ProfilePanel panel{DemoProfile::producer,
                                    std::nullopt,
                                    AppTranslations::mark("Produtor"),
                                    {
                                        {AppTranslations::mark("Visão geral"), icon::dashboard},
                                        {AppTranslations::mark("Guias"), icon::description},
                                        {AppTranslations::mark("Nova guia"), icon::addCircleOutline},
                                        {AppTranslations::mark("Estabelecimentos"), icon::business},
                                        {AppTranslations::mark("Histórico"), icon::history},
                                    }};
    return panel;
}

const ProfilePanel &ProfilePanel::transporterManager()
{
    static const ProfilePanel panel{DemoProfile::transporter,
                                    TransportRole::manager,
                                    AppTranslations::mark("Transportador — Gestor"),
                                    {
                                        {AppTranslations::mark("Visão geral"), icon::dashboard},
                                        {AppTranslations::mark("Transportes"), icon::localShipping},
                                        {AppTranslations::mark("Atribuições"), icon::assignmentInd},
                                        {AppTranslations::mark("Motoristas"), icon::group},
                                        {AppTranslations::mark("Viaturas"), icon::directionsCar},
                                        {AppTranslations::mark("Ocorrências"), icon::report},
                                    }};
    return panel;
}

const ProfilePanel &ProfilePanel::transporterDriver()
{
    static const ProfilePanel panel{DemoProfile::transporter,
                                    TransportRole::driver,
                                    AppTranslations::mark("Transportador — Motorista"),
                                    {
                                        {AppTranslations::mark("Serviço atual"), icon::assignment},
                                        {AppTranslations::mark("Próximos serviços"), icon::event},
                                        {AppTranslations::mark("Mapa"), icon::map},
                                        {AppTranslations::mark("Ocorrências"), icon::report},
                                        {AppTranslations::mark("Histórico"), icon::history},
                                    }};
    return panel;
}

const ProfilePanel &ProfilePanel::recipient()
{
    static const ProfilePanel panel{DemoProfile::recipient,
                                    std::nullopt,
                                    AppTranslations::mark("Destinatário"),
                                    {
                                        {AppTranslations::mark("Visão geral"), icon::dashboard},
                                        {AppTranslations::mark("Guias recebidas"), icon::inbox},
                                        {AppTranslations::mark("Guias pendentes"), icon::pendingActions},
                                        {AppTranslations::mark("Correções"), icon::edit},
                                        {AppTranslations::mark("Histórico"), icon::history},
                                    }};
    return panel;
}

const ProfilePanel &ProfilePanel::central()
{
    static const ProfilePanel panel{DemoProfile::central,
                                    std::nullopt,
                                    AppTranslations::mark("Central"),
                                    {
                                        {AppTranslations::mark("Visão geral"), icon::dashboard},
                                        {AppTranslations::mark("Contextos"), icon::hub},
                                        {AppTranslations::mark("Guias"), icon::description},
                                        {AppTranslations::mark("Transportes"), icon::localShipping},
                                        {AppTranslations::mark("Delegações"), icon::groupWork},
                                        {AppTranslations::mark("Auditoria"), icon::checklist},
                                    }};
    return panel;
}

QList<const ProfilePanel *> ProfilePanel::fixedPanels()
{
    return {&producer(), &transporterManager(), &transporterDriver(), &recipient(), &central()};
}

bool ProfilePanel::isFixed(const ProfilePanel *panel)
{
    if (panel == nullptr) {
        return false;
    }
    const QList<const ProfilePanel *> fixed = fixedPanels();
    return std::find(fixed.cbegin(), fixed.cend(), panel) != fixed.cend();
}

bool ProfileMenuSelection::isValid() const
{
    return ProfilePanel::isFixed(panel) && index >= 0 && index < panel->menu.size();
}

} // namespace ventora
