#include "WriteReasons.h"

#ifdef _WIN32
#include <io.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "FileText.h"
#include "TextFile.h"

namespace px5ctl {

namespace {

namespace fs = std::filesystem;

// Why this process may not write `path` (a folder: make a file in it), as an
// errno value; 0 when it may.
int writeRefusal(const fs::path& path, bool folder) {
#ifdef _WIN32
    (void)folder;
    return _access(path.string().c_str(), 2) == 0 ? 0 : errno;
#else
    return access(path.c_str(), folder ? W_OK | X_OK : W_OK) == 0 ? 0 : errno;
#endif
}

// The folder a new file at `file` is made in.
fs::path folderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

// Why this process may not make a file in `folder`, as an errno value
// (ENOENT for a missing folder, ENOTDIR for a file in its place); 0 when it may.
int folderRefusal(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) return ENOENT;
    if (!fs::is_directory(status)) return ENOTDIR;
    return writeRefusal(folder, true);
}

// The process's file-size limit in bytes, when it has one.
std::optional<unsigned long long> fileSizeLimit() {
#ifdef _WIN32
    return std::nullopt;
#else
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<unsigned long long>(limit.rlim_cur);
#endif
}

}  // namespace

std::optional<std::string> whyNotWritable(const std::string& path) {
    std::error_code error;
    const fs::path file(path);
    const fs::file_status status = fs::status(file, error);
    const int refusal = fs::is_directory(status) ? EISDIR
                        : fs::exists(status)     ? writeRefusal(file, false)
                                                 : folderRefusal(folderOf(file));
    if (refusal == 0) return std::nullopt;
    return std::string(std::strerror(refusal));
}

std::vector<std::string> writeReasons(const std::string& path, const std::string& kind) {
    if (path.empty()) return {};
    // The file the save writes: a link's target, as the save finds it.
    const fs::path file = px5::text::replacedFile(path.c_str());
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    const std::string name = quotedPath(path);
    if (fs::is_directory(status)) return {name + " is a folder, not a " + kind};
    if (fs::exists(status) && !fs::is_regular_file(status))
        return {name + " is not a regular file (a save replaces a regular file or makes one)"};
    if (const int refusal = fs::exists(status) ? writeRefusal(file, false) : 0)
        return {name + " cannot be written: " + std::strerror(refusal)};
    // A save makes its new file in the folder, whether the file exists or not.
    const fs::path folder = folderOf(file);
    const std::string folderName = quotedPath(folder.string());
    switch (const int refusal = folderRefusal(folder)) {
        case 0:
            break;
        case ENOENT:
            return {"there is no folder " + folderName + " to hold " + name};
        case ENOTDIR:
            return {folderName + " is not a folder, so " + name + " cannot be made in it"};
        default:
            return {"no file can be made in the folder " + folderName + " (a save makes its new " +
                    kind + " there): " + std::strerror(refusal)};
    }
    if (auto limit = fileSizeLimit())
        return {"this process may write files of at most " + std::to_string(*limit) +
                " bytes (its file-size limit, ulimit -f); a longer write fails with \"" +
                std::strerror(EFBIG) + "\""};
    return {};
}

}  // namespace px5ctl
