#include "TextFile.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#endif

#include <atomic>
#include <cstdio>

#include "platform.h"

namespace px5::text {

namespace {

#ifdef _WIN32
constexpr int kOpenAlways = _O_BINARY | _O_NOINHERIT;
constexpr int kOpenRead = _O_RDONLY, kOpenUpdate = _O_RDWR, kOpenCreate = _O_WRONLY | _O_CREAT;
constexpr int kOpenCreateNew = _O_WRONLY | _O_CREAT | _O_EXCL;
#else
// O_NONBLOCK: opening a FIFO never waits for its other end.
constexpr int kOpenAlways = O_NONBLOCK | O_CLOEXEC;
constexpr int kOpenRead = O_RDONLY, kOpenUpdate = O_RDWR, kOpenCreate = O_WRONLY | O_CREAT;
constexpr int kOpenCreateNew = O_WRONLY | O_CREAT | O_EXCL;
#endif

struct AccessForm {
    int flags;         // of the descriptor's open
    const char* mode;  // of the stream on it
};

AccessForm formOf(FileAccess access) {
    switch (access) {
        case FileAccess::update:
            return {kOpenAlways | kOpenUpdate, "r+b"};
        case FileAccess::create:
            return {kOpenAlways | kOpenCreate, "wb"};
        case FileAccess::createNew:
            return {kOpenAlways | kOpenCreateNew, "wb"};
        case FileAccess::read:
            break;
    }
    return {kOpenAlways | kOpenRead, "rb"};
}

#ifdef _WIN32

// A file that a save is moving its new file over cannot be opened for a
// moment: an existing file's open is tried again for a while.
FileHolder openDescriptor(const char* path, FileAccess access) {
    const AccessForm form = formOf(access);
    const bool existing = access == FileAccess::read || access == FileAccess::update;
    constexpr int kTries = 200;
    int fd = -1;
    for (int attempt = 1;; ++attempt) {
        if (_sopen_s(&fd, path, form.flags, _SH_DENYNO, _S_IREAD | _S_IWRITE) == 0 && fd >= 0) {
            break;
        }
        if (!existing || attempt == kTries ||
            !orva::templates::platform::openRefusedWhileReplaced()) {
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    struct _stat64 info {};
    if (_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG ||
        (access == FileAccess::create && _chsize_s(fd, 0) != 0)) {
        _close(fd);
        return nullptr;
    }
    FileHolder file(_fdopen(fd, form.mode));
    if (file == nullptr) _close(fd);
    return file;
}

#else

// The type is checked on the opened descriptor itself, so nothing renamed in
// between can slip through; a file to create is truncated only once it is
// known to be a regular file.
FileHolder openDescriptor(const char* path, FileAccess access) {
    const AccessForm form = formOf(access);
    const int fd = ::open(path, form.flags, 0666);
    if (fd < 0) return nullptr;
    struct stat info {};
    const int status = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || status < 0 ||
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0 ||
        (access == FileAccess::create && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return nullptr;
    }
    FileHolder file(::fdopen(fd, form.mode));
    if (file == nullptr) ::close(fd);
    return file;
}

#endif

// What a save finds at its destination.
struct Destination {
    std::string path;  // the file to replace (a link's target on POSIX)
    bool exists = false;
    bool usable = false;  // missing, or a regular file this process may write
    int mode = 0;         // the permission bits of an existing file
};

#ifdef _WIN32

Destination destinationOf(const char* path) {
    Destination found{path};
    struct _stat64 info {};
    if (_stat64(path, &info) != 0) {
        found.usable = true;
        return found;
    }
    found.exists = true;
    found.usable = (info.st_mode & _S_IFMT) == _S_IFREG && _access(path, 2) == 0;
    return found;
}

void keepPermissions(std::FILE*, const Destination&) {}

#else

// A symbolic link stays: the file it names is replaced.
Destination destinationOf(const char* path) {
    Destination found{path};
    struct stat info {};
    if (::lstat(path, &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path, resolved) != nullptr) found.path = resolved;
    }
    if (::stat(found.path.c_str(), &info) != 0) {
        found.usable = errno == ENOENT;
        return found;
    }
    found.exists = true;
    found.mode = static_cast<int>(info.st_mode & 07777);
    found.usable = S_ISREG(info.st_mode) && ::access(found.path.c_str(), W_OK) == 0;
    return found;
}

void keepPermissions(std::FILE* file, const Destination& destination) {
    if (destination.exists) ::fchmod(::fileno(file), static_cast<mode_t>(destination.mode));
}

#endif

// A name beside `path` for the file that will replace it.
std::string replacementName(const std::string& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    return path + "." + std::to_string(orva::templates::platform::currentThreadId()) + "-" +
           std::to_string(counter.fetch_add(1) + attempt) + ".tmp";
}

}  // namespace

bool ReplacementFile::open(const char* path) {
    discard();
    if (path == nullptr) return false;
    const Destination destination = destinationOf(path);
    if (!destination.usable) return false;
    constexpr unsigned kAttempts = 16;
    for (unsigned attempt = 0; attempt < kAttempts && file == nullptr; ++attempt) {
        temporary = replacementName(destination.path, attempt);
        file = openRegularFile(temporary.c_str(), FileAccess::createNew);
    }
    if (file == nullptr) {
        temporary.clear();
        return false;
    }
    keepPermissions(file.get(), destination);
    target = destination.path;
    return true;
}

bool ReplacementFile::commit() {
    if (file == nullptr) return false;
    bool written = std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
    if (std::fclose(file.release()) != 0) written = false;
    if (!written || !orva::templates::platform::replaceFile(temporary.c_str(), target.c_str())) {
        discard();
        return false;
    }
    temporary.clear();
    return true;
}

void ReplacementFile::discard() noexcept {
    file.reset();
    if (!temporary.empty()) std::remove(temporary.c_str());
    temporary.clear();
}

FileHolder openRegularFile(const char* path, FileAccess access) {
    if (path == nullptr) return nullptr;
    return openDescriptor(path, access);
}

bool canOpenForReading(const char* path) {
    return openRegularFile(path, FileAccess::read) != nullptr;
}

bool readWholeFile(const char* path, std::string& text, FileAccess access) {
    if (access == FileAccess::create) return false;
    FileHolder file = openRegularFile(path, access);
    if (file == nullptr) return false;
    text.clear();
    char chunk[8192];
    for (;;) {
        const size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        if (n > kMaxTextFileSize - text.size()) return false;
        text.append(chunk, n);
        if (n < sizeof chunk) break;
    }
    return std::ferror(file.get()) == 0;
}

std::string normalizeLineBreaks(std::string text) {
    size_t out = 0;
    for (size_t in = 0; in < text.size(); ++in) {
        if (text[in] == '\r' && in + 1 < text.size() && text[in + 1] == '\n') continue;
        text[out++] = text[in];
    }
    text.resize(out);
    return text;
}

}  // namespace px5::text
