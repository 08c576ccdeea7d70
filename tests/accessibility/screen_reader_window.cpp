// The application's window against a running ventora-sim, for the accessibility check:
// started on a display with the accessibility bus, read and driven from outside as a
// screen reader and a keyboard do. It prints "ready" and the window's X11 id once shown,
// stops the stand-in when it reads "stop-service" (so that the next load fails), and ends
// when its standard input closes.

#include "app/app_shell.h"
#include "app/app_start.h"
#include "support/sim_process.h"
#include "support/sim_shell_objects.h"

#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <optional>
#include <unistd.h>

using namespace ventora;

namespace {

class FixedDeviceChannel : public DeviceIdentityChannel {
public:
    QCoro::Task<std::optional<QString>> invokeMethod(QString) override
    {
        co_return QStringLiteral("screen-reader-device");
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QApplication::setApplicationName(QStringLiteral("Ventora"));
    prepareApplication();

    std::optional<SimProcess> sim(std::in_place);
    QString error;
    if (!sim->start({}, &error)) {
        std::fprintf(stderr, "ventora-sim did not start: %s\n", qPrintable(error));
        return 1;
    }
    AppShell shell(simShellObjects(*sim, std::make_shared<MemorySessionStore>(),
                                   std::make_shared<FixedDeviceChannel>()));
    shell.resize(900, 760);
    shell.show();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&input, &sim] {
        char buffer[64];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            input.setEnabled(false);
            QApplication::quit();
        } else if (QByteArray(buffer, count).trimmed() == "stop-service") {
            sim.reset();
        }
    });
    std::printf("ready %llu\n", static_cast<unsigned long long>(shell.winId()));
    std::fflush(stdout);
    return QApplication::exec();
}
