#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace ventora {

// The body of a screen: a vertical scroll area whose content is one column, centred
// and at most `maximumWidth` wide. Screens add their parts to column().
class ScreenColumn : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int defaultMaximumWidth = 720;

    explicit ScreenColumn(int maximumWidth = defaultMaximumWidth, QWidget *parent = nullptr);

    QWidget *columnWidget() const { return _column; }
    QVBoxLayout *column() const { return _layout; }

    // While `held`, the content stays at least as tall as it is at the call, so that what
    // hides for a moment (a list while its next page loads) neither makes the page jump
    // nor its scroll bar come and go.
    void holdHeight(bool held);

private:
    QWidget *_column;
    QVBoxLayout *_layout;
};

// The scroll area whose content holds `widget`, if any: a list inside a screen's column
// moves the column rather than scrolling itself.
QScrollArea *enclosingScrollArea(const QWidget *widget);
// Moves the scroll area around `widget` so that `area` (in `widget`'s coordinates) is in
// view, with `margin` above and below it.
void revealInScrollArea(const QWidget *widget, const QRect &area, int margin);

} // namespace ventora
