// The enumeration entries of the dual base area applets: one table per applet of
// (label, value, symbolic name) records, made of runs that the parameter catalogue
// hands to its enumeration descriptors and that the Info lookup by symbolic name
// reads. Entries every family offers alike come from StandardEnumEntries.h; the
// ones written here are the area applets' own. Tavrin's run list is the base that
// the other members edit by run in their table files. Labels are interface texts,
// kept as they are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "catalogue/EnumRuns.h"
#include "catalogue/StandardEnumEntries.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"
#include "tables/AppletTables.h"

namespace px5::dual_area {

using px5::applet::EnumEntry;

// The runs of the table, by the choice they describe; a choice the line-scan
// applets offer as well carries the same name there.
enum class EnumRun : std::uint8_t {
    YesNo,
    OnOff,
    Apply,
    PoclState,
    BitAlignment,
    CameraLinkFormat,
    DebugWriteFlag,
    SimulatorPattern,
    TapGeometry,
    VantagePoint,
    OutputFormat,
    SimulatorSource,
    SimulatorSelectMode,
    SimulatorTriggerMode,
    LutType,
    LutImplementation,
    BayerPattern,
    AreaTriggerModeProcess0,
    TriggerState,
    TriggerInputSource,
    InputPolarity,
    TriggerBusy,
    SignalSourceProcess0,
    PulseGenerator,
    AreaTriggerModeProcess1,
    SignalSourceProcess1,
};
inline constexpr std::size_t kEnumRunCount = 26;

namespace detail {

using namespace px5::applet::table;
namespace entries = px5::applet::entries;

// Record numbers in the comments are those of Tavrin's table.
// clang-format off
inline constexpr std::array<EnumEntry, 20> kTapGeometries{{  // records 31 to 50
    {"1X-1Y", 0x01100110, "FG_GEOMETRY_1X_1Y"},
    {"1X-2Y", 0x01100210, "FG_GEOMETRY_1X_2Y"},
    {"1X-2YE", 0x01100211, "FG_GEOMETRY_1X_2YE"},
    {"1X2-1Y", 0x01200110, "FG_GEOMETRY_1X2_1Y"},
    {"1X2-2YE", 0x01200211, "FG_GEOMETRY_1X2_2YE"},
    {"1X3-1Y", 0x01300110, "FG_GEOMETRY_1X3_1Y"},
    {"1X4-1Y", 0x01400110, "FG_GEOMETRY_1X4_1Y"},
    {"2X-1Y", 0x02100110, "FG_GEOMETRY_2X_1Y"},
    {"2XE-1Y", 0x02110110, "FG_GEOMETRY_2XE_1Y"},
    {"2XM-1Y", 0x02120110, "FG_GEOMETRY_2XM_1Y"},
    {"2X-2Y", 0x02100210, "FG_GEOMETRY_2X_2Y"},
    {"2X-2YE", 0x02100211, "FG_GEOMETRY_2X_2YE"},
    {"2XE-2Y", 0x02110210, "FG_GEOMETRY_2XE_2Y"},
    {"2XE-2YE", 0x02110211, "FG_GEOMETRY_2XE_2YE"},
    {"2XM-2Y", 0x02120210, "FG_GEOMETRY_2XM_2Y"},
    {"2XM-2YE", 0x02120211, "FG_GEOMETRY_2XM_2YE"},
    {"2X2-1Y", 0x02200110, "FG_GEOMETRY_2X2_1Y"},
    {"2X2E-1Y", 0x02210110, "FG_GEOMETRY_2X2E_1Y"},
    {"2X2M-1Y", 0x02220110, "FG_GEOMETRY_2X2M_1Y"},
    {"4X-1Y", 0x04100110, "FG_GEOMETRY_4X_1Y"},
}};
inline constexpr std::array<EnumEntry, 4> kBayerPatterns{{  // records 71 to 74
    {"Green Followed By Red", 3, "GreenFollowedByRed"},
    {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
    {"Red Followed By Green", 2, "RedFollowedByGreen"},
    {"Blue Followed By Green", 1, "BlueFollowedByGreen"},
}};
inline constexpr std::array<EnumEntry, 3> kAreaTriggerModesProcess0{{  // records 75 to 77
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
}};
inline constexpr std::array<EnumEntry, 3> kTriggerStates{{  // records 78 to 80
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
}};
inline constexpr std::array<EnumEntry, 2> kInputPolarities{{  // records 93 to 94
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
}};
inline constexpr std::array<EnumEntry, 50> kSignalSources{{  // records 97 to 146 and 155 to 204
    {"Vcc", 5, "VCC"},
    {"Gnd", 4, "GND"},
    {"Cam A Pulse Generator 0", 50, "CAM_A_PULSEGEN0"},
    {"Cam A Pulse Generator 1", 51, "CAM_A_PULSEGEN1"},
    {"Cam A Pulse Generator 2", 52, "CAM_A_PULSEGEN2"},
    {"Cam A Pulse Generator 3", 53, "CAM_A_PULSEGEN3"},
    {"Not Cam A Pulse Generator 0", 60, "CAM_A_NOT_PULSEGEN0"},
    {"Not Cam A Pulse Generator 1", 61, "CAM_A_NOT_PULSEGEN1"},
    {"Not Cam A Pulse Generator 2", 62, "CAM_A_NOT_PULSEGEN2"},
    {"Not Cam A Pulse Generator 3", 63, "CAM_A_NOT_PULSEGEN3"},
    {"Cam B Pulse Generator 0", 54, "CAM_B_PULSEGEN0"},
    {"Cam B Pulse Generator 1", 55, "CAM_B_PULSEGEN1"},
    {"Cam B Pulse Generator 2", 56, "CAM_B_PULSEGEN2"},
    {"Cam B Pulse Generator 3", 57, "CAM_B_PULSEGEN3"},
    {"Not Cam B Pulse Generator 0", 64, "CAM_B_NOT_PULSEGEN0"},
    {"Not Cam B Pulse Generator 1", 65, "CAM_B_NOT_PULSEGEN1"},
    {"Not Cam B Pulse Generator 2", 66, "CAM_B_NOT_PULSEGEN2"},
    {"Not Cam B Pulse Generator 3", 67, "CAM_B_NOT_PULSEGEN3"},
    {"Bypass GPI 0", 10, "BYPASS_GPI_0"},
    {"Not Bypass GPI 0", 20, "NOT_BYPASS_GPI_0"},
    {"Bypass GPI 1", 11, "BYPASS_GPI_1"},
    {"Not Bypass GPI 1", 21, "NOT_BYPASS_GPI_1"},
    {"Bypass GPI 2", 12, "BYPASS_GPI_2"},
    {"Not Bypass GPI 2", 22, "NOT_BYPASS_GPI_2"},
    {"Bypass GPI 3", 13, "BYPASS_GPI_3"},
    {"Not Bypass GPI 3", 23, "NOT_BYPASS_GPI_3"},
    {"Bypass GPI 4 (not available on Brevlane)", 14, "BYPASS_GPI_4"},
    {"Not Bypass GPI 4 (not available on Brevlane)", 24, "NOT_BYPASS_GPI_4"},
    {"Bypass GPI 5 (not available on Brevlane)", 15, "BYPASS_GPI_5"},
    {"Not Bypass GPI 5 (not available on Brevlane)", 25, "NOT_BYPASS_GPI_5"},
    {"Bypass GPI 6 (not available on Brevlane)", 16, "BYPASS_GPI_6"},
    {"Not Bypass GPI 6 (not available on Brevlane)", 26, "NOT_BYPASS_GPI_6"},
    {"Bypass GPI 7 (not available on Brevlane)", 17, "BYPASS_GPI_7"},
    {"Not Bypass GPI 7 (not available on Brevlane)", 27, "NOT_BYPASS_GPI_7"},
    {"Bypass Front-GPI 0", 30, "BYPASS_FRONT_GPI_0"},
    {"Not Bypass Front-GPI 0", 40, "NOT_BYPASS_FRONT_GPI_0"},
    {"Bypass Front-GPI 1", 31, "BYPASS_FRONT_GPI_1"},
    {"Not Bypass Front-GPI 1", 41, "NOT_BYPASS_FRONT_GPI_1"},
    {"Bypass Front-GPI 2", 32, "BYPASS_FRONT_GPI_2"},
    {"Not Bypass Front-GPI 2", 42, "NOT_BYPASS_FRONT_GPI_2"},
    {"Bypass Front-GPI 3", 33, "BYPASS_FRONT_GPI_3"},
    {"Not Bypass Front-GPI 3", 43, "NOT_BYPASS_FRONT_GPI_3"},
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
}};
// Records 147 to 150 repeat signal sources 139 to 142.
inline constexpr std::span<const EnumEntry> kPulseGenerators =
    std::span<const EnumEntry>(kSignalSources).subspan(42, 4);
// Records 151 to 154: process 1 may also follow process 0's trigger.
inline constexpr std::array<EnumEntry, 4> kAreaTriggerModesProcess1 = joinRows(
    kAreaTriggerModesProcess0, std::array<EnumEntry, 1>{{{"Synchronized", 3, "ATM_SYNCHRONIZED"}}});
// clang-format on

using RunPart = px5::applet::RunPart<EnumRun>;
using px5::applet::part;

// Tavrin's runs in its record order.
inline constexpr std::array<RunPart, 26> kTavrinRuns{{
    part(EnumRun::YesNo, entries::kYesNo),
    part(EnumRun::OnOff, entries::kOnOff),
    part(EnumRun::Apply, entries::kApply),
    part(EnumRun::PoclState, entries::kPoclStates),
    part(EnumRun::BitAlignment, entries::kBitAlignments),
    part(EnumRun::CameraLinkFormat, entries::kCameraLinkFormats),
    part(EnumRun::DebugWriteFlag, entries::kDebugWriteFlags),
    part(EnumRun::SimulatorPattern, entries::kSimulatorPatterns),
    part(EnumRun::TapGeometry, kTapGeometries),
    part(EnumRun::VantagePoint, entries::kVantagePoints),
    part(EnumRun::OutputFormat, entries::kColourFormats),
    part(EnumRun::SimulatorSource, entries::kSimulatorSources),
    part(EnumRun::SimulatorSelectMode, entries::kSimulatorSelectModes),
    part(EnumRun::SimulatorTriggerMode, entries::kSimulatorTriggerModes),
    part(EnumRun::LutType, entries::kLutTypes),
    part(EnumRun::LutImplementation, entries::kLutImplementations),
    part(EnumRun::BayerPattern, kBayerPatterns),
    part(EnumRun::AreaTriggerModeProcess0, kAreaTriggerModesProcess0),
    part(EnumRun::TriggerState, kTriggerStates),
    part(EnumRun::TriggerInputSource, entries::kTriggerInputSources),
    part(EnumRun::InputPolarity, kInputPolarities),
    part(EnumRun::TriggerBusy, entries::kTriggerBusy),
    part(EnumRun::SignalSourceProcess0, kSignalSources),
    part(EnumRun::PulseGenerator, kPulseGenerators),
    part(EnumRun::AreaTriggerModeProcess1, kAreaTriggerModesProcess1),
    part(EnumRun::SignalSourceProcess1, kSignalSources),
}};
}  // namespace detail

}  // namespace px5::dual_area
