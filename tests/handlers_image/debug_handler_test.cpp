// Debug handlers on a started applet: modules found by name at the time of
// the call, the module count the design reports, input and output switches,
// injection, the output monitor's limits, and the saving of the SDK library's
// configuration.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "HandlerTest.h"
#include "StartedSingleLineApplet.h"

namespace image_path_test {
namespace {

// Handler ids the tests address: kFile, kSourceName and kSaveConfig carry text, kWritePixel a
// 64-bit value, and the rest integers.
constexpr int32_t kFile = 900000;
constexpr int32_t kSource = 900001;
constexpr int32_t kInEnable = 900002;
constexpr int32_t kInsert = 900003;
constexpr int32_t kOutEnable = 900004;
constexpr int32_t kSourceName = 900006;
constexpr int32_t kOutXPos = 900007;
constexpr int32_t kOutPixel = 900009;
constexpr int32_t kWritePixel = 900010;
constexpr int32_t kWriteFlag = 900011;
constexpr int32_t kReady = 900012;
constexpr int32_t kSaveConfig = 900013;

// addMonitor patches the design before an applet starts. The other helpers wrap handler calls, so
// a test gets back a value or the thrown error code.
class DebugHandler : public HandlerTest {
protected:
    // A second module on both ports: "Monitor", a monitoring module at
    // "Dbg_Monitor" whose pixel value the design declares up to `pixelMax`.
    void addMonitor(const std::string& count = "2", uint32_t pixelMax = 1023) {
        // Ids increase across both ports, so each of the twelve added parameters gets its own id
        // from 990100 up.
        int32_t id = 990100;
        for (const char* process : {"Device1_Process0_", "Device1_Process1_"}) {
            const std::string p = process;
            auto param = [&](const std::string& rest) {
                patchHap().add("param " + std::to_string(id++) + " " + p + rest);
            };
            // Debug_Entries is the module count text the design reports; the default of 2 makes
            // sources 0 and 1 selectable.
            patchHap().setInitial(p + "Debug_Entries", count);
            param("Debug_Name1 str ro \"Monitor\"");
            param("Debug_Type1 str ro \"InjectMonitor\"");
            param("Debug_Path1 str ro \"Dbg_Monitor\"");
            param("Dbg_Monitor_OperationMode u32 rw 0");
            param("Dbg_Monitor_XPosition u32 ro 17");
            // While this module is selected, the declared max becomes the limit of the
            // output-pixel node.
            param("Dbg_Monitor_PixelValue u32 ro 5 max=" + std::to_string(pixelMax));
        }
    }
    int32_t getInt(px5::testing::StartedEngine& w, int32_t port, int32_t id) {
        int32_t value = -1;
        // value stays -1 if the handler writes nothing.
        w->getHandler(port, id, value);
        return value;
    }
    std::string getText(px5::testing::StartedEngine& w, int32_t port, int32_t id) {
        // The returned text runs up to the first null the handler writes into the 1100-byte
        // buffer.
        std::vector<char> buffer(1100, 'x');
        w->getHandler(port, id, buffer.data(), PX5_TYPE_CHAR_PTR);
        return buffer.data();
    }
    int32_t setText(px5::testing::StartedEngine& w, int32_t port, int32_t id,
                    const std::string& text) {
        // Returns the error code the handler throws, or 0 when it succeeds.
        return thrown([&] { w->setHandler(port, id, text.c_str(), PX5_TYPE_CHAR_PTR, true); });
    }
    int32_t set(StartedWrapper& w, int32_t port, int32_t id, int32_t value) {
        return thrown([&] { w->setHandler(port, id, value, true); });
    }
};

TEST_P(DebugHandler, TheDesignsInjectingModule) {
    StartedWrapper w(tables());
    for (int32_t port : {0, 1}) {
        const std::string path = process(port) + "CameraSimulator_";
        EXPECT_EQ(set(w, port, kSource, 0), 0);
        EXPECT_EQ(set(w, port, kSource, 1), -6000);
        // With false as the last argument, the same out-of-range source returns 0, yet the read
        // below shows source 0 still selected.
        EXPECT_EQ(thrown([&] { w->setHandler(port, kSource, 1, false); }), 0);
        EXPECT_EQ(getInt(w, port, kSource), 0);
        EXPECT_EQ(getText(w, port, kSourceName), "CameraSimulator");
        // An injecting module: the output switch is read-only and reads 0.
        EXPECT_EQ(w->findNode(port, kOutEnable)->access, 1);
        EXPECT_EQ(w->findNode(port, kOutPixel)->u.integer.max, 0);

        // From here, writes are compared. The input switch writes OperationMode=1 and the output
        // switch writes nothing. Each Insert set writes again, even with an unchanged value.
        mark();
        EXPECT_EQ(set(w, port, kInEnable, 1), 0);
        EXPECT_EQ(set(w, port, kOutEnable, 1), 0);  // cached only
        EXPECT_EQ(set(w, port, kInsert, 1), 0);
        EXPECT_EQ(set(w, port, kInsert, 1), 0);
        EXPECT_EQ(set(w, port, kWriteFlag, 1), 0);
        EXPECT_EQ(writesSinceMark(),
                  (std::vector<std::string>{path + "OperationMode=1", path + "Insert=1",
                                            path + "Insert=1", path + "Inject_WriteFlag=1"}));
        // Every write goes to the DMA channel whose number equals the port.
        for (const px5sim::JournalEntry& entry : entriesSinceMark()) {
            EXPECT_EQ(entry.dma, static_cast<uint32_t>(port));
        }
        EXPECT_EQ(getInt(w, port, kInEnable), 1);
        // The output switch, set to 1 above, still reads 0 for an injecting module.
        EXPECT_EQ(getInt(w, port, kOutEnable), 0);
        EXPECT_EQ(getInt(w, port, kOutXPos), 0);
        EXPECT_EQ(getInt(w, port, kReady), 1);
        // Insert accepts only 1, and the write flag rejects 2.
        EXPECT_EQ(set(w, port, kInsert, 0), -6000);
        EXPECT_EQ(set(w, port, kWriteFlag, 2), -6000);
    }
}

TEST_P(DebugHandler, WritePixelTakes57Bits) {
    StartedWrapper w(tables());
    // 2^57 - 1, the largest value in 57 bits. One more (2^57) and -1 are rejected and leave the
    // stored value as it was.
    const int64_t largest = 0x01FFFFFFFFFFFFFF;
    int64_t value = largest;
    EXPECT_EQ(thrown([&] { w->setHandler(1, kWritePixel, &value, PX5_TYPE_UINT64, true); }), 0);
    EXPECT_EQ(sim().design(1).integer("Device1_Process1_CameraSimulator_Inject_WritePixel"),
              largest);
    value = largest + 1;
    EXPECT_EQ(thrown([&] { w->setHandler(1, kWritePixel, &value, PX5_TYPE_UINT64, true); }), -6000);
    value = -1;
    EXPECT_EQ(thrown([&] { w->setHandler(1, kWritePixel, &value, PX5_TYPE_UINT64, true); }), -6000);
    int64_t out = 0;
    w->getHandler(1, kWritePixel, &out, PX5_TYPE_UINT64);
    EXPECT_EQ(out, largest);
}

// With addMonitor, source 1 selects the monitoring module. The output switch becomes writable
// (access 7), and the pixel limit follows the design's max of 1023.
TEST_P(DebugHandler, MonitoringModuleSwitchesAndLimits) {
    addMonitor();
    StartedWrapper w(tables());
    for (int32_t port : {0, 1}) {
        ASSERT_EQ(set(w, port, kSource, 1), 0);
        EXPECT_EQ(getText(w, port, kSourceName), "Monitor");
        EXPECT_EQ(w->findNode(port, kOutEnable)->access, 7);
        EXPECT_EQ(w->findNode(port, kOutPixel)->u.integer.max, 1023);
        // 17 and 5 are the initial values addMonitor gives the module's readbacks.
        EXPECT_EQ(getInt(w, port, kOutXPos), 17);
        EXPECT_EQ(getInt(w, port, kOutPixel), 5);

        const std::string mode = process(port) + "Dbg_Monitor_OperationMode";
        mark();
        ASSERT_EQ(set(w, port, kOutEnable, 1), 0);
        ASSERT_EQ(set(w, port, kInEnable, 1), 0);
        ASSERT_EQ(set(w, port, kInEnable, 0), 0);
        ASSERT_EQ(set(w, port, kOutEnable, 0), 0);
        // Both switches share one OperationMode value. Output alone writes 2, both write 3, input
        // off again writes 2 and output off writes 0, so the input adds 1 and the output adds 2.
        EXPECT_EQ(writesSinceMark(),
                  (std::vector<std::string>{mode + "=2", mode + "=3", mode + "=2", mode + "=0"}));
        EXPECT_EQ(getInt(w, port, kOutEnable), 0);

        // Back to the injecting module.
        ASSERT_EQ(set(w, port, kSource, 0), 0);
        EXPECT_EQ(w->findNode(port, kOutEnable)->access, 1);
        EXPECT_EQ(w->findNode(port, kOutPixel)->u.integer.max, 0);
        // Only two modules are described, so source 2 is rejected.
        EXPECT_EQ(set(w, port, kSource, 2), -6000);
    }
}

TEST_P(DebugHandler, ModuleCountAsTheDesignReportsIt) {
    struct Case {
        const char* text;
        int32_t accepted;  // sources 0 .. accepted - 1
    };
    // '0', 'x' and the empty text accept no source at all. '2 modules' is read as 2 and accepts
    // sources 0 and 1. Source 2 is never accepted, since only two modules exist.
    for (const Case& c : {Case{"0", 0}, Case{"x", 0}, Case{"", 0}, Case{"2 modules", 2}}) {
        // Reset before each case, so the previous case's patch and state do not carry over.
        sim().reset();
        addMonitor(c.text);
        StartedWrapper w(tables());
        for (int32_t source = 0; source < 3; ++source) {
            EXPECT_EQ(set(w, 0, kSource, source), source < c.accepted ? 0 : -6000)
                << "'" << c.text << "' source " << source;
        }
    }
}

// The module count the design reports is read at every FG_DEBUGSOURCE set:
// a failed read answers -2031; a count above the modules the port described
// at start-up selects none of the missing ones.
TEST_P(DebugHandler, ModuleCountReadFailsOrExceedsTheModules) {
    StartedWrapper w(tables());
    // The design now reports 3 modules, but port 1 described fewer at start-up, so sources 1 and 2
    // stay rejected.
    sim().design(1).setText(process(1) + "Debug_Entries", "3");
    EXPECT_EQ(set(w, 1, kSource, 0), 0);
    EXPECT_EQ(set(w, 1, kSource, 1), -6000);
    EXPECT_EQ(set(w, 1, kSource, 2), -6000);
    // From here, every read of port 1's Debug_Entries fails. The set answers -2031, source 0 stays
    // selected and port 0 is unaffected.
    px5sim::FaultRule rule;
    rule.function = "Fg_getParameterWithType";
    rule.name = process(1) + "Debug_Entries";
    rule.times = px5sim::FaultRule::kAlways;
    sim().failCall(rule);
    EXPECT_EQ(set(w, 1, kSource, 0), -2031);
    EXPECT_EQ(getInt(w, 1, kSource), 0);
    EXPECT_EQ(set(w, 0, kSource, 0), 0);
}

// A port without debug modules still has source 0 selected: every access of
// the module answers -2031 before any name is looked up; the cached values
// keep working.
TEST_P(DebugHandler, NoModuleAtTheSelectedSource) {
    // Both ports report no module at start-up.
    for (const char* process : {"Device1_Process0_", "Device1_Process1_"})
        patchHap().setInitial(std::string(process) + "Debug_Entries", "0");
    StartedWrapper w(tables());
    sim().takeJournal();
    for (int32_t id : {kInEnable, kInsert, kOutEnable, kWriteFlag})
        EXPECT_EQ(set(w, 1, id, 1), -2031) << id;
    EXPECT_EQ(setText(w, 1, kFile, "debug.txt"), -2031);
    for (int32_t id : {kInEnable, kOutEnable, kOutXPos, kOutPixel, kReady})
        EXPECT_EQ(thrown([&] { getInt(w, 1, id); }), -2031) << id;
    EXPECT_EQ(thrown([&] { getText(w, 1, kFile); }), -2031);
    EXPECT_EQ(thrown([&] { getText(w, 1, kSourceName); }), -2031);
    // With no module, even source 0 is out of range.
    EXPECT_EQ(set(w, 1, kSource, 0), -6000);
    const auto calls = sim().journal();
    // None of the failing accesses above led to a lookup of a CameraSimulator_ name.
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const px5sim::JournalEntry& entry) {
        return entry.call == "Fg_getParameterIdByName" &&
               entry.name.find("CameraSimulator_") != std::string::npos;
    }));
    // Cached values still read: source 0 and write flag 0.
    EXPECT_EQ(getInt(w, 1, kSource), 0);
    EXPECT_EQ(getInt(w, 1, kWriteFlag), 0);
}

