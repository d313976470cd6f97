// Fixture of the image-path handler tests: a two-camera applet (dual area or
// dual line scan) started in the test's process (start-up defaults skipped
// unless a test asks for them), the design writes a step made, and the
// description nodes of a port.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "StartedTwoCameraApplet.h"

namespace image_path_test {

using px5::dual_area::kDravos;
using px5::dual_area::kSelvar;
using px5::dual_area::kTavrin;
using px5::dual_line::kMorvek;
using px5::dual_line::kQuenlo;
using px5::testing::thrown;
using StartedWrapper = px5::testing::StartedTwoCameraApplet;

class HandlerTest : public px5::testing::AppletSimTest {
protected:
    // Everything journaled from here on counts for writesSinceMark().
    void mark() {
        const auto all = sim().journal();
        markSeq = all.empty() ? 0 : all.back().seq;
    }
    // "name=value" of each design write on board 1 since mark(), in order.
    std::vector<std::string> writesSinceMark() {
        std::vector<std::string> texts;
        for (const px5sim::JournalEntry& entry : designWrites()) {
            if (entry.seq > markSeq) texts.push_back(entry.name + "=" + entry.value);
        }
        return texts;
    }
    std::vector<px5sim::JournalEntry> entriesSinceMark() {
        std::vector<px5sim::JournalEntry> found;
        for (const px5sim::JournalEntry& entry : designWrites()) {
            if (entry.seq > markSeq) found.push_back(entry);
        }
        return found;
    }
    static std::string process(int32_t port) {
        return "Device1_Process" + std::to_string(port) + "_";
    }
    void failWrite(const std::string& name, int32_t result = -7, uint32_t skip = 0) {
        px5sim::FaultRule rule;
        rule.function = "Fg_setParameterWithType";
        rule.name = name;
        rule.skip = skip;
        rule.result = result;
        sim().failCall(rule);
    }

    uint64_t markSeq = 0;
};

#define TWO_CAMERA_APPLETS(suite) \
    PX5_APPLET_TESTS(TwoCamera, suite, ::px5::testing::kTwoCameraApplets)
#define TWO_CAMERA_APPLETS_OF(suite, ...) PX5_APPLET_TESTS_OF(TwoCamera, suite, __VA_ARGS__)

}  // namespace image_path_test
