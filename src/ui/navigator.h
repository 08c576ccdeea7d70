#pragma once

#include "ui/route_settings.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QStackedLayout;

namespace ventora {

// What a page answers when the user asks to go back.
enum class BackDecision {
    pop,    // close the page
    handled // the page refused or ran its own action instead
};

// Mixed into a page that wants a say in the back action (Esc, Alt+Left, the title
// bar's back arrow) before the navigator closes it.
class BackInterceptor {
public:
    virtual ~BackInterceptor() = default;
    virtual BackDecision backRequested() = 0;
    // Whether the back action would end the session. Esc is then left alone: a key
    // pressed to close a popup, or pressed once too often, must not sign the user out.
    virtual bool backSignsOut() const { return false; }
};

// Mixed into a page whose work starts elsewhere than at its first control: the
// navigator puts the focus there when the page comes to the top.
class ArrivalFocus {
public:
    virtual ~ArrivalFocus() = default;
    // Null falls back to the first control of the page's body.
    virtual QWidget *arrivalFocus() const = 0;
};

// The stack of pages inside the main window. Only the top page is shown. Named
// routes are resolved by the generator given at construction, and by the fallback
// when the generator leaves them unanswered. Pages taken off the stack are deleted.
class Navigator : public QWidget {
    Q_OBJECT

public:
    // Returns the page for a route, or null when the route is not known.
    using RouteGenerator = std::function<QWidget *(const RouteSettings &)>;

    Navigator(RouteGenerator generate, RouteGenerator unknown, QWidget *parent = nullptr);
    ~Navigator() override;

    // The navigator holding `widget`, if any.
    static Navigator *of(const QWidget *widget);

    void pushNamed(const QString &name, std::any argument = {});
    // Shows the new route in place of the current one.
    void pushReplacementNamed(const QString &name, std::any argument = {});
    // Shows the new route and removes every other one.
    void pushNamedAndRemoveAll(const QString &name, std::any argument = {});
    // Shows the new route above the top-most route named `keep`, removing every route
    // above that one; every route when none is named so.
    void pushNamedAndRemoveUntil(const QString &name, std::any argument, const QString &keep);
    // An ordinary page outside the named routes; the navigator owns it from now on.
    void push(QWidget *page);
    // Closes the top page without asking it; false when it is the only one.
    bool pop();
    // The system back action: the page is asked first; pops when it agrees.
    void maybePop();
    // Esc with nothing open: the back action, unless it would sign out.
    void escape();
    // Whether the top page's back action would end the session.
    bool backSignsOut() const;
    // Puts the focus where the top page's work starts.
    void focusArrival();
    // Tab from a control that is busy (disabled while it keeps the focus).
    void moveFocus(bool next);

    bool canPop() const { return _entries.size() > 1; }
    // True once the navigator is being destroyed: pages must not build anything then.
    bool closing() const { return _closing; }
    int depth() const { return static_cast<int>(_entries.size()); }
    QWidget *currentPage() const;
    // Whether `widget` lies in the top-most page.
    bool isCurrent(const QWidget *widget) const;
    // The page of the stack that holds `widget`, or null.
    QWidget *pageOf(const QWidget *widget) const;
    // The named route a page was built for; null for ordinary pages and strangers.
    const RouteSettings *routeOf(const QWidget *widget) const;
    // Runs `action` once, as soon as the page holding `widget` is the one shown: now if it
    // is, otherwise after the change that brings it back to the top. Never once the page is
    // off the stack.
    void whenCurrent(QWidget *widget, std::function<void()> action);

Q_SIGNALS:
    void currentChanged(QWidget *page);
    // After a page was closed by pop(); it is deleted later.
    void popped(QWidget *page);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Entry {
        QPointer<QWidget> page;
        std::optional<RouteSettings> route;
        // Where the focus was when another page covered this one.
        QPointer<QWidget> focus = {};
    };

    QWidget *resolve(const RouteSettings &settings) const;
    void pushEntry(Entry entry);
    void discard(const Entry &entry);
    void showTop();
    void rememberFocus();
    // The page's own answer, else the first control of its body, else of its title bar.
    QWidget *arrivalTarget(QWidget *page) const;

    RouteGenerator _generate;
    RouteGenerator _unknown;
    QStackedLayout *_stack;
    QList<Entry> _entries;
    // Taken off the stack and waiting for their deletion.
    QList<QPointer<QWidget>> _discarded;
    bool _closing = false;
    bool _movingFocus = false;
};

// Whether `widget` still lies in a page of its navigator (or in none at all): a page
// the navigator has let go of is only waiting to be deleted.
bool isMounted(const QWidget *widget);

// Whether `widget` can take the focus from the keyboard now.
bool takesKeyboardFocus(const QWidget *widget);

// Moves the focus to the result of an action, when `result` lies on the page shown
// (or on no navigator's page). A message shown as the result, a label, becomes a
// focus stop for it, so that typing and Tab go on from there.
void focusResult(QWidget *result);

} // namespace ventora
