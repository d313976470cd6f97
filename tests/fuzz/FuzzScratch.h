// A scratch file per fuzzing process for the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

namespace px5::fuzz {

// The path of the scratch file `name` of this process.
inline std::string scratchPath(const char* name) {
    return "/tmp/px5_fuzz_" + std::to_string(::getpid()) + "_" + name;
}

inline bool writeScratch(const std::string& path, const void* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

}  // namespace px5::fuzz
