#pragma once

#include "ui/widgets/panel_controls.h"

namespace ventora {

// A button that can be unavailable for a reason, and says it. Unlike a disabled button it
// keeps its place among the keyboard's stops, so that whoever reaches it can hear why.
// While unavailable it is drawn and reported to assistive technology as disabled, ignores
// every press (pointer, keys, assistive action), and its tool tip and description are the
// reason.
class ExplainedButton : public PanelButton {
    Q_OBJECT

public:
    using PanelButton::PanelButton;

    // Unavailable for `reason`, in the language shown; an empty reason makes the button
    // available again, without a tool tip or description.
    void setUnavailable(const QString &reason);
    bool isAvailable() const { return _reason.isEmpty(); }
    const QString &unavailableReason() const { return _reason; }

protected:
    bool event(QEvent *event) override;
    void initStyleOption(QStyleOptionButton *option) const override;

private:
    QString _reason;
};

} // namespace ventora
