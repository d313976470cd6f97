// The HAP generator's family-source reader: a source read from a file (in a
// folder of its own, which is also the include root, so a source may include
// itself); every applet that validates writes an image that the simulated
// board's parser accepts.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzScratch.h"
#include "HapSource.h"
#include "px5sim/hap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = px5::fuzz::scratchPath("hapsrc");
        std::filesystem::create_directories(path);
        return path;
    }();
    const std::filesystem::path source = folder / "family.hapsrc";
    if (!px5::fuzz::writeScratch(source.string(), data, size)) return 0;
    std::vector<px5::hapgen::FamilyApplet> family;
    try {
        family = px5::hapgen::readFamily(source, folder);
    } catch (const px5::hapgen::HapError&) {
        family.clear();  // refused: nothing to validate
    }
    std::filesystem::remove(source);
    for (const px5::hapgen::FamilyApplet& applet : family) {
        try {
            px5::hapgen::validate(applet);
        } catch (const px5::hapgen::HapError&) {
            continue;
        }
        try {
            px5sim::hap::parse(px5::hapgen::writeImage(applet.design));
        } catch (const px5sim::hap::ParseError&) {
            std::abort();
        }
    }
    return 0;
}
