// The design's description of a camera path as the metadata step reads it:
// counts are checked (a failed read, a non-digit or a count above the table
// gives 0 entries) and a text that a counted entry needs ends the reading.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "DesignDescription.h"

namespace {

using px5::applet::DebugKind;
using px5::applet::PortDesignDescription;

// Texts by name; ids are positions in the map's order plus 1.
class FakeTexts : public px5::applet::DesignTextSource {
public:
    std::map<std::string, std::string> texts;
    // Ids count from 1 in the map's sorted key order. An unknown name gives 0.
    std::int32_t lookupGwParameterId(const char* name) override {
        std::int32_t id = 1;
        for (const auto& [key, value] : texts) {
            if (key == name) return id;
            ++id;
        }
        return 0;
    }
    // The text plus its terminating zero must fit. A 16-byte buffer takes at most 15 characters; a
    // longer text returns -2 and nothing is copied.
    std::int32_t readDesignText(std::int32_t id, std::uint32_t, std::span<char> buffer) override {
        auto it = texts.begin();
        std::advance(it, id - 1);
        if (it->second.size() >= buffer.size()) return -2;
        // size() + 1 copies the terminating zero along with the text.
        std::memcpy(buffer.data(), it->second.c_str(), it->second.size() + 1);
        return 0;
    }
};

// Builds port 0's texts with exactly one debug entry and one output-format input. The caller sets
// both counts, so tests can make them disagree with the entries present.
FakeTexts port0With(const std::string& debugCount, const std::string& inputCount) {
    FakeTexts f;
    f.texts = {{"Device1_Process0_Debug_Entries", debugCount},
               {"Device1_Process0_Debug_Name0", "CameraSimulator"},
               {"Device1_Process0_Debug_Type0", "InjectMonitor"},
               {"Device1_Process0_Debug_Path0", "CameraSimulator"},
               {"Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", inputCount},
               {"Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "16"},
               {"Device1_Process0_OutputFormat_FG_FORMAT_Input0", "FG_GRAY10"},
               {"Device1_Process0_OutputFormat_FG_FORMAT_InputFlag0", "1"},
               {"Device1_Process0_OutputFormat_Convert0_VirtualTrash_EnableTrash_Value", "0"}};
    return f;
}

TEST(DesignDescription, ReadsDebugModulesAndOutputFormatInputs) {
    FakeTexts f = port0With("1", "1");
    PortDesignDescription d;
    ASSERT_TRUE(px5::applet::readDesignDescription(f, 0, true, d));
    EXPECT_EQ(d.debugEntryCount, 1);
    EXPECT_EQ(d.debugEntries[0].kind, DebugKind::InjectMonitor);
    EXPECT_STREQ(d.debugEntries[0].name, "CameraSimulator");
    EXPECT_EQ(d.outputFormatInputCount, 1);
    EXPECT_EQ(d.outputFormatMaxBits, 16);
    // FG_GRAY10 is read into a format code and 10 bits per component.
    EXPECT_EQ(d.outputFormatInputs[0].formatCode, 21);
    EXPECT_EQ(d.outputFormatInputs[0].bitsPerComponent, 10);
    EXPECT_TRUE(d.outputFormatInputs[0].hasTrash);
    // The trash enable id is positive because the fake gives every known name an id counted from
    // 1.
    EXPECT_GT(d.outputFormatInputs[0].trashEnableId, 0);
}

TEST(DesignDescription, UnreadableCountsGiveNoEntries) {
    struct Case {
        const char* debugCount;
        const char* inputCount;
    };
    // Non-digits (also a negative char), and a missing parameter.
    for (const Case& c : {Case{"x", "-"}, Case{"\xB5", ""}, Case{"", "?"}}) {
        // Each case replaces both counts. The read still succeeds, but neither count yields
        // entries.
        FakeTexts f = port0With(c.debugCount, c.inputCount);
        PortDesignDescription d;
        EXPECT_TRUE(px5::applet::readDesignDescription(f, 0, true, d)) << c.debugCount;
        EXPECT_EQ(d.debugEntryCount, 0) << c.debugCount;
        EXPECT_EQ(d.outputFormatInputCount, 0) << c.inputCount;
    }
    // With no texts at all, every lookup gives id 0, and the read of port 1 still succeeds with no
    // entries.
    FakeTexts none;
    PortDesignDescription d;
    EXPECT_TRUE(px5::applet::readDesignDescription(none, 1, true, d));
    EXPECT_EQ(d.debugEntryCount, 0);
}

TEST(DesignDescription, ACountedEntryThatIsMissingEndsTheReading) {
    FakeTexts f = port0With("2", "1");  // entry 1 has no texts
    PortDesignDescription d;
    // readDesignDescription returns false as soon as a counted entry cannot be read.
    EXPECT_FALSE(px5::applet::readDesignDescription(f, 0, true, d));
    EXPECT_EQ(d.outputFormatInputCount, 0);  // not reached

    FakeTexts unknownFormat = port0With("1", "1");
    // A format name outside the known set also makes the read fail.
    unknownFormat.texts["Device1_Process0_OutputFormat_FG_FORMAT_Input0"] = "FG_GRAY9";
    EXPECT_FALSE(px5::applet::readDesignDescription(unknownFormat, 0, true, d));

    FakeTexts badType = port0With("1", "0");
    // An unknown debug type text fails the read, here with the third argument false.
    badType.texts["Device1_Process0_Debug_Type0"] = "inject";
    EXPECT_FALSE(px5::applet::readDesignDescription(badType, 0, false, d));
}

}  // namespace
