#pragma once

#include "features/dashboard/presentation/profile_panel.h"

#include <QWidget>

class QLabel;

namespace ventora {

// The route "/dashboard/option": the placeholder of one demonstration menu entry, with the way back to its
// panel.
class ProfileMenuPage : public QWidget {
    Q_OBJECT

public:
    // Throws std::invalid_argument when `selection` is not valid; the route checks it first.
    explicit ProfileMenuPage(ProfileMenuSelection selection, QWidget *parent = nullptr);

    const ProfileMenuSelection &selection() const { return _selection; }

private:
    ProfileMenuSelection _selection;
    QLabel *_icon = nullptr;
};

} // namespace ventora
