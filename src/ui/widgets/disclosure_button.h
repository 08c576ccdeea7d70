#pragma once

#include <QAbstractButton>

namespace ventora {

// A button that opens (checked) and closes a panel. Assistive technology sees a button
// that is expanded or collapsed, not the check box a checkable button would be.
class DisclosureButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit DisclosureButton(QWidget *parent = nullptr);
};

} // namespace ventora
