// A limit on the size of the files this process writes, for tests of writes
// that fail half-way.
#pragma once

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>

namespace px5::testing {

// Files of this process may not grow beyond `bytes` while the object lives; a
// write past it fails instead of raising the signal. (Linux only: Windows has
// no such limit.)
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit limit{bytes, previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

}  // namespace px5::testing

#endif
