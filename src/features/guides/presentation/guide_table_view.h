#pragma once

#include <QTableView>

class QSortFilterProxyModel;

namespace ventora {

class GuideTableModel;

// The page of guides as a dense table inside the screen's scrolling column: as tall as its
// rows, as wide as the window allows. A header click sorts the page shown (never asking the
// service); the header's menu hides and shows columns. Up, Down, Home, End, Page Up and
// Page Down move the current row, the column following it; Enter asks to open it; Ctrl+C
// copies the selected rows as tab-separated text under the shown columns' titles; the
// context menu offers both.
class GuideTableView : public QTableView {
    Q_OBJECT

public:
    explicit GuideTableView(GuideTableModel *guides, QWidget *parent = nullptr);

    GuideTableModel *guides() const { return _guides; }
    // The row of the guides model behind a row of the table as sorted; -1 for none.
    int guideRow(const QModelIndex &index) const;
    // The table index showing the guide at `guideRow` of the guides model, first column.
    QModelIndex indexOfGuide(int guideRow) const;
    // The selected rows (the current one when none is) as tab-separated lines, the shown
    // columns' titles first, in the order shown.
    QString selectedText() const;
    // Texts in the current language: titles, menus, tooltips.
    void retranslate();
    // The columns as the header saved them; until then they fit the first page shown.
    void restoreColumns(const QByteArray &state);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    void openRequested(const QModelIndex &index);
    // A column was resized, moved, hidden or shown.
    void columnsChanged();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void copySelection() const;
    void openHeaderMenu(const QPoint &at);
    void fitRows();
    void fitColumnsOnce();

    GuideTableModel *_guides;
    QSortFilterProxyModel *_sorted;
    bool _columnsSet = false;
};

} // namespace ventora
