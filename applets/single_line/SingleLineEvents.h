// The SDK events of the single line-scan applets: the 31 rows of the dual
// line-scan applets' first camera, their shared trigger process renumbered
// (OneCameraRows.h). Every member shares the table.
#pragma once

#include <array>

#include "DualLineEvents.h"
#include "OneCameraRows.h"
#include "rows/TableRows.h"

namespace px5::single_line::detail {

inline constexpr std::array<px5::applet::SdkEvent, 31> kFirstCameraEvents =
    px5::dual_line::detail::CameraEvents{}.operator()<0>();
inline constexpr const std::array<px5::applet::SdkEvent, 31>& kSingleLineEvents =
    OneCameraRows<kFirstCameraEvents, &px5::applet::SdkEvent::designName>::rows;

}  // namespace px5::single_line::detail
