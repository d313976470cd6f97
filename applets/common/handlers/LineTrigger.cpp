// Handlers of the line trigger of the line-scan applets: line and image trigger, ExSync, shaft
// encoder, flash: rows and design keys (none yet).
#include "LineTrigger.h"

namespace px5::applet {

constexpr Feature kLineTriggerFeature{"LineTrigger", {}, {}};

}  // namespace px5::applet