// Without the module's design parameters every access of them answers
// -2031; the cached values keep working.
TEST_P(DebugHandler, MissingDesignParameters) {
    for (const char* process : {"Device1_Process0_", "Device1_Process1_"}) {
        const std::string p = process;
        // All six design parameters of the injecting module are removed on both ports before
        // start-up.
        patchHap()
            .remove(p + "CameraSimulator_OperationMode")
            .remove(p + "CameraSimulator_DebugFile")
            .remove(p + "CameraSimulator_Insert")
            .remove(p + "CameraSimulator_Inject_WritePixel")
            .remove(p + "CameraSimulator_Inject_WriteFlag")
            .remove(p + "CameraSimulator_Inject_ReadyForInjection");
    }
    StartedWrapper w(tables());
    for (int32_t id : {kInEnable, kInsert, kWriteFlag}) {
        EXPECT_EQ(set(w, 1, id, 1), -2031) << id;
    }
    EXPECT_EQ(setText(w, 1, kFile, "debug.txt"), -2031);
    EXPECT_EQ(thrown([&] { getInt(w, 1, kInEnable); }), -2031);
    EXPECT_EQ(thrown([&] { getInt(w, 1, kReady); }), -2031);
    EXPECT_EQ(thrown([&] { getText(w, 1, kFile); }), -2031);

    // Selecting the source and reading the cached values need none of the removed parameters.
    EXPECT_EQ(set(w, 1, kSource, 0), 0);
    EXPECT_EQ(getInt(w, 1, kSource), 0);
    EXPECT_EQ(getText(w, 1, kSourceName), "CameraSimulator");
    EXPECT_EQ(getInt(w, 1, kInsert), 1);
    EXPECT_EQ(getInt(w, 1, kWriteFlag), 0);
    EXPECT_EQ(getInt(w, 1, kOutEnable), 0);
    // Saving the library's configuration does not depend on the module's parameters either.
    const std::string path = scratchPath("inner.cfg");
    EXPECT_EQ(setText(w, 1, kSaveConfig, path), 0);
    EXPECT_EQ(getText(w, 1, kSaveConfig), path);
}

