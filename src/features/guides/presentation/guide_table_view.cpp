#include "features/guides/presentation/guide_table_view.h"

#include "core/localization/app_translations.h"
#include "features/guides/presentation/guide_table_delegate.h"
#include "features/guides/presentation/guide_table_model.h"
#include "ui/widgets/screen_column.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <algorithm>
#include <functional>

namespace ventora {

GuideTableView::GuideTableView(GuideTableModel *guides, QWidget *parent)
    : QTableView(parent), _guides(guides), _sorted(new QSortFilterProxyModel(this))
{
    _sorted->setSourceModel(_guides);
    _sorted->setSortRole(GuideTableModel::sortRole);
    _sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    setModel(_sorted);
    setItemDelegate(new GuideTableDelegate(this));
    setSortingEnabled(true);
    // Unsorted until a header is clicked: the page in the service's order.
    sortByColumn(-1, Qt::AscendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, &GuideTableView::openHeaderMenu);
    connect(header, &QHeaderView::sectionResized, this, &GuideTableView::columnsChanged);
    connect(header, &QHeaderView::sectionMoved, this, &GuideTableView::columnsChanged);
    connect(this, &QAbstractItemView::activated, this, &GuideTableView::openRequested);
    connect(_sorted, &QAbstractItemModel::modelReset, this, &GuideTableView::fitColumnsOnce);
    connect(_sorted, &QAbstractItemModel::modelReset, this, &GuideTableView::updateGeometry);
    connect(_sorted, &QAbstractItemModel::layoutChanged, this, &GuideTableView::updateGeometry);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &GuideTableView::updateGeometry);
    fitRows();
}

int GuideTableView::guideRow(const QModelIndex &index) const
{
    return index.isValid() ? _sorted->mapToSource(index).row() : -1;
}

QModelIndex GuideTableView::indexOfGuide(int guideRow) const
{
    return _sorted->mapFromSource(_guides->index(guideRow, 0));
}

void GuideTableView::restoreColumns(const QByteArray &state)
{
    _columnsSet = !state.isEmpty() && horizontalHeader()->restoreState(state);
}

void GuideTableView::fitColumnsOnce()
{
    if (_columnsSet || _sorted->rowCount() == 0) {
        return;
    }
    // The first page decides; from then on the columns are the user's.
    _columnsSet = true;
    resizeColumnsToContents();
}

void GuideTableView::retranslate()
{
    _guides->retranslate();
    updateGeometry();
}

void GuideTableView::fitRows()
{
    // One line of text a row, with room around it; every row alike, so nothing is measured
    // row by row.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 14);
    horizontalHeader()->setMinimumSectionSize(fontMetrics().averageCharWidth() * 4);
    updateGeometry();
}

QSize GuideTableView::sizeHint() const
{
    const QMargins frame = contentsMargins();
    int height =
        frame.top() + frame.bottom() + horizontalHeader()->sizeHint().height() + verticalHeader()->length();
    if (horizontalScrollBar()->maximum() > 0) {
        height += horizontalScrollBar()->sizeHint().height();
    }
    return {QTableView::sizeHint().width(), height};
}

QSize GuideTableView::minimumSizeHint() const
{
    return {120, sizeHint().height()};
}

QString GuideTableView::selectedText() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    if (rows.isEmpty() && currentIndex().isValid()) {
        rows.append(currentIndex().row());
    }
    if (rows.isEmpty()) {
        return {};
    }
    std::sort(rows.begin(), rows.end());
    const QHeaderView *header = horizontalHeader();
    QList<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column)) {
            columns.append(column);
        }
    }
    const auto line = [&columns](const std::function<QString(int)> &cell) {
        QStringList cells;
        for (int column : columns) {
            cells.append(cell(column));
        }
        return cells.join(QLatin1Char('\t'));
    };
    QStringList lines{
        line([this](int column) { return _sorted->headerData(column, Qt::Horizontal).toString(); })};
    for (int row : std::as_const(rows)) {
        lines.append(line([this, row](int column) { return _sorted->index(row, column).data().toString(); }));
    }
    return lines.join(QLatin1Char('\n'));
}

