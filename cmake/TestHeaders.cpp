// The target whose precompiled header (GoogleTest and standard headers) the
// test programs reuse (cmake/Px5.cmake, px5_share_test_headers).
#include <gtest/gtest.h>