// The names are looked up when a handler runs: a name the SDK library stops
// answering after start-up fails the next access.
TEST_P(DebugHandler, NamesAreLookedUpAtEveryCall) {
    StartedWrapper w(tables());
    ASSERT_EQ(set(w, 0, kInsert, 1), 0);
    // From here, the lookup of port 0's Insert name answers 0. The next set on port 0 fails, while
    // port 1, with its own name, still succeeds.
    sim().answerLookup("Device1_Process0_CameraSimulator_Insert", 0);
    EXPECT_EQ(set(w, 0, kInsert, 1), -2031);
    EXPECT_EQ(set(w, 1, kInsert, 1), 0);
}

TEST_P(DebugHandler, DebugFileText) {
    StartedWrapper w(tables());
    EXPECT_EQ(setText(w, 0, kFile, "frames.raw"), 0);
    EXPECT_EQ(getText(w, 0, kFile), "frames.raw");
    // The name is also written to the design parameter of the port's process.
    EXPECT_EQ(sim().design(1).text("Device1_Process0_CameraSimulator_DebugFile"), "frames.raw");
    // A 1024-character name and a name with a newline are both rejected, and the earlier name
    // stays.
    EXPECT_EQ(setText(w, 0, kFile, std::string(1024, 'f')), -6000);
    EXPECT_EQ(setText(w, 0, kFile, "a\nb"), -6000);
    EXPECT_EQ(getText(w, 0, kFile), "frames.raw");
}

