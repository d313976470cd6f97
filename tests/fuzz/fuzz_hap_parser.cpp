// The simulated board's HAP text parser: an image it accepts writes back to a
// text that parses to the same image, and writing that again gives the same
// text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "px5sim/hap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace hap = px5sim::hap;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    hap::Image image;
    try {
        image = hap::parse(text);
    } catch (const hap::ParseError&) {
        return 0;
    }
    // Neither may throw: what the parser accepts validates and writes.
    const std::string written = hap::write(image);
    const hap::Image again = hap::parse(written);
    if (!(again == image) || hap::write(again) != written) std::abort();
    return 0;
}
