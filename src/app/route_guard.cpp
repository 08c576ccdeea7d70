#include "app/route_guard.h"

#include "app/authorization_redirect.h"

#include <QVBoxLayout>
#include <utility>

namespace ventora {

RouteGuard::RouteGuard(Decide decide, Build build, QWidget *parent)
    : QWidget(parent), _decide(std::move(decide)), _build(std::move(build))
{
    setObjectName(QStringLiteral("route_guard"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

RouteGuard::~RouteGuard()
{
    // Before the controllers (children created earlier), which the screen still uses.
    delete _screen.data();
    delete _retired.data();
    release();
}

void RouteGuard::evaluate()
{
    const Navigator *navigator = Navigator::of(this);
    if (_redirect != nullptr || (navigator != nullptr && navigator->closing())) {
        return;
    }
    if (std::optional<RedirectTarget> redirect = _decide()) {
        if (_screen) {
            // Deleted later: the notification may come from inside one of its own handlers.
            layout()->removeWidget(_screen);
            _screen->hide();
            _screen->deleteLater();
            _retired = std::exchange(_screen, nullptr);
        }
        release();
        _redirect = new AuthorizationRedirect(std::move(redirect->target), std::move(redirect->entry), this);
        show(_redirect);
        return;
    }
    if (!_screen) {
        _screen = _build();
        show(_screen);
    }
}

BackDecision RouteGuard::backRequested()
{
    if (auto *interceptor = dynamic_cast<BackInterceptor *>(_screen.data())) {
        return interceptor->backRequested();
    }
    return BackDecision::pop;
}

bool RouteGuard::backSignsOut() const
{
    const auto *interceptor = dynamic_cast<const BackInterceptor *>(_screen.data());
    return interceptor != nullptr && interceptor->backSignsOut();
}

void RouteGuard::show(QWidget *child)
{
    layout()->addWidget(child);
    child->show();
    setFocusProxy(child);
}

void RouteGuard::release()
{
    if (_release) {
        std::exchange(_release, {})();
    }
}

} // namespace ventora
