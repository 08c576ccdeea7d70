#include "cli_app.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // The same names as the application, so that both read the same saved settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QCoreApplication::setApplicationName(QStringLiteral("Ventora"));

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QTimer::singleShot(0, &application, [&application, arguments] {
        QCoro::connect(ventora::runCli(arguments), &application,
                       [](int status) { QCoreApplication::exit(status); });
    });
    return QCoreApplication::exec();
}
