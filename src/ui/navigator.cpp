#include "ui/navigator.h"

#include "ui/hover_rules.h"
#include "ui/keyboard_rules.h"
#include "ui/scroll_rules.h"
#include "ui/widgets/title_bar.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedLayout>
#include <QTimer>
#include <memory>

namespace ventora {

Navigator::Navigator(RouteGenerator generate, RouteGenerator unknown, QWidget *parent)
    : QWidget(parent), _generate(std::move(generate)), _unknown(std::move(unknown)),
      _stack(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("navigator"));
    KeyboardRules::install();
    ScrollRules::install();
    HoverRules::install();
    _stack->setContentsMargins(0, 0, 0, 0);
    // Esc is not among them: it reaches the navigator only when nothing under the focus
    // took it, and a popup, menu or dialog that is open takes it in its own window.
    for (const QKeySequence &key : {QKeySequence(QKeySequence::Back), QKeySequence(Qt::Key_Back)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &Navigator::maybePop);
    }
}

Navigator::~Navigator()
{
    // Pages first, the discarded ones and then from the top down. A page going away may
    // change the session; the pages that watch it see closing() and build nothing, as
    // the window around them is being destroyed.
    _closing = true;
    // The list is emptied before the deletions start, so code run by a page's destructor does not
    // find it half used. Pages the event loop has already deleted read as null here.
    for (const QPointer<QWidget> &page : std::exchange(_discarded, {})) {
        delete page.data();
    }
    // Each entry leaves the list before its page is deleted, so currentPage() does not return a
    // page under destruction.
    while (!_entries.isEmpty()) {
        delete _entries.takeLast().page.data();
    }
}

Navigator *Navigator::of(const QWidget *widget)
{
    // The search begins at the parent, so a navigator passed in itself finds an outer one, not
    // itself.
    for (QWidget *ancestor = widget != nullptr ? widget->parentWidget() : nullptr; ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        if (auto *navigator = qobject_cast<Navigator *>(ancestor)) {
            return navigator;
        }
    }
    return nullptr;
}

QWidget *Navigator::resolve(const RouteSettings &settings) const
{
    QWidget *page = _generate ? _generate(settings) : nullptr;
    if (page == nullptr && _unknown) {
        page = _unknown(settings);
    }
    return page;
}

void Navigator::pushNamed(const QString &name, std::any argument)
{
    RouteSettings settings{name, std::move(argument)};
    QWidget *page = resolve(settings);
    if (page == nullptr) {
        return;
    }
    pushEntry({page, std::move(settings)});
}

void Navigator::pushReplacementNamed(const QString &name, std::any argument)
{
    RouteSettings settings{name, std::move(argument)};
    QWidget *page = resolve(settings);
    if (page == nullptr) {
        return;
    }
    // The replaced entry leaves the list now, but its page stays in the layout until the new one
    // is shown.
    const std::optional<Entry> replaced =
        _entries.isEmpty() ? std::nullopt : std::optional<Entry>(_entries.takeLast());
    pushEntry({page, std::move(settings)});
    if (replaced) {
        discard(*replaced);
    }
}

void Navigator::pushNamedAndRemoveAll(const QString &name, std::any argument)
{
    RouteSettings settings{name, std::move(argument)};
    QWidget *page = resolve(settings);
    if (page == nullptr) {
        return;
    }
    const QList<Entry> removed = std::exchange(_entries, {});
    pushEntry({page, std::move(settings)});
    for (const Entry &entry : removed) {
        discard(entry);
    }
}

void Navigator::pushNamedAndRemoveUntil(const QString &name, std::any argument, const QString &keep)
{
    RouteSettings settings{name, std::move(argument)};
    QWidget *page = resolve(settings);
    if (page == nullptr) {
        return;
    }
    // Counts the entries to keep, from the top down. With "/", "/companies" and "/producer" on the
    // stack and "/companies" as `keep`, the count goes from 3 to 2 and only "/producer" is
    // removed. Pages without a route match no name, and with no match the count reaches 0.
    qsizetype kept = _entries.size();
    while (kept > 0 && !(_entries.at(kept - 1).route && _entries.at(kept - 1).route->name == keep)) {
        --kept;
    }
    const QList<Entry> removed = _entries.mid(kept);
    _entries.resize(kept);
    pushEntry({page, std::move(settings)});
    for (const Entry &entry : removed) {
        discard(entry);
    }
}

