#include "ui/list_accessible.h"

#include "ui/widgets/column_list_view.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>

namespace ventora {

namespace {

class ListItemAccessible final : public QAccessibleInterface {
public:
    ListItemAccessible(QAccessibleInterface *list, ColumnListView *view, const QModelIndex &index)
        : _list(list), _view(view), _index(index)
    {}

    // Still the row it was made for, of the model the list shows.
    bool isValid() const override
    {
        return _view != nullptr && _index.isValid() && _index.model() == _view->model();
    }
    bool holds(const QModelIndex &index) const { return isValid() && _index == index; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return _list->window(); }
    QAccessibleInterface *parent() const override { return _list; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid()) {
            return {};
        }
        switch (kind) {
        case QAccessible::Name: {
            const QString name = _index.data(Qt::AccessibleTextRole).toString();
            return name.isEmpty() ? _index.data(Qt::DisplayRole).toString() : name;
        }
        case QAccessible::Description:
            return _index.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        const QRect area = _view->visualRect(_index);
        return QRect(_view->viewport()->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QRect area = _view->visualRect(_index);
        state.invisible = !_view->isVisible() || !_view->viewport()->rect().intersects(area);
        const Qt::ItemFlags flags = _index.flags();
        state.disabled = !flags.testFlag(Qt::ItemIsEnabled);
        if (flags.testFlag(Qt::ItemIsSelectable)) {
            state.focusable = true;
            state.selectable = _view->selectionMode() != QAbstractItemView::NoSelection;
            state.multiSelectable = _view->selectionMode() == QAbstractItemView::MultiSelection;
            state.extSelectable = _view->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        state.selected = _view->selectionModel() != nullptr && _view->selectionModel()->isSelected(_index);
        // The current row is focused only while the list holds the focus.
        state.focused = _view->hasFocus() && _view->currentIndex() == _index;
        return state;
    }

private:
    QAccessibleInterface *_list;
    QPointer<ColumnListView> _view;
    QPersistentModelIndex _index;
};

class ColumnListAccessible final : public QAccessibleWidget {
public:
    explicit ColumnListAccessible(ColumnListView *view) : QAccessibleWidget(view, QAccessible::List) {}
    ~ColumnListAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(_items)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return view()->model() != nullptr ? view()->model()->rowCount() : 0; }
    QAccessibleInterface *child(int row) const override
    {
        if (row < 0 || row >= childCount()) {
            return nullptr;
        }
        const QModelIndex index = view()->model()->index(row, view()->modelColumn());
        auto found = _items.find(row);
        if (found != _items.end()) {
            if (static_cast<ListItemAccessible *>(QAccessible::accessibleInterface(*found))->holds(index)) {
                return QAccessible::accessibleInterface(*found);
            }
            // Another row, or another model, is there now: another item for the reader.
            QAccessible::deleteAccessibleInterface(*found);
            _items.erase(found);
        }
        auto *item = new ListItemAccessible(const_cast<ColumnListAccessible *>(this), view(), index);
        _items.insert(row, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto item = _items.constBegin(); item != _items.constEnd(); ++item) {
            if (QAccessible::accessibleInterface(item.value()) == child) {
                return child->isValid() ? item.key() : -1;
            }
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

private:
    ColumnListView *view() const { return static_cast<ColumnListView *>(object()); }

    mutable QHash<int, QAccessible::Id> _items;
};

} // namespace

QAccessibleInterface *columnListInterface(QObject *object)
{
    auto *view = qobject_cast<ColumnListView *>(object);
    return view != nullptr ? new ColumnListAccessible(view) : nullptr;
}

} // namespace ventora
