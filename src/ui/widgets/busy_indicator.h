#pragma once

#include <QColor>
#include <QProgressBar>
#include <QTimer>
#include <optional>

namespace ventora {

// A small turning arc. A progress bar underneath, so that assistive technology knows
// it as one; its look is its own. Takes the theme's on-surface colour unless told.
class BusyIndicator : public QProgressBar {
    Q_OBJECT

public:
    static constexpr int defaultSize = 18;

    explicit BusyIndicator(QWidget *parent = nullptr, int size = defaultSize);

    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QTimer _timer;
    std::optional<QColor> _color;
    int _angle = 0;
};

} // namespace ventora
