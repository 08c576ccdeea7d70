#include "ui/widgets/column_list_view.h"

#include "core/settings/settings_controller.h"
#include "ui/widgets/screen_column.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <algorithm>

namespace ventora {

ColumnListView::ColumnListView(QWidget *parent) : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setSpacing(0);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ColumnListView::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = this->model()) {
        disconnect(old, nullptr, this, nullptr);
    }
    QListView::setModel(model);
    resetRows();
    if (model == nullptr) {
        return;
    }
    // Before the view lays the rows out for the change.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { _rows.clear(); });
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnListView::resetRows);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &ColumnListView::resetRows);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnListView::insertRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnListView::removeRows);
    connect(model, &QAbstractItemModel::dataChanged, this, &ColumnListView::forgetRows);
}

void ColumnListView::resetRows()
{
    _rows.assign(model() != nullptr ? static_cast<std::size_t>(model()->rowCount(rootIndex())) : 0, Row{});
    _estimates = {};
    updateGeometry();
}

void ColumnListView::forgetHeights()
{
    resetRows();
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void ColumnListView::insertRows(const QModelIndex &parent, int first, int last)
{
    if (parent != rootIndex() || first > static_cast<int>(_rows.size())) {
        resetRows();
        return;
    }
    _rows.insert(_rows.begin() + first, static_cast<std::size_t>(last - first + 1), Row{});
    updateGeometry();
}

void ColumnListView::removeRows(const QModelIndex &parent, int first, int last)
{
    if (parent != rootIndex() || last >= static_cast<int>(_rows.size())) {
        resetRows();
        return;
    }
    _rows.erase(_rows.begin() + first, _rows.begin() + last + 1);
    updateGeometry();
}

void ColumnListView::forgetRows(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const int last = std::min(bottomRight.row(), static_cast<int>(_rows.size()) - 1);
    for (int row = std::max(0, topLeft.row()); row <= last; ++row) {
        _rows[static_cast<std::size_t>(row)] = Row{};
    }
    updateGeometry();
}

void ColumnListView::checkCircumstances() const
{
    const QString &languageCode = SettingsController::instance().languageCode;
    if (font() == _font && languageCode == _languageCode) {
        return;
    }
    _font = font();
    _languageCode = languageCode;
    std::fill(_rows.begin(), _rows.end(), Row{});
    _estimates = {};
}

int ColumnListView::rowWidth() const
{
    return viewport()->width();
}

ColumnListView::Estimate *ColumnListView::estimateFor(int width) const
{
    for (Estimate &estimate : _estimates) {
        if (estimate.width == width) {
            return &estimate;
        }
    }
    return nullptr;
}

void ColumnListView::record(int row, int width, int height) const
{
    Row &known = _rows[static_cast<std::size_t>(row)];
    known.widths.at(known.next) = width;
    known.heights.at(known.next) = height;
    known.next = static_cast<unsigned char>((known.next + 1) % known.widths.size());
    if (Estimate *estimate = estimateFor(width); estimate != nullptr && !estimate->fixed) {
        estimate->sum += height;
        ++estimate->count;
    }
}

ColumnListView::Estimate &ColumnListView::startEstimate(int width) const
{
    if (Estimate *estimate = estimateFor(width)) {
        return *estimate;
    }
    Estimate &estimate = _estimates.at(_nextEstimate);
    _nextEstimate = (_nextEstimate + 1) % _estimates.size();
    estimate = Estimate{width, 0, 0, false};
    return estimate;
}

int ColumnListView::estimate(int width) const
{
    if (const Estimate *estimate = estimateFor(width); estimate != nullptr && estimate->count > 0) {
        return static_cast<int>(estimate->sum / estimate->count);
    }
    // A width the list is only asked about (a layout trying sizes) takes the estimate of
    // another one.
    for (const Estimate &other : _estimates) {
        if (other.count > 0) {
            return static_cast<int>(other.sum / other.count);
        }
    }
    if (_rows.empty() || width <= 0) {
        return 0;
    }
    // Nothing seen yet: the first row stands for all until those in view are measured.
    startEstimate(width);
    const int height = measure(model()->index(0, modelColumn(), rootIndex()), width);
    record(0, width, height);
    return height;
}

int ColumnListView::measuredAt(int row, int width) const
{
    const Row &known = _rows[static_cast<std::size_t>(row)];
    for (std::size_t slot = 0; slot < known.widths.size(); ++slot) {
        if (known.widths.at(slot) == width) {
            return known.heights.at(slot);
        }
    }
    return -1;
}

int ColumnListView::heightAt(int row, int width) const
{
    const int height = measuredAt(row, width);
    return height >= 0 ? height : estimate(width);
}

bool ColumnListView::measured(int row) const
{
    checkCircumstances();
    return row >= 0 && row < static_cast<int>(_rows.size()) && measuredAt(row, rowWidth()) >= 0;
}

int ColumnListView::heightOf(int row) const
{
    checkCircumstances();
    if (row < 0 || row >= static_cast<int>(_rows.size())) {
        return 0;
    }
    return heightAt(row, rowWidth());
}

int ColumnListView::heightForWidth(int width) const
{
    checkCircumstances();
    const QMargins margins = contentsMargins();
    const int inner = std::max(0, width - margins.left() - margins.right());
    qint64 height = margins.top() + margins.bottom();
    for (int row = 0; row < static_cast<int>(_rows.size()); ++row) {
        height += heightAt(row, inner);
    }
    return static_cast<int>(std::min<qint64>(height, QWIDGETSIZE_MAX));
}

QSize ColumnListView::sizeHint() const
{
    const int width = std::max(320, this->width());
    return {width, heightForWidth(width)};
}

QSize ColumnListView::minimumSizeHint() const
{
    return {120, 0};
}

QRect ColumnListView::shownArea() const
{
    return viewport()->visibleRegion().boundingRect();
}

bool ColumnListView::refine(const QRect &area)
{
    checkCircumstances();
    const int width = rowWidth();
    if (area.isEmpty() || width <= 0 || model() == nullptr) {
        return false;
    }
    // The rows lie one below the other from the top, as the list places them.
    const QRect wanted = area.translated(0, verticalOffset());
    Estimate &atWidth = startEstimate(width);
    bool wrong = false;
    int top = 0;
    for (int row = 0; row < static_cast<int>(_rows.size()) && top <= wanted.bottom(); ++row) {
        int height = measuredAt(row, width);
        if (height < 0) {
            height = estimate(width);
        }
        if (top + height > wanted.top() && measuredAt(row, width) < 0) {
            const int real = measure(model()->index(row, modelColumn(), rootIndex()), width);
            record(row, width, real);
            wrong = wrong || real != height;
            height = real;
        }
        top += height;
    }
    if (atWidth.count > 0) {
        atWidth.fixed = true;
    }
    return wrong;
}

void ColumnListView::doItemsLayout()
{
    // The rows in view are measured before they are placed.
    if (refine(shownArea())) {
        updateGeometry();
    }
    QListView::doItemsLayout();
}

void ColumnListView::paintEvent(QPaintEvent *event)
{
    // Rows the column scrolled into view since the last layout: measured, placed anew,
    // then painted, all in this frame.
    if (!_refining && refine(event->rect() | shownArea())) {
        _refining = true;
        QListView::doItemsLayout();
        updateGeometry();
        _refining = false;
    }
    QListView::paintEvent(event);
}

void ColumnListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) {
        // The rows' heights follow the width.
        updateGeometry();
    }
}

