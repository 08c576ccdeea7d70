#include "ui/calendar_accessible.h"

#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QHash>
#include <QHeaderView>
#include <QTableView>

namespace ventora {

namespace {

QCalendarWidget *calendarOf(QObject *object)
{
    return qobject_cast<QTableView *>(object) != nullptr ? qobject_cast<QCalendarWidget *>(object->parent())
                                                         : nullptr;
}

class CalendarGridAccessible;

// One cell of the grid: a weekday heading in the model's first row, a day below it, or
// a place of Qt's hidden headers (row or column -1), which shows nothing.
class CalendarCellAccessible final : public QAccessibleInterface {
public:
    CalendarCellAccessible(CalendarGridAccessible *grid, QTableView *view, int row, int column)
        : _grid(grid), _view(view), _row(row), _column(column)
    {}

    bool isValid() const override { return _view != nullptr && (hidden() || index().isValid()); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        return _row == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;

private:
    bool hidden() const { return _row < 0 || _column < 0; }
    QModelIndex index() const { return _view->model()->index(_row, _column); }
    QDate date() const;

    CalendarGridAccessible *_grid;
    QPointer<QTableView> _view;
    int _row;
    int _column;
};

class CalendarGridAccessible final : public QAccessibleWidget {
public:
    explicit CalendarGridAccessible(QTableView *view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~CalendarGridAccessible() override { dropCells(); }

    QTableView *view() const { return static_cast<QTableView *>(object()); }
    // With the place of the hidden vertical header.
    int width() const { return view()->model()->columnCount() + 1; }
    int indexOf(const QModelIndex &cell) const { return (cell.row() + 1) * width() + cell.column() + 1; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return calendarOf(object())->accessibleName();
        }
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return (view()->model()->rowCount() + 1) * width(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // A cell is one day at one place: another month shown, or the week numbers'
        // column come or gone, and they are other cells, so that a reader that keeps what
        // it was told of a cell never hears the day it held before.
        const QCalendarWidget *calendar = calendarOf(object());
        const int shape = (calendar->yearShown() * 12 + calendar->monthShown()) * 16 + width();
        if (shape != _shape) {
            dropCells();
            _shape = shape;
        }
        auto found = _cells.constFind(index);
        if (found == _cells.constEnd()) {
            auto *cell = new CalendarCellAccessible(const_cast<CalendarGridAccessible *>(this), view(),
                                                    index / width() - 1, index % width() - 1);
            found = _cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        }
        return QAccessible::accessibleInterface(*found);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto cell = _cells.constBegin(); cell != _cells.constEnd(); ++cell) {
            if (QAccessible::accessibleInterface(cell.value()) == child) {
                return cell.key();
            }
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? child(indexOf(current)) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(at);
        return index.isValid() ? child(indexOf(index)) : nullptr;
    }

private:
    void dropCells() const
    {
        for (const QAccessible::Id id : std::as_const(_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        _cells.clear();
    }

    mutable QHash<int, QAccessible::Id> _cells;
    mutable int _shape = 0;
};

QWindow *CalendarCellAccessible::window() const
{
    return _grid->window();
}

QAccessibleInterface *CalendarCellAccessible::parent() const
{
    return _grid;
}

QDate CalendarCellAccessible::date() const
{
    const QCalendarWidget *calendar = calendarOf(_view);
    const int day = index().data(Qt::DisplayRole).toInt();
    QDate month(calendar->yearShown(), calendar->monthShown(), 1);
    // The first week shows the end of the month before, the last two the start of the
    // month after: only their day numbers tell them apart.
    if (_row == 1 && day > 7) {
        month = month.addMonths(-1);
    } else if (_row >= 5 && day < 15) {
        month = month.addMonths(1);
    }
    return QDate(month.year(), month.month(), day);
}

QString CalendarCellAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !isValid() || hidden()) {
        return {};
    }
    const QCalendarWidget *calendar = calendarOf(_view);
    const QLocale locale = calendar->locale();
    if (_row == 0) {
        const int day = (int(calendar->firstDayOfWeek()) - 1 + _column) % 7 + 1;
        return locale.dayName(day, QLocale::LongFormat);
    }
    return locale.toString(date(), QLocale::LongFormat);
}

QRect CalendarCellAccessible::rect() const
{
    if (!isValid() || hidden()) {
        return {};
    }
    const QRect area = _view->visualRect(index());
    return QRect(_view->viewport()->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::State CalendarCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    if (hidden()) {
        state.invisible = true;
        return state;
    }
    if (_row == 0) {
        return state;
    }
    const QModelIndex cell = index();
    state.focusable = true;
    state.selectable = true;
    state.selected = _view->selectionModel() != nullptr && _view->selectionModel()->isSelected(cell);
    state.focused = _view->hasFocus() && _view->currentIndex() == cell;
    state.disabled = !cell.flags().testFlag(Qt::ItemIsEnabled);
    return state;
}

} // namespace

QAccessibleInterface *calendarGridInterface(QObject *object)
{
    return calendarOf(object) != nullptr ? new CalendarGridAccessible(static_cast<QTableView *>(object))
                                         : nullptr;
}

} // namespace ventora
