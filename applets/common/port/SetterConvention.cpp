// Validation, descriptor updaters and node edits of the setter convention.
#include "SetterConvention.h"

#include <cstdint>

#include "PortHost.h"

namespace px5::applet {
namespace {

// Asks the engine for what this port's description tree shows of `sdkId` and hands back a copy
// only when it is of exactly the requested kind; a missing row and a row of another kind throw
// alike.
ParameterLimits limitsOf(const PortContext& port, std::int32_t sdkId, ParameterLimits::Kind kind) {
    const std::optional<ParameterLimits> limits = port.engine().parameterLimits(port.port(), sdkId);
    // A handler validating against a row the applet does not describe is a
    // table fault.
    if (!limits || limits->kind != kind) throw px5::error::kSdkUnavailable;
    return *limits;
}

}  // namespace

void checkEnumeration(const PortContext& port, std::int32_t sdkId, std::int32_t value) {
    // A linear scan of the slice in record order; an empty slice refuses every value.
    const ParameterLimits limits = limitsOf(port, sdkId, ParameterLimits::Kind::Enumeration);
    for (const EnumEntry& entry : limits.entries) {
        if (entry.value == value) return;
    }
    throw px5::error::kValueNotAccepted;
}

void checkIntegerRange(const PortContext& port, std::int32_t sdkId, std::int64_t value,
                       Signedness signedness) {
    const ParameterLimits limits = limitsOf(port, sdkId, ParameterLimits::Kind::Integer);
    // Unsigned: the value is first held to 0..UINT32_MAX, then each stored word is read as
    // unsigned, so a word stored as -1 becomes the bound 4294967295 and a negative value never
    // reaches the comparison.
    if (signedness == Signedness::Unsigned) {
        // The row's words and the value as unsigned 32-bit numbers.
        if (value < 0 || value > UINT32_MAX) throw px5::error::kValueNotAccepted;
        checkIntegerBounds(value, static_cast<std::uint32_t>(limits.min),
                           static_cast<std::uint32_t>(limits.max));
        return;
    }
    // Signed: each stored word is cut to 32 bits and read as signed, so a word held as 4294967295
    // compares as -1.
    checkIntegerBounds(value, static_cast<std::int32_t>(limits.min),
                       static_cast<std::int32_t>(limits.max));
}

void checkDoubleRange(const PortContext& port, std::int32_t sdkId, double value) {
    const ParameterLimits limits = limitsOf(port, sdkId, ParameterLimits::Kind::Double);
    checkDoubleBounds(value, limits.dmin, limits.dmax);
}

void checkIntegerBounds(std::int64_t value, std::int64_t min, std::int64_t max) {
    // Both bounds are inclusive; a value equal to min or max is taken.
    if (value < min || value > max) throw px5::error::kValueNotAccepted;
}

void checkDoubleBounds(double value, double min, double max) {
    // NaN fails both comparisons; infinities fail against finite bounds.
    if (!std::isfinite(value) || !(value >= min && value <= max)) {
        throw px5::error::kValueNotAccepted;
    }
}

void runUpdaters(PortContext& port, std::span<const DescriptorUpdater> updaters) {
    // Updaters run in span order and one failing does not stop the next; the catch takes every
    // exception, not only int codes.
    for (DescriptorUpdater updater : updaters) {
        try {
            updater(port);
        } catch (...) {
            // An updater never fails: the node keeps its previous field.
        }
    }
}

void setNodeAccess(PortContext& port, std::int32_t sdkId, std::int32_t access) {
    // port.node gives null when this port has no node for the id; the edit is then skipped and
    // nothing is thrown.
    if (ParameterInfoNode* node = port.node(sdkId)) node->access = access;
}

void setNodeMinimum(PortContext& port, std::int32_t sdkId, std::int32_t minimum) {
    if (ParameterInfoNode* node = port.node(sdkId)) node->u.integer.min = minimum;
}

void setNodeMaximum(PortContext& port, std::int32_t sdkId, std::int32_t maximum) {
    if (ParameterInfoNode* node = port.node(sdkId)) node->u.integer.max = maximum;
}

void setNodeDoubleMinimum(PortContext& port, std::int32_t sdkId, double minimum) {
    if (ParameterInfoNode* node = port.node(sdkId)) node->u.real.min = minimum;
}

void setNodeDoubleMaximum(PortContext& port, std::int32_t sdkId, double maximum) {
    if (ParameterInfoNode* node = port.node(sdkId)) node->u.real.max = maximum;
}

}  // namespace px5::applet
