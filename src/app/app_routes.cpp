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

#include <QHash>
#include <QPointer>
#include <stdexcept>
#include <typeindex>

namespace ventora {

namespace {

using Companies = QList<std::shared_ptr<const AccessContext>>;
using Anchor = std::shared_ptr<QPointer<QWidget>>;

// Exact, case-sensitive comparison: a path with an added slash or another spelling matches
// nothing.
bool isOneOf(const QString &path, std::initializer_list<QString> paths)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

bool isDemoPath(const QString &path)
{
    return isOneOf(path, {RoutePaths::demo, RoutePaths::profiles, RoutePaths::transportRoles,
                          RoutePaths::dashboard, RoutePaths::dashboardOption, RoutePaths::central});
}

// Counts the index page as well as the four tables. In demo mode guardBeforeDispatch still asks
// for a sign-in on the index, but not on the tables.
bool isCatalogPath(const QString &path)
{
    return isOneOf(path, {RoutePaths::catalogs, RoutePaths::statesCatalog, RoutePaths::operationsCatalog,
                          RoutePaths::groupsFlowsCatalog, RoutePaths::lerCatalog});
}

// Both halves are needed: a session whose company has not been chosen yet does not count, and the
// guards built on this send it to the login.
bool signedIn(const MemorySessionStore &store)
{
    return store.session().has_value() && store.selectedCompany() != nullptr;
}

// The rule itself belongs to GuideRepository. Callers here read
// activeOperationalContext()->profile() only after this has returned true, so keep that order in
// new conditions.
bool hasValidOperationalContext(const MemorySessionStore &store)
{
    return GuideRepository::hasSelectedOperationalContext(store);
}

// The argument that keeps the authorized-context screen from loading on arrival: authorizedRoute
// sets autoLoad only when it finds no AuthorizedEntry.
std::any marker()
{
    return AuthorizedEntry::manualRecovery;
}

// With the default empty entry the target gets no argument, which for the authorized contexts
// means that they load by themselves outside demo mode.
QWidget *redirect(const QString &target, std::any entry = {})
{
    return new AuthorizationRedirect(target, std::move(entry));
}

// Signs out from the page `anchor` points at: the store and the diagnostic record are
// emptied and the login is the only route left.
std::function<void()> logoutAction(Anchor anchor, const RouteServices &services)
{
    // Captures shared pointers by value, so the action does not depend on the `services` reference
    // outliving this call. The anchor is usually still empty here and is read only when the action
    // runs.
    return [anchor, store = services.sessions, diagnostic = services.diagnostic] {
        // Looked up before the store is emptied, because guards watch the store and may react to
        // the change while this action is still running.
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

// Each call makes a new factory, but all of them work on the same session store and the same
// service source.
std::shared_ptr<const MobClientFactory> mobClientFactory(const RouteServices &services)
{
    return std::make_shared<FreshMobClientFactory>(services.sessions, services.service);
}

// The guard owns the route's controller, so that it outlives the screen using it, and
// disposes it when it lets the screen go.
template<typename Controller> void adopt(RouteGuard *guard, Controller *controller)
{
    controller->setParent(guard);
    guard->setRelease([controller] { controller->dispose(); });
}

// Writing through the shared anchor reaches the copies already held by the actions, and the
// QPointer inside turns null when the guard is destroyed. The guard is returned unevaluated: the
// caller finishes its setup and then calls evaluate().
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
    // Company and context are captured as they are when the route is built and compared with the
    // store at every later decision. Opened without a context, for example, the screen is refused
    // once one becomes active, just as it is when context A gives way to context B.
    RouteGuard::Decide decide = [store, bypass, company = store->selectedCompany(),
                                 context =
                                     store->activeOperationalContext()]() -> std::optional<RedirectTarget> {
        if (bypass) {
            return std::nullopt;
        }
        // The leading test of `company` matters: without it a signed-out store would compare null
        // with null and pass, and sessionId() would be called on a null pointer. The session is
        // likewise tested before its id is read, and a company kept from another session is
        // refused.
        const bool same = company && store->selectedCompany() == company &&
                          store->activeOperationalContext() == context && store->session() &&
                          store->session()->id() == company->sessionId();
        if (same) {
            return std::nullopt;
        }
        // A user who is still signed in only has to choose a context again; otherwise the login is
        // the way back.
        return RedirectTarget{signedIn(*store) ? RoutePaths::authorizedContexts : RoutePaths::root, marker()};
    };
    // Evaluation is left to the caller, which may still have to hand its controller to the guard.
    RouteGuard *guard = guarded(std::move(decide), std::move(build), std::move(anchor));
    guard->watch(store, &MemorySessionStore::changed);
    return guard;
}

// `entry` is the recovery marker, or the context the user left to choose another one.
QWidget *authorizedRoute(const std::any &entry, const RouteServices &services)
{
    MemorySessionStore *store = services.sessions.get();
    store->clearAuthorization();
    auto anchor = std::make_shared<QPointer<QWidget>>();
    const bool demoMode = services.demoMode;
    const bool autoLoad = !demoMode && std::any_cast<AuthorizedEntry>(&entry) == nullptr;
    const auto *left = std::any_cast<std::shared_ptr<const AuthorizedContext>>(&entry);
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
         left = left != nullptr ? *left : nullptr] {
            return new AuthorizedContextPage(controller, onLogout, autoLoad, nullptr, left);
        },
        anchor);
    adopt(guard, controller);
    guard->watch(store, &MemorySessionStore::changed);
    guard->evaluate();
    return guard;
}

// A catalog screen over `controller`, which its guard owns and disposes when it lets the
// screen go.
template<typename Page, typename Controller>
QWidget *catalogScreenRoute(const RouteServices &services, Controller *controller)
{
    auto anchor = std::make_shared<QPointer<QWidget>>();
    RouteGuard *guard = catalogScope(
        services, services.demoMode,
        [controller, onLogout = logoutAction(anchor, services)] { return new Page(controller, onLogout); },
        anchor);
    adopt(guard, controller);
    guard->evaluate();
    return guard;
}

QWidget *statesRoute(const RouteServices &services)
{
    return catalogScreenRoute<StatesCatalogPage>(
        services,
        new StatesCatalogController(mobClientFactory(services), services.sessions, !services.demoMode));
}

QWidget *catalogRoute(const RouteServices &services, ManualCatalog catalog)
{
    return catalogScreenRoute<ManualCatalogPage>(
        services, new ManualCatalogController(catalog, mobClientFactory(services), !services.demoMode,
                                              services.sessions));
}

// The producer leaves the switch to share the final return, which also gives the function a result
// for a value outside the enumeration.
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
    // At most one of the three flags is true, as each compares the same profile with a different
    // value.
    options.isProducer = profile == AuthorizedProfile::producer;
    options.isRecipient = profile == AuthorizedProfile::recipient;
    options.isTransporterManager = profile == AuthorizedProfile::transporter;
    options.onSwitchContext = switchContextAction(anchor, services.sessions);
    RouteGuard *guard = guarded(
        [store, demoMode, profile]() -> std::optional<RedirectTarget> {
            if (!signedIn(*store)) {
                return RedirectTarget{RoutePaths::root, {}};
            }
            // Validity is tested before the context is dereferenced. The profile must match the
            // route too: a recipient's context does not open the producer's dashboard. Demo mode
            // never passes, so it leads to the login or to the authorized contexts.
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

QWidget *guideRoute(AuthorizedProfile profile, const RouteServices &services)
{
    MemorySessionStore *store = services.sessions.get();
    auto anchor = std::make_shared<QPointer<QWidget>>();
    auto states = std::make_shared<StatesCatalogController>(mobClientFactory(services), services.sessions);
    GuideRepositoryFactory repositories = [store = services.sessions, source = services.service] {
        return GuideRepository(source.settings(), store);
    };
    auto *controller = new GuideListController(std::move(repositories), services.sessions, std::move(states));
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
    adopt(guard, controller);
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
    // The one place the ticket goes back: disposing releases it, so that the list may hand
    // out the next one and its screen knows the detail is gone, the moment the route leaves.
    guard->setRelease([controller] { controller->dispose(); }, true);
    guard->watch(controller, &GuideDetailController::changed);
    guard->evaluate();
    return guard;
}

// Steps 1 to 3 of the guards, before the route table is consulted; null when they pass.
QWidget *guardBeforeDispatch(const QString &path, const RouteServices &services)
{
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
    return nullptr;
}

// Step 4: the detail opens only for a fresh ticket of a list of the path's own profile.
QWidget *detailRoute(AuthorizedProfile profile,
                     std::optional<std::shared_ptr<GuideDetailSelection>> selection,
                     const RouteServices &services)
{
    MemorySessionStore &store = *services.sessions;
    const bool opens = !services.demoMode && selection && *selection && (*selection)->controller() &&
                       (*selection)->controller()->boundProfile() == profile && (*selection)->claim(&store);
    if (opens) {
        return guideDetailRoute(services, *selection);
    }
    // A ticket refused unclaimed goes back to its list at once; a claimed one belongs to
    // the detail route that claimed it.
    if (selection && *selection && !(*selection)->claimed()) {
        (*selection)->release();
    }
    if (!signedIn(store)) {
        return redirect(RoutePaths::root);
    }
    if (hasValidOperationalContext(store)) {
        return redirect(AppRoutes::guidesFor(store));
    }
    return redirect(RoutePaths::authorizedContexts, marker());
}

// Step 5: a guide list needs a valid operational context of its own profile.
QWidget *listRoute(AuthorizedProfile profile, const RouteServices &services)
{
    MemorySessionStore &store = *services.sessions;
    if (services.demoMode || !signedIn(store)) {
        return redirect(RoutePaths::root);
    }
    if (!hasValidOperationalContext(store) || store.activeOperationalContext()->profile() != profile) {
        return redirect(RoutePaths::authorizedContexts, marker());
    }
    return guideRoute(profile, services);
}

QWidget *demoRoute(const RouteServices &services)
{
    if (!services.sessions->selectedCompany()) {
        return new ProjectStartPage();
    }
    auto anchor = std::make_shared<QPointer<QWidget>>();
    auto *page = new ProjectStartPage(logoutAction(anchor, services));
    *anchor = page;
    return page;
}

QWidget *demoDashboardRoute(std::optional<const ProfilePanel *> panel, const RouteServices &services)
{
    if (!panel || !ProfilePanel::isFixed(*panel)) {
        return AppRoutes::unknown({});
    }
    auto anchor = std::make_shared<QPointer<QWidget>>();
    ProfileDashboardOptions options;
    options.onLogout = logoutAction(anchor, services);
    auto *page = new ProfileDashboardPage(**panel, options);
    *anchor = page;
    return page;
}

QWidget *fixedTablesRoute(const RouteServices &services)
{
    auto anchor = std::make_shared<QPointer<QWidget>>();
    RouteGuard *guard = catalogScope(
        services, false, [] { return new FixedTablesPage(); }, anchor);
    guard->evaluate();
    return guard;
}

// A row of the route table: the types of argument the path takes (void for none) and how
// it opens its screen.
struct Route {
    QList<std::type_index> takes;
    std::function<QWidget *(const std::any &argument, const RouteServices &services)> open;
};

// A route whose argument is a `T`, handed on as absent when none was given.
template<typename T, typename Open> Route taking(Open open)
{
    return {{typeid(T)}, [open](const std::any &argument, const RouteServices &services) -> QWidget * {
                const T *value = std::any_cast<T>(&argument);
                return open(value != nullptr ? std::optional<T>(*value) : std::nullopt, services);
            }};
}

// A route that takes no argument.
template<typename Open> Route plain(Open open)
{
    return {{typeid(void)}, [open](const std::any &, const RouteServices &services) -> QWidget * {
                return open(services);
            }};
}

Route profileDashboard(AuthorizedProfile profile)
{
    return plain([profile](const RouteServices &services) { return profileRoute(services, profile); });
}

// The marker comes with a list reached from a detail that could not stay.
Route guideList(AuthorizedProfile profile)
{
    return taking<AuthorizedEntry>([profile](std::optional<AuthorizedEntry>, const RouteServices &services) {
        return listRoute(profile, services);
    });
}

Route guideDetail(AuthorizedProfile profile)
{
    return taking<std::shared_ptr<GuideDetailSelection>>(
        [profile](std::optional<std::shared_ptr<GuideDetailSelection>> selection,
                  const RouteServices &services) {
            return detailRoute(profile, std::move(selection), services);
        });
}

Route manualCatalog(ManualCatalog catalog)
{
    return plain([catalog](const RouteServices &services) { return catalogRoute(services, catalog); });
}

const QHash<QString, Route> &routeTable()
{
    using Profile = AuthorizedProfile;
    static const QHash<QString, Route> table{
        {RoutePaths::root,
         taking<AuthFailureKind>([](std::optional<AuthFailureKind> failure, const RouteServices &services) {
             return new LoginPage(services.repository, services.demoMode, failure, services.diagnostic);
         })},
        {RoutePaths::demo, plain(&demoRoute)},
        {RoutePaths::companies, taking<Companies>([](std::optional<Companies> companies,
                                                     const RouteServices &services) -> QWidget * {
             if (!companies) {
                 return AppRoutes::unknown({});
             }
             return new CompanySelectionPage(*companies, services.sessions, services.diagnostic,
                                             services.demoMode);
         })},
        {RoutePaths::authorizedContexts,
         {{typeid(AuthorizedEntry), typeid(std::shared_ptr<const AuthorizedContext>)}, &authorizedRoute}},
        {RoutePaths::producer, profileDashboard(Profile::producer)},
        {RoutePaths::transporterManager, profileDashboard(Profile::transporter)},
        {RoutePaths::recipient, profileDashboard(Profile::recipient)},
        {RoutePaths::producerGuides, guideList(Profile::producer)},
        {RoutePaths::transporterManagerGuides, guideList(Profile::transporter)},
        {RoutePaths::recipientGuides, guideList(Profile::recipient)},
        {RoutePaths::producerGuideDetail, guideDetail(Profile::producer)},
        {RoutePaths::transporterManagerGuideDetail, guideDetail(Profile::transporter)},
        {RoutePaths::recipientGuideDetail, guideDetail(Profile::recipient)},
        {RoutePaths::profiles, plain([](const RouteServices &) { return new ProfileOverviewPage(); })},
        {RoutePaths::transportRoles, plain([](const RouteServices &) { return new TransportRolePage(); })},
        {RoutePaths::dashboard, taking<const ProfilePanel *>(&demoDashboardRoute)},
        {RoutePaths::dashboardOption,
         taking<ProfileMenuSelection>(
             [](std::optional<ProfileMenuSelection> selection, const RouteServices &) -> QWidget * {
                 if (!selection || !selection->isValid()) {
                     return AppRoutes::unknown({});
                 }
                 return new ProfileMenuPage(*selection);
             })},
        {RoutePaths::catalogs, plain(&fixedTablesRoute)},
        {RoutePaths::statesCatalog, plain(&statesRoute)},
        {RoutePaths::operationsCatalog, manualCatalog(ManualCatalog::operations)},
        {RoutePaths::groupsFlowsCatalog, manualCatalog(ManualCatalog::groupsAndFlows)},
        {RoutePaths::lerCatalog, manualCatalog(ManualCatalog::ler)},
    };
    return table;
}

} // namespace

// Every path that is not named here counts as the producer's, unknown ones included, so callers
// first make sure that they hold a guide path.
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

// The transporter manager is asked for first, before the context's profile. The producer's list is
// also the answer when there is no context, so callers check for a valid one beforehand.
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
    const auto route = routeTable().constFind(settings.name);
    const bool known = route != routeTable().cend();
    if (known && settings.arguments.has_value() &&
        !route->takes.contains(std::type_index(settings.arguments.type()))) {
        throw std::logic_error("a route asked for with an argument of another type than its own");
    }
    if (QWidget *guard = guardBeforeDispatch(settings.name, services)) {
        return guard;
    }
    return known ? route->open(settings.arguments, services) : nullptr;
}

QWidget *AppRoutes::unknown(const RouteSettings &)
{
    return new NotFoundPage;
}

} // namespace ventora
