#pragma once

#include "ui/navigator.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <any>
#include <functional>
#include <optional>

namespace ventora {

// Where a failed guard sends the user, and the argument it passes on.
struct RedirectTarget {
    QString target;
    std::any entry;
};

// A route's screen behind guards that are asked again on every notification of what
// they watch. While the guards pass, the screen is built (once) and shown; the first
// time they fail, the screen is let go (with the controllers it owns) and a redirect
// takes its place for good. Controllers the route creates are children of the guard,
// so they outlive the screen that uses them; the guard deletes its screen first.
// A notification is answered at once, but a failed guard lets the screen go only from
// the event loop: the notification may come from inside a call of the very controller
// the screen's release disposes, which must be able to finish that call untouched.
class RouteGuard : public QWidget, public BackInterceptor {
    Q_OBJECT

public:
    // Answers the redirect when a guard fails, nothing while they pass.
    using Decide = std::function<std::optional<RedirectTarget>()>;
    using Build = std::function<QWidget *()>;

    RouteGuard(Decide decide, Build build, QWidget *parent = nullptr);
    ~RouteGuard() override;

    // Asks the guards again whenever `source` emits `signal`.
    template<typename Source, typename Signal> void watch(Source *source, Signal signal)
    {
        connect(source, signal, this, &RouteGuard::notified);
    }
    // Runs once when the screen is let go or the guard goes: releases what the route
    // created for a screen that never got to own it. With `whenLeaving`, also as soon as
    // the route leaves its navigator, before it is deleted.
    void setRelease(std::function<void()> release, bool whenLeaving = false);

    // Asks the guards now and shows the screen or the redirect at once, as when the
    // route is generated.
    void evaluate();

    QWidget *screen() const { return _screen; }
    QWidget *redirect() const { return _redirect; }

    // The screen decides about the back action; a redirect lets it close.
    BackDecision backRequested() override;
    bool backSignsOut() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void notified();
    // The redirect when the guards fail for the first time; builds the screen while they pass.
    std::optional<RedirectTarget> ask();
    bool settled() const;
    void retire(RedirectTarget redirect);
    void show(QWidget *child);
    void release();

    Decide _decide;
    Build _build;
    std::function<void()> _release;
    QPointer<QWidget> _screen;
    QPointer<QWidget> _retired;
    QWidget *_redirect = nullptr;
    // A failed guard whose redirect waits for the event loop.
    bool _failed = false;
    bool _releaseWhenLeaving = false;
    QMetaObject::Connection _leaving;
};

} // namespace ventora
