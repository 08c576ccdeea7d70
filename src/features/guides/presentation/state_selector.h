#pragma once

#include <QComboBox>

namespace ventora {

// The closed selector shows its choice on one line, cut with an ellipsis: a state's
// description can be long.
class StateSelector final : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace ventora
