#pragma once

#include <QLineEdit>

namespace ventora {

// A line edit for a secret: whether it shows its text or not, what is selected or copied
// in it never reaches the clipboard or the X11 primary selection (which Qt feeds on every
// selection of a shown text), so that no other program can read it from there.
class SecretField : public QLineEdit {
    Q_OBJECT

public:
    explicit SecretField(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void keepToItself();
};

} // namespace ventora
