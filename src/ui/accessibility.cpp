#include "ui/accessibility.h"

#include "ui/atspi_state.h"
#include "ui/calendar_accessible.h"
#include "ui/line_edit_accessible.h"
#include "ui/list_accessible.h"
#include "ui/widgets/disclosure_button.h"
#include "ui/widgets/explained_button.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/reading_group.h"
#include "ui/widgets/text.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <optional>

namespace ventora {

// The window's one voice: a notification object that stays out of sight and of the
// focus chain, named after what it last said.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("announcement"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        hide();
    }

    // A screen reader speaks a notification when it becomes showing: the first time by
    // being shown, later by being told again.
    void say(const QString &text)
    {
        setAccessibleName(text);
        if (isHidden()) {
            lower();
            show();
            return;
        }
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
};

namespace {

// Qt leaves popups (menus, the calendar, combo lists) out of the application's children,
// so a screen reader walking the tree never finds the one that is open.
class ApplicationAccessible final : public QAccessibleApplication {
public:
    int childCount() const override { return int(windows().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child != nullptr ? int(windows().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList shown = windows();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index))
                                                  : nullptr;
    }

private:
    static QWidgetList windows()
    {
        QWidgetList shown;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            if (window->isVisible() && type != Qt::ToolTip && type != Qt::Desktop) {
                shown.append(window);
            }
        }
        return shown;
    }
};

class TextAccessible final : public QAccessibleWidget {
public:
    explicit TextAccessible(Text *text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        // A title bar without a title (the sign-in screen's) is no heading.
        return label()->isHeading() && !label()->text().isEmpty() ? QAccessible::Heading
                                                                  : QAccessible::StaticText;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty()) {
            return label()->text();
        }
        return QAccessibleWidget::text(kind);
    }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QWidget *buddy = label()->buddy()) {
                found.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
            }
        }
        return found;
    }

private:
    Text *label() const { return static_cast<Text *>(object()); }
};

// An icon that only decorates: a picture without a name, so that its private-use
// character is never read out.
class GlyphAccessible final : public QAccessibleWidget {
public:
    explicit GlyphAccessible(QWidget *glyph) : QAccessibleWidget(glyph, QAccessible::Graphic) {}
    QString text(QAccessible::Text) const override { return {}; }
};

// A button that opens and closes a panel: expandable, and expanded while open, rather
// than a check box.
class DisclosureAccessible final : public QAccessibleWidget {
public:
    explicit DisclosureAccessible(DisclosureButton *button) : QAccessibleWidget(button, QAccessible::Button)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = false;
        state.checked = false;
        state.expandable = true;
        state.expanded = button()->isChecked();
        state.collapsed = !button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && button()->isEnabled()) {
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    DisclosureButton *button() const { return static_cast<DisclosureButton *>(object()); }
};

