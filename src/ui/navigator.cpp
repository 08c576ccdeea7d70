#include "ui/navigator.h"

#include <QKeySequence>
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
    _stack->setContentsMargins(0, 0, 0, 0);
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Back), QKeySequence(Qt::Key_Back)}) {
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
    for (const QPointer<QWidget> &page : std::exchange(_discarded, {})) {
        delete page.data();
    }
    while (!_entries.isEmpty()) {
        delete _entries.takeLast().page.data();
    }
}

Navigator *Navigator::of(const QWidget *widget)
{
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
    const Entry top = _entries.takeLast();
    showTop();
    discard(top);
    Q_EMIT popped(top.page);
    return true;
}

void Navigator::maybePop()
{
    QWidget *page = currentPage();
    if (auto *interceptor = dynamic_cast<BackInterceptor *>(page)) {
        if (interceptor->backRequested() == BackDecision::handled) {
            return;
        }
    }
    pop();
}

QWidget *Navigator::currentPage() const
{
    return _entries.isEmpty() ? nullptr : _entries.last().page.data();
}

QWidget *Navigator::pageOf(const QWidget *widget) const
{
    for (const QWidget *candidate = widget; candidate != nullptr; candidate = candidate->parentWidget()) {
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

void Navigator::pushEntry(Entry entry)
{
    _stack->addWidget(entry.page);
    _entries.append(std::move(entry));
    showTop();
}

void Navigator::discard(const Entry &entry)
{
    if (entry.page) {
        _stack->removeWidget(entry.page);
        entry.page->hide();
        entry.page->deleteLater();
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
    _stack->setCurrentWidget(page);
    // Keyboard users land on the new page's first control, not on a hidden one.
    if (isVisible()) {
        QWidget *first = page;
        do {
            first = first->nextInFocusChain();
        } while (first != page && !(page->isAncestorOf(first) && first->isVisibleTo(page) &&
                                    first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)));
        (first != page ? first : page)->setFocus(Qt::OtherFocusReason);
    }
    Q_EMIT currentChanged(page);
}

bool isMounted(const QWidget *widget)
{
    const Navigator *navigator = Navigator::of(widget);
    return navigator == nullptr || navigator->pageOf(widget) != nullptr;
}

} // namespace ventora