// The SDK library's own configuration: written into the named file; its
// failure is the set's failure and the name stays as it was.
TEST_P(DebugHandler, SaveConfigReportsTheLibrarysAnswer) {
    StartedWrapper w(tables());
    const std::string path = scratchPath("inner.cfg");
    ASSERT_EQ(setText(w, 0, kSaveConfig, path), 0);
    // The file exists after a successful save.
    EXPECT_TRUE(std::ifstream(path).good());
    EXPECT_EQ(getText(w, 0, kSaveConfig), path);

    const std::string unwritable = scratchPath("no/such/folder/inner.cfg");
    // A failed save returns a negative result and keeps the previous name.
    const int32_t result = setText(w, 0, kSaveConfig, unwritable);
    EXPECT_LT(result, 0);
    EXPECT_EQ(getText(w, 0, kSaveConfig), path);

    // With Fg_saveConfig hidden, a newly started applet answers -12, and its name reads empty.
    sim().hideSdkFunction("Fg_saveConfig");
    StartedWrapper without(tables(), 2);
    EXPECT_EQ(setText(without, 0, kSaveConfig, path), -12);
    EXPECT_EQ(getText(without, 0, kSaveConfig), "");
}

// The one-camera line-scan applets answer the debug file from the port's
// cache, whatever the design holds, and report the SDK library's failure to
// save its configuration.
class SingleLineDebugHandler : public DebugHandler {};