// A button that may be unavailable for a reason: heard as disabled while it is, with the
// reason as its description, yet reachable; pressing it then does nothing.
class ExplainedButtonAccessible final : public QAccessibleWidget {
public:
    explicit ExplainedButtonAccessible(ExplainedButton *button) : QAccessibleWidget(button, QAccessible::Button)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = state.disabled || !button()->isAvailable();
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override
    {
        return usable() ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                        : QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (usable()) {
                button()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    ExplainedButton *button() const { return static_cast<ExplainedButton *>(object()); }
    bool usable() const { return button()->isEnabled() && button()->isAvailable(); }
};

// A block of lines read as one: its title is its name and its lines its description, so
// that only the title stays among its children; the lines would otherwise be heard twice.
class ReadingGroupAccessible final : public QAccessibleWidget {
public:
    explicit ReadingGroupAccessible(ReadingGroup *group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    int childCount() const override { return int(headings().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> found = headings();
        return index >= 0 && index < found.size() ? found.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(headings().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> headings() const
    {
        QList<QAccessibleInterface *> found;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface *child = QAccessibleWidget::child(index);
            if (child != nullptr && child->role() == QAccessible::Heading) {
                found.append(child);
            }
        }
        return found;
    }
};

// A line edit's icon without a text of its own (the person at the start of the user
// field) only decorates; Qt would expose it as a button without a name.
bool decorates(QObject *object)
{
    const auto *button = qobject_cast<QToolButton *>(object);
    return button != nullptr && qobject_cast<QLineEdit *>(button->parentWidget()) != nullptr &&
           button->defaultAction() != nullptr && button->defaultAction()->text().isEmpty() &&
           button->focusPolicy() == Qt::NoFocus;
}

QAccessibleInterface *ownInterface(const QString &, QObject *object)
{
    if (object == qApp) {
        return new ApplicationAccessible;
    }
    if (QAccessibleInterface *grid = calendarGridInterface(object)) {
        return grid;
    }
    if (QAccessibleInterface *field = lineEditInterface(object)) {
        return field;
    }
    if (QAccessibleInterface *list = columnListInterface(object)) {
        return list;
    }
    if (decorates(object)) {
        return new GlyphAccessible(static_cast<QWidget *>(object));
    }
    if (auto *text = qobject_cast<Text *>(object)) {
        return new TextAccessible(text);
    }
    if (auto *glyph = qobject_cast<Glyph *>(object)) {
        return new GlyphAccessible(glyph);
    }
    if (auto *button = qobject_cast<DisclosureButton *>(object)) {
        return new DisclosureAccessible(button);
    }
    if (auto *button = qobject_cast<ExplainedButton *>(object)) {
        return new ExplainedButtonAccessible(button);
    }
    if (auto *announcer = qobject_cast<Announcer *>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    if (auto *group = qobject_cast<ReadingGroup *>(object)) {
        return new ReadingGroupAccessible(group);
    }
    if (auto *bar = qobject_cast<MessageBar *>(object)) {
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    }
    return nullptr;
}

QString masked(const QLineEdit *field, qsizetype length)
{
    return QString(length,
                   QChar(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field)));
}

void deliver(QAccessibleEvent *event);

// What assistive technology was last told of each object's name and description: a
// change event that tells nothing new is dropped, so that a screen that sets its texts
// on every refresh floods no reader.
class Heard {
public:
    bool isNew(QAccessibleEvent *event)
    {
        const bool name = event->type() == QAccessible::NameChanged;
        if ((!name && event->type() != QAccessible::DescriptionChanged) || event->child() >= 0 ||
            event->object() == nullptr) {
            return true;
        }
        QAccessibleInterface *target = event->accessibleInterface();
        if (target == nullptr) {
            return true;
        }
        QObject *object = event->object();
        auto found = _texts.find(object);
        if (found == _texts.end()) {
            QObject::connect(object, &QObject::destroyed, object, [this](QObject *gone) { _texts.remove(gone); });
            found = _texts.insert(object, {});
        }
        std::optional<QString> &told = name ? found->name : found->description;
        const QString now = target->text(name ? QAccessible::Name : QAccessible::Description);
        if (told == now) {
            return false;
        }
        told = now;
        return true;
    }

private:
    struct Told {
        std::optional<QString> name;
        std::optional<QString> description;
    };
    QHash<QObject *, Told> _texts;
};

Heard &heard()
{
    static Heard instance;
    return instance;
}

// The enabled state of controls as a reader was told it. A reader presents only what
// shows, so a hidden control's enabled changes (the controls of a collapsed panel disabled
// while a page loads, a combo box's closed popup with its scroll bars) are held back; once
// the control shows again, the reader is told of its state if it is not the one it was told
// last, and so is a shown control's change back to that state.
class EnabledStates {
public:
    // Whether `event` is held back or tells nothing new.
    bool holds(QAccessibleEvent *event)
    {
        if (event->type() != QAccessible::StateChanged || event->child() >= 0 || event->object() == nullptr ||
            !event->object()->isWidgetType() ||
            !static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().disabled) {
            return false;
        }
        auto *widget = static_cast<QWidget *>(event->object());
        QAccessibleInterface *target = event->accessibleInterface();
        if (target == nullptr) {
            return false;
        }
        const bool disabled = target->state().disabled;
        auto told = _told.find(widget);
        if (told == _told.end()) {
            QObject::connect(widget, &QObject::destroyed, widget, [this](QObject *gone) { _told.remove(gone); });
            // What the reader knows is the state before this change.
            told = _told.insert(widget, !disabled);
        }
        if (!widget->isVisible() || *told == disabled) {
            return true;
        }
        *told = disabled;
        return false;
    }

    // `widget` is shown: once what changes with it in the same moment has changed, the
    // reader hears its state if that is new to it.
    void shown(QWidget *widget)
    {
        if (!_told.contains(widget)) {
            return;
        }
        QMetaObject::invokeMethod(
            widget,
            [this, widget] {
                auto told = _told.find(widget);
                QAccessibleInterface *target = QAccessible::queryAccessibleInterface(widget);
                if (told == _told.end() || !widget->isVisible() || target == nullptr ||
                    target->state().disabled == *told) {
                    return;
                }
                *told = target->state().disabled;
                QAccessible::State changed;
                changed.disabled = true;
                QAccessibleStateChangeEvent event(widget, changed);
                deliver(&event);
            },
            Qt::QueuedConnection);
    }

private:
    // Whether each control was told disabled.
    QHash<QObject *, bool> _told;
};

EnabledStates &enabledStates()
{
    static EnabledStates instance;
    return instance;
}

// Whether `event` is a scroll bar's move held back: moved several times in one go (a page
// laid out anew, then moved to the row that takes the focus), a scroll bar is told of once,
// where it comes to rest, as the event loop turns.
bool holdsScrollMove(QAccessibleEvent *event)
{
    auto *bar = event->type() == QAccessible::ValueChanged ? qobject_cast<QScrollBar *>(event->object()) : nullptr;
    if (bar == nullptr) {
        return false;
    }
    static constexpr char pending[] = "ventora_scroll_move_pending";
    if (!bar->property(pending).toBool()) {
        bar->setProperty(pending, true);
        QMetaObject::invokeMethod(
            bar,
            [bar] {
                bar->setProperty(pending, false);
                QAccessibleValueChangeEvent moved(bar, bar->value());
                deliver(&moved);
            },
            Qt::QueuedConnection);
    }
    return true;
}

// Whether `event` comes from a widget inside a window that assistive technology cannot
// reach: one that its parent does not count among its children (a list's viewport and
// scroll bar frames, the lines of a section read as its description). Qt tells of their
// showing and states all the same.
bool outOfReach(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::StateChanged:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        break;
    default:
        return false;
    }
    QObject *object = event->object();
    if (event->child() >= 0 || object == nullptr || !object->isWidgetType() ||
        static_cast<QWidget *>(object)->isWindow()) {
        return false;
    }
    QAccessibleInterface *target = event->accessibleInterface();
    QAccessibleInterface *parent = target != nullptr ? target->parent() : nullptr;
    return parent != nullptr && parent->indexOfChild(target) < 0;
}

// Every event on its way to the bridge. Names and descriptions that did not change, and
// focus stops that are no stops, are dropped. Qt's line edit reports the characters typed
// into or removed from a password field in clear; every client of the bus would receive
// them. They go out as mask characters, as the desktop toolkits' own password entries
// send them, or not at all without echo.
void relay(QAccessibleEvent *event)
{
    if (outOfReach(event) || !heard().isNew(event) || enabledStates().holds(event) ||
        holdsScrollMove(event)) {
        return;
    }
    // A disclosure button opened or closed: Qt tells of a checked state that the button is
    // not reported to have, and its bridge would drop the expanded state it has.
    if (auto *disclosure = qobject_cast<DisclosureButton *>(event->object());
        disclosure != nullptr && event->type() == QAccessible::StateChanged && event->child() < 0 &&
        static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked) {
        QAccessibleInterface *target = event->accessibleInterface();
        tellStateChange(target, QStringLiteral("collapsed"), !disclosure->isChecked());
        tellStateChange(target, QStringLiteral("expanded"), disclosure->isChecked());
        return;
    }
    // Qt also tells of a focus when a widget loses it (clearFocus()): no reader should
    // hear a stop there.
    if (event->type() == QAccessible::Focus && event->child() < 0 && event->object() != nullptr &&
        event->object()->isWidgetType() && !static_cast<QWidget *>(event->object())->hasFocus()) {
        return;
    }
    if (event->type() == QAccessible::Focus) {
        // A list that takes the focus is heard at its current item, as a reader hears it
        // once the item's own event comes; and the same stop is told once.
        if (auto *view = qobject_cast<QAbstractItemView *>(event->object());
            view != nullptr && event->child() < 0 && view->currentIndex().isValid()) {
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
            if (QAccessibleInterface *item = list != nullptr ? list->focusChild() : nullptr) {
                QAccessibleEvent current(view, QAccessible::Focus);
                current.setChild(list->indexOfChild(item));
                relay(&current);
                return;
            }
        }
        // The focus told last: Qt tells of one stop up to three times (a calendar's day
        // after Page Down).
        static QAccessible::Id lastFocus = 0;
        QAccessibleInterface *target = event->accessibleInterface();
        const QAccessible::Id id = target != nullptr ? QAccessible::uniqueId(target) : 0;
        if (id != 0 && id == lastFocus) {
            return;
        }
        lastFocus = id;
    }
    const auto *field = qobject_cast<QLineEdit *>(event->object());
    if (field == nullptr || field->echoMode() == QLineEdit::Normal) {
        deliver(event);
        return;
    }
    int position = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
    switch (event->type()) {
    case QAccessible::TextInserted:
        position = static_cast<QAccessibleTextInsertEvent *>(event)->changePosition();
        inserted = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted().size();
        break;
    case QAccessible::TextRemoved:
        position = static_cast<QAccessibleTextRemoveEvent *>(event)->changePosition();
        removed = static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved().size();
        break;
    case QAccessible::TextUpdated:
        position = static_cast<QAccessibleTextUpdateEvent *>(event)->changePosition();
        removed = static_cast<QAccessibleTextUpdateEvent *>(event)->textRemoved().size();
        inserted = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted().size();
        break;
    default:
        deliver(event);
        return;
    }
    // The bridge sends the removed and the inserted part each as its own change.
    if (field->echoMode() != QLineEdit::NoEcho) {
        QAccessibleTextUpdateEvent mask(event->object(), position, masked(field, removed),
                                        masked(field, inserted));
        deliver(&mask);
    }
}

// Hands an event to the platform bridge, which Qt calls only while no handler is installed.
void deliver(QAccessibleEvent *event)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(relay);
}

// Tells assistive technology of what Qt changes without a word: a tool tip, which is a
// control's description when it has none of its own, and a window's title, which is its
// name. A menu opens on its first item, so that a reader has an item to speak.
class Watch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ToolTipChange: {
            QAccessibleEvent changed(watched, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
            break;
        }
        case QEvent::WindowTitleChange:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
                QAccessibleEvent changed(watched, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&changed);
            }
            break;
        case QEvent::Show:
            if (watched->isWidgetType()) {
                enabledStates().shown(static_cast<QWidget *>(watched));
            }
            if (auto *menu = qobject_cast<QMenu *>(watched); menu != nullptr && menu->activeAction() == nullptr) {
                for (QAction *action : menu->actions()) {
                    if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                        menu->setActiveAction(action);
                        break;
                    }
                }
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(ownInterface);
    QAccessible::installUpdateHandler(relay);
    qApp->installEventFilter(new Watch(qApp));
}

void announce(QWidget *anywhere, const QString &text)
{
    if (anywhere == nullptr || text.isEmpty()) {
        return;
    }
    QWidget *window = anywhere->window();
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    if (announcer == nullptr) {
        announcer = new Announcer(window);
    }
    announcer->say(text);
}

void nameChoices(QComboBox *combo, const QString &name)
{
    combo->setAccessibleName(name);
    combo->view()->setAccessibleName(name);
    // The popup window that holds the list.
    combo->view()->window()->setAccessibleName(name);
}

void LoadAnnouncement::follow(QWidget *anywhere, bool loading, bool succeeded, const QString &result)
{
    if (loading) {
        _pending = true;
        return;
    }
    if (_pending) {
        _pending = false;
        if (succeeded) {
            announce(anywhere, result);
        }
    }
}

} // namespace ventora

#include "accessibility.moc"
