// The tap-geometry sorter of a line camera: from the camera's tap geometry, the
// vantage point and the sensor or region width, every setting of the port's
// sorter. One computation serves every line configuration; what differs between
// configurations is data: the geometry table (which codes, how many taps, mirror
// presets, resort selects), the multiple the tap width is rounded up to, the
// length of the tap arrays and the form of the resort selects.
//
// A line camera sends `zones` pixels at once (its taps); the sorter may handle
// more taps than the camera sends (`tapCount`, with dummy taps). With
// `widthFromRegion` the line the sorter takes is the region of interest
// (x offset + width) while the line is not mirrored, else the whole sensor.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace px5::camera {

// The most taps a sorter array holds, and the most resort selects.
inline constexpr std::size_t kMaxSorterTaps = 10;
inline constexpr std::size_t kMaxResortSelects = 16;

struct LineGeometryRow {
    std::int32_t code = 0;
    std::uint32_t zones = 1;         // taps of the camera
    std::uint32_t tapCount = 1;      // taps of the sorter (more than zones: dummy taps)
    bool dummyTaps = false;          // the sorter's dummy-taps switch
    bool pairedTaps = false;         // neighbouring taps come in pairs (X2 geometries)
    bool widthFromRegion = false;    // line = x offset + width unless mirrored
    std::uint16_t mirrorPreset = 0;  // bit i: reference-tap mirror entry i starts at 1
    std::uint64_t resort = 0;        // 16 selects of 4 bits, select 0 the most significant
};

// How the sorter's parallel-resort selects are set.
enum class ResortSelects : std::uint8_t {
    None,       // the sorter has none
    Sixteen,    // the row's 16 selects, each group of four reversed when the line is mirrored
    FixedFour,  // four selects: 0 2 1 3 for paired taps, else 0 1 2 3, at either vantage point
};

