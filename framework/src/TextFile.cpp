#include "TextFile.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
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
#endif

#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform.h"

namespace px5::text {

namespace {

#ifdef _WIN32
constexpr int kOpenAlways = _O_BINARY | _O_NOINHERIT;
constexpr int kOpenRead = _O_RDONLY, kOpenUpdate = _O_RDWR;
constexpr int kOpenCreateNew = _O_WRONLY | _O_CREAT | _O_EXCL;
#else
// O_NONBLOCK: opening a FIFO never waits for its other end.
constexpr int kOpenAlways = O_NONBLOCK | O_CLOEXEC;
constexpr int kOpenRead = O_RDONLY, kOpenUpdate = O_RDWR;
constexpr int kOpenCreateNew = O_WRONLY | O_CREAT | O_EXCL;
#endif

// The flags of the descriptor's open for `access`.
int flagsOf(FileAccess access) {
    switch (access) {
        case FileAccess::update:
            return kOpenAlways | kOpenUpdate;
        case FileAccess::createNew:
            return kOpenAlways | kOpenCreateNew;
        case FileAccess::read:
            break;
    }
    return kOpenAlways | kOpenRead;
}

#ifdef _WIN32

// A file that a save is moving its new file over cannot be opened for a
// moment: an existing file's open is tried again for a while. A new file is
// made readable and writable (`mode` is for POSIX).
int openDescriptor(const char* path, FileAccess access, int /*mode*/ = 0) {
    const bool existing = access != FileAccess::createNew;
    constexpr int kTries = 200;
    int fd = -1;
    for (int attempt = 1;; ++attempt) {
        if (_sopen_s(&fd, path, flagsOf(access), _SH_DENYNO, _S_IREAD | _S_IWRITE) == 0 &&
            fd >= 0) {
            break;
        }
        if (!existing || attempt == kTries ||
            !orva::templates::platform::openRefusedWhileReplaced()) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    struct _stat64 info {};
    if (_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
        _close(fd);
        return -1;
    }
    return fd;
}

int closeDescriptor(int fd) {
    return _close(fd);
}

int processId() {
    return _getpid();
}

// The folder part of a path, its last separator included ("" for a bare name).
std::string folderOf(const std::string& path) {
    const size_t end = path.find_last_of("\\/:");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

// Reads or writes at most INT_MAX bytes at once, as the C runtime takes.
long long readSome(int fd, char* bytes, size_t count) {
    return _read(fd, bytes, static_cast<unsigned>(count < INT_MAX ? count : INT_MAX));
}

long long writeSome(int fd, const char* bytes, size_t count) {
    return _write(fd, bytes, static_cast<unsigned>(count < INT_MAX ? count : INT_MAX));
}

#else

// The type is checked on the opened descriptor itself, so nothing renamed in
// between can slip through. A new file (O_CREAT with O_EXCL) is one the open
// itself made: a regular file, that no open could wait on; it takes the
// permission bits `mode` less the process's umask.
int openDescriptor(const char* path, FileAccess access, int mode = 0666) {
    if (access == FileAccess::createNew) {
        return ::open(path, kOpenCreateNew | O_CLOEXEC, static_cast<mode_t>(mode));
    }
    const int fd = ::open(path, flagsOf(access));
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int closeDescriptor(int fd) {
    return ::close(fd);
}

int processId() {
    return static_cast<int>(::getpid());
}

// The folder part of a path, its last separator included ("" for a bare name).
std::string folderOf(const std::string& path) {
    const size_t end = path.rfind('/');
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

long long readSome(int fd, char* bytes, size_t count) {
    ssize_t n;
    do {
        n = ::read(fd, bytes, count);
    } while (n < 0 && errno == EINTR);
    return n;
}

long long writeSome(int fd, const char* bytes, size_t count) {
    ssize_t n;
    do {
        n = ::write(fd, bytes, count);
    } while (n < 0 && errno == EINTR);
    return n;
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

int creationMode(const Destination&) {
    return 0;
}

void keepPermissions(int, const Destination&) {}

#else

// Links followed before a chain of them counts as a loop (Linux's limit).
constexpr int kMaxLinks = 40;

// A symbolic link stays: the file it names is replaced, or made when the link
// names nothing yet. A chain of links is followed to its end, a link's
// relative target taken from the link's folder, as the system would; a link
// that names nothing in a folder that is missing, a loop or a chain too long
// leave nothing a save can write.
Destination destinationOf(const char* path) {
    Destination found{path};
    struct stat info {};
    for (int links = 0;; ++links) {
        if (::lstat(found.path.c_str(), &info) != 0) {
            // Nothing there: the new file is made (in a folder that must exist).
            found.usable = errno == ENOENT;
            return found;
        }
        if (!S_ISLNK(info.st_mode)) break;
        char target[PATH_MAX];
        const ssize_t length =
            links < kMaxLinks ? ::readlink(found.path.c_str(), target, sizeof target) : -1;
        if (length <= 0 || static_cast<size_t>(length) >= sizeof target) return found;
        if (target[0] == '/') {
            found.path.assign(target, static_cast<size_t>(length));
        } else {
            found.path = folderOf(found.path).append(target, static_cast<size_t>(length));
        }
    }
    found.exists = true;
    found.mode = static_cast<int>(info.st_mode & 07777);
    found.usable = S_ISREG(info.st_mode) && ::access(found.path.c_str(), W_OK) == 0;
    return found;
}

// The new file is made with an existing destination's permission bits, so
// that it is never open to more than the destination is; a new destination's
// file with the usual 0666 less the umask.
int creationMode(const Destination& destination) {
    return destination.exists ? destination.mode : 0666;
}

// Puts back the bits of the destination that the umask took from the new
// file, if it took any.
void keepPermissions(int fd, const Destination& destination) {
    if (!destination.exists) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && static_cast<int>(info.st_mode & 07777) == destination.mode) {
        return;
    }
    ::fchmod(fd, static_cast<mode_t>(destination.mode));
}

#endif

// A name in the folder of `path` for the file that will replace it:
// ".<process>-<thread>-<count>.tmp", short whatever the length of `path`'s own
// name (which may be as long as the file system allows). The process and the
// thread keep it apart from the names of saves elsewhere, the count from those
// of this copy of the framework. A name taken all the same (by a file a save
// elsewhere left, or another plug-in's count) is refused by the exclusive
// creation, and the next count is tried.
std::string replacementName(const std::string& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    return folderOf(path) + "." + std::to_string(processId()) + "-" +
           std::to_string(orva::templates::platform::currentThreadId()) + "-" +
           std::to_string(counter.fetch_add(1) + attempt) + ".tmp";
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const long long n = writeSome(fd, bytes.data(), bytes.size());
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::string replacedFile(const char* path) {
    return path != nullptr ? destinationOf(path).path : std::string();
}

bool ReplacementFile::open(const char* path) {
    discard();
    if (path == nullptr) return false;
    const Destination destination = destinationOf(path);
    if (!destination.usable) return false;
    constexpr unsigned kAttempts = 16;
    for (unsigned attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
        temporary = replacementName(destination.path, attempt);
        fd = openDescriptor(temporary.c_str(), FileAccess::createNew, creationMode(destination));
    }
    if (fd < 0) {
        temporary.clear();
        return false;
    }
    keepPermissions(fd, destination);
    target = destination.path;
    return true;
}

void ReplacementFile::write(std::string_view bytes) {
    if (fd >= 0) content.append(bytes);
}

bool ReplacementFile::commit() {
    if (fd < 0) return false;
    bool written = writeAll(fd, content);
    if (closeDescriptor(std::exchange(fd, -1)) != 0) written = false;
    content.clear();
    if (!written || !orva::templates::platform::replaceFile(temporary.c_str(), target.c_str())) {
        discard();
        return false;
    }
    temporary.clear();
    return true;
}

void ReplacementFile::discard() noexcept {
    if (fd >= 0) closeDescriptor(std::exchange(fd, -1));
    content.clear();
    if (!temporary.empty()) std::remove(temporary.c_str());
    temporary.clear();
}

bool canOpenForReading(const char* path) {
    if (path == nullptr) return false;
    const int fd = openDescriptor(path, FileAccess::read);
    if (fd < 0) return false;
    closeDescriptor(fd);
    return true;
}

// Read straight from the descriptor: a regular file never makes a read wait,
// so the open without waiting stays as it is.
bool readWholeFile(const char* path, std::string& text, FileAccess access) {
    if (access == FileAccess::createNew || path == nullptr) return false;
    const int fd = openDescriptor(path, access);
    if (fd < 0) return false;
    text.clear();
    constexpr size_t kChunk = 8192;
    bool read = true;
    for (;;) {
        const size_t used = text.size();
        text.resize(used + kChunk);
        const long long n = readSome(fd, text.data() + used, kChunk);
        text.resize(used + (n > 0 ? static_cast<size_t>(n) : 0));
        if (n <= 0) {
            read = n == 0;
            break;
        }
        if (text.size() > kMaxTextFileSize) {
            read = false;
            break;
        }
    }
    closeDescriptor(fd);
    return read;
}

std::string normalizeLineBreaks(std::string text) {
    size_t in = text.find('\r');
    if (in == std::string::npos) return text;
    size_t out = in;
    // At every CR: drop it when a LF follows, keep it otherwise; then move
    // the run up to the next CR down in one piece.
    while (in < text.size()) {
        if (in + 1 < text.size() && text[in + 1] == '\n') {
            ++in;
        } else {
            text[out++] = text[in++];
        }
        const size_t next = text.find('\r', in);
        const size_t end = next == std::string::npos ? text.size() : next;
        std::memmove(text.data() + out, text.data() + in, end - in);
        out += end - in;
        in = end;
    }
    text.resize(out);
    return text;
}

}  // namespace px5::text
