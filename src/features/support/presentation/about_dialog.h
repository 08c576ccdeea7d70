#pragma once

#include <QDialog>

namespace ventora {

// "Sobre": the application's version, the host of the service this build speaks to, and
// the licences of what it is made with (Qt, QCoro and the embedded fonts).
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

} // namespace ventora
