#pragma once

#include "features/auth/domain/auth_failure_kind.h"

#include <QWidget>
#include <optional>

namespace ventora {

// Stands at "/" until the login screen exists: the logo, the failure it was given
// and a way to the settings. AppRoutes::generate builds it in one place only.
class LoginPagePlaceholder : public QWidget {
    Q_OBJECT

public:
    explicit LoginPagePlaceholder(std::optional<AuthFailureKind> initialFailure, QWidget *parent = nullptr);
};

} // namespace ventora
