#include "TextFile.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace px5::text {

namespace {

#ifdef _WIN32
constexpr int kOpenAlways = _O_BINARY | _O_NOINHERIT;
constexpr int kOpenRead = _O_RDONLY, kOpenUpdate = _O_RDWR, kOpenCreate = _O_WRONLY | _O_CREAT;
#else
// O_NONBLOCK: opening a FIFO never waits for its other end.
constexpr int kOpenAlways = O_NONBLOCK | O_CLOEXEC;
constexpr int kOpenRead = O_RDONLY, kOpenUpdate = O_RDWR, kOpenCreate = O_WRONLY | O_CREAT;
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
        case FileAccess::read:
            break;
    }
    return {kOpenAlways | kOpenRead, "rb"};
}

#ifdef _WIN32

FileHolder openDescriptor(const char* path, FileAccess access) {
    const AccessForm form = formOf(access);
    int fd = -1;
    if (_sopen_s(&fd, path, form.flags, _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0 || fd < 0) {
        return nullptr;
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

}  // namespace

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