void ColumnListView::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        forgetHeights();
    }
}

void ColumnListView::wheelEvent(QWheelEvent *event)
{
    // The list never scrolls itself: the screen's column does.
    event->ignore();
}

QModelIndex ColumnListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (cursorAction != MovePageUp && cursorAction != MovePageDown) {
        return QListView::moveCursor(cursorAction, modifiers);
    }
    const int rows = model() != nullptr ? model()->rowCount(rootIndex()) : 0;
    if (rows == 0) {
        return {};
    }
    QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return model()->index(0, modelColumn(), rootIndex());
    }
    // A screenful is what the column shows, however tall the list is.
    const QScrollArea *area = enclosingScrollArea(this);
    const int screenful = std::max(1, area != nullptr ? area->viewport()->height() : shownArea().height());
    const QRect from = visualRect(current);
    const int target = cursorAction == MovePageDown ? from.top() + screenful : from.top() - screenful;
    const int step = cursorAction == MovePageDown ? 1 : -1;
    int row = current.row();
    while (row + step >= 0 && row + step < rows) {
        const QRect next = visualRect(model()->index(row + step, modelColumn(), rootIndex()));
        if (step > 0 ? next.top() > target : next.top() < target) {
            break;
        }
        row += step;
    }
    if (row == current.row()) {
        // A row taller than the screen still moves by one.
        row = std::clamp(row + step, 0, rows - 1);
    }
    return model()->index(row, modelColumn(), rootIndex());
}

void ColumnListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    Q_UNUSED(hint);
    if (!index.isValid()) {
        return;
    }
    if (QScrollArea *area = enclosingScrollArea(this)) {
        // The rows around it measured first, so that it stays where the column is moved to
        // when they are painted.
        const int reach = area->viewport()->height();
        if (refine(visualRect(index).adjusted(0, -reach, 0, reach))) {
            QListView::doItemsLayout();
            updateGeometry();
        }
        if (height() != heightForWidth(width())) {
            // The column makes room for the rows before it moves, or the row may lie
            // beyond its end.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        revealInScrollArea(viewport(), visualRect(index), 8);
    }
}

} // namespace ventora
