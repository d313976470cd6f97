// Reading the checked-in golden files and writing scratch files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FileSizeLimit.h"

namespace px5::testing {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::filesystem::path golden(const char* name) {
    return std::filesystem::path(PX5_TEXT_GOLDEN_DIR) / name;
}

// A fresh folder for one test's files, removed with the object; unique per
// process, as test cases run in parallel processes.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("px5_text_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const char* name) const { return (path / name).string(); }

    const std::filesystem::path path;
};

}  // namespace px5::testing
