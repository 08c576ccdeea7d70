#pragma once

// While it lives, the process may write no file longer than the given size: a full file
// system as a write sees it (EFBIG), without privileges or a mount of its own. The
// signal the kernel would send instead of the error is ignored, as a desktop session
// would not have it end the application.

#include <csignal>
#include <sys/resource.h>

namespace ventora::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = _saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit _saved{};
    void (*_savedHandler)(int);
};

} // namespace ventora::test
