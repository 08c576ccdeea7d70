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
    // Still set only if the guards failed and the deferred deletion hasn't run yet; otherwise the
    // QPointer is null and the delete does nothing.
    delete _retired.data();
    release();
}

void RouteGuard::evaluate()
{
    if (std::optional<RedirectTarget> redirect = ask()) {
        retire(std::move(*redirect));
    }
}

void RouteGuard::notified()
{
    if (std::optional<RedirectTarget> redirect = ask()) {
        QMetaObject::invokeMethod(
            this, [this, target = std::move(*redirect)]() mutable { retire(std::move(target)); },
            Qt::QueuedConnection);
    }
}

std::optional<RedirectTarget> RouteGuard::ask()
{
    if (settled()) {
        return std::nullopt;
    }
    // Decided on the state asked about: a state that comes back before the redirect is
    // shown does not bring the screen back.
    if (std::optional<RedirectTarget> redirect = _decide()) {
        _failed = true;
        return redirect;
    }
    if (!_screen) {
        _screen = _build();
        show(_screen);
    }
    return std::nullopt;
}

bool RouteGuard::settled() const
{
    const Navigator *navigator = Navigator::of(this);
    return _failed || (navigator != nullptr && navigator->closing());
}

void RouteGuard::retire(RedirectTarget redirect)
{
    const Navigator *navigator = Navigator::of(this);
    if (navigator != nullptr && navigator->closing()) {
        return;
    }
    if (_screen) {
        // Deleted later: the event loop may have been entered from one of its own handlers.
        layout()->removeWidget(_screen);
        _screen->hide();
        _screen->deleteLater();
        _retired = std::exchange(_screen, nullptr);
    }
    release();
    _redirect = new AuthorizationRedirect(std::move(redirect.target), std::move(redirect.entry), this);
    show(_redirect);
}

void RouteGuard::setRelease(std::function<void()> release, bool whenLeaving)
{
    _release = std::move(release);
    _releaseWhenLeaving = whenLeaving;
}

void RouteGuard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Navigator *navigator = Navigator::of(this);
    if (!_releaseWhenLeaving || _leaving || navigator == nullptr) {
        return;
    }
    // Popped or replaced, the route is deleted only later; what it holds goes back now.
    _leaving = connect(navigator, &Navigator::currentChanged, this, [this, navigator] {
        if (navigator->pageOf(this) != this) {
            disconnect(_leaving);
            release();
        }
    });
}

BackDecision RouteGuard::backRequested()
{
    // A null screen makes the cast null too, so a redirect or an empty guard answers pop, like a
    // screen that doesn't intercept.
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
        // Emptied before the call, so the destructor's release after a redirect finds nothing left
        // to run.
        std::exchange(_release, {})();
    }
}

} // namespace ventora
