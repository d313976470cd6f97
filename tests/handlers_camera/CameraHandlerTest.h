// Fixture of the camera-side handler tests: an applet started in the test's
// process on the simulated board (start-up defaults skipped, so the cache holds
// its construction values), reached through the engine's handler entry points,
// and the design writes it makes, as compact texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "StartedWrapper.h"

namespace dual_area_test {

// SDK ids of the parameters these tests drive.
namespace id {
inline constexpr int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400;
inline constexpr int32_t kTimeout = 600, kFormat = 700, kCamStatus = 2000,
                         kCamStatusExtended = 2050, kPixelDepth = 4000, kBitAlignment = 4010;
inline constexpr int32_t kCameraType = 11011, kCoreReset = 11012, kPixelClock = 11013;
inline constexpr int32_t kScalingRed = 13000, kScalingBlue = 13010, kBayerInit = 13020,
                         kScalingGreen = 13030;
inline constexpr int32_t kAppletId = 24010, kAppletVersion = 24020, kAppletRevision = 24030,
                         kDmaStatus = 24092, kHapFile = 24108;
inline constexpr int32_t kFillLevel = 110086, kOverflow = 110087;
inline constexpr int32_t kSensorWidth = 200220, kSensorHeight = 200221, kAlternativeBoard = 200381,
                         kCustomBitShift = 200396;
inline constexpr int32_t kTapGeometry = 300111, kVantagePoint = 300112;
}  // namespace id

inline constexpr int32_t kGeometry1X1Y = 0x01100110, kGeometry1X2Y = 0x01100210,
                         kGeometry1X2YE = 0x01100211, kGeometry2X1Y = 0x02100110,
                         kGeometry2X2Y = 0x02100210, kGeometry4X1Y = 0x04100110;

class CameraHandlerTest : public DualAreaAppletTest {
protected:
    uint64_t lastSeq() {
        const auto all = sim().journal();
        return all.empty() ? 0 : all.back().seq;
    }
    // The design writes on board 1 since `seq`.
    std::vector<px5sim::JournalEntry> writesSince(uint64_t seq) {
        std::vector<px5sim::JournalEntry> found;
        for (const px5sim::JournalEntry& entry : designWrites()) {
            if (entry.seq > seq) found.push_back(entry);
        }
        return found;
    }
    // "name=value" of each write since `seq`, the name without its
    // "Device1_Process<p>_" prefix, arrays as their elements ("TapOrder=0 1 2 3");
    // a write that did not go to `dma` or failed is marked.
    std::vector<std::string> writeTexts(uint64_t seq, uint32_t dma = 0) {
        std::vector<std::string> texts;
        for (const px5sim::JournalEntry& entry : writesSince(seq)) {
            std::string name = entry.name;
            if (name.rfind("Device1_Process", 0) == 0) name = name.substr(name.find('_', 8) + 1);
            std::string value = entry.value;
            if (!entry.data.empty()) {
                value.clear();
                for (uint64_t element : entry.data) {
                    if (!value.empty()) value += ' ';
                    value += std::to_string(static_cast<int32_t>(element));
                }
            }
            std::string text = name + "=" + value;
            if (entry.dma != dma) text += " @dma" + std::to_string(entry.dma);
            if (entry.result != 0) text += " failed";
            texts.push_back(text);
        }
        return texts;
    }
    // The names of the writes since `seq`, in full.
    std::vector<std::string> writeNames(uint64_t seq) {
        std::vector<std::string> names;
        for (const px5sim::JournalEntry& entry : writesSince(seq))
            names.push_back(entry.name);
        return names;
    }

    static int32_t set(px5::testing::StartedEngine& w, int32_t port, int32_t sdkId, int32_t value) {
        return thrown([&] { w->setHandler(port, sdkId, value, true); });
    }
    static int32_t setReal(px5::testing::StartedEngine& w, int32_t port, int32_t sdkId,
                           double value) {
        return thrown([&] { w->setHandler(port, sdkId, value, true); });
    }
    static int32_t get(px5::testing::StartedEngine& w, int32_t port, int32_t sdkId) {
        int32_t value = -12345;
        w->getHandler(port, sdkId, value);
        return value;
    }
    static int32_t nodeMaximum(px5::testing::StartedEngine& w, int32_t port, int32_t sdkId) {
        const ParameterInfoNode* node = w->findNode(port, sdkId);
        return node == nullptr ? -1 : node->u.integer.max;
    }
    // A set of `value` on port 0 answers `code`: a refused value changes
    // nothing and writes nothing (without throwOnError it is answered 0, and
    // still changes nothing); a taken one reads back.
    void expectSet(px5::testing::StartedEngine& w, int32_t sdkId, int32_t value, int32_t code) {
        const int32_t old = get(w, 0, sdkId);
        const uint64_t before = lastSeq();
        EXPECT_EQ(set(w, 0, sdkId, value), code);
        if (code != 0) {
            EXPECT_EQ(get(w, 0, sdkId), old);
            EXPECT_TRUE(writesSince(before).empty());
            EXPECT_EQ(px5::testing::thrown([&] { w->setHandler(0, sdkId, value, false); }), 0);
            EXPECT_EQ(get(w, 0, sdkId), old);
        } else {
            EXPECT_EQ(get(w, 0, sdkId), value);
        }
    }
    // A set of `value` on port 0 of a freshly started instance (`Started`) per
    // case, each case (sdkId, value, code) as expectSet checks it.
    template <typename Started, typename Case, std::size_t N>
    void expectSetsOnFreshInstances(const Case (&cases)[N]) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.sdkId << " := " << c.value);
            Started w(tables());
            expectSet(w, c.sdkId, c.value, c.code);
        }
    }
    // The <Max> of an integer in the port's GenICam XML.
    static std::string xmlMaximum(px5::testing::StartedEngine& w, int32_t port,
                                  const std::string& name) {
        uint32_t length = 0;
        if (w->getParameterInfoXML(nullptr, port, nullptr, &length) != 0) return "no XML";
        std::string xml(length, '\0');
        w->getParameterInfoXML(nullptr, port, xml.data(), &length);
        const size_t at = xml.find("<Integer Name='" + name + "'>");
        if (at == std::string::npos) return "no node";
        const size_t max = xml.find("<Max>", at) + 5;
        return xml.substr(max, xml.find("</Max>", max) - max);
    }
};

// The `n`-th typed set of the SDK library on the inner handle (from 1) fails
// with `code`.
inline px5sim::FaultRule nthSetFails(uint32_t n, int32_t code = -77) {
    px5sim::FaultRule rule;
    rule.function = "Fg_setParameterWithType";
    rule.skip = n - 1;
    rule.result = code;
    return rule;
}
// The next typed set of the design parameter `name` fails with `code`.
inline px5sim::FaultRule setOfFails(const std::string& name, int32_t code) {
    px5sim::FaultRule rule;
    rule.function = "Fg_setParameterWithType";
    rule.name = name;
    rule.result = code;
    return rule;
}

#define TAVRIN_ONLY(suite)                                               \
    INSTANTIATE_TEST_SUITE_P(Tavrin, suite, ::testing::Values(&kTavrin), \
                             ::px5::testing::appletParamName)

}  // namespace dual_area_test
