#pragma once

#include <QString>

namespace ventora {

// What `ventora` answers on the terminal without opening a window.
enum class TerminalRequest { none, help, version };

// The first of -h, --help, -v and --version among the arguments after the program's name;
// none when there is none of them.
TerminalRequest terminalRequest(int argc, const char *const *argv);

// What the program writes on standard output for `request` (not none), in the language
// with `languageCode`.
QString terminalAnswer(TerminalRequest request, const QString &languageCode);

// While it lives, the process ends with exit status `status` and one line on standard
// error, in the language with `languageCode`, when Qt cannot reach any window system,
// instead of Qt's own account of it and an abort. Qt's other messages meanwhile are held
// and handed on, as Qt would have written them, when it goes away. One at a time.
class WindowSystemCheck {
public:
    static constexpr int status = 1;

    explicit WindowSystemCheck(const QString &languageCode);
    ~WindowSystemCheck();
    WindowSystemCheck(const WindowSystemCheck &) = delete;
    WindowSystemCheck &operator=(const WindowSystemCheck &) = delete;
};

} // namespace ventora
