// Handlers of sensor size, region of interest, vantage point and the tap-geometry sorter: rows and
// design keys (none yet).
#include "GeometrySorter.h"

namespace px5::applet {

constexpr Feature kGeometryFeature{"GeometrySorter", {}, {}};

}  // namespace px5::applet
