// The cached values of sensor size, region of interest, vantage point and tap geometry of one port
// (handlers/GeometrySorter.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "boardapi/types.h"
#include "px5/camera/LineTapGeometry.h"
#include "px5/camera/SensorRegion.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct GeometryValues {
    std::int32_t tapGeometry = 0x01100110;  // FG_TAPGEOMETRY, FG_GEOMETRY_1X_1Y
    std::int32_t sensorWidth = 1024;        // FG_SENSORWIDTH
    std::int32_t sensorHeight = 1024;       // FG_SENSORHEIGHT
    std::int32_t vantagePoint = 0;          // FG_VANTAGEPOINT, top left
    std::int32_t width = 1024;              // FG_WIDTH
    std::int32_t height = 1024;             // FG_HEIGHT
    std::int32_t xOffset = 0;               // FG_XOFFSET
    std::int32_t yOffset = 0;               // FG_YOFFSET
    // The frame buffer's address and data widths, read from the design once
    // (they describe the design and do not change).
    std::uint32_t memoryAddressWidth = 0;
    std::uint32_t memoryDataWidth = 0;
    bool memoryWidthsRead = false;
    // The catalogue rows' maxima a line camera's region checks and updaters
    // read on every set, found once at start-up (the rows do not change):
    // FG_SENSORWIDTH's and FG_HEIGHT's (the vertical limit) as unsigned
    // 32-bit words; -1 where the applet has no integer row of the parameter.
    std::int64_t sensorWidthRowMaximum = -1;
    std::int64_t heightRowMaximum = -1;
    // FG_WIDTH's catalogue row as unsigned 32-bit words, found when the
    // instance is made (every width set checks against it; the row does not
    // change); -1 where the applet has no integer row of it.
    std::int64_t widthRowMinimum = -1;
    std::int64_t widthRowMaximum = -1;
    // The step of FG_WIDTH's description node on this port, the multiple of
    // widths and x offsets, kept once the node exists (0: not looked up yet;
    // no handler changes a step).
    std::uint32_t widthStep = 0;
    // The last sensor-width and sensor-height bounds the frame-buffer
    // capacity gave, with what they were computed from (the computation
    // depends on nothing else once the memory widths are read).
    struct SensorBound {
        bool known = false;
        std::int32_t cameraType = 0;
        std::uint32_t vantagePoint = 0;
        std::uint32_t otherDimension = 0;  // the sensor height for the width bound, and so on
        std::uint32_t capacityGranule = 0;
        std::uint32_t bound = 0;
    };
    SensorBound sensorWidthBound;
    SensorBound sensorHeightBound;
    // This port's description nodes of the region parameters whose maxima
    // the updaters set on every set (RegionChecks.h), found once per index of
    // the nodes (PortHost::nodeIndexCount; 0: not found yet); null where the
    // port has no node of the parameter.
    enum RegionNode : std::size_t {
        kWidthNode,
        kHeightNode,
        kXOffsetNode,
        kYOffsetNode,
        kSensorWidthNode,
        kSensorHeightNode,
        kRegionNodeCount,
    };
    std::uint32_t regionNodesIndex = 0;
    std::array<ParameterInfoNode*, kRegionNodeCount> regionNodes{};
    // A line sorter's last plan (handlers/LineGeometry.cpp).
    camera::LineSorterPlanner linePlanner;
};

// The cached sensor and region as the computations take them.
inline camera::SensorRegion sensorRegion(const GeometryValues& g) {
    const auto u32 = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
    return {u32(g.sensorWidth), u32(g.sensorHeight), u32(g.width),
            u32(g.height),      u32(g.xOffset),      u32(g.yOffset)};
}

}  // namespace px5::applet
