// inspect.conf: the store loads arbitrary content in every mode and answers
// lookups on what it loaded.
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "InspectionConfigStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = px5::fuzz::scratchPath("inspect.conf");
    if (!px5::fuzz::writeScratch(path, data, size)) return 0;
    for (int mode = 0; mode < 4; ++mode) {
        InspectionConfigStore store(mode & 1, mode & 2);
        store.load(path, false, true);
        store.load(path, true, false);
        for (const std::string& key : store.keysOfSection("Tavrin")) {
            store.get("Tavrin::" + key);
        }
        store.keysOfSection("TAVRIN");
        store.get("Tavrin::Device1_Process0_Camera_BaseMode");
    }
    std::remove(path.c_str());
    return 0;
}
