#pragma once

#include "core/session/authorized_context.h"
#include "features/dashboard/presentation/profile_panel.h"
#include "ui/navigator.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

namespace ventora {

class ProfileMenuCard;

struct ProfileDashboardOptions {
    std::function<void()> onLogout;
    // At most one is set: the page is then the real dashboard of that profile; with none set it is the
    // demonstration dashboard of the panel.
    bool isProducer = false;
    bool isRecipient = false;
    bool isTransporterManager = false;
    // The real dashboard's change of context: "Trocar perfil" and the back action.
    std::function<void()> onSwitchContext;
};

// The home screen of a profile. The demonstration form shows the panel's sample menu (and, for the central
// panel, the fixed tables); the real form leads to the guides of the selected operational context and never
// lets the back action leave it. `panel` must outlive the page; the routes pass one of the fixed panels.
class ProfileDashboardPage : public QWidget, public BackInterceptor, public ArrivalFocus {
    Q_OBJECT

public:
    ProfileDashboardPage(const ProfilePanel &panel, ProfileDashboardOptions options,
                         QWidget *parent = nullptr);

    const ProfilePanel &panel() const { return *_panel; }
    bool isDemonstration() const { return !_real.has_value(); }
    // The guide list the real dashboard opens; empty on the demonstration dashboard.
    QString guidesPath() const;

    BackDecision backRequested() override;
    // "Ver guias" on the real dashboard; the first entry on the demonstration's.
    QWidget *arrivalFocus() const override;

private:
    QWidget *buildDemonstration();
    QWidget *buildReal();
    QWidget *buildRealHeader();
    ProfileMenuCard *buildGuidesCard(AuthorizedProfile profile, QWidget *parent);
    void openGuides();
    void switchContext();
    void logout();

    const ProfilePanel *_panel;
    ProfileDashboardOptions _options;
    // The profile of the real dashboard; none on the demonstration dashboard.
    std::optional<AuthorizedProfile> _real;
    QLabel *_realIcon = nullptr;
    ProfileMenuCard *_guidesCard = nullptr;
};

} // namespace ventora
