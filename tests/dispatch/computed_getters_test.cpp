// The getters of the dual line-scan applets that compute their value, read
// through the typed get of their plug-ins: the fill level after an overflow,
// the digital output rebuilt from the board-wide outputs, the analyzers'
// pulse-count difference, the legacy CC code of a line without one, and the
// camera simulator's width in effect.
#include <algorithm>
#include <string>

#include "DispatchTest.h"

namespace dispatch_test {
namespace {

class ComputedGetters : public DispatchTest {
protected:
    // The value of an enumeration entry by its symbolic name.
    std::int32_t symbol(std::string_view name) const {
        const auto& entries = tables().enumEntries;
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto& entry) { return entry.symbol == name; });
        EXPECT_NE(found, entries.end()) << name;
        return found != entries.end() ? found->value : 0;
    }
    std::int32_t getInt(px5sim::host::AppletInstance& a, std::string_view name, std::uint32_t dma) {
        std::int32_t value = -7;
        EXPECT_EQ(a.get(id(name), &value, dma, PX5_TYPE_UINT), 0) << name << " dma " << dma;
        return value;
    }
};

// An overflow answers 100 without reading the level; otherwise the level is
// passed on as the design gives it, also above 100.
TEST_P(ComputedGetters, FillLevel) {
    auto& a = start(1);
    for (const std::uint32_t dma : {0u, 1u}) {
        const std::string process = "Device1_Process" + std::to_string(dma) + "_";
        const std::string level = process + "Buffer_0_DRAM_A_0_FillLevel";
        sim().design(1).setInteger(level, 130);
        sim().design(1).setInteger(process + "Overflow_OverflowOccurred", 1);
        sim().takeJournal();
        EXPECT_EQ(getInt(a, "FG_FILLLEVEL", dma), 100);
        const auto reads = sim().journal();
        EXPECT_TRUE(std::none_of(reads.begin(), reads.end(),
                                 [&](const auto& entry) { return entry.name == level; }));
        sim().design(1).setInteger(process + "Overflow_OverflowOccurred", 0);
        EXPECT_EQ(getInt(a, "FG_FILLLEVEL", dma), 130);
    }
}

// GPO 3 and GPO 7 at constant levels give bits 0 and 1 on both ports; any
// other GPO 3 source gives -1.
TEST_P(ComputedGetters, DigitalOutputFromTheBoardWideOutputs) {
    const std::int32_t vcc = symbol("VCC"), gnd = symbol("GND");
    struct Case {
        std::int32_t gpo3;
        std::int32_t gpo7;
        std::int32_t answer;
    };
    auto& a = start(1);
    for (const Case& c : {Case{vcc, gnd, 1}, Case{gnd, vcc, 2}, Case{vcc, vcc, 3},
                          Case{gnd, gnd, 0}, Case{symbol("FG_SIGNAL_CAM0_EXSYNC"), vcc, -1},
                          Case{vcc, symbol("FG_SIGNAL_CAM1_FLASH"), -1}}) {
        ASSERT_EQ(a.setInt(id("FG_TRIGGEROUT_GPO_3_SOURCE"), c.gpo3, 1, PX5_TYPE_UINT), 0);
        ASSERT_EQ(a.setInt(id("FG_TRIGGEROUT_GPO_7_SOURCE"), c.gpo7, 0, PX5_TYPE_UINT), 0);
        for (const std::uint32_t dma : {0u, 1u}) {
            EXPECT_EQ(getInt(a, "FG_DIGIO_OUTPUT", dma), c.answer)
                << c.gpo3 << "/" << c.gpo7 << " dma " << dma;
        }
    }
}

// The design's 33-bit difference, sign-extended from bit 32.
TEST_P(ComputedGetters, PulseCountDifference) {
    struct Case {
        std::int64_t design;
        std::int64_t answer;
    };
    auto& a = start(1);
    for (const Case& c : {Case{8589934591, -1}, Case{4294967296, -4294967296}, Case{5, 5},
                          Case{4294967295, 4294967295}}) {
        sim().design(1).setInteger("Device1_Process2_Trigger_Analyzer_Difference_Status", c.design);
        for (const std::uint32_t dma : {0u, 1u}) {
            std::int64_t value = 0;
            ASSERT_EQ(a.get(id("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"), &value, dma,
                            PX5_TYPE_UINT64),
                      0);
            EXPECT_EQ(value, c.answer) << c.design << " dma " << dma;
        }
    }
}

// A CC line on a signal no legacy code names answers FG_OTHER (-1); the
// code of its own camera's ExSync is 0 on each port.
TEST_P(ComputedGetters, LegacyCcCodeOfTheLine) {
    auto& a = start(1);
    EXPECT_EQ(getInt(a, "FG_CCSEL0", 0), 0);
    EXPECT_EQ(getInt(a, "FG_CCSEL0", 1), 0);
    ASSERT_EQ(a.setInt(id("FG_CC1_SOURCE"), symbol("FG_SIGNAL_CAM0_LVAL"), 0, PX5_TYPE_UINT), 0);
    EXPECT_EQ(getInt(a, "FG_CCSEL0", 0), -1);
    EXPECT_EQ(getInt(a, "FG_CCSEL0", 1), 0);
}

// The simulator's width in effect: Morvek's simulator makes three pixels a
// clock (1000 becomes 1002), Quenlo's one.
TEST_P(ComputedGetters, SimulatorWidthInEffect) {
    const std::int32_t expected = GetParam() == &px5::dual_line::kMorvek ? 1002 : 1000;
    auto& a = start(1);
    for (const std::uint32_t dma : {0u, 1u}) {
        ASSERT_EQ(a.setInt(id("FG_CAMERASIMULATOR_WIDTH"), 1000, dma, PX5_TYPE_UINT), 0);
        EXPECT_EQ(getInt(a, "FG_CAMERASIMULATOR_WIDTH", dma), expected);
    }
}

PX5_APPLET_TESTS_OF(DualLine, ComputedGetters, &::px5::dual_line::kMorvek,
                    &::px5::dual_line::kQuenlo);

}  // namespace
}  // namespace dispatch_test
