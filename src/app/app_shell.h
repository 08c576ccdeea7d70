#pragma once

#include <QMainWindow>

namespace ventora {

// The application's main window.
class AppShell : public QMainWindow {
    Q_OBJECT

public:
    explicit AppShell(QWidget *parent = nullptr);
};

} // namespace ventora
