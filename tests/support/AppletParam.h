// Tests parametrised over the applets' table sets (`const AppletTables*`):
// test names and messages show the applet's name.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tables/AppletTables.h"

namespace px5::testing {

using AppletParam = const px5::applet::AppletTables*;

inline std::string appletName(const px5::applet::AppletTables& tables) {
    return std::string(tables.identity.fixedName);
}

inline std::string appletParamName(const ::testing::TestParamInfo<AppletParam>& info) {
    return appletName(*info.param);
}

}  // namespace px5::testing

namespace px5::applet {
// Test names and messages show the applet's name, not the pointer.
inline void PrintTo(const AppletTables* tables, std::ostream* out) {
    *out << tables->identity.fixedName;
}
}  // namespace px5::applet

// One test per table set of `sets` (a container of `const AppletTables*`).
#define PX5_APPLET_TESTS(prefix, suite, sets)                          \
    INSTANTIATE_TEST_SUITE_P(prefix, suite, ::testing::ValuesIn(sets), \
                             ::px5::testing::appletParamName)
// The same over the table sets listed.
#define PX5_APPLET_TESTS_OF(prefix, suite, ...)                             \
    INSTANTIATE_TEST_SUITE_P(prefix, suite, ::testing::Values(__VA_ARGS__), \
                             ::px5::testing::appletParamName)
