// Fixture of the line-scan trigger and signal handler tests: one test per dual
// line-scan applet (Morvek, Quenlo) or single line-scan applet (Ostrel, Pelmar,
// Rilkan, Halvin), started in the test's process on the
// simulated board with the HAP image its plug-in carries (start-up defaults
// skipped, so the cache holds its construction values), reached through the
// engine's handler entry points; the design writes a call made, as texts.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "AppletSimTest.h"
#include "DualLineAppletTables.h"
#include "StartedEngine.h"
#include "StartedSingleLineApplet.h"
#include "px5hap/Morvek.h"
#include "px5hap/Quenlo.h"

namespace line_handler_test {

using px5::dual_line::kMorvek;
using px5::dual_line::kQuenlo;
using px5::testing::thrown;

inline const std::array<const px5::applet::AppletTables*, 2> kDualLineApplets{&kMorvek, &kQuenlo};

inline constexpr std::array<px5::testing::NamedImage, 2> kImages{{
    {"Morvek", px5::hap::Morvek::image},
    {"Quenlo", px5::hap::Quenlo::image},
}};

// The HAP image of a dual or single line-scan applet.
inline std::span<const std::byte> lineImage(const px5::applet::AppletTables& tables) {
    return px5::testing::embeddedImage(
        tables, tables.portCount() == 1
                    ? std::span<const px5::testing::NamedImage>(px5::testing::kSingleLineImages)
                    : std::span<const px5::testing::NamedImage>(kImages));
}

// SDK ids of the parameters these tests drive.
namespace id {
inline constexpr int32_t kLinePeriod = 96, kLineTriggerMode = 8102, kImageTriggerMode = 8104,
                         kImageTriggerOn = 8106, kLineSource = 8112, kImageSource = 8113,
                         kLinePolarity = 8115, kImagePolarity = 8116, kGateDelay = 8118,
                         kExsyncOn = 8300, kExsyncPolarity = 8420, kFlashOn = 8600,
                         kFlashDelay = 8700, kSendSoftwareTrigger = 8800,
                         kSetSoftwareTrigger = 8801, kLineDelay = 8900, kEncoderSource = 9100,
                         kEncoderOn = 9110, kEncoderLeading = 9120, kExposure = 10030;
inline constexpr int32_t kCcSelect0 = 14001, kDigitalInput = 14010, kDigitalOutput = 14020,
                         kCc1Polarity = 14031, kCc1Source = 14041;
inline constexpr int32_t kLineDownscale = 24040, kLinePhase = 24050, kFlashPolarity = 24060;
inline constexpr int32_t kLineDebouncing = 110063, kImageDebouncing = 110064, kEncoderMode = 110065,
                         kImageBusy = 110066, kAsyncHeight = 110067;
inline constexpr int32_t kCompensation = 200370, kCompensationCount = 200371;
inline constexpr int32_t kGpo0Source = 200384, kGpo0Polarity = 200410, kFrontGpo0Source = 200392,
                         kAnalyzer0Source = 200420, kAnalyzer0Polarity = 200421,
                         kAnalyzer0Period = 200422, kAnalyzer0PulseCount = 200425,
                         kAnalyzer1Source = 200430, kAnalyzerClear = 200438,
                         kAnalyzerDifference = 200439, kEvent0Source = 200440,
                         kEvent0Polarity = 200441;
}  // namespace id

// `flags` bit 0 set (the default here) skips the start-up defaults.
struct StartedLineApplet : px5::testing::StartedEngine {
    explicit StartedLineApplet(const px5::applet::AppletTables& tables, uint32_t flags = 1)
        : StartedEngine(tables, lineImage(tables), 1, flags) {}
};

class LineHandlerTest : public px5::testing::AppletSimTest {
protected:
    using Texts = std::vector<std::string>;

    uint64_t mark() {
        const auto all = sim().journal();
        return all.empty() ? 0 : all.back().seq;
    }
    // "name=value" of each design write since `seq` (full names); a write
    // that did not pass `dma` or failed is marked.
    Texts writesSince(uint64_t seq, uint32_t dma) {
        Texts texts;
        for (const px5sim::JournalEntry& entry : designWrites()) {
            if (entry.seq <= seq) continue;
            std::string text = entry.name + "=" + entry.value;
            if (entry.dma != dma) text += " @dma" + std::to_string(entry.dma);
            if (entry.result != 0) text += " failed";
            texts.push_back(text);
        }
        return texts;
    }
    // Sets each (id, value) on `port`, each expected to be taken, and answers
    // the design writes they made.
    struct Set {
        int32_t id;
        int32_t value;
    };
    Texts writesOf(px5::testing::StartedEngine& w, int32_t port, std::initializer_list<Set> sets) {
        const uint64_t before = mark();
        for (const Set& s : sets)
            EXPECT_EQ(set(w, port, s.id, s.value), 0) << s.id << " " << s.value;
        return writesSince(before, static_cast<uint32_t>(port));
    }
    // Fails the next `times` writes of design parameter `name`.
    void failWrite(const std::string& name, uint32_t times = 1) {
        px5sim::FaultRule rule;
        rule.function = "Fg_setParameterWithType";
        rule.name = name;
        rule.times = times;
        rule.result = -7;
        sim().failCall(rule);
    }

    static int32_t set(px5::testing::StartedEngine& w, int32_t port, int32_t sdkId, int32_t value) {
        return thrown([&] { w->setHandler(port, sdkId, value, true); });
    }
    static int32_t setReal(px5::testing::StartedEngine& w, int32_t port, int32_t sdkId,
                           double value) {
        return thrown([&] { w->setHandler(port, sdkId, value, true); });
    }
    template <typename T = int32_t>
    static T get(px5::testing::StartedEngine& w, int32_t port, int32_t sdkId) {
        T value{};
        int32_t type = PX5_TYPE_UINT;
        if constexpr (std::is_floating_point_v<T>) type = PX5_TYPE_DOUBLE;
        if constexpr (std::is_same_v<T, int64_t>) type = PX5_TYPE_UINT64;
        w->getHandler(port, sdkId, &value, type);
        return value;
    }
    static int32_t access(px5::testing::StartedEngine& w, int32_t port, int32_t sdkId) {
        const ParameterInfoNode* node = w->findNode(port, sdkId);
        return node == nullptr ? -1 : node->access;
    }
    // The access mode (RO, RW) of a parameter's register in the port's GenICam XML.
    static std::string xmlAccess(px5::testing::StartedEngine& w, int32_t port,
                                 const std::string& name) {
        uint32_t length = 0;
        if (w->getParameterInfoXML(nullptr, port, nullptr, &length) != 0) return "no XML";
        std::string xml(length, '\0');
        w->getParameterInfoXML(nullptr, port, xml.data(), &length);
        const size_t at = xml.find("Name=\"" + name + "_Reg\">");
        if (at == std::string::npos) return "no node";
        const size_t mode = xml.find("<AccessMode>", at) + 12;
        return xml.substr(mode, xml.find("</AccessMode>", mode) - mode);
    }
    // A design parameter of `port`'s camera process: "Device1_Process<port>_" + `rest`.
    static std::string portName(int32_t port, const std::string& rest) {
        return "Device1_Process" + std::to_string(port) + "_" + rest;
    }
};

#define DUAL_LINE_APPLETS(suite) \
    PX5_APPLET_TESTS(DualLine, suite, ::line_handler_test::kDualLineApplets)
#define SINGLE_LINE_APPLETS(suite) \
    PX5_APPLET_TESTS(SingleLine, suite, ::px5::single_line::kSingleLineApplets)

}  // namespace line_handler_test
