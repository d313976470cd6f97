// Fixture of the trigger and output handler tests: an applet started in the
// test's process on the simulated board (start-up defaults skipped unless a
// test asks for them), with helpers to read the design writes a call made.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StartedWrapper.h"

namespace dual_area_test {

// The full name of a trigger-block parameter: "Device1_Process2_Trigger_" and
// `key`, each '#' replaced by the trigger camera's digit.
inline std::string triggerName(const std::string& key, int32_t camera) {
    std::string name = "Device1_Process2_Trigger_" + key;
    for (char& c : name) {
        if (c == '#') c = static_cast<char>('0' + camera);
    }
    return name;
}

class TriggerTest : public DualAreaAppletTest {
protected:
    static constexpr uint32_t kBoard = 1;

    // The sequence number of the last journal entry so far.
    uint64_t mark() {
        const auto all = sim().journal();
        return all.empty() ? 0 : all.back().seq;
    }
    // The design writes since `seq`.
    std::vector<px5sim::JournalEntry> writesSince(uint64_t seq) {
        std::vector<px5sim::JournalEntry> found;
        for (const px5sim::JournalEntry& entry : designWrites(kBoard)) {
            if (entry.seq > seq) found.push_back(entry);
        }
        return found;
    }
    // "name=value" of each design write since `seq`.
    std::vector<std::string> writeTextsSince(uint64_t seq) {
        std::vector<std::string> texts;
        for (const px5sim::JournalEntry& entry : writesSince(seq)) {
            texts.push_back(entry.name + "=" + entry.value);
        }
        return texts;
    }
    int64_t designValue(const std::string& name) { return sim().design(kBoard).integer(name); }
    void presetDesign(const std::string& name, int64_t value) {
        sim().design(kBoard).setInteger(name, value);
    }
    // Fails the next `times` writes of design parameter `name`.
    void failWrite(const std::string& name, int32_t result = -7, uint32_t skip = 0,
                   uint32_t times = 1) {
        px5sim::FaultRule rule;
        rule.function = "Fg_setParameterWithType";
        rule.name = name;
        rule.skip = skip;
        rule.times = times;
        rule.result = result;
        sim().failCall(rule);
    }
};

// The value a getter answers.
template <typename T>
T get(StartedWrapper& w, int32_t port, int32_t id) {
    T value{};
    w->getHandler(port, id, value);
    return value;
}

}  // namespace dual_area_test
