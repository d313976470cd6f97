// Identity of the dual base area applets: the wrapper's identity texts, what the Info
// export answers without an instance, and the cached values each port starts with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "DualAreaVariant.h"
#include "TableRows.h"

namespace px5::dual_area {

using DualAreaIdentity = px5::applet::AppletIdentityRow;

namespace detail {

inline constexpr std::string_view kVendor = "Orvane GmbH";
inline constexpr std::string_view kWrapperVersion = "0.3";
inline constexpr std::string_view kCategory = "Kestrum:Area";
inline constexpr std::string_view kInfoVersion = "2.1.0.0";

// clang-format off
inline constexpr std::array<DualAreaIdentity, 3> kIdentities{{
    {appletName(DualAreaVariant::Tavrin), "Tavrin.hap", kVendor, kWrapperVersion, 0, 2,
     "Advanced Kestrum with 12Bit image processing, high quality extended Bayer (HQe) demosaicing, white balancing and lookup table for two Camera Link BASE configuration grayscale area scan cameras with Bayer CFA and high resolution sensor.",
     kCategory,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl",
     kInfoVersion, "3f6c2a91-7d4e-4b8a-9c1f-5e2d7a0b4c63", "b81e5d27-0c3a-4f69-8e2d-1a7c9b3f6e05",
     3205, 10, 0},
    {appletName(DualAreaVariant::Selvar), "Selvar.hap", kVendor, kWrapperVersion, 0, 2,
     "Advanced Kestrum with 16Bit image processing and lookup table for two Camera Link BASE configuration monochrome area scan cameras and high resolution sensor.",
     kCategory,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl",
     kInfoVersion, "5a9d3e72-1b6f-4c08-a4e3-7d2b8c1f9a46", "e27c4b19-8f3d-4a5e-b6c1-0d9a3f7e2b58",
     3096, 9, 0},
    {appletName(DualAreaVariant::Dravos), "Dravos.hap", kVendor, kWrapperVersion, 0, 2,
     "Advanced Kestrum with 8Bit image processing per component and lookup table for two Camera Link BASE configuration RGB area scan cameras and high resolution sensor.",
     kCategory,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl",
     kInfoVersion, "9c4f1e83-6a2d-4b7c-8e5f-3b1d0a9c7e24", "14b8e6d3-2c9f-4e1a-9d7b-6f3a5c8e0b91",
     3138, 8, 1},
}};
// clang-format on

// Each row belongs to its variant, and the HAP file is named after the applet.
consteval bool identitiesAgree() {
    for (std::size_t i = 0; i < kIdentities.size(); ++i) {
        const DualAreaIdentity& row = kIdentities[i];
        if (row.fixedName != appletName(kAllVariants[i])) return false;
        if (row.hapFileName.size() != row.fixedName.size() + 4 ||
            !row.hapFileName.starts_with(row.fixedName) || !row.hapFileName.ends_with(".hap"))
            return false;
    }
    return true;
}
static_assert(identitiesAgree());

}  // namespace detail

constexpr const DualAreaIdentity& identity(DualAreaVariant variant) {
    return detail::kIdentities[static_cast<std::size_t>(variant)];
}

// The applet's icon: a PNG image of identity(variant).iconSize bytes in constant data.
std::span<const unsigned char> appletIcon(DualAreaVariant variant) noexcept;

// Info 0x1070: the four-number version, the build date (YYYYMMDD) and the build time
// (HHMMSS) of this library, joined by points. NUL-terminated.
std::string_view infoVersionWithBuildStamp(DualAreaVariant variant) noexcept;

// Info types whose answer is a constant of the family and that write nothing
// (0x900, which also writes 0 to the value, and 0x350, the applet's own, are answered
// by the Info switch).
using px5::applet::InfoConstant;
inline constexpr std::array<InfoConstant, 14> kInfoConstants{{
    {0x410, 0},
    {0x415, 1},
    {0x700, 2},
    {0x750, 2},
    {0x760, 2},
    {0x800, 0x20001},
    {0x870, 0},
    {0x880, 30097},  // the magic number handed to the HAP runtime with a HAP file
    {0x890, 0},
    {0xA00, 0},
    {0xB00, 1},
    {0xC00, 0},
    {0xD00, 0},
    {0x1200, 2},  // camera processes
}};

namespace detail {
// The applets' icons and the library's version with build stamp (version,
// date YYYYMMDD and time HHMMSS joined by points, NUL-terminated), defined
// in DualAreaIdentity.cpp.
inline constexpr std::size_t kStampSize = kInfoVersion.size() + 1 + 8 + 1 + 6;
extern const std::array<unsigned char, kIdentities[0].iconSize> kTavrinIcon;
extern const std::array<unsigned char, kIdentities[1].iconSize> kSelvarIcon;
extern const std::array<unsigned char, kIdentities[2].iconSize> kDravosIcon;
extern const std::array<char, kStampSize + 1> kBuildStamp;
}  // namespace detail

// One pulse-form generator's defaults.
struct PulseFormDefaults {
    std::int32_t downscale = 1;
    std::int32_t downscalePhase = 0;
    double delayMicroseconds = 0.0;
    double widthMicroseconds = 4.0;
};

// The values both ports of an instance start with, by standard parameter. Fields of a
// parameter the variant does not have are marked by the `has...` flags; the lookup
// tables start all 0 with `lutEntries` entries each.
struct PortDefaults {
    std::int32_t timeout = 1000000;        // FG_TIMEOUT
    std::int32_t cameraLinkCamType = 108;  // FG_CL_DUALTAP_8_BIT
    std::int32_t useDval = 1;              // FG_YES
    std::int32_t cameraLinkCoreReset = 0;
    std::int32_t debugSource = 0;
    std::int32_t debugInEnable = 0;  // FG_OFF
    std::int32_t debugInsert = 1;    // FG_APPLY
    std::uint64_t debugWritePixel = 0;
    std::int32_t debugWriteFlag = 0;        // FG_ENDOFLINE
    std::int32_t debugOutEnable = 0;        // FG_OFF
    std::int32_t tapGeometry = 0x01100110;  // FG_GEOMETRY_1X_1Y
    std::int32_t sensorWidth = 1024;
    std::int32_t sensorHeight = 1024;
    std::int32_t vantagePoint = 0;  // FG_VANTAGEPOINT_TOP_LEFT
    std::int32_t width = 1024;
    std::int32_t height = 1024;
    std::int32_t xOffset = 0;
    std::int32_t yOffset = 0;
    std::int32_t format = 2;  // FG_COL24
    bool hasBitAlignment = true;
    std::int32_t bitAlignment = 1;  // FG_LEFT_ALIGNED
    std::int32_t customBitShiftRight = 0;
    std::int32_t simulatorEnable = 0;  // FG_CAMPORT
    std::int32_t simulatorWidth = 1024;
    std::int32_t simulatorLineGap = 0;
    std::int32_t simulatorHeight = 1024;
    std::int32_t simulatorFrameGap = 0;
    std::int32_t simulatorPattern = 3;  // FG_DIAGONAL
    std::int32_t simulatorPatternOffset = 0;
    std::int32_t simulatorRoll = 1;        // FG_ON
    std::int32_t simulatorSelectMode = 2;  // FG_FRAMERATE
    double simulatorPixelFrequencyMHz = 40.0;
    double simulatorLineRateHz = 10240.0;
    double simulatorFrameRateHz = 10.0;
    std::int32_t simulatorTriggerMode = 0;  // SIMULATION_FREE_RUN
    std::int32_t imgSelectPeriod = 1;
    std::int32_t imgSelect = 0;
    bool hasLutEnable = false;
    std::int32_t lutEnable = 0;  // FG_OFF
    std::int32_t lutType = 3;    // LUT_TYPE_PROCESSING
    std::int32_t lutTables = 3;  // red, green, blue; or one gray table
    std::int32_t lutEntries = 4096;
    double processingOffset = 0.0;
    double processingGain = 1.0;
    double processingGamma = 1.0;
    std::int32_t processingInvert = 0;  // FG_OFF
    bool hasBayerInit = true;
    std::int32_t bayerInit = 2;  // RedFollowedByGreen
    bool hasScalingFactors = true;
    bool scalingFactorsRedBlueGreen = false;  // Dravos' field order
    double scalingFactorGreen = 1.0;
    double scalingFactorRed = 1.0;
    double scalingFactorBlue = 1.0;
    std::int32_t areaTriggerMode = 1;  // ATM_GENERATOR
    std::int32_t triggerState = 2;     // TS_SYNC_STOP
    double triggerFramesPerSecond = 8.0;
    std::int32_t triggerExceededPeriodLimitsClear = 1;  // FG_APPLY
    double triggerInDebounceMicroseconds = 1.0;
    std::int32_t triggerInSource = 0;    // TRGINSRC_GPI_0
    std::int32_t triggerInPolarity = 0;  // HIGH_ACTIVE
    std::int32_t triggerInDownscale = 1;
    std::int32_t triggerInDownscalePhase = 0;
    std::int32_t sendSoftwareTrigger = 1;
    std::int32_t triggerInStatsSource = 0;                // TRGINSRC_GPI_0
    std::int32_t triggerInStatsPolarity = 0;              // HIGH_ACTIVE
    std::int32_t triggerInStatsPulseCountClear = 1;       // FG_APPLY
    std::int32_t triggerInStatsMinMaxFrequencyClear = 1;  // FG_APPLY
    std::int32_t triggerMultiplyPulses = 1;
    std::int32_t triggerQueueMode = 0;  // FG_OFF
    std::int32_t triggerQueueFillLevelOnThreshold = 2047;
    std::int32_t triggerQueueFillLevelOffThreshold = 2;
    std::array<PulseFormDefaults, 4> pulseFormGenerators{};
    std::array<std::int32_t, 4> triggerCcSelect{6, 5, 5, 5};  // NOT_PULSEGEN0, VCC, VCC, VCC
    // GPO 0 to 7, front GPO 0 and 1; also the start values of the selections the
    // ports share.
    std::array<std::int32_t, 10> triggerOutSelect{60, 61, 5, 5, 6, 7, 5, 5, 60, 64};
    std::int32_t triggerOutStatsSource = 0;            // PULSEGEN0
    std::int32_t triggerOutStatsPulseCountClear = 1;   // FG_APPLY
    std::int32_t missingCameraFrameResponseClear = 1;  // FG_APPLY
    std::int32_t triggerOutputEventSelect = 0;         // PULSEGEN0
};

namespace detail {

consteval PortDefaults selvarPortDefaults() {
    PortDefaults d;
    d.format = 3;  // FG_GRAY
    d.hasLutEnable = true;
    d.lutTables = 1;
    d.hasBayerInit = false;
    d.hasScalingFactors = false;
    return d;
}
consteval PortDefaults dravosPortDefaults() {
    PortDefaults d;
    d.cameraLinkCamType = 500;  // FG_CL_RGB
    d.hasBitAlignment = false;
    d.lutEntries = 256;
    d.hasBayerInit = false;
    d.scalingFactorsRedBlueGreen = true;
    return d;
}
inline constexpr std::array<PortDefaults, 3> kPortDefaults{PortDefaults{}, selvarPortDefaults(),
                                                           dravosPortDefaults()};

}  // namespace detail

// The same for both ports of a dual applet.
constexpr const PortDefaults& portDefaults(DualAreaVariant variant) {
    return detail::kPortDefaults[static_cast<std::size_t>(variant)];
}

}  // namespace px5::dual_area
