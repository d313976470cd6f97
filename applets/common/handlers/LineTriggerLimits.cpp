// Maxima of the exposure and ExSync delay descriptions.
#include "LineTriggerLimits.h"

#include <cstdint>
#include <limits>

#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kLineExposureId = standardId("FG_LINEEXPOSURE");
constexpr std::int32_t kLineTriggerDelayId = standardId("FG_LINETRIGGERDELAY");

constexpr double kLongestExposure = 1048.568;  // µs
// Floor for both maxima, so a zero or negative cached period still leaves a positive maximum.
constexpr double kSmallest = std::numeric_limits<double>::min();

// Mode values as the SDK gives them, compared with the cached lineTriggerMode.
constexpr std::int32_t kGrabberControlled = 1;       // GRABBER_CONTROLLED
constexpr std::int32_t kGrabberControlledGated = 6;  // GRABBER_CONTROLLED_GATED

}  // namespace

void updateLineExposureMaximum(PortContext& port) {
    const LineTriggerValues& trigger = port.values().lineTrigger;
    double maximum = kLongestExposure;
    if (trigger.lineTriggerMode == kGrabberControlled ||
        trigger.lineTriggerMode == kGrabberControlledGated) {
        const double period = trigger.linePeriode;
        // Example: in mode 6 a period of 500 gives 500, a period of 2000 gives 1048.568, and a
        // period of 0 gives kSmallest.
        maximum = period > kLongestExposure ? kLongestExposure
                  : period > kSmallest      ? period
                                            : kSmallest;
    }
    setNodeDoubleMaximum(port, kLineExposureId, maximum);
}

void updateLineTriggerDelayMaximum(PortContext& port) {
    const double period = port.values().lineTrigger.linePeriode;
    // Unlike the exposure, the delay maximum follows the period in every line-trigger mode, with
    // no upper cap.
    setNodeDoubleMaximum(port, kLineTriggerDelayId, period > kSmallest ? period : kSmallest);
}

}  // namespace px5::applet
