#pragma once

#include <QLabel>

namespace ventora {

// One icon of the icon font that only decorates: drawn like any label, but without a
// name for assistive technology, which would read out its private-use character.
class Glyph : public QLabel {
    Q_OBJECT

public:
    explicit Glyph(char32_t icon = 0, QWidget *parent = nullptr);

    void setIcon(char32_t icon);
};

} // namespace ventora