struct LineSorterConfiguration {
    std::span<const LineGeometryRow> geometries;
    std::uint32_t widthMultiple = 4;  // tap width rounded up to it in the sorter width (1: not)
    std::uint32_t arrayLength = 4;    // entries of the tap-order and mirror arrays
    // Start values of the tap-order array (entries from the zone count on keep them).
    std::array<std::uint32_t, kMaxSorterTaps> tapOrderPreset{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ResortSelects selects = ResortSelects::Sixteen;
};

// The vantage points a line sorter takes: top-left, and top-right, which mirrors
// the line.
inline constexpr std::uint32_t kTopLeft = 0;
inline constexpr std::uint32_t kTopRight = 1;

struct LineSorterInputs {
    std::int32_t geometry = 0;
    std::uint32_t vantagePoint = kTopLeft;
    std::uint32_t sensorWidth = 0;
    std::uint32_t xOffset = 0;
    std::uint32_t width = 0;
};

// Every value one programming run writes.
struct LineSorterPlan {
    std::uint32_t sorterWidth = 0;  // the line the sorter stores
    std::uint32_t translateVantagePoint = 0;
    std::uint32_t tapWidth = 0;
    std::uint32_t tapCount = 0;
    std::uint32_t dummyTaps = 0;
    std::uint32_t arrayLength = 0;
    std::array<std::uint32_t, kMaxSorterTaps> tapOrder{};
    std::array<std::uint32_t, kMaxSorterTaps> tapMirror{};
    std::uint32_t selectCount = 0;
    std::array<std::uint32_t, kMaxResortSelects> selects{};
};

// The row of `code` in the configuration, or null.
const LineGeometryRow* findLineGeometry(const LineSorterConfiguration& configuration,
                                        std::int32_t code);

// The four selects of a sorter that has four: the middle pair swapped for
// paired taps.
constexpr std::array<std::uint32_t, 4> fixedFourSelects(bool pairedTaps) {
    return pairedTaps ? std::array<std::uint32_t, 4>{0, 2, 1, 3}
                      : std::array<std::uint32_t, 4>{0, 1, 2, 3};
}

// The plan of one run, or nothing (-6000, nothing written) for a code outside
// the configuration's table, a vantage point other than top-left and top-right,
// or a line whose sorter width does not fit 32 bits (the sums are formed in 64
// bits, so stored values that no setter checked cannot wrap).
std::optional<LineSorterPlan> planLineSorter(const LineSorterConfiguration& configuration,
                                             const LineSorterInputs& in);
// The same into `plan`, every field of it written; false, with `plan` left as
// it was, where the other gives nothing.
bool planLineSorter(const LineSorterConfiguration& configuration, const LineSorterInputs& in,
                    LineSorterPlan& plan);

// planLineSorter with the last plan kept: a plan of the configuration,
// geometry and vantage point of the last one takes every value but the two
// widths from it (they alone follow the line), so that a change of the region
// plans only those.
class LineSorterPlanner {
public:
    // The plan of `in`, as planLineSorter gives it, or null; valid until the
    // next call.
    const LineSorterPlan* plan(const LineSorterConfiguration& configuration,
                               const LineSorterInputs& in);

private:
    const LineSorterConfiguration* keptConfiguration = nullptr;  // null: nothing kept
    const LineGeometryRow* keptRow = nullptr;
    std::int32_t keptGeometry = 0;
    std::uint32_t keptVantagePoint = 0;
    LineSorterPlan kept;
};

// ---- The geometries of the Camera Link base configuration

inline constexpr std::int32_t kGeometry1X = 0x1100000;
inline constexpr std::int32_t kGeometry3X = 0x3100000;

// clang-format off
// code, zones, taps, dummy taps, paired, width from region, mirror preset, selects.
inline constexpr std::array<LineGeometryRow, 12> kBaseLineGeometries{{
    {0x1100000, 1, 1, false, false, true,  0b00, 0x0123456789abcdefULL},  // 1X
    {0x1200000, 1, 1, false, false, true,  0b00, 0x0123456789abcdefULL},  // 1X2
    {0x1300000, 1, 1, false, false, true,  0b00, 0x0123456789abcdefULL},  // 1X3
    {0x1400000, 1, 1, false, false, true,  0b00, 0x0123456789abcdefULL},  // 1X4
    {0x2100000, 2, 2, false, false, false, 0b00, 0x024613578ace9bdfULL},  // 2X
    {0x2110000, 2, 2, false, false, false, 0b10, 0x024675318acefdb9ULL},  // 2XE
    {0x2120000, 2, 2, false, false, false, 0b01, 0x64201357eca89bdfULL},  // 2XM
    {0x2200000, 2, 2, false, true,  false, 0b00, 0x0145236789cdabefULL},  // 2X2
    {0x2210000, 2, 2, false, true,  false, 0b10, 0x0145763289cdfebaULL},  // 2X2E
    {0x2220000, 2, 2, false, true,  false, 0b01, 0x54102367dc98abefULL},  // 2X2M
    {0x3100000, 3, 4, true,  false, false, 0b00, 0x048c159d26ae37bfULL},  // 3X
    {0x4100000, 4, 4, false, false, false, 0b00, 0x048c159d26ae37bfULL},  // 4X
}};
// clang-format on

// Four more four-tap geometries of the medium configuration's gray cameras
// (after 4X in their table): the far pair mirrored (E), and pairs of
// neighbouring taps (X2), plain and with the far pair mirrored.
// clang-format off
inline constexpr std::array<LineGeometryRow, 3> kMediumFourTapGeometries{{
    {0x4110000, 4, 4, false, false, false, 0b1100, 0x048c159dea62fb73ULL},  // 4XE
    {0x4200000, 4, 4, false, true,  false, 0b0000, 0x018923ab45cd67efULL},  // 4X2
    {0x4210000, 4, 4, false, true,  false, 0b1100, 0x018923abdc54fe76ULL},  // 4X2E
}};
// clang-format on

// Reached only in constant evaluation: a call turns a malformed table edit into
// a compile error.
inline void geometryTableError(const char*) {}

// `rows` without the row of `code` (N is one less than the rows).
template <std::size_t N, std::size_t M>
consteval std::array<LineGeometryRow, N> geometriesWithout(
    const std::array<LineGeometryRow, M>& rows, std::int32_t code) {
    static_assert(N + 1 == M);
    std::array<LineGeometryRow, N> out{};
    std::size_t next = 0;
    for (const LineGeometryRow& row : rows) {
        if (row.code == code) continue;
        if (next == N) {
            geometryTableError("the code is not in the table");
            return out;
        }
        out[next++] = row;
    }
    return out;
}

// `rows` followed by `more` (N is the sum of their sizes); a code listed twice
// stops the build.
template <std::size_t N, std::size_t M, std::size_t K>
consteval std::array<LineGeometryRow, N> geometriesJoined(
    const std::array<LineGeometryRow, M>& rows, const std::array<LineGeometryRow, K>& more) {
    static_assert(N == M + K);
    std::array<LineGeometryRow, N> out{};
    for (std::size_t i = 0; i < M; ++i)
        out[i] = rows[i];
    for (std::size_t i = 0; i < K; ++i)
        out[M + i] = more[i];
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (out[i].code == out[j].code) geometryTableError("a code is listed twice");
        }
    }
    return out;
}

