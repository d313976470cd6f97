// The setter convention without a board: validation bounds, the cached value
// kept or restored whatever ends the programming, the throwOnError rule,
// updaters that never fail and the cached fields getters answer.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <gtest/gtest.h>

#include "port/Handler.h"
#include "port/SetterConvention.h"

namespace {

using namespace px5::applet;

constexpr int kRefused = -6000;

TEST(SetterConvention, DoubleBoundsRefuseNanAndInfinities) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        bool accepted;
    } cases[] = {{0.0, true},      {3.9990234375, true}, {-0.0, true}, {4.0, false},
                 {-1e-300, false}, {nan, false},         {inf, false}, {-inf, false}};
    for (const Case& c : cases) {
        bool accepted = true;
        try {
            checkDoubleBounds(c.value, 0.0, 3.9990234375);
        } catch (int code) {
            EXPECT_EQ(code, kRefused);
            accepted = false;
        }
        EXPECT_EQ(accepted, c.accepted) << c.value;
    }
    // Unbounded rows still refuse what is not a number.
    EXPECT_THROW(checkDoubleBounds(nan, -inf, inf), int);
    EXPECT_THROW(checkDoubleBounds(inf, -inf, inf), int);
}

// A caller's 32-bit word widens as its type code says: 1 signed, 2 unsigned.
TEST(SetterConvention, ThirtyTwoBitCodesWidenAsTheirNamesSay) {
    const std::int32_t word = -2;
    EXPECT_EQ(valueAs<std::int64_t>(&word, PX5_TYPE_INT), -2);
    EXPECT_EQ(valueAs<std::int64_t>(&word, PX5_TYPE_UINT), 4294967294);
    EXPECT_EQ(valueAs<double>(&word, PX5_TYPE_INT), -2.0);
    EXPECT_EQ(valueAs<double>(&word, PX5_TYPE_UINT), 4294967294.0);
    EXPECT_EQ(valueAs<std::int32_t>(&word, PX5_TYPE_UINT), -2);
}

TEST(SetterConvention, IntegerBoundsAreInclusive) {
    EXPECT_NO_THROW(checkIntegerBounds(2, 2, 2147483646));
    EXPECT_NO_THROW(checkIntegerBounds(2147483646, 2, 2147483646));
    EXPECT_THROW(checkIntegerBounds(1, 2, 2147483646), int);
    EXPECT_THROW(checkIntegerBounds(2147483647, 2, 2147483646), int);
}

struct Outcome {
    int cached;
    int thrown;  // 0: returned normally
    bool taken;  // what applySetting returned (false when it threw)
};

// Runs applySetting on a field holding 1 with the new value 5.
template <typename Validate, typename Program>
Outcome run(bool throwOnError, Validate validate, Program program) {
    int field = 1;
    int code = 0;
    bool taken = false;
    try {
        taken = applySetting(throwOnError, validate, field, 5, [&] { program(field); });
    } catch (int c) {
        code = c;
    }
    return {field, code, taken};
}

TEST(SetterConvention, StoresKeepsOrRestoresTheCachedValue) {
    const auto pass = [] {};
    const auto refuse = [] { throw kRefused; };
    const auto programOk = [](int& seen) { EXPECT_EQ(seen, 5); };
    const auto programFails = [](int&) { throw -5; };
    struct Case {
        const char* what;
        Outcome outcome;
        Outcome expected;
    } cases[] = {
        {"stored", run(true, pass, programOk), {5, 0, true}},
        {"refused, thrown", run(true, refuse, programOk), {1, kRefused, false}},
        {"refused, quiet", run(false, refuse, programOk), {1, 0, false}},
        {"design failed, thrown", run(true, pass, programFails), {1, -5, false}},
        {"design failed, quiet", run(false, pass, programFails), {1, 0, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.outcome.cached, c.expected.cached) << c.what;
        EXPECT_EQ(c.outcome.thrown, c.expected.thrown) << c.what;
        EXPECT_EQ(c.outcome.taken, c.expected.taken) << c.what;
    }
}

TEST(SetterConvention, OtherExceptionsRestoreAndPass) {
    int field = 1;
    EXPECT_THROW(applySetting(
                     false, [] {}, field, 5, [] { throw std::runtime_error("not a code"); }),
                 std::runtime_error);
    EXPECT_EQ(field, 1);
}

// A cached field is found in its feature's block of the port's values, and a
// getter answers an unsigned field as its 32-bit word, every other field in
// its own type.
TEST(SetterConvention, CachedFieldsAndTheirAnswers) {
    PortValues values;
    EXPECT_EQ(&fieldOf<&AreaTriggerValues::queueOnThreshold>(values),
              &values.areaTrigger.queueOnThreshold);
    EXPECT_EQ(&fieldOf<&OutputValues::statisticsSource>(values), &values.outputs.statisticsSource);
    EXPECT_EQ(&fieldOf<&DebugValues::file>(values), &values.debug.file);
    static_assert(std::is_same_v<FieldAnswer<&AreaTriggerValues::queueOnThreshold>, std::int32_t>);
    static_assert(std::is_same_v<FieldAnswer<&DebugValues::writePixel>, std::int64_t>);
    static_assert(std::is_same_v<FieldAnswer<&ColourFormatValues::scalingFactorRed>, double>);
}

}  // namespace
