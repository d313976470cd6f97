#include "px5/camera/CameraFormat.h"

#include <algorithm>
#include <array>

namespace px5::camera {
namespace {

// clang-format off
constexpr std::array<CameraFormat, 24> kFormats{{
    {8, 8, false, 0},     // single tap 8 bit
    {10, 10, false, 1},   // single tap 10 bit
    {12, 12, false, 2},   // single tap 12 bit
    {14, 14, false, 3},   // single tap 14 bit
    {16, 16, false, 4},   // single tap 16 bit
    {108, 8, false, 5},   // dual tap 8 bit
    {110, 10, false, 6},  // dual tap 10 bit
    {112, 12, false, 7},  // dual tap 12 bit
    {120, 8, false, 8},   // triple tap 8 bit
    {208, 8, false, 2},   // medium 4 tap 8 bit
    {210, 10, false, 3},  // medium 4 tap 10 bit
    {212, 12, false, 4},  // medium 4 tap 12 bit
    {214, 8, true, 2},    // medium RGB 24
    {216, 10, true, 0},   // medium RGB 30
    {218, 12, true, 1},   // medium RGB 36: 36 bits are three 12-bit components
    {219, 10, false, 0},  // medium 3 tap 10 bit
    {220, 12, false, 1},  // medium 3 tap 12 bit
    {308, 8, false, 0},   // full 8 tap 8 bit
    {310, 8, false, 1},   // full 10 tap 8 bit
    {311, 10, false, 3},  // full 8 tap 10 bit
    {320, 8, true, 0},    // full 8 tap RGB 24
    {321, 8, true, 1},    // full 10 tap RGB 24
    {322, 10, true, 3},   // full 8 tap RGB 30
    {500, 8, true, std::nullopt},  // RGB, parallel 8 bit: no camera mode
}};
// clang-format on

static_assert(std::is_sorted(kFormats.begin(), kFormats.end(),
                             [](const CameraFormat& a, const CameraFormat& b) {
                                 return a.code < b.code;
                             }));

}  // namespace

std::span<const CameraFormat> cameraFormats() {
    return kFormats;
}

std::optional<CameraFormat> findCameraFormat(std::int32_t code) {
    auto it =
        std::lower_bound(kFormats.begin(), kFormats.end(), code,
                         [](const CameraFormat& row, std::int32_t c) { return row.code < c; });
    if (it == kFormats.end() || it->code != code) return std::nullopt;
    return *it;
}

}  // namespace px5::camera
