#include "TextFile.h"

#include <cstdio>
#include <memory>

namespace px5::text {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using FileHolder = std::unique_ptr<std::FILE, FileCloser>;

bool canOpen(const char* path, const char* mode) {
    if (path == nullptr) return false;
    return FileHolder(std::fopen(path, mode)) != nullptr;
}

}  // namespace

bool canOpenForReading(const char* path) {
    return canOpen(path, "rb");
}

bool canOpenForUpdate(const char* path) {
    return canOpen(path, "r+b");
}

bool readWholeFile(const char* path, std::string& text) {
    if (path == nullptr) return false;
    FileHolder file(std::fopen(path, "rb"));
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
