// Two threads set the board-wide selectors through the two ports at once,
// without the instance's parameter lock (as a configuration load does): each
// selector's shared pair and its design parameters end consistent and both
// ports report the same pair; the run is clean under ThreadSanitizer.
#include <thread>

#include "LineHandlerTest.h"
#include "handlers/SignalTranslation.h"

namespace line_handler_test {
namespace {

// A board-wide selector's parameters and its design base name.
struct Selector {
    int32_t source;
    int32_t polarity;
    std::string base;
};

std::vector<Selector> boardSelectors() {
    std::vector<Selector> all;
    for (int32_t n = 0; n < 8; ++n) {
        all.push_back({id::kGpo0Source + n, id::kGpo0Polarity + n,
                       "OutputMapping_SelectGPO_Select" + std::to_string(n)});
    }
    for (int32_t n = 0; n < 2; ++n) {
        all.push_back({id::kFrontGpo0Source + n, id::kGpo0Polarity + 8 + n,
                       "OutputMapping_SelectFrontGPO_Select" + std::to_string(n)});
        all.push_back({id::kAnalyzer0Source + 10 * n, id::kAnalyzer0Polarity + 10 * n,
                       "Analyzer_Analyzer" + std::to_string(n) + "_Select"});
        all.push_back({id::kEvent0Source + 2 * n, id::kEvent0Polarity + 2 * n,
                       "Events_SelectCustomSignalEvent" + std::to_string(n)});
    }
    return all;
}

using RoutingThreads = LineHandlerTest;

TEST_P(RoutingThreads, TwoPortsSettingBoardWideSelectorsKeepThemConsistent) {
    StartedLineApplet w(tables());
    const std::vector<Selector> selectors = boardSelectors();
    // Sources every selector accepts, the constants among them.
    const std::array<int32_t, 6> sources{2000, 2012, 4, 1021, 5, 1111};
    sim().setJournaling(false);
    auto run = [&](int32_t port) {
        for (int round = 0; round < 30; ++round) {
            for (size_t k = 0; k < selectors.size(); ++k) {
                const size_t pick = static_cast<size_t>(round) + k + static_cast<size_t>(port);
                w->setHandler(port, selectors[k].source, sources[pick % sources.size()], true);
                w->setHandler(port, selectors[k].polarity, static_cast<int32_t>(pick % 2), true);
            }
            w->setHandler(port, id::kDigitalOutput, (round + port) % 4, true);
        }
    };
    std::thread portA(run, 0);
    std::thread portB(run, 1);
    portA.join();
    portB.join();
    sim().setJournaling(true);
    auto design = sim().design(1);
    for (const Selector& s : selectors) {
        const px5::applet::SignalPair pair{get(w, 0, s.source), get(w, 0, s.polarity)};
        EXPECT_EQ(get(w, 1, s.source), pair.source) << s.base;
        EXPECT_EQ(get(w, 1, s.polarity), pair.polarity) << s.base;
        const px5::applet::SignalSelect expected = px5::applet::selectSignal(
            px5::applet::kTwoCameraSignalSelects, pair.source, pair.polarity);
        const std::string base = "Device1_Process2_Trigger_" + s.base;
        EXPECT_EQ(design.integer(base + "_SelectSignal_Select"), expected.select) << s.base;
        EXPECT_EQ(design.integer(base + "_Polarity_Invert"), expected.invert) << s.base;
    }
}

DUAL_LINE_APPLETS(RoutingThreads);

}  // namespace
}  // namespace line_handler_test
