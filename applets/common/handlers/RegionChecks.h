// Checks the region setters of every geometry share: a value within its
// catalogue row and then within a bound that depends on the other region
// values, and the multiple that widths and x offsets keep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

#include "ErrorCodes.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/PortHost.h"
#include "port/SetterConvention.h"

namespace px5::applet {

// This port's description node of a region parameter (GeometryValues::
// RegionNode), or null: looked up again only when the nodes were indexed
// again since the port last found them.
inline ParameterInfoNode* regionNode(PortContext& port, GeometryValues::RegionNode which) {
    GeometryValues& g = port.values().geometry;
    const std::uint32_t index = port.engine().nodeIndexCount();
    if (g.regionNodesIndex != index) {
        static constexpr std::int32_t kIds[] = {
            standardId("FG_WIDTH"),   standardId("FG_HEIGHT"),      standardId("FG_XOFFSET"),
            standardId("FG_YOFFSET"), standardId("FG_SENSORWIDTH"), standardId("FG_SENSORHEIGHT"),
        };
        static_assert(std::size(kIds) == GeometryValues::kRegionNodeCount);
        for (std::size_t i = 0; i < std::size(kIds); ++i)
            g.regionNodes[i] = port.node(kIds[i]);
        g.regionNodesIndex = index;
    }
    return g.regionNodes[which];
}

// Sets the integer maximum of a region parameter's node on this port (none:
// nothing), as setNodeMaximum does.
inline void setRegionMaximum(PortContext& port, GeometryValues::RegionNode which,
                             std::int32_t maximum) {
    if (ParameterInfoNode* node = regionNode(port, which)) node->u.integer.max = maximum;
}

// The multiple FG_WIDTH and FG_XOFFSET must keep: the step of the width's
// description node (1: no rule), kept in the port's values once the node
// exists.
inline std::uint32_t widthStep(PortContext& port) {
    std::uint32_t& kept = port.values().geometry.widthStep;
    if (kept == 0) {
        const ParameterInfoNode* node = regionNode(port, GeometryValues::kWidthNode);
        if (node == nullptr) return 1;
        kept = node->u.integer.inc > 1 ? static_cast<std::uint32_t>(node->u.integer.inc) : 1;
    }
    return kept;
}

// The multiple rule of FG_WIDTH and FG_XOFFSET (the row's step): -7080.
inline void checkWidthStep(PortContext& port, std::int32_t value) {
    const std::uint32_t step = widthStep(port);
    if (step > 1 && static_cast<std::uint32_t>(value) % step != 0) {
        throw px5::error::kNotMultipleOfFour;
    }
}

// A parameter's integer catalogue row as the port's values keep it: its
// minimum and maximum as unsigned 32-bit words, both -1 when the applet has
// no integer row of it.
struct KeptRow {
    std::int64_t minimum = -1;
    std::int64_t maximum = -1;
};
inline KeptRow catalogueRow(const PortContext& port, std::int32_t id) {
    const std::optional<ParameterLimits> row = port.engine().parameterLimits(port.port(), id);
    if (!row || row->kind != ParameterLimits::Kind::Integer) return {};
    return {static_cast<std::uint32_t>(row->min), static_cast<std::uint32_t>(row->max)};
}

// FG_WIDTH's catalogue row as the port keeps it (GeometryValues), from the
// applet's catalogue when the instance is made.
inline void keepWidthRow(PortContext& port) {
    const KeptRow row = catalogueRow(port, standardId("FG_WIDTH"));
    GeometryValues& g = port.values().geometry;
    g.widthRowMinimum = row.minimum;
    g.widthRowMaximum = row.maximum;
}

// `value` within the row's range (unsigned, so negative values fail), then at
// most the bound, which is computed only once the range holds: -6000.
template <typename Bound>
void checkRangeThenBound(const PortContext& port, std::int32_t id, std::int32_t value,
                         Bound&& bound) {
    const auto word = static_cast<std::uint32_t>(value);
    checkIntegerRange(port, id, word, Signedness::Unsigned);
    checkIntegerBounds(std::int64_t{word}, 0, static_cast<std::int64_t>(bound()));
}
// The same for FG_WIDTH against its row as the port keeps it (keepWidthRow):
// no row, -2031.
template <typename Bound>
void checkWidthThenBound(const PortContext& port, std::int32_t value, Bound&& bound) {
    const GeometryValues& g = port.values().geometry;
    if (g.widthRowMaximum < 0) throw px5::error::kSdkUnavailable;
    const auto word = static_cast<std::uint32_t>(value);
    checkIntegerBounds(std::int64_t{word}, g.widthRowMinimum, g.widthRowMaximum);
    checkIntegerBounds(std::int64_t{word}, 0, static_cast<std::int64_t>(bound()));
}

}  // namespace px5::applet
