#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace ventora {

// The four profiles of the waste-management chain that the demonstration presents.
enum class DemoProfile { producer, transporter, recipient, central };

// The two functions inside the transporter.
enum class TransportRole { manager, driver };

// One entry of a dashboard's menu; `label` is the European Portuguese source text.
struct ProfileMenu {
    QString label;
    char32_t icon;
};

// The content of one dashboard: its profile, the transporter function where it has one, the title and the
// menu. The five fixed panels are created once and are told apart by address, so a copy made at run time is
// never taken for one of them.
struct ProfilePanel {
    DemoProfile profile;
    std::optional<TransportRole> role;
    QString title;
    QList<ProfileMenu> menu;

    static const ProfilePanel &producer();
    static const ProfilePanel &transporterManager();
    static const ProfilePanel &transporterDriver();
    static const ProfilePanel &recipient();
    static const ProfilePanel &central();
    // The five above, in this order.
    static QList<const ProfilePanel *> fixedPanels();
    // Whether `panel` is one of the five (the same object, not an equal one).
    static bool isFixed(const ProfilePanel *panel);
};

// Names one menu entry of a fixed panel: the argument of the menu entry page.
struct ProfileMenuSelection {
    const ProfilePanel *panel = nullptr;
    int index = 0;

    // True when `panel` is one of the fixed panels and `index` is a position in its menu.
    bool isValid() const;
};

} // namespace ventora
