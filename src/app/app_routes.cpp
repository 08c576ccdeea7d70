#include "app/app_routes.h"

#include "app/not_found_page.h"
#include "core/access/auth_failure_kind.h"
#include "core/session/memory_session_store.h"
#include "features/auth/presentation/login_page.h"
#include "ui/route_paths.h"

namespace ventora {

QWidget *AppRoutes::generate(const RouteSettings &settings, const RouteServices &services)
{
    const QString &path = settings.name;
    if (path == RoutePaths::root) {
        // Back at the start the operational context is dropped; session and company stay.
        if (services.sessions) {
            services.sessions->clearAuthorization();
        }
        return new LoginPage(services.repository, services.demoMode, routeArgument<AuthFailureKind>(settings),
                             services.diagnostic);
    }
    return nullptr;
}

QWidget *AppRoutes::unknown(const RouteSettings &)
{
    return new NotFoundPage;
}

} // namespace ventora
