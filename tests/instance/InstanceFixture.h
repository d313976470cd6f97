// Runs the instance-test applet through its exports on the simulated board.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "InstanceTestApplet.h"
#include "PluginExports.h"
#include "px5sim/sim.h"

namespace instance_test {

class InstanceFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kBoard = 0;

    void SetUp() override
    {
        unsetenv("ORVA_ENABLE_DRA");
        unsetenv("__ORVA_FORCE_EXTERNAL_HAP");
        px5sim::Sim::get().reset();
        px5 = &PluginExports::load(INSTANCE_TEST_PLUGIN);
    }

    void TearDown() override
    {
        if (record.instance != nullptr) {
            px5->Fg_FreeGrabber(&record);
        }
        unsetenv("ORVA_ENABLE_DRA");
        unsetenv("__ORVA_FORCE_EXTERNAL_HAP");
        EXPECT_TRUE(sim().live().zero()) << "resources left behind";
    }

    static px5sim::Sim& sim() { return px5sim::Sim::get(); }

    // Starts an instance on kBoard into `record`; the error word is returned.
    int32_t start(uint32_t flags = 0)
    {
        int32_t error = 12345;
        record.instance = px5->Std_entry(kBoard, &error, flags);
        return error;
    }

    // Starts and expects success.
    void startOk(uint32_t flags = 0)
    {
        ASSERT_EQ(start(flags), 0);
        ASSERT_NE(record.instance, nullptr);
    }

    int32_t lastError() { return px5->Fg_getLastErrorNumber(&record); }

    std::vector<px5sim::JournalEntry> calls(const std::string& call, const std::string& api = {})
    {
        px5sim::JournalFilter filter;
        filter.api = api;
        filter.call = call;
        return sim().journal(filter);
    }

    const PluginExports* px5 = nullptr;
    AppletBoardRecord record{nullptr};
};

}  // namespace instance_test
