// Handlers of the debug features: input injection, output monitor, debug sources: rows and design
// keys (none yet).
#include "Debug.h"

namespace px5::applet {

constexpr Feature kDebugFeature{"Debug", {}, {}};

}  // namespace px5::applet
