// The signal translation as tables: every signal identifier at every polarity
// through both translation tables, and the legacy CC codes decoded and
// encoded on each camera.
#include <gtest/gtest.h>

#include "DualLineEnumEntries.h"
#include "StartedEngine.h"
#include "handlers/SignalTranslation.h"

namespace line_handler_test {
namespace {

using px5::applet::SignalPair;
using px5::applet::SignalSelect;
using px5::testing::thrown;

// The design's select code of each signal the two-camera board routes.
struct Expected {
    // The signal identifier passed to selectSignal.
    int32_t signal;
    // The design select code the identifier must translate to.
    int32_t select;
    // Set for signals that the one-camera table must reject with -2031.
    bool secondCamera;
};
// clang-format off
constexpr Expected kSignals[] = {
    {2000, 1, false}, {2001, 2, false}, {2002, 3, false}, {2007, 4, false}, {2008, 5, false},
    {2010, 6, true}, {2011, 7, true}, {2012, 8, true}, {2017, 9, true}, {2018, 10, true},
    {1001, 21, false}, {1011, 22, false}, {1021, 23, false}, {1031, 24, false},
    {1041, 25, false}, {1051, 26, false}, {1061, 27, false}, {1071, 28, false},
    {1081, 29, false}, {1091, 30, false}, {1101, 31, false}, {1111, 32, false},
    {2100, 33, false}, {2101, 34, false}, {2102, 35, false}, {2103, 36, false},
    {2110, 37, true}, {2111, 38, true}, {2112, 39, true}, {2113, 40, true},
};
// clang-format on

TEST(SignalTranslation, EverySignalAtEveryPolarity) {
    // Both tables run the same cases. Only the rows marked secondCamera behave differently between
    // them.
    for (const auto* table :
         {&px5::applet::kTwoCameraSignalSelects, &px5::applet::kOneCameraSignalSelects}) {
        const bool oneCamera = table == &px5::applet::kOneCameraSignalSelects;
        for (const Expected& e : kSignals) {
            // Polarity 7 checks that any value other than 0 translates like 1: the invert flag is
            // 1 only for polarity 0.
            for (int32_t polarity : {0, 1, 7}) {
                if (oneCamera && e.secondCamera) {
                    EXPECT_EQ(
                        thrown([&] { px5::applet::selectSignal(*table, e.signal, polarity); }),
                        -2031)
                        << e.signal;
                    continue;
                }
                EXPECT_EQ(px5::applet::selectSignal(*table, e.signal, polarity),
                          (SignalSelect{e.select, polarity == 0 ? 1 : 0}))
                    << e.signal << " polarity " << polarity << (oneCamera ? " one camera" : "");
            }
        }
        // The constants ignore the polarity.
        for (int32_t polarity : {0, 1}) {
            // Constant 4 gives select 0 without inversion, and constant 5 gives select 0 inverted,
            // at any polarity.
            EXPECT_EQ(px5::applet::selectSignal(*table, 4, polarity), (SignalSelect{0, 0}));
            EXPECT_EQ(px5::applet::selectSignal(*table, 5, polarity), (SignalSelect{0, 1}));
        }
        // Identifiers next to real ones, such as 1000, 1002 and 2003, as well as 0, -1 and 3000,
        // all throw -2031.
        for (int32_t unknown : {3000, 1002, 2003, 0, -1, 1000})
            EXPECT_EQ(thrown([&] { px5::applet::selectSignal(*table, unknown, 1); }), -2031)
                << unknown;
    }
    // 32 equals the 30 signals above plus the constants 4 and 5. 23 equals the 21 signals without
    // secondCamera plus the same two constants.
    EXPECT_EQ(px5::applet::kTwoCameraSignalRows.size(), 32u);
    EXPECT_EQ(px5::applet::kOneCameraSignalRows.size(), 23u);
}

TEST(SignalTranslation, LegacyCodesSurviveDecodeThenEncodeOnEachCamera) {
    const auto& codes = px5::dual_line::detail::kLegacyCcSelects;
    // Each legacy code is decoded and then encoded again on both cameras, and must come back
    // unchanged.
    ASSERT_EQ(codes.size(), 33u);
    for (int32_t camera : {0, 1}) {
        for (const px5::applet::EnumEntry& entry : codes) {
            const auto mapping = px5::applet::decodeCcSelect(entry.value, camera);
            // -1 decodes to no mapping, so there is nothing to encode.
            if (entry.value == -1) {
                EXPECT_FALSE(mapping.has_value());
                continue;
            }
            ASSERT_TRUE(mapping.has_value()) << entry.symbol;
            EXPECT_EQ(px5::applet::encodeCcSelect(*mapping, camera), entry.value)
                << entry.symbol << " camera " << camera;
        }
    }
    // 1000 decodes to signal 1001 at polarity 0, camera 1's code 6 decodes to 2010 at polarity 0,
    // and code 4 keeps the constant with polarity 1.
    EXPECT_EQ(px5::applet::decodeCcSelect(1000, 0), (SignalPair{1001, 0}));
    EXPECT_EQ(px5::applet::decodeCcSelect(6, 1), (SignalPair{2010, 0}));
    EXPECT_EQ(px5::applet::decodeCcSelect(4, 1), (SignalPair{4, 1}));
    // 3 is not a legacy code, so decoding it throws -2031.
    EXPECT_EQ(thrown([] { px5::applet::decodeCcSelect(3, 0); }), -2031);
    // Only the port's own camera has legacy codes; LVAL, FVAL and transfers none.
    EXPECT_EQ(px5::applet::encodeCcSelect({2010, 1}, 0), -1);
    EXPECT_EQ(px5::applet::encodeCcSelect({2010, 1}, 1), 0);
    EXPECT_EQ(px5::applet::encodeCcSelect({2000, 1}, 1), -1);
    for (int32_t polarity : {0, 1}) {
        // 2007 and 2100 have no code at either polarity, while constant 5 encodes to 5 at both.
        EXPECT_EQ(px5::applet::encodeCcSelect({2007, polarity}, 0), -1);
        EXPECT_EQ(px5::applet::encodeCcSelect({2100, polarity}, 0), -1);
        EXPECT_EQ(px5::applet::encodeCcSelect({5, polarity}, 1), 5);
    }
    // Any polarity but FG_HIGH counts as low.
    EXPECT_EQ(px5::applet::encodeCcSelect({1031, 7}, 0), 1030);
    EXPECT_EQ(px5::applet::encodeCcSelect({2002, 7}, 0), 8);
}

}  // namespace
}  // namespace line_handler_test
