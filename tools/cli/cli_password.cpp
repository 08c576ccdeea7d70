/*
 * Reads one line of password, either from standard input or from the controlling terminal with
 * echo off; both ways end in readLine. The terminal path first records the terminal's attributes
 * in variables shared with a signal handler, which puts them back if the process is interrupted
 * during the prompt. These variables are process-wide, so one prompt must finish before another
 * starts.
 */
#include "cli_password.h"

#include "cli_failure.h"
#include "core/localization/app_translations.h"

#include <QByteArray>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace ventora {

namespace {

// Reads up to a line feed or the end of the input; the bytes never pass through a buffer
// that outlives this call.
QString readLine(int descriptor)
{
    QByteArray bytes;
    char byte = 0;
    for (;;) {
        // One byte per call, so input after the line feed stays unread for whoever reads next.
        const ssize_t count = ::read(descriptor, &byte, 1);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0 || byte == '\n') {
            break;
        }
        bytes.append(byte);
    }
    // A line ending in CRLF loses both characters: "abc\r\n" gives "abc".
    if (bytes.endsWith('\r')) {
        bytes.chop(1);
    }
    QString line = QString::fromUtf8(bytes);
    bytes.fill('\0');
    return line;
}

// The terminal as it was, for the signal handler to put back.
int savedDescriptor = -1;
termios savedAttributes{};

extern "C" void restoreTerminalAndRaise(int signal)
{
    if (savedDescriptor >= 0) {
        ::tcsetattr(savedDescriptor, TCSAFLUSH, &savedAttributes);
    }
    // The signal is blocked while its handler runs, so the raised one arrives on return and, with
    // the default action back, ends the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void writeAll(int descriptor, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count =
            ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        written += count;
    }
}

} // namespace

QString readPasswordFromStandardInput()
{
    return readLine(STDIN_FILENO);
}

QString readPasswordFromTerminal(const QString &prompt)
{
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios attributes{};
    if (terminal < 0 || ::tcgetattr(terminal, &attributes) != 0) {
        if (terminal >= 0) {
            ::close(terminal);
        }
        // clang-format off
        throw CliFailure(CliExit::usage, AppTranslations::mark("Não há um terminal para pedir a senha. Use --password-stdin."));
        // clang-format on
    }
    // Both variables are set before the handler is installed, so it finds the attributes to
    // restore.
    savedAttributes = attributes;
    savedDescriptor = terminal;
    struct sigaction action {};
    action.sa_handler = restoreTerminalAndRaise;
    sigemptyset(&action.sa_mask);
    struct sigaction previous[3]{};
    const int signals[3] = {SIGINT, SIGTERM, SIGHUP};
    for (int index = 0; index < 3; ++index) {
        ::sigaction(signals[index], &action, &previous[index]);
    }

    // Echo goes off before the prompt shows, so nothing typed after it can appear.
    termios silent = attributes;
    silent.c_lflag &= ~tcflag_t(ECHO);
    // Canonical mode leaves line editing to the terminal: readLine receives the line after Enter,
    // with erased characters already gone.
    silent.c_lflag |= tcflag_t(ICANON);
    ::tcsetattr(terminal, TCSAFLUSH, &silent);
    writeAll(terminal, prompt.toUtf8());
    QString password = readLine(terminal);
    ::tcsetattr(terminal, TCSAFLUSH, &attributes);
    // The user's Enter was not echoed, so the cursor is moved to the next line here.
    writeAll(terminal, QByteArrayLiteral("\n"));

    for (int index = 0; index < 3; ++index) {
        ::sigaction(signals[index], &previous[index], nullptr);
    }
    // Cleared before the close, so the variable does not keep naming a closed descriptor.
    savedDescriptor = -1;
    ::close(terminal);
    return password;
}

} // namespace ventora
