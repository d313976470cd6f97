// The enumeration entries of the single-camera area-scan applets: runs of
// (label, value, symbolic name) records, nearly all of them written once in
// StandardEnumEntries.h. Krestal's run list, in the order of its record
// table, is the base the other members edit by run in their table files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "catalogue/EnumRuns.h"
#include "catalogue/StandardEnumEntries.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::single_area {

using px5::applet::EnumEntry;

// The runs of the table, by the choice they describe; a choice the other
// families offer as well carries the same name there.
enum class EnumRun : std::uint8_t {
    YesNo,
    OnOff,
    PoclState,
    CameraLinkFormat,
    Apply,
    DebugWriteFlag,
    TapGeometry,
    VantagePoint,
    OutputFormat,
    BitAlignment,
    SimulatorSource,
    SimulatorPattern,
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
    // One port: where the catalogue names the runs of the other ports, they
    // are port A's.
    AreaTriggerModeProcess1 = AreaTriggerModeProcess0,
    SignalSourceProcess1 = SignalSourceProcess0,
};
inline constexpr std::size_t kEnumRunCount = 24;

namespace detail {

using namespace px5::applet::table;
namespace entries = px5::applet::entries;
using RunPart = px5::applet::RunPart<EnumRun>;
using px5::applet::part;

// clang-format off
// The signals of the one camera's outputs: those of a two-camera board
// without the second camera's generators.
inline constexpr std::array<EnumEntry, 42> kSignalSources = editedRows<42>(
    entries::kSignalSources,
    removeRow("CAM_B_PULSEGEN0"), removeRow("CAM_B_PULSEGEN1"),
    removeRow("CAM_B_PULSEGEN2"), removeRow("CAM_B_PULSEGEN3"),
    removeRow("CAM_B_NOT_PULSEGEN0"), removeRow("CAM_B_NOT_PULSEGEN1"),
    removeRow("CAM_B_NOT_PULSEGEN2"), removeRow("CAM_B_NOT_PULSEGEN3"));

// The sensor corners of the full members (the top ones; the medium members
// offer all four).
inline constexpr std::span<const EnumEntry> kTopVantagePoints =
    std::span<const EnumEntry>(entries::kVantagePoints).first(2);

// The gray formats of 8, 10 and 16 bits (the 12-bit format only with the
// medium gray member).
inline constexpr std::array<EnumEntry, 3> kGrayFormatsWithout12 =
    editedRows<3>(entries::kGrayFormats, removeRow("FG_GRAY12"));

// Krestal's runs in its record order: the full Bayer camera's formats and tap
// geometries.
inline constexpr std::array<RunPart, 24> kKrestalRuns{{
    part(EnumRun::YesNo, entries::kYesNo),
    part(EnumRun::OnOff, entries::kOnOff),
    part(EnumRun::PoclState, entries::kPoclStates),
    part(EnumRun::CameraLinkFormat, entries::kFullCameraLinkFormats),
    part(EnumRun::Apply, entries::kApply),
    part(EnumRun::DebugWriteFlag, entries::kDebugWriteFlags),
    part(EnumRun::TapGeometry, entries::kFullTapGeometries),
    part(EnumRun::VantagePoint, kTopVantagePoints),
    part(EnumRun::OutputFormat, entries::kFullColourFormats),
    part(EnumRun::BitAlignment, entries::kBitAlignments),
    part(EnumRun::SimulatorSource, entries::kSimulatorSources),
    part(EnumRun::SimulatorPattern, entries::kSimulatorPatterns),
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
    part(EnumRun::SignalSourceProcess0, kSignalSources),
    part(EnumRun::PulseGenerator, entries::kPulseGenerators),
}};
// clang-format on

}  // namespace detail

}  // namespace px5::single_area
