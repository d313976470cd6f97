// Handlers of output format, bit alignment and shift, Bayer phase and white balance: rows and
// design keys (none yet).
#include "ColourFormat.h"

namespace px5::applet {

constexpr Feature kColourFormatFeature{"ColourFormat", {}, {}};

}  // namespace px5::applet