TEST_P(SingleLineDebugHandler, FileFromTheCacheAndTheSavedConfiguration) {
    px5::testing::StartedSingleLineApplet w(tables());
    ASSERT_EQ(setText(w, 0, kFile, "debug.txt"), 0);
    // The design's file name changes behind the handler, but the read still returns the cached
    // name.
    sim().design(1).setText("Device1_Process0_CameraSimulator_DebugFile", "other.txt");
    EXPECT_EQ(getText(w, 0, kFile), "debug.txt");

    // A failed save before any successful one leaves the name empty.
    EXPECT_LT(setText(w, 0, kSaveConfig, scratchPath("no/such/folder/inner.cfg")), 0);
    EXPECT_EQ(getText(w, 0, kSaveConfig), "");
    const std::string path = scratchPath("inner.cfg");
    ASSERT_EQ(setText(w, 0, kSaveConfig, path), 0);
    EXPECT_TRUE(std::ifstream(path).good());
}

// DebugHandler runs against the two-camera applets; SingleLineDebugHandler runs only against the
// one-camera line-scan applets.
TWO_CAMERA_APPLETS(DebugHandler);
PX5_APPLET_TESTS(SingleLine, SingleLineDebugHandler, ::px5::single_line::kSingleLineApplets);

}  // namespace
}  // namespace image_path_test
