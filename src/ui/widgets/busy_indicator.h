#pragma once

#include <QPalette>
#include <QProgressBar>
#include <QTimer>

namespace ventora {

// A small turning arc. A progress bar underneath, so that assistive technology knows
// it as one; its look is its own, greyed while disabled.
class BusyIndicator : public QProgressBar {
    Q_OBJECT

public:
    static constexpr int defaultSize = 18;

    explicit BusyIndicator(QWidget *parent = nullptr, int size = defaultSize);

    // The palette role it is drawn in; the brand colour unless told.
    void setColorRole(QPalette::ColorRole role);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer _timer;
    QPalette::ColorRole _role = QPalette::Highlight;
    int _angle = 0;
};

} // namespace ventora
