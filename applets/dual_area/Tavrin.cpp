// Tavrin: dual Camera Link base area scan, Bayer. The family's base tables.
#include "DualAreaTableSet.h"
#include "parameters/StandardIds.h"

namespace px5::dual_area {
namespace {

// clang-format off
constexpr auto kIdentity = detail::dualAreaIdentity(
    "Tavrin", "Tavrin.hap",
    "Advanced Kestrum with 12Bit image processing, high quality extended Bayer (HQe) demosaicing, white balancing and lookup table for two Camera Link BASE configuration grayscale area scan cameras with Bayer CFA and high resolution sensor.",
    "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl",
    "3f6c2a91-7d4e-4b8a-9c1f-5e2d7a0b4c63", "b81e5d27-0c3a-4f69-8e2d-1a7c9b3f6e05", 3205, 10, 0);
// clang-format on
// The icon: a Bayer mosaic in cells of 3 pixels, red/green over green/blue.
constexpr auto kIcon = px5::applet::makeIcon<kIdentity.iconSize>(
    kIdentity.fixedName, [](std::uint32_t x, std::uint32_t y) -> px5::applet::Rgb {
        const bool oddColumn = (x / 3) % 2 != 0;
        const bool oddRow = (y / 3) % 2 != 0;
        if (!oddRow && !oddColumn) return {210, 40, 40};
        if (oddRow && oddColumn) return {40, 60, 210};
        return {50, 190, 60};
    });

constexpr auto kEnumerations =
    px5::applet::buildEnumTable<205, 148, kEnumRunCount>(detail::kTavrinRuns);
constexpr auto kCatalogue =
    px5::applet::withRecordIds(kBayerCatalogue, px5::applet::kAreaScanSdkParameters);

// The records and the handlers' id list agree.
static_assert(px5::applet::recordsAgreeWithIds(px5::applet::kAreaScanSdkParameters));

}  // namespace

constexpr px5::applet::AppletTables kTavrin = detail::dualAreaTables(
    kIdentity, detail::kTavrinGwParameters, px5::applet::kAreaScanSdkParameters, kEnumerations,
    kCatalogue, kIcon, kTavrinMetadata, detail::kTavrinConfigKeys, detail::kTavrinDefaults);

}  // namespace px5::dual_area
