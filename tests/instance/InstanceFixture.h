// Runs the instance-test applet through its exports on the simulated board.
// The exports are called directly (not through the host's helpers) so that
// the tests see exactly what the applet answers.
#pragma once

#include <string>
#include <vector>

#include "InstanceTestApplet.h"
#include "px5sim/testing.h"

namespace instance_test {

class InstanceFixture : public px5sim::testing::SimTest {
protected:
    static constexpr uint32_t kBoard = 1;

    // Starts an instance on kBoard; the error word is returned.
    int32_t start(uint32_t flags = 0, uint32_t board = kBoard) {
        instance = &startApplet(kAppletName, board, flags);
        px5 = &instance->exports();
        record = instance->record();
        return instance->startError();
    }

    // Starts and expects success.
    void startOk(uint32_t flags = 0) {
        ASSERT_EQ(start(flags), 0);
        ASSERT_NE(record->instance, nullptr);
    }

    int32_t lastError() { return px5->Fg_getLastErrorNumber(record); }

    // Position in the board's journal, for journalSince.
    size_t journalMark() { return sim().journal().size(); }

    // The journal's entries from `mark` on, of one call (any when empty).
    std::vector<px5sim::JournalEntry> journalSince(size_t mark, const std::string& call = {}) {
        std::vector<px5sim::JournalEntry> entries;
        const auto all = sim().journal();
        for (size_t i = mark; i < all.size(); ++i) {
            if (call.empty() || all[i].call == call) {
                entries.push_back(all[i]);
            }
        }
        return entries;
    }

    std::vector<px5sim::JournalEntry> calls(const std::string& call) {
        return journalSince(0, call);
    }

    px5sim::host::AppletInstance* instance = nullptr;
    const px5sim::host::PluginExports* px5 = nullptr;
    AppletBoardRecord* record = nullptr;
};

}  // namespace instance_test
