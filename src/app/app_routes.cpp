#include "app/app_routes.h"

#include "app/authorization_redirect.h"
#include "app/not_found_page.h"
#include "app/route_guard.h"
#include "core/access/auth_failure_kind.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "core/soap/mob_client_factory.h"
#include "features/auth/presentation/login_page.h"
#include "features/authorization/domain/authorized_context_controller.h"
#include "features/authorization/presentation/authorized_context_page.h"
#include "features/catalogs/domain/manual_catalog_controller.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "features/catalogs/presentation/fixed_tables_page.h"
#include "features/catalogs/presentation/manual_catalog_page.h"
#include "features/catalogs/presentation/states_catalog_page.h"
#include "features/companies/presentation/company_selection_page.h"
#include "features/dashboard/presentation/profile_dashboard_page.h"
#include "features/dashboard/presentation/profile_menu_page.h"
#include "features/dashboard/presentation/profile_overview_page.h"
#include "features/dashboard/presentation/profile_panel.h"
#include "features/dashboard/presentation/project_start_page.h"
#include "features/dashboard/presentation/transport_role_page.h"
#include "features/guides/data/guide_detail_repository.h"
#include "features/guides/data/guide_repository.h"
#include "features/guides/domain/guide_detail_controller.h"
#include "features/guides/domain/guide_detail_selection.h"
#include "features/guides/domain/guide_list_controller.h"
#include "features/guides/presentation/guide_detail_page.h"
#include "features/guides/presentation/guide_list_page.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"

#include <QPointer>
#include <QSet>