void GuideTableView::copySelection() const
{
    const QString text = selectedText();
    if (!text.isEmpty()) {
        QApplication::clipboard()->setText(text);
    }
}

void GuideTableView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    const bool opens = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (opens && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (currentIndex().isValid()) {
            Q_EMIT openRequested(currentIndex());
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GuideTableView::contextMenuEvent(QContextMenuEvent *event)
{
    // Delivered through the viewport: its position is the viewport's.
    const QModelIndex at =
        event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    if (!at.isValid()) {
        return;
    }
    if (event->reason() == QContextMenuEvent::Mouse &&
        !selectionModel()->isRowSelected(at.row(), QModelIndex())) {
        setCurrentIndex(at);
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("guides_table_menu"));
    QAction *open = menu.addAction(AppTranslations::text(AppTranslations::mark("Ver detalhes")));
    open->setObjectName(QStringLiteral("guides_table_open"));
    QAction *copy = menu.addAction(AppTranslations::text(AppTranslations::mark("Copiar")));
    copy->setObjectName(QStringLiteral("guides_table_copy"));
    copy->setShortcut(QKeySequence::Copy);
    const QPoint where = event->reason() == QContextMenuEvent::Mouse
                             ? event->globalPos()
                             : viewport()->mapToGlobal(visualRect(at).bottomLeft());
    const QPersistentModelIndex row(at);
    connect(open, &QAction::triggered, this, [this, row] {
        if (row.isValid()) {
            Q_EMIT openRequested(row);
        }
    });
    connect(copy, &QAction::triggered, this, &GuideTableView::copySelection);
    menu.exec(where);
}

void GuideTableView::openHeaderMenu(const QPoint &at)
{
    QHeaderView *header = horizontalHeader();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("guides_table_columns"));
    int shown = 0;
    for (int column = 0; column < header->count(); ++column) {
        shown += header->isSectionHidden(column) ? 0 : 1;
    }
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        QAction *action = menu.addAction(_sorted->headerData(column, Qt::Horizontal).toString());
        action->setObjectName(QStringLiteral("guides_table_column_%1").arg(column));
        action->setCheckable(true);
        action->setChecked(!header->isSectionHidden(column));
        // The last column shown stays.
        action->setEnabled(header->isSectionHidden(column) || shown > 1);
        connect(action, &QAction::toggled, this, [this, header, column](bool visible) {
            header->setSectionHidden(column, !visible);
            Q_EMIT columnsChanged();
        });
    }
    menu.exec(header->viewport()->mapToGlobal(at));
}

QModelIndex GuideTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const int rows = model()->rowCount();
    const QModelIndex current = currentIndex();
    // Home and End go to the first and last guide, as in a list, not along the row.
    if ((cursorAction == MoveHome || cursorAction == MoveEnd) && rows > 0) {
        return model()->index(cursorAction == MoveHome ? 0 : rows - 1,
                              current.isValid() ? current.column() : 0);
    }
    if (cursorAction != MovePageUp && cursorAction != MovePageDown) {
        return QTableView::moveCursor(cursorAction, modifiers);
    }
    if (rows == 0) {
        return {};
    }
    // A screenful is what the column shows, however tall the table is.
    const QScrollArea *area = enclosingScrollArea(this);
    const int shownHeight = area != nullptr ? area->viewport()->height() : viewport()->height();
    const int step = std::max(1, shownHeight / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
    const int from = current.isValid() ? current.row() : 0;
    const int row = std::clamp(cursorAction == MovePageDown ? from + step : from - step, 0, rows - 1);
    return model()->index(row, current.isValid() ? current.column() : 0);
}

void GuideTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid()) {
        return;
    }
    // Sideways within the table, up and down by moving the column.
    QTableView::scrollTo(index, hint);
    revealInScrollArea(viewport(), visualRect(index), 8);
}

void GuideTableView::wheelEvent(QWheelEvent *event)
{
    // Up and down is the column's; sideways the table's own.
    if (event->angleDelta().x() == 0) {
        event->ignore();
        return;
    }
    QTableView::wheelEvent(event);
}

void GuideTableView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitRows();
    }
}

} // namespace ventora
