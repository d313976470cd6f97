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

// clang-format off
// Records 151 to 154: process 1 may also follow process 0's trigger.
inline constexpr std::array<EnumEntry, 4> kAreaTriggerModesProcess1 = joinRows(
    entries::kAreaTriggerModes, std::array<EnumEntry, 1>{{{"Synchronized", 3, "ATM_SYNCHRONIZED"}}});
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
    part(EnumRun::TapGeometry, entries::kAreaTapGeometries),
    part(EnumRun::VantagePoint, entries::kVantagePoints),
    part(EnumRun::OutputFormat, entries::kColourFormats),
    part(EnumRun::SimulatorSource, entries::kSimulatorSources),
    part(EnumRun::SimulatorSelectMode, entries::kSimulatorSelectModes),
    part(EnumRun::SimulatorTriggerMode, entries::kSimulatorTriggerModes),
    part(EnumRun::LutType, entries::kLutTypes),
    part(EnumRun::LutImplementation, entries::kLutImplementations),
    part(EnumRun::BayerPattern, entries::kBayerPatterns),
    part(EnumRun::AreaTriggerModeProcess0, entries::kAreaTriggerModes),
    part(EnumRun::TriggerState, entries::kTriggerStates),
    part(EnumRun::TriggerInputSource, entries::kTriggerInputSources),
    part(EnumRun::InputPolarity, entries::kTriggerInputPolarities),
    part(EnumRun::TriggerBusy, entries::kTriggerBusy),
    part(EnumRun::SignalSourceProcess0, entries::kSignalSources),
    part(EnumRun::PulseGenerator, entries::kPulseGenerators),
    part(EnumRun::AreaTriggerModeProcess1, kAreaTriggerModesProcess1),
    part(EnumRun::SignalSourceProcess1, entries::kSignalSources),
}};
}  // namespace detail

}  // namespace px5::dual_area
