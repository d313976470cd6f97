// Private to the framework: what each platform's source provides to the
// platform-independent part of the platform layer.
#pragma once

#include <cstdint>
#include <string>

namespace orva::templates::platform::detail {

// The processor's hint for a busy-wait loop.
void spinWaitHint() noexcept;

struct LoadResult {
    void* module;
    int32_t errorCode;      // 0 after a successful load
    std::string errorText;  // empty after a successful load
};
LoadResult loadLibraryReportingError(const char* path);

// The full file name of the module holding the framework; takes a reference
// on that module which is never given back. Empty when it cannot be found.
std::string ownModulePathKeepingLoaded();

}  // namespace orva::templates::platform::detail
