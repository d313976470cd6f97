// The enumeration entries of the single line-scan applets: the dual line-scan
// applets' runs (DualLineEnumEntries.h, the same run names) with one camera's
// signals, and the medium or full camera's formats and tap geometries. Ostrel's
// run list is the family's base; the members' lists that differ are here, each
// written once.
#pragma once

#include <array>
#include <span>

#include "DualLineEnumEntries.h"
#include "catalogue/StandardEnumEntries.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::single_line {

using px5::dual_line::kLineRunCount;
using px5::dual_line::LineRun;

namespace detail {

using px5::applet::EnumEntry;
using RunPart = px5::dual_line::detail::RunPart;
using px5::applet::part;
namespace entries = px5::applet::entries;

// clang-format off
// The signals of one camera: 19 an output follows, 23 an analyzer watches.
inline constexpr std::array<EnumEntry, 19> kOutputSources = px5::dual_line::detail::outputSources<1>();
inline constexpr std::array<EnumEntry, 23> kAnalyzerSources = px5::dual_line::detail::analyzerSources<1>();

// The medium gray camera's tap geometries: the line geometries with 4XE and
// the full camera's 4X2 and 4X2E.
inline constexpr std::array<EnumEntry, 15> kMediumGrayTapGeometries = px5::applet::joinRows(
    entries::kLineTapGeometries,
    std::array<EnumEntry, 1>{{{"4XE", 68222976, "FG_GEOMETRY_4XE"}}},
    std::array{entries::kFullTapGeometries[2], entries::kFullTapGeometries[3]});

// The full gray camera has no 12-bit output, and its 16-bit output comes
// before the 10-bit one.
inline constexpr std::array<EnumEntry, 3> kFullGrayFormats = px5::applet::editedRows<3>(
    entries::kGrayFormats, px5::applet::removeRow("FG_GRAY12"),
    px5::applet::moveAfter("FG_GRAY10", "FG_GRAY16"));

// Ostrel's runs: a medium RGB camera.
inline constexpr std::array<RunPart, 28> kOstrelRuns = px5::applet::editedRows<28>(
    px5::dual_line::detail::kMorvekRuns,
    px5::applet::replaceRow(LineRun::CameraLinkFormat, part(LineRun::CameraLinkFormat, entries::kMediumRgbCameraLinkFormats)),
    px5::applet::replaceRow(LineRun::TapGeometry, part(LineRun::TapGeometry, entries::kRgbLineTapGeometries)),
    px5::applet::replaceRow(LineRun::OutputSource, part(LineRun::OutputSource, kOutputSources)),
    px5::applet::replaceRow(LineRun::AnalyzerSource, part(LineRun::AnalyzerSource, kAnalyzerSources)),
    px5::applet::replaceRow(LineRun::OutputFormat, part(LineRun::OutputFormat, entries::kColourFormats)));
// clang-format on

}  // namespace detail

}  // namespace px5::single_line
