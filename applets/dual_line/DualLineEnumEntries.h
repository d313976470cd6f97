// The enumeration entries of the dual line-scan applets: runs of (label,
// value, symbolic name) records. Entries every family offers alike come from
// StandardEnumEntries.h; the ones written here are the line-scan applets' own,
// each once. Morvek's run list, in the order in which its catalogue first uses
// them, is the base Quenlo edits by run (Quenlo.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "catalogue/EnumRuns.h"
#include "catalogue/EnumSymbols.h"
#include "catalogue/StandardEnumEntries.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"
#include "tables/AppletTables.h"

namespace px5::dual_line {

// The runs, by the choice they describe (the catalogue rows name them); a
// choice the area applets offer as well carries the same name there.
enum class LineRun : std::uint8_t {
    // The enumerators take the values 0 to 27 in this order, and kMorvekRuns lists each of them
    // once, in the same order.
    CameraLinkFormat,
    YesNo,
    TapGeometry,
    VantagePoint,
    // The default source run of SourceAndPolarityRows, used by the GPO, front GPO and CC rows.
    OutputSource,
    OutputPolarity,
    // The source run of custom signal events and signal analyzers; it adds each camera's transfer
    // start and end signals to the output sources.
    AnalyzerSource,
    TriggerInputSource,
    InputPolarity,
    OnOff,
    ShaftEncoderMode,
    ShaftEncoderLeading,
    LineTriggerMode,
    // Offered by the software trigger pulse row and the analyzer clear row.
    Apply,
    ImageTriggerSource,
    ImageTriggerMode,
    TriggerBusy,
    LutImplementation,
    LutType,
    OutputFormat,
    BitAlignment,
    SimulatorSource,
    SimulatorPattern,
    SimulatorSelectMode,
    SimulatorTriggerMode,
    DebugWriteFlag,
    PoclState,
    LegacyCcSelect,
};
// Written out rather than derived from the enum, so it must be raised with each new enumerator; 28
// is also the length of kMorvekRuns.
inline constexpr std::size_t kLineRunCount = 28;

namespace detail {

using px5::applet::EnumEntry;
using RunPart = px5::applet::RunPart<LineRun>;
using px5::applet::part;
using px5::applet::table::joinRows;
namespace entries = px5::applet::entries;

// clang-format off
// Signals a GPO, a CC line or an event follows; the signal analyzer also sees
// each camera's transfer starts and ends.
inline constexpr std::array<EnumEntry, 2> kGndVcc{{
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
}};
// Camera N's signals.
struct CameraSignals {
    // Values start at 2000 + 10 * N and use offsets 0, 1, 2, 7 and 8, so N = 1 gives Cam1 Exsync
    // 2010, the kCamera1ExSync that DualLineDefaults.h sets for port B's CC 1, and Cam1 FVAL 2018.
    template <int N>
    consteval std::array<EnumEntry, 5> operator()() const {
        using px5::applet::numbered;
        constexpr std::int32_t base = 2000 + 10 * N;
        return {{
            {numbered<"Cam# Exsync", N>(), base, numbered<"FG_SIGNAL_CAM#_EXSYNC", N>()},
            {numbered<"Cam# Exsync2", N>(), base + 1, numbered<"FG_SIGNAL_CAM#_EXSYNC2", N>()},
            {numbered<"Cam# Flash", N>(), base + 2, numbered<"FG_SIGNAL_CAM#_FLASH", N>()},
            {numbered<"Cam# LVAL", N>(), base + 7, numbered<"FG_SIGNAL_CAM#_LVAL", N>()},
            {numbered<"Cam# FVAL", N>(), base + 8, numbered<"FG_SIGNAL_CAM#_FVAL", N>()},
        }};
    }
};
// Camera N's signals with its transfer starts and ends.
struct AnalyzedCameraSignals {
    template <int N>
    consteval std::array<EnumEntry, 9> operator()() const {
        using px5::applet::numbered;
        // Transfer signals take their own block at 2100 + 10 * N, so camera 0's line transfer
        // start is 2100 and camera 1's frame transfer end is 2113, clear of the 2000 block.
        constexpr std::int32_t base = 2100 + 10 * N;
        // Five camera signals followed by four transfer signals make the nine entries the return
        // type declares.
        return joinRows(CameraSignals{}.operator()<N>(), std::array<EnumEntry, 4>{{
            {numbered<"Cam# Line Transfer Start", N>(), base, numbered<"FG_SIGNAL_CAM#_LINE_START", N>()},
            {numbered<"Cam# Line Transfer End", N>(), base + 1, numbered<"FG_SIGNAL_CAM#_LINE_END", N>()},
            {numbered<"Cam# Frame Transfer Start", N>(), base + 2, numbered<"FG_SIGNAL_CAM#_FRAME_START", N>()},
            {numbered<"Cam# Frame Transfer End", N>(), base + 3, numbered<"FG_SIGNAL_CAM#_FRAME_END", N>()},
        }});
    }
};
// Values step by ten from 1001 and continue from GPI 7 (1071) to Front GPI 0 (1081);
// kLegacyCcSelects reuses each value for its matching Input entry, and that value minus one for
// the negated entry.
inline constexpr std::array<EnumEntry, 12> kGpiSignals{{
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
}};
// The signals of an applet of `Cameras` cameras.
template <int Cameras>
consteval auto outputSources() {
    // Gnd and Vcc, then each camera's five signals, then the twelve inputs: 2 + 5 * Cameras + 12
    // entries, which is 24 for two cameras.
    return joinRows(kGndVcc, px5::applet::repeatedGroup<Cameras, CameraSignals{}>(), kGpiSignals);
}
template <int Cameras>
consteval auto analyzerSources() {
    // Like outputSources but with nine signals per camera: 2 + 9 * Cameras + 12, which is 32 for
    // two cameras.
    return joinRows(kGndVcc, px5::applet::repeatedGroup<Cameras, AnalyzedCameraSignals{}>(), kGpiSignals);
}
// The declared sizes must equal the computed ones, or the initialisation fails to compile.
inline constexpr std::array<EnumEntry, 24> kOutputSources = outputSources<2>();
inline constexpr std::array<EnumEntry, 32> kAnalyzerSources = analyzerSources<2>();
inline constexpr std::array<EnumEntry, 2> kOutputPolarities{{
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
}};
// Same labels as kOutputPolarities with the values reversed: Low Active is 1 here and 0 there, so
// one run cannot stand in for the other.
inline constexpr std::array<EnumEntry, 2> kInputPolarities{{
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
}};
inline constexpr std::array<EnumEntry, 3> kShaftEncoderModes{{
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
}};
inline constexpr std::array<EnumEntry, 2> kShaftEncoderLeadings{{
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
}};
// Values are not in label order: the gated external mode is 5 and the gated grabber-controlled
// mode is 6.
inline constexpr std::array<EnumEntry, 4> kLineTriggerModes{{
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
}};
// The image trigger also takes the software trigger.
inline constexpr std::array<EnumEntry, 13> kImageTriggerSources = joinRows(
    entries::kTriggerInputSources, std::array<EnumEntry, 1>{{{"Software Trigger", -1, "TRGINSOFTWARE"}}});
// Shares 2 and 5 with kLineTriggerModes under the same symbolic names, but 6 here is the gated
// multi-buffer mode, not the gated grabber-controlled line mode, so a value has meaning only
// within its own run.
inline constexpr std::array<EnumEntry, 6> kImageTriggerModes{{
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
    {"Camera FVAL Multiframe", 9, "CAMERA_FVAL_MULTIFRAME"},
}};
// Eight fixed codes come first, and their Gnd and Vcc keep kGndVcc's values 4 and 5. Then come a
// plain and a negated entry for each of the 12 inputs (24 entries) and Other at -1, giving 33.
// Each inverted code pairs with its plain one: Exsync 0 with !Exsync 6, and Input 0 1001 with Not
// Input 0 1000.
inline constexpr std::array<EnumEntry, 33> kLegacyCcSelects{{
    {"Exsync", 0, "CC_EXSYNC"},
    {"!Exsync", 6, "CC_NOT_EXSYNC"},
    {"Prescaler", 1, "CC_PRESCALER"},
    {"!Prescaler", 7, "CC_NOT_PRESCALER"},
    {"Flash", 2, "CC_STROBEPULSE"},
    {"!Flash", 8, "CC_NOT_STROBEPULSE"},
    {"Gnd", 4, "CC_GND"},
    {"Vcc", 5, "CC_VCC"},
    {"Input 0", 1001, "CC_GPI_0"},
    {"Not Input 0", 1000, "CC_NOT_GPI_0"},
    {"Input 1", 1011, "CC_GPI_1"},
    {"Not Input 1", 1010, "CC_NOT_GPI_1"},
    {"Input 2", 1021, "CC_GPI_2"},
    {"Not Input 2", 1020, "CC_NOT_GPI_2"},
    {"Input 3", 1031, "CC_GPI_3"},
    {"Not Input 3", 1030, "CC_NOT_GPI_3"},
    {"Input 4", 1041, "CC_GPI_4"},
    {"Not Input 4", 1040, "CC_NOT_GPI_4"},
    {"Input 5", 1051, "CC_GPI_5"},
    {"Not Input 5", 1050, "CC_NOT_GPI_5"},
    {"Input 6", 1061, "CC_GPI_6"},
    {"Not Input 6", 1060, "CC_NOT_GPI_6"},
    {"Input 7", 1071, "CC_GPI_7"},
    {"Not Input 7", 1070, "CC_NOT_GPI_7"},
    {"Front Input 0", 1081, "CC_FRONT_GPI_0"},
    {"Not Front Input 0", 1080, "CC_NOT_FRONT_GPI_0"},
    {"Front Input 1", 1091, "CC_FRONT_GPI_1"},
    {"Not Front Input 1", 1090, "CC_NOT_FRONT_GPI_1"},
    {"Front Input 2", 1101, "CC_FRONT_GPI_2"},
    {"Not Front Input 2", 1100, "CC_NOT_FRONT_GPI_2"},
    {"Front Input 3", 1111, "CC_FRONT_GPI_3"},
    {"Not Front Input 3", 1110, "CC_NOT_FRONT_GPI_3"},
    {"Other", -1, "FG_OTHER"},
}};
// clang-format on

// Morvek's runs, in its record order.
inline constexpr std::array<RunPart, 28> kMorvekRuns{{
    part(LineRun::CameraLinkFormat, entries::kCameraLinkFormats),
    part(LineRun::YesNo, entries::kYesNo),
    part(LineRun::TapGeometry, entries::kLineTapGeometries),
    part(LineRun::VantagePoint, std::span<const EnumEntry>(entries::kVantagePoints).first(2)),
    part(LineRun::OutputSource, kOutputSources),
    part(LineRun::OutputPolarity, kOutputPolarities),
    part(LineRun::AnalyzerSource, kAnalyzerSources),
    part(LineRun::TriggerInputSource, entries::kTriggerInputSources),
    part(LineRun::InputPolarity, kInputPolarities),
    part(LineRun::OnOff, entries::kOnOff),
    part(LineRun::ShaftEncoderMode, kShaftEncoderModes),
    part(LineRun::ShaftEncoderLeading, kShaftEncoderLeadings),
    part(LineRun::LineTriggerMode, kLineTriggerModes),
    part(LineRun::Apply, entries::kApply),
    part(LineRun::ImageTriggerSource, kImageTriggerSources),
    part(LineRun::ImageTriggerMode, kImageTriggerModes),
    part(LineRun::TriggerBusy, entries::kTriggerBusy),
    part(LineRun::LutImplementation, entries::kLutImplementations),
    part(LineRun::LutType, entries::kLutTypes),
    part(LineRun::OutputFormat, entries::kGrayFormats),
    part(LineRun::BitAlignment, entries::kBitAlignments),
    part(LineRun::SimulatorSource, entries::kSimulatorSources),
    part(LineRun::SimulatorPattern, entries::kSimulatorPatterns),
    part(LineRun::SimulatorSelectMode, entries::kSimulatorSelectModes),
    part(LineRun::SimulatorTriggerMode, entries::kSimulatorTriggerModes),
    part(LineRun::DebugWriteFlag, entries::kDebugWriteFlags),
    part(LineRun::PoclState, entries::kPoclStates),
    part(LineRun::LegacyCcSelect, kLegacyCcSelects),
}};

}  // namespace detail

}  // namespace px5::dual_line
