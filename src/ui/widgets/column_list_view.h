#pragma once

#include <QFont>
#include <QListView>
#include <QString>
#include <array>
#include <vector>

namespace ventora {

// A list inside a screen's scrolling column: as tall as its rows, so that the column alone
// scrolls. Each row's height follows the list's width and is costly to measure (its texts
// are laid out), so the list measures a row only once it comes into view, keeps that height
// for as long as the row, the width, the font and the language stay the same, and counts
// every other row at the mean height of the first rows it measured. As rows come into view
// the estimate gives way to their real heights.
//
// Page Up and Page Down move the current row by the height of the column shown; the
// column follows the current row. Subclasses measure; their delegates ask heightOf().
class ColumnListView : public QListView {
    Q_OBJECT

public:
    explicit ColumnListView(QWidget *parent = nullptr);

    // The height `row` takes at the list's width: as measured once it has been in view,
    // else the estimate.
    int heightOf(int row) const;
    // Whether `row` has been measured at the list's width.
    bool measured(int row) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void setModel(QAbstractItemModel *model) override;
    void doItemsLayout() override;
    // Moves the column so that `index` is in view; the list never scrolls itself.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // Every row is measured anew (its texts changed in a way the model does not tell).
    void forgetHeights();

protected:
    // The exact height of `index` laid out `width` wide, any gap below it included.
    virtual int measure(const QModelIndex &index, int width) const = 0;

    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // What is known of one row: its height at the last two widths it was measured at (the
    // list's, and the one it has beside the column's scroll bar).
    struct Row {
        std::array<int, 2> widths{-1, -1};
        std::array<int, 2> heights{0, 0};
        unsigned char next = 0;
    };

    int rowWidth() const;
    // The height measured for `row` at `width`, or -1.
    int measuredAt(int row, int width) const;
    int heightAt(int row, int width) const;
    int estimate(int width) const;
    void record(int row, int width, int height) const;
    // Measures the rows that `area` (in the list's coordinates) shows, as often as their real
    // heights move other rows into it; true when any estimate was wrong.
    bool refine(const QRect &area);
    // The part of the list that its window shows, in the list's coordinates.
    QRect shownArea() const;
    // Drops what is known when the font or the language changed since it was measured.
    void checkCircumstances() const;
    void resetRows();
    void insertRows(const QModelIndex &parent, int first, int last);
    void removeRows(const QModelIndex &parent, int first, int last);
    void forgetRows(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    // What rows not yet measured count at one width: the mean of the first rows measured
    // there, fixed once the first rows in view were, so that measuring more rows moves no
    // other row.
    struct Estimate {
        int width = -1;
        qint64 sum = 0;
        int count = 0;
        bool fixed = false;
    };

    Estimate *estimateFor(int width) const;
    Estimate &startEstimate(int width) const;

    mutable std::vector<Row> _rows;
    mutable QFont _font;
    mutable QString _languageCode;
    mutable std::array<Estimate, 2> _estimates{};
    mutable std::size_t _nextEstimate = 0;
    bool _refining = false;
};

} // namespace ventora
