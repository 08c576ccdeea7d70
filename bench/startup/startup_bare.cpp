// The yardstick of start-up: a bare Qt Widgets window with one label, ended by
// first_frame.cpp at its first painted window.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Ventora"));
    label.show();
    return QApplication::exec();
}
