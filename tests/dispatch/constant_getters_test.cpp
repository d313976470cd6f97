// The constant getters of every applet, read through the typed get of its
// plug-in on every port: the pixel depth and the lookup table's bit counts,
// which differ by camera and colour, and the implementation type, version and
// revision, which every applet answers alike, with its HAP file's name and
// number of processes. Each applet's row is written here on its own, so that
// a constant a member inherits from its family's records without its own
// value shows as a difference.
#include <string>
#include <string_view>

#include "DispatchTest.h"
#include "SingleAreaAppletTables.h"
#include "SingleLineAppletTables.h"

namespace dispatch_test {
namespace {

struct Constants {
    std::string_view applet;
    std::int32_t pixelDepth;
    std::int32_t lutInBits;
    std::int32_t lutOutBits;
};

// clang-format off
constexpr Constants kConstants[] = {
    // Dual base area: 12-bit pixels; Selvar's gray table maps 12 to 16 bits,
    // Dravos' colour tables 8 to 8.
    {"Tavrin", 12, 12, 12}, {"Selvar", 12, 12, 16}, {"Dravos", 12, 8, 8},
    // Dual base line: Morvek's 16-bit gray output, Quenlo's 8-bit colours.
    {"Morvek", 16, 12, 16}, {"Quenlo", 8, 8, 8},
    // Single area: the full cameras 10 bits, the medium ones 12.
    {"Krestal", 10, 10, 10}, {"Nuvart", 10, 10, 10}, {"Wendor", 10, 10, 10},
    {"Ganvey", 12, 12, 12}, {"Vosket", 12, 12, 12}, {"Jermot", 12, 12, 12},
    // Single line: the same split.
    {"Ostrel", 12, 12, 12}, {"Rilkan", 12, 12, 12}, {"Pelmar", 10, 10, 10},
    {"Halvin", 10, 10, 10},
};
// clang-format on

class ConstantGetters : public DispatchTest {};

TEST_P(ConstantGetters, EveryPortAnswersTheApplicationsConstants) {
    const Constants* row = nullptr;
    for (const Constants& candidate : kConstants) {
        if (candidate.applet == applet()) row = &candidate;
    }
    ASSERT_NE(row, nullptr) << "no constants for " << applet();
    const struct {
        std::string_view name;
        std::int32_t value;
    } expected[] = {
        {"FG_PIXELDEPTH", row->pixelDepth},
        {"FG_LUT_IN_BITS", row->lutInBits},
        {"FG_LUT_OUT_BITS", row->lutOutBits},
        {"FG_LUT_IMPLEMENTATION_TYPE", 0},
        {"FG_APPLET_VERSION", 2},
        {"FG_APPLET_REVISION", 1},
    };
    auto& a = start(1);
    for (std::uint32_t dma = 0; dma < tables().layout.ports.size(); ++dma) {
        for (const auto& constant : expected) {
            std::int32_t value = -1;
            EXPECT_EQ(a.get(id(constant.name), &value, dma, PX5_TYPE_INT), 0)
                << constant.name << " dma " << dma;
            EXPECT_EQ(value, constant.value) << constant.name << " dma " << dma;
        }
        char hapFile[64] = {};
        EXPECT_EQ(a.get(id("FG_HAP_FILE"), hapFile, dma, PX5_TYPE_CHAR_PTR), 0);
        EXPECT_EQ(std::string(hapFile), applet() + ".hap") << "dma " << dma;
        EXPECT_EQ(a.getInt(id("FG_NR_OF_PROCESSES"), dma), tables().layout.ports.size());
    }
}

DISPATCH_APPLETS(ConstantGetters);
PX5_APPLET_TESTS(SingleArea, ConstantGetters, ::px5::single_area::kSingleAreaApplets);
PX5_APPLET_TESTS(SingleLine, ConstantGetters, ::px5::single_line::kSingleLineApplets);

}  // namespace
}  // namespace dispatch_test