// ---- The medium configuration's line cameras

// The base geometries without 3X: the RGB line cameras', which have no dummy tap.
inline constexpr std::array<LineGeometryRow, 11> kLineGeometriesWithout3X =
    geometriesWithout<11>(kBaseLineGeometries, kGeometry3X);

// The medium line sorter (the RGB line cameras of the medium and full
// configurations, and the full configuration's RGB area camera): the
// geometries without 3X, the tap width rounded up to 4 in the sorter width
// (what the taps leave of the line is dropped), sixteen resort selects.
inline constexpr LineSorterConfiguration kMediumLineSorter{kLineGeometriesWithout3X};

// The medium gray line camera: the base configuration's twelve geometries (3X
// with its dummy tap) and the three further four-tap geometries, on the same
// sorter as the base configuration.
inline constexpr std::array<LineGeometryRow, 15> kMediumGrayLineGeometries =
    geometriesJoined<15>(kBaseLineGeometries, kMediumFourTapGeometries);
inline constexpr LineSorterConfiguration kMediumGrayLineSorter{kMediumGrayLineGeometries};

// ---- The full configuration's cameras (8 or 10 pixels per clock)

// Seven geometries: one zone of the whole line (1X8, 1X10, the line taken from
// the region unless mirrored), four zones of tap pairs (4X2, 4X2E with the far
// pairs' mirrors preset at entries 2, 3, 7 and 8) on five sorter taps with a
// dummy tap, five zones of pairs (5X2), eight zones on ten sorter taps with a
// dummy tap (8X) and ten zones (10X).
// clang-format off
inline constexpr std::array<LineGeometryRow, 7> kFullConfigurationGeometries{{
    {0x1800000, 1,  1,  false, false, true,  0b000000000, 0},  // 1X8
    {0x1A00000, 1,  1,  false, false, true,  0b000000000, 0},  // 1X10
    {0x4200000, 4,  5,  true,  true,  false, 0b000000000, 0},  // 4X2
    {0x4210000, 4,  5,  true,  true,  false, 0b110001100, 0},  // 4X2E
    {0x5200000, 5,  5,  false, true,  false, 0b000000000, 0},  // 5X2
    {0x8100000, 8,  10, true,  false, false, 0b000000000, 0},  // 8X
    {0xA100000, 10, 10, false, false, false, 0b000000000, 0},  // 10X
}};
// clang-format on

// The full configuration's sorter (the area cameras' and the line cameras'):
// ten-entry tap arrays whose last two entries start at 8, the tap width
// rounded up to 8 in the sorter width, no resort selects.
inline constexpr LineSorterConfiguration kFullConfigurationSorter{
    kFullConfigurationGeometries, 8, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}, ResortSelects::None};

}  // namespace px5::camera
