// The bounds of the dual line-scan applets' setters through the typed set of
// their plug-ins, as one table of sets in order: the value just inside is
// taken, the value just outside answers -6000 and leaves the port's value.
#include <cmath>
#include <string>
#include <vector>

#include "DispatchTest.h"

namespace dispatch_test {
namespace {

// Sets and reads one parameter on one port in the form its table record gives, so a single step
// table serves double, 64-bit and plain integer parameters.
class Boundaries : public DispatchTest {
protected:
    // The parameter's value on `dma` in its own form (doubles and 64-bit
    // integers exactly, as long double).
    long double valueOf(px5sim::host::AppletInstance& a, const px5::applet::SdkParameter& record,
                        std::uint32_t dma) {
        // Doubles are read through getDouble. Int64 parameters are read with PX5_TYPE_UINT64 and
        // all other forms with PX5_TYPE_UINT, into a zeroed 64-bit value; a failed read is
        // reported but still returns that value.
        if (record.form == px5::applet::ValueForm::Double) return a.getDouble(record.id, dma);
        std::int64_t value = 0;
        const std::int32_t type =
            record.form == px5::applet::ValueForm::Int64 ? PX5_TYPE_UINT64 : PX5_TYPE_UINT;
        EXPECT_EQ(a.get(record.id, &value, dma, type), 0) << record.name;
        return static_cast<long double>(value);
    }
    // Returns the set's result code unchanged so the test can compare it with 0 or kRefused. The
    // integer forms truncate the long double toward zero.
    std::int32_t set(px5sim::host::AppletInstance& a, const px5::applet::SdkParameter& record,
                     long double value, std::uint32_t dma) {
        switch (record.form) {
            case px5::applet::ValueForm::Double:
                return a.setDouble(record.id, static_cast<double>(value), dma);
            case px5::applet::ValueForm::Int64: {
                const auto wide = static_cast<std::int64_t>(value);
                return a.set(record.id, &wide, dma, PX5_TYPE_UINT64);
            }
            default:
                return a.setInt(record.id, static_cast<std::int64_t>(value), dma, PX5_TYPE_UINT);
        }
    }
};

// The result every refused step expects.
constexpr std::int32_t kRefused = -6000;

TEST_P(Boundaries, ValuesJustInsideAreTakenJustOutsideRefused) {
    struct Step {
        const char* name;
        long double value;
        std::int32_t result;
    };
    // 2 to the 57th, the first pixel value the setter refuses.
    const long double pixels = std::ldexp(1.0L, 57);
    // The steps run in this order on one instance, and each depends on the values earlier ones
    // left. Phase 3 is refused under period 3, period 1 is refused while the phase is 1, and
    // setting the phase to 0 first lets period 1 through, ending at period 1 and phase 0.
    std::vector<Step> steps = {
        // The phase stays below the period, the period at most 256.
        {"FG_IMG_SELECT_PERIOD", 3, 0},
        {"FG_IMG_SELECT", 3, kRefused},
        {"FG_IMG_SELECT", 2, 0},
        {"FG_IMG_SELECT_PERIOD", 257, kRefused},
        {"FG_IMG_SELECT_PERIOD", 256, 0},
        {"FG_IMG_SELECT", 1, 0},
        {"FG_IMG_SELECT_PERIOD", 1, kRefused},
        {"FG_IMG_SELECT", 0, 0},
        {"FG_IMG_SELECT_PERIOD", 1, 0},
        {"FG_TIMEOUT", 1, kRefused},
        {"FG_TIMEOUT", 2147483647, kRefused},
        {"FG_TIMEOUT", 2, 0},
        {"FG_TIMEOUT", 2147483646, 0},
        {"FG_DEBUGWRITEPIXEL", pixels, kRefused},
        {"FG_DEBUGWRITEPIXEL", pixels - 1, 0},
    };
    // The white-balance gains of the RGB member: 0 to 3.9990234375.
    for (const char* gain :
         {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN"}) {
        // Only an applet that has the red, blue and green gains gets these steps.
        if (tables().standardParameter(gain) == nullptr) continue;
        steps.push_back({gain, 0.0L, 0});
        // The steps are 1/1024 apart, so the value refused below the range is -1/1024 and the one
        // refused above it is 4.0.
        steps.push_back({gain, -0.0009765625L, kRefused});
        steps.push_back({gain, 3.9990234375L, 0});
        steps.push_back({gain, 3.9990234375L + 0.0009765625L, kRefused});
    }
    auto& a = start(1);
    // Each port runs the same steps in turn, starting from that port's own current values.
    for (const std::uint32_t dma : {0u, 1u}) {
        for (const Step& step : steps) {
            const px5::applet::SdkParameter& record = *tables().standardParameter(step.name);
            // Read before the set, so a refused step can be checked to leave the port's value
            // where it was.
            const long double before = valueOf(a, record, dma);
            EXPECT_EQ(set(a, record, step.value, dma), step.result)
                << step.name << " " << static_cast<double>(step.value) << " dma " << dma;
            // An accepted set must read back exactly as written; a refused one must read back the
            // earlier value.
            EXPECT_EQ(valueOf(a, record, dma), step.result == 0 ? step.value : before)
                << step.name << " " << static_cast<double>(step.value) << " dma " << dma;
        }
    }
}

// The RGB member's three colour tables: 256 entries of at most 255, as single
// entries and as runs.
TEST_P(Boundaries, ColourTablesHold256EntriesUpTo255) {
    const std::vector<const char*> names = {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN",
                                            "FG_LUT_VALUE_BLUE"};
    if (tables().standardParameter(names[0]) == nullptr) {
        // The gray member has its one table of 4096 entries instead.
        EXPECT_NE(tables().standardParameter("FG_LUT_VALUE"), nullptr);
        return;
    }
    struct Entry {
        std::uint32_t value, index;
        std::int32_t result;
    };
    struct Run {
        std::uint32_t first, count, value;
        std::int32_t result;
    };
    auto& a = start(1);
    for (const char* name : names) {
        const std::int32_t table = id(name);
        for (const std::uint32_t dma : {0u, 1u}) {
            // Each entry set passes {value, index}. Index 255 with value 255 is the top accepted,
            // index 256 and value 256 are refused, and the last step sets entry 0 to 0.
            for (const Entry& e : {Entry{255, 255, 0}, Entry{255, 256, kRefused},
                                   Entry{256, 0, kRefused}, Entry{0, 0, 0}}) {
                const std::uint32_t entry[2] = {e.value, e.index};
                EXPECT_EQ(a.set(table, entry, dma, PX5_TYPE_ARRAY_ELEMENT), e.result)
                    << name << " entry " << e.index << "=" << e.value << " dma " << dma;
            }
            // The read fills read[0] with the value at index read[1]; 255 must still be there
            // after the refused entry sets.
            std::uint32_t read[2] = {0, 255};
            ASSERT_EQ(a.get(table, read, dma, PX5_TYPE_ARRAY_ELEMENT), 0);
            EXPECT_EQ(read[0], 255u) << name;
            // Runs are given as first, count and value. The full 256 entries at 255 are taken,
            // while each of these is refused: 257 entries, 255+2 crossing the end, a start of 256
            // even with count 0, and a value of 256.
            for (const Run& r :
                 {Run{0, 256, 255, 0}, Run{0, 257, 1, kRefused}, Run{255, 2, 1, kRefused},
                  Run{256, 0, 1, kRefused}, Run{10, 5, 256, kRefused}}) {
                std::vector<std::uint32_t> values(r.count, r.value);
                ParameterArrayAccess block{PX5_TYPE_INT, r.first, r.count, values.data()};
                EXPECT_EQ(a.set(table, &block, dma, PX5_TYPE_ARRAY_RUN), r.result)
                    << name << " run " << r.first << "+" << r.count << " dma " << dma;
            }
            // Seeded with 7 so any entry the read leaves unwritten shows up. All 256 must be 255,
            // which proves the full run overwrote entry 0's earlier 0 and no refused run wrote any
            // part of its range.
            std::vector<std::uint32_t> back(256, 7);
            ParameterArrayAccess whole{PX5_TYPE_INT, 0, 256, back.data()};
            ASSERT_EQ(a.get(table, &whole, dma, PX5_TYPE_ARRAY_RUN), 0);
            EXPECT_EQ(back, std::vector<std::uint32_t>(256, 255)) << name << " dma " << dma;
        }
    }
}

PX5_APPLET_TESTS_OF(DualLine, Boundaries, &::px5::dual_line::kMorvek, &::px5::dual_line::kQuenlo);

}  // namespace
}  // namespace dispatch_test
