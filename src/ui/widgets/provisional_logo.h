#pragma once

#include <QWidget>

class QLabel;

namespace ventora {

class Glyph;

// The product family's mark until the final one exists: a rounded square in the
// primary-container colour holding a recycling symbol, then "Kelmar" in bold.
class ProvisionalLogo : public QWidget {
    Q_OBJECT

public:
    explicit ProvisionalLogo(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *_tile;
    Glyph *_glyph;
    QLabel *_name;
};

} // namespace ventora
