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

namespace px5ctl {

namespace {

namespace fs = std::filesystem;

// The most links followed to the file a path names, as the save does.
constexpr int kMostLinks = 40;

// The file a save to `path` writes: the target of a link, of a chain of
// links, the path itself otherwise (or when the chain does not end).
fs::path savedFile(fs::path path) {
    std::error_code error;
    for (int links = 0; links < kMostLinks && fs::is_symlink(fs::symlink_status(path, error));
         ++links) {
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_relative() ? path.parent_path() / target : target;
    }
    return path;
}

// Why this process may not write `path` (a folder: make a file in it), in
// the system's words; nothing when it may.
std::optional<std::string> writeDenied(const fs::path& path, bool folder) {
#ifdef _WIN32
    (void)folder;
    const bool denied = _access(path.string().c_str(), 2) != 0;
#else
    const bool denied = access(path.c_str(), folder ? W_OK | X_OK : W_OK) != 0;
#endif
    if (!denied) return std::nullopt;
    return std::string(std::strerror(errno));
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
    if (fs::is_directory(status)) return std::string(std::strerror(EISDIR));
    if (fs::exists(status)) return writeDenied(file, false);
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const fs::file_status folderStatus = fs::status(folder, error);
    if (!fs::exists(folderStatus)) return std::string(std::strerror(ENOENT));
    if (!fs::is_directory(folderStatus)) return std::string(std::strerror(ENOTDIR));
    return writeDenied(folder, true);
}

std::vector<std::string> writeReasons(const std::string& path, const std::string& kind) {
    if (path.empty()) return {};
    const fs::path file = savedFile(path);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    const std::string name = quotedPath(path);
    if (fs::is_directory(status)) return {name + " is a folder, not a " + kind};
    if (fs::exists(status) && !fs::is_regular_file(status))
        return {name + " is not a regular file (a save replaces a regular file or makes one)"};
    if (fs::exists(status)) {
        if (auto denied = writeDenied(file, false))
            return {name + " cannot be written: " + *denied};
    }
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const fs::file_status folderStatus = fs::status(folder, error);
    const std::string folderName = quotedPath(folder.string());
    if (!fs::exists(folderStatus)) return {"there is no folder " + folderName + " to hold " + name};
    if (!fs::is_directory(folderStatus))
        return {folderName + " is not a folder, so " + name + " cannot be made in it"};
    if (auto denied = writeDenied(folder, true))
        return {"no file can be made in the folder " + folderName + " (a save makes its new " +
                kind + " there): " + *denied};
    if (auto limit = fileSizeLimit())
        return {"this process may write files of at most " + std::to_string(*limit) +
                " bytes (its file-size limit, ulimit -f); a longer write fails with \"" +
                std::strerror(EFBIG) + "\""};
    return {};
}

}  // namespace px5ctl
