// The categories that describe the camera and the part of its image an
// applet takes: "Camera Link", "Tap Geometry" and "ROI". Written once for
// every family; `Run` is the family's enumeration run type, which names the
// runs CameraLinkFormat, YesNo, TapGeometry and VantagePoint. The ranges are
// those of an area sensor; families with other image sizes (line scan) edit
// them by name.
#pragma once

#include <array>

#include "CatalogueRows.h"

namespace px5::applet {

template <typename Run>
consteval std::array<CatalogueRow, 18> cameraRows() {
    // clang-format off
    return {
    category("Camera Link"),
        enumeration("Input Format", "FG_CAMERA_LINK_CAMTYPE", 7, 1, Run::CameraLinkFormat),
        enumeration("Use DVAL", "FG_USEDVAL", 7, 1, Run::YesNo),
        integer("Camera Link Core Reset", "FG_CAMERA_LINK_CORE_RESET", 0, 1, 1, "", 7, 1),
        integer("Pixel Clock", "FG_CAMERA_LINK_PIXEL_CLOCK", 0, 85, 1, "MHz", 1, 1),
    end(),
    category("Tap Geometry"),
        enumeration("Tap Geometry", "FG_TAPGEOMETRY", 3, 1, Run::TapGeometry),
        integer("Sensor Width", "FG_SENSORWIDTH", 8, 16384, 1, "pixel", 3, 2),
        integer("Sensor Height", "FG_SENSORHEIGHT", 4, 65535, 1, "pixel", 3, 2),
        enumeration("Vantage Point", "FG_VANTAGEPOINT", 3, 1, Run::VantagePoint),
    end(),
    category("ROI"),
        integer("Width", "FG_WIDTH", 8, 16384, 4, "pixel", 3, 2),
        integer("Height", "FG_HEIGHT", 4, 65535, 1, "pixel", 3, 2),
        integer("XOffset", "FG_XOFFSET", 0, 16376, 4, "pixel", 3, 2),
        integer("YOffset", "FG_YOFFSET", 0, 65531, 1, "pixel", 3, 2),
    end(),
    };
    // clang-format on
}

}  // namespace px5::applet