void Navigator::push(QWidget *page)
{
    if (page != nullptr) {
        pushEntry({page, std::nullopt});
    }
}

bool Navigator::pop()
{
    if (!canPop()) {
        return false;
    }
    // The entry must leave the list before showTop(), which shows whatever is last. The page still
    // exists when popped is emitted, because discard() only schedules its deletion.
    const Entry top = _entries.takeLast();
    showTop();
    discard(top);
    Q_EMIT popped(top.page);
    return true;
}

void Navigator::maybePop()
{
    QWidget *page = currentPage();
    // The cast gives null for an empty stack or a page that does not intercept, and both go
    // straight to pop().
    if (auto *interceptor = dynamic_cast<BackInterceptor *>(page)) {
        if (interceptor->backRequested() == BackDecision::handled) {
            return;
        }
    }
    pop();
}

bool Navigator::backSignsOut() const
{
    const auto *interceptor = dynamic_cast<const BackInterceptor *>(currentPage());
    return interceptor != nullptr && interceptor->backSignsOut();
}

void Navigator::escape()
{
    if (!backSignsOut()) {
        maybePop();
    }
}

void Navigator::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        escape();
        return;
    }
    // The page keys that no control under the focus used scroll the page around it.
    static const QHash<int, QAbstractSlider::SliderAction> pageKeys{
        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum},
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd}};
    QWidget *page = currentPage();
    if (pageKeys.contains(event->key()) && event->modifiers() == Qt::NoModifier && page != nullptr) {
        QScrollArea *scroll = nullptr;
        for (QWidget *ancestor = QApplication::focusWidget(); ancestor != nullptr && ancestor != page;
             ancestor = ancestor->parentWidget()) {
            if ((scroll = qobject_cast<QScrollArea *>(ancestor)) != nullptr) {
                break;
            }
        }
        if (scroll == nullptr) {
            scroll = page->findChild<QScrollArea *>();
        }
        if (scroll != nullptr) {
            scroll->verticalScrollBar()->triggerAction(pageKeys.value(event->key()));
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Navigator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const QWidget *focused = window()->focusWidget();
    if (QWidget *page = currentPage();
        page != nullptr && (focused == nullptr || !page->isAncestorOf(focused))) {
        focusArrival();
    }
}

bool Navigator::focusNextPrevChild(bool next)
{
    // Qt moves the focus on from a control the moment it is disabled. Ours are disabled
    // only while the work they started runs: the focus stays, and comes back to life with
    // the control, instead of falling on whatever comes next.
    const QWidget *focused = QApplication::focusWidget();
    if (!_movingFocus && focused != nullptr && !focused->isEnabled() && isCurrent(focused)) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Navigator::moveFocus(bool next)
{
    _movingFocus = true;
    QWidget::focusNextPrevChild(next);
    _movingFocus = false;
}

QWidget *Navigator::arrivalTarget(QWidget *page) const
{
    for (const QWidget *holder = page; holder != nullptr; holder = holder->focusProxy()) {
        if (const auto *own = dynamic_cast<const ArrivalFocus *>(holder)) {
            if (QWidget *target = own->arrivalFocus(); target != nullptr && takesKeyboardFocus(target)) {
                return target;
            }
            break;
        }
    }
    QWidget *inTitleBar = nullptr;
    for (QWidget *candidate = page->nextInFocusChain(); candidate != page;
         candidate = candidate->nextInFocusChain()) {
        if (!page->isAncestorOf(candidate) || !candidate->isVisibleTo(page) ||
            !takesKeyboardFocus(candidate)) {
            continue;
        }
        bool titled = false;
        for (const QWidget *ancestor = candidate; ancestor != page && !titled;
             ancestor = ancestor->parentWidget()) {
            titled = qobject_cast<const TitleBar *>(ancestor) != nullptr;
        }
        if (!titled) {
            return candidate;
        }
        if (inTitleBar == nullptr) {
            inTitleBar = candidate;
        }
    }
    return inTitleBar;
}

void Navigator::focusArrival()
{
    QWidget *page = currentPage();
    if (page == nullptr) {
        return;
    }
    QWidget *target = arrivalTarget(page);
    (target != nullptr ? target : page)->setFocus(Qt::OtherFocusReason);
}

QWidget *Navigator::currentPage() const
{
    return _entries.isEmpty() ? nullptr : _entries.last().page.data();
}

QWidget *Navigator::pageOf(const QWidget *widget) const
{
    for (const QWidget *candidate = widget; candidate != nullptr; candidate = candidate->parentWidget()) {
        // Pages are direct children of the navigator. A discarded page still is one, so it must
        // also be found in the entries to count.
        if (candidate->parentWidget() == this) {
            for (const Entry &entry : _entries) {
                if (entry.page == candidate) {
                    return entry.page;
                }
            }
            return nullptr;
        }
    }
    return nullptr;
}

bool Navigator::isCurrent(const QWidget *widget) const
{
    const QWidget *page = pageOf(widget);
    return page != nullptr && page == currentPage();
}

const RouteSettings *Navigator::routeOf(const QWidget *widget) const
{
    const QWidget *page = pageOf(widget);
    for (const Entry &entry : _entries) {
        if (page != nullptr && entry.page == page && entry.route) {
            return &*entry.route;
        }
    }
    return nullptr;
}

void Navigator::whenCurrent(QWidget *widget, std::function<void()> action)
{
    if (isCurrent(widget)) {
        action();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &Navigator::currentChanged, widget, [this, widget, action, connection] {
        if (!isCurrent(widget)) {
            return;
        }
        disconnect(*connection);
        // Not inside the change that is still settling the stack.
        QTimer::singleShot(0, widget, [this, widget, action] { whenCurrent(widget, action); });
    });
}

void Navigator::rememberFocus()
{
    if (_entries.isEmpty()) {
        return;
    }
    QWidget *focused = window()->focusWidget();
    _entries.last().focus = focused != nullptr && isCurrent(focused) ? focused : nullptr;
}

void Navigator::pushEntry(Entry entry)
{
    rememberFocus();
    _stack->addWidget(entry.page);
    _entries.append(std::move(entry));
    showTop();
}

void Navigator::discard(const Entry &entry)
{
    if (entry.page) {
        // Removal from the layout does not change the parent, so the page is hidden explicitly.
        // The delayed deletion lets a handler of that page which asked for the navigation finish
        // first.
        _stack->removeWidget(entry.page);
        entry.page->hide();
        entry.page->deleteLater();
        // Drops pointers to pages already deleted, so the list does not grow with every
        // navigation.
        _discarded.removeAll(nullptr);
        _discarded.append(entry.page);
    }
}

void Navigator::showTop()
{
    QWidget *page = currentPage();
    if (page == nullptr) {
        return;
    }
    // The focus leaves the page going before it is hidden, or Qt would stop it on the
    // first control of the page coming (a title bar's button) before its own place.
    if (QWidget *focused = window()->focusWidget(); focused != nullptr && !page->isAncestorOf(focused)) {
        focused->clearFocus();
    }
    _stack->setCurrentWidget(page);
    // Back on a page, the focus is where it was left; on a new page, where its work starts.
    if (isVisible()) {
        const QPointer<QWidget> left = std::exchange(_entries.last().focus, nullptr);
        if (left && page->isAncestorOf(left) && left->isVisibleTo(page) && takesKeyboardFocus(left)) {
            left->setFocus(Qt::OtherFocusReason);
        } else {
            focusArrival();
        }
    }
    Q_EMIT currentChanged(page);
}

bool isMounted(const QWidget *widget)
{
    const Navigator *navigator = Navigator::of(widget);
    return navigator == nullptr || navigator->pageOf(widget) != nullptr;
}

void focusResult(QWidget *result)
{
    const Navigator *navigator = Navigator::of(result);
    if (result == nullptr || (navigator != nullptr && !navigator->isCurrent(result)) ||
        !result->isVisible()) {
        return;
    }
    if ((result->focusPolicy() & Qt::TabFocus) == 0) {
        result->setFocusPolicy(Qt::StrongFocus);
    }
    result->setFocus(Qt::OtherFocusReason);
    scrollIntoView(result);
    // A result shown just now is laid out only once the event loop runs: again then.
    QTimer::singleShot(0, result, [result] {
        if (result->hasFocus()) {
            scrollIntoView(result);
        }
    });
}

bool takesKeyboardFocus(const QWidget *widget)
{
    return widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace ventora
