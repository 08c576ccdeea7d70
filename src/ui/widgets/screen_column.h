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

private:
    QWidget *_column;
    QVBoxLayout *_layout;
};

} // namespace ventora
