#pragma once

#include "ui/widgets/panel_controls.h"

namespace ventora {

// A date filter's button: its caption ("Data do estado — de: 05/03/2024") takes a second
// line in a narrow window instead of being cut, as a push button's would be.
class DateFilterButton final : public PanelButton {
public:
    static constexpr int paddingX = 20;
    static constexpr int paddingY = 10;
    static constexpr int iconSpacing = 8;

    explicit DateFilterButton(QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int textWidth(int width) const;
};

} // namespace ventora
