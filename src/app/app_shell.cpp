#include "app/app_shell.h"

namespace ventora {

AppShell::AppShell(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("app_shell"));
    setWindowTitle(QStringLiteral("Ventora"));
    resize(1024, 720);
}

} // namespace ventora