namespace ventora {

namespace {

using Companies = QList<std::shared_ptr<const AccessContext>>;
using Anchor = std::shared_ptr<QPointer<QWidget>>;

bool isOneOf(const QString &path, std::initializer_list<QString> paths)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

bool isDemoPath(const QString &path)
{
    return isOneOf(path, {RoutePaths::demo, RoutePaths::profiles, RoutePaths::transportRoles,
                          RoutePaths::dashboard, RoutePaths::dashboardOption, RoutePaths::central});
}

bool isCatalogPath(const QString &path)
{
    return isOneOf(path, {RoutePaths::catalogs, RoutePaths::statesCatalog, RoutePaths::operationsCatalog,
                          RoutePaths::groupsFlowsCatalog, RoutePaths::lerCatalog});
}

bool isGuideListPath(const QString &path)
{
    return isOneOf(path, {RoutePaths::producerGuides, RoutePaths::transporterManagerGuides,
                          RoutePaths::recipientGuides});
}

bool isGuideDetailPath(const QString &path)
{
    return isOneOf(path, {RoutePaths::producerGuideDetail, RoutePaths::transporterManagerGuideDetail,
                          RoutePaths::recipientGuideDetail});
}

bool signedIn(const MemorySessionStore &store)
{
    return store.session().has_value() && store.selectedCompany() != nullptr;
}

bool hasValidOperationalContext(const MemorySessionStore &store)
{
    return GuideRepository::hasSelectedOperationalContext(store);
}

std::any marker()
{
    return AuthorizedEntry::manualRecovery;
}

QWidget *redirect(const QString &target, std::any entry = {})
{
    return new AuthorizationRedirect(target, std::move(entry));
}

// Signs out from the page `anchor` points at: the store and the diagnostic record are
// emptied and the login is the only route left.
std::function<void()> logoutAction(Anchor anchor, const RouteServices &services)
{
    return [anchor, store = services.sessions, diagnostic = services.diagnostic] {
        Navigator *navigator = Navigator::of(*anchor);
        store->clear();
        diagnostic->clear();
        if (navigator != nullptr) {
            navigator->pushNamedAndRemoveAll(RoutePaths::root);
        }
    };
}

// The dashboard's change of context: back to the authorized-context screen, which loads.
std::function<void()> switchContextAction(Anchor anchor, std::shared_ptr<MemorySessionStore> store)
{
    return [anchor, store] {
        Navigator *navigator = Navigator::of(*anchor);
        std::shared_ptr<const AuthorizedContext> left = store->activeOperationalContext();
        store->clearAuthorization();
        if (navigator != nullptr) {
            navigator->pushReplacementNamed(RoutePaths::authorizedContexts, std::move(left));
        }
    };
}

std::shared_ptr<const MobClientFactory> mobClientFactory(const RouteServices &services)
{
    return std::make_shared<FreshMobClientFactory>(services.sessions, services.service);
}

RouteGuard *guarded(RouteGuard::Decide decide, RouteGuard::Build build, Anchor anchor)
{
    auto *guard = new RouteGuard(std::move(decide), std::move(build));
    *anchor = guard;
    return guard;
}

// A catalog screen needs no operational context, but closes as soon as the company or
// the operational context changes under it.
RouteGuard *catalogScope(const RouteServices &services, bool bypass, RouteGuard::Build build, Anchor anchor)
{
    MemorySessionStore *store = services.sessions.get();
    RouteGuard::Decide decide = [store, bypass, company = store->selectedCompany(),
                                 context =
                                     store->activeOperationalContext()]() -> std::optional<RedirectTarget> {
        if (bypass) {
            return std::nullopt;
        }
        const bool same = company && store->selectedCompany() == company &&
                          store->activeOperationalContext() == context && store->session() &&
                          store->session()->id() == company->sessionId();
        if (same) {
            return std::nullopt;
        }
        return RedirectTarget{signedIn(*store) ? RoutePaths::authorizedContexts : RoutePaths::root, marker()};
    };
    RouteGuard *guard = guarded(std::move(decide), std::move(build), std::move(anchor));
    guard->watch(store, &MemorySessionStore::changed);
    return guard;
}

QWidget *authorizedRoute(const RouteSettings &settings, const RouteServices &services)
{
    MemorySessionStore *store = services.sessions.get();
    store->clearAuthorization();
    auto anchor = std::make_shared<QPointer<QWidget>>();
    const bool demoMode = services.demoMode;
    const bool autoLoad = !demoMode && !routeArgument<AuthorizedEntry>(settings).has_value();
    auto *controller =
        new AuthorizedContextController(mobClientFactory(services), !demoMode, services.sessions);
    RouteGuard *guard = guarded(
        [store, demoMode]() -> std::optional<RedirectTarget> {
            if (!demoMode && !signedIn(*store)) {
                return RedirectTarget{RoutePaths::root, {}};
            }
            return std::nullopt;
        },
        [controller, onLogout = logoutAction(anchor, services), autoLoad,
         left = routeArgument<std::shared_ptr<const AuthorizedContext>>(settings).value_or(nullptr)] {
            return new AuthorizedContextPage(controller, onLogout, autoLoad, nullptr, left);
        },
        anchor);
    controller->setParent(guard);
    guard->setRelease([controller] { controller->dispose(); });
    guard->watch(store, &MemorySessionStore::changed);
    guard->evaluate();
    return guard;
}

QWidget *statesRoute(const RouteServices &services)
{
    auto anchor = std::make_shared<QPointer<QWidget>>();
    auto *controller =
        new StatesCatalogController(mobClientFactory(services), services.sessions, !services.demoMode);
    RouteGuard *guard = catalogScope(
        services, services.demoMode,
        [controller, onLogout = logoutAction(anchor, services)] {
            return new StatesCatalogPage(controller, onLogout);
        },
        anchor);
    controller->setParent(guard);
    guard->setRelease([controller] { controller->dispose(); });
    guard->evaluate();
    return guard;
}

QWidget *catalogRoute(const RouteServices &services, ManualCatalog catalog)
{
    auto anchor = std::make_shared<QPointer<QWidget>>();
    auto *controller = new ManualCatalogController(catalog, mobClientFactory(services), !services.demoMode,
                                                   services.sessions);
    RouteGuard *guard = catalogScope(
        services, services.demoMode,
        [controller, onLogout = logoutAction(anchor, services)] {
            return new ManualCatalogPage(controller, onLogout);
        },
        anchor);
    controller->setParent(guard);
    guard->setRelease([controller] { controller->dispose(); });
    guard->evaluate();
    return guard;
}

const ProfilePanel &panelOf(AuthorizedProfile profile)
{
    switch (profile) {
    case AuthorizedProfile::transporter:
        return ProfilePanel::transporterManager();
    case AuthorizedProfile::recipient:
        return ProfilePanel::recipient();
    case AuthorizedProfile::producer:
        break;
    }
    return ProfilePanel::producer();
}

QWidget *profileRoute(const RouteServices &services, AuthorizedProfile profile)
{
    MemorySessionStore *store = services.sessions.get();
    auto anchor = std::make_shared<QPointer<QWidget>>();
    const bool demoMode = services.demoMode;
    ProfileDashboardOptions options;
    options.onLogout = logoutAction(anchor, services);
    options.isProducer = profile == AuthorizedProfile::producer;
    options.isRecipient = profile == AuthorizedProfile::recipient;
    options.isTransporterManager = profile == AuthorizedProfile::transporter;
    options.onSwitchContext = switchContextAction(anchor, services.sessions);
    RouteGuard *guard = guarded(
        [store, demoMode, profile]() -> std::optional<RedirectTarget> {
            if (!signedIn(*store)) {
                return RedirectTarget{RoutePaths::root, {}};
            }
            if (!demoMode && hasValidOperationalContext(*store) &&
                store->activeOperationalContext()->profile() == profile) {
                return std::nullopt;
            }
            // The producer's screen is where a fresh sign-in lands: it loads by itself.
            return RedirectTarget{RoutePaths::authorizedContexts,
                                  profile == AuthorizedProfile::producer ? std::any() : marker()};
        },
        [profile, options] { return new ProfileDashboardPage(panelOf(profile), options); }, anchor);
    guard->watch(store, &MemorySessionStore::changed);
    guard->evaluate();
    return guard;
}

QWidget *guideRoute(const RouteSettings &settings, const RouteServices &services)
{
    MemorySessionStore *store = services.sessions.get();
    auto anchor = std::make_shared<QPointer<QWidget>>();
    auto states = std::make_shared<StatesCatalogController>(mobClientFactory(services), services.sessions);
    GuideRepositoryFactory repositories = [store = services.sessions, source = services.service] {
        return GuideRepository(source.settings(), store);
    };
    auto *controller = new GuideListController(std::move(repositories), services.sessions, std::move(states));
    const AuthorizedProfile profile = AppRoutes::guideProfile(settings.name);
    RouteGuard *guard = guarded(
        [store, controller, profile]() -> std::optional<RedirectTarget> {
            if (!signedIn(*store)) {
                return RedirectTarget{RoutePaths::root, {}};
            }
            const auto &context = store->activeOperationalContext();
            if (!controller->valid() || !context || context->profile() != profile) {
                return RedirectTarget{RoutePaths::authorizedContexts, marker()};
            }
            return std::nullopt;
        },
        [controller, onLogout = logoutAction(anchor, services)] {
            return new GuideListPage(controller, onLogout);
        },
        anchor);
    controller->setParent(guard);
    guard->setRelease([controller] { controller->dispose(); });
    guard->watch(store, &MemorySessionStore::changed);
    guard->evaluate();
    return guard;
}

QWidget *guideDetailRoute(const RouteServices &services, std::shared_ptr<GuideDetailSelection> selection)
{
    MemorySessionStore *store = services.sessions.get();
    auto anchor = std::make_shared<QPointer<QWidget>>();
    GuideDetailRepositoryFactory repositories = [store = services.sessions, source = services.service] {
        return GuideDetailRepository(source.settings(), store);
    };
    auto *controller = new GuideDetailController(std::move(repositories), std::move(selection));
    RouteGuard *guard = guarded(
        [store, controller]() -> std::optional<RedirectTarget> {
            if (!controller->disposed() && controller->valid()) {
                return std::nullopt;
            }
            if (!signedIn(*store)) {
                return RedirectTarget{RoutePaths::root, marker()};
            }
            return RedirectTarget{hasValidOperationalContext(*store) ? AppRoutes::guidesFor(*store)
                                                                     : RoutePaths::authorizedContexts,
                                  marker()};
        },
        [controller, onLogout = logoutAction(anchor, services)] {
            return new GuideDetailPage(controller, onLogout);
        },
        anchor);
    guard->setObjectName(QStringLiteral("guide_detail_route_host"));
    controller->setParent(guard);
    // Disposing releases the ticket, so the same guide can be opened again.
    guard->setRelease([controller] { controller->dispose(); });
    guard->watch(controller, &GuideDetailController::changed);
    guard->evaluate();
    return guard;
}

// Steps 1 to 5 of the guards, before the route table is consulted; null when they pass.
QWidget *guardBeforeDispatch(const RouteSettings &settings, const RouteServices &services)
{
    const QString &path = settings.name;
    MemorySessionStore &store = *services.sessions;
    if (!services.demoMode && isDemoPath(path)) {
        return store.selectedCompany() ? redirect(RoutePaths::authorizedContexts)
                                       : redirect(RoutePaths::root);
    }
    const bool gated = path == RoutePaths::authorizedContexts || isCatalogPath(path);
    if (gated && (!services.demoMode || path == RoutePaths::catalogs) && !signedIn(store)) {
        return redirect(RoutePaths::root);
    }
    if (isOneOf(path, {RoutePaths::root, RoutePaths::profiles, RoutePaths::transportRoles,
                       RoutePaths::dashboard})) {
        store.clearAuthorization();
    }
    if (isGuideDetailPath(path)) {
        const auto selection = routeArgument<std::shared_ptr<GuideDetailSelection>>(settings);
        const bool opens = !services.demoMode && selection && *selection && (*selection)->controller() &&
                           (*selection)->controller()->boundProfile() == AppRoutes::guideProfile(path) &&
                           (*selection)->claim(&store);
        if (opens) {
            return guideDetailRoute(services, *selection);
        }
        if (!signedIn(store)) {
            return redirect(RoutePaths::root);
        }
        if (hasValidOperationalContext(store)) {
            return redirect(AppRoutes::guidesFor(store));
        }
        return redirect(RoutePaths::authorizedContexts, marker());
    }
    if (isGuideListPath(path)) {
        if (services.demoMode || !signedIn(store)) {
            return redirect(RoutePaths::root);
        }
        if (!hasValidOperationalContext(store) ||
            store.activeOperationalContext()->profile() != AppRoutes::guideProfile(path)) {
            return redirect(RoutePaths::authorizedContexts, marker());
        }
    }
    return nullptr;
}

} // namespace

AuthorizedProfile AppRoutes::guideProfile(const QString &path)
{
    if (path == RoutePaths::transporterManagerGuides || path == RoutePaths::transporterManagerGuideDetail) {
        return AuthorizedProfile::transporter;
    }
    if (path == RoutePaths::recipientGuides || path == RoutePaths::recipientGuideDetail) {
        return AuthorizedProfile::recipient;
    }
    return AuthorizedProfile::producer;
}

const QString &AppRoutes::guidesFor(const MemorySessionStore &store)
{
    if (store.activeTransporterManager()) {
        return RoutePaths::transporterManagerGuides;
    }
    const auto &context = store.activeOperationalContext();
    if (context && context->profile() == AuthorizedProfile::recipient) {
        return RoutePaths::recipientGuides;
    }
    return RoutePaths::producerGuides;
}

QWidget *AppRoutes::generate(const RouteSettings &settings, const RouteServices &services)
{
    if (QWidget *guard = guardBeforeDispatch(settings, services)) {
        return guard;
    }
    const QString &path = settings.name;
    MemorySessionStore &store = *services.sessions;
    if (path == RoutePaths::root) {
        return new LoginPage(services.repository, services.demoMode, routeArgument<AuthFailureKind>(settings),
                             services.diagnostic);
    }
    if (path == RoutePaths::demo) {
        if (!store.selectedCompany()) {
            return new ProjectStartPage();
        }
        auto anchor = std::make_shared<QPointer<QWidget>>();
        auto *page = new ProjectStartPage(logoutAction(anchor, services));
        *anchor = page;
        return page;
    }
    if (path == RoutePaths::companies) {
        const auto companies = routeArgument<Companies>(settings);
        if (!companies) {
            return unknown(settings);
        }
        return new CompanySelectionPage(*companies, services.sessions, services.diagnostic,
                                        services.demoMode);
    }
    if (path == RoutePaths::authorizedContexts) {
        return authorizedRoute(settings, services);
    }
    if (path == RoutePaths::producer) {
        return profileRoute(services, AuthorizedProfile::producer);
    }
    if (path == RoutePaths::transporterManager) {
        return profileRoute(services, AuthorizedProfile::transporter);
    }
    if (path == RoutePaths::recipient) {
        return profileRoute(services, AuthorizedProfile::recipient);
    }
    if (isGuideListPath(path)) {
        return guideRoute(settings, services);
    }
    if (path == RoutePaths::profiles) {
        return new ProfileOverviewPage();
    }
    if (path == RoutePaths::transportRoles) {
        return new TransportRolePage();
    }
    if (path == RoutePaths::dashboard) {
        const auto panel = routeArgument<const ProfilePanel *>(settings);
        if (!panel || !ProfilePanel::isFixed(*panel)) {
            return unknown(settings);
        }
        auto anchor = std::make_shared<QPointer<QWidget>>();
        ProfileDashboardOptions options;
        options.onLogout = logoutAction(anchor, services);
        auto *page = new ProfileDashboardPage(**panel, options);
        *anchor = page;
        return page;
    }
    if (path == RoutePaths::dashboardOption) {
        const auto selection = routeArgument<ProfileMenuSelection>(settings);
        if (!selection || !selection->isValid()) {
            return unknown(settings);
        }
        return new ProfileMenuPage(*selection);
    }
    if (path == RoutePaths::catalogs) {
        auto anchor = std::make_shared<QPointer<QWidget>>();
        RouteGuard *guard = catalogScope(
            services, false, [] { return new FixedTablesPage(); }, anchor);
        guard->evaluate();
        return guard;
    }
    if (path == RoutePaths::statesCatalog) {
        return statesRoute(services);
    }
    if (path == RoutePaths::operationsCatalog) {
        return catalogRoute(services, ManualCatalog::operations);
    }
    if (path == RoutePaths::groupsFlowsCatalog) {
        return catalogRoute(services, ManualCatalog::groupsAndFlows);
    }
    if (path == RoutePaths::lerCatalog) {
        return catalogRoute(services, ManualCatalog::ler);
    }
    return nullptr;
}

QWidget *AppRoutes::unknown(const RouteSettings &)
{
    return new NotFoundPage;
}

} // namespace ventora
