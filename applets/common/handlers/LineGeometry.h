// Handlers of the sensor width, region of interest, vantage point and
// tap-geometry sorter of the applets whose sorter is a line sorter: the
// line-scan applets and the full configuration's area applets. There is no
// sensor height: in a line camera the height is the number of lines of one
// image and the y offset the lines skipped before it, each bounded by itself;
// in an area camera they are the memory window's, bounded together
// (CameraProfile::lineRegionRows). The port's cached values live in
// GeometryValues (GeometrySorter.h), the sorter configuration in the applet's
// CameraProfile, the ranges in its catalogue rows.
#pragma once

#include "CameraProfile.h"
#include "port/Handler.h"

namespace px5::applet {

class PortContext;

// The maximum of FG_SENSORWIDTH: the line limit of the applet (its row's
// maximum), once the cached camera format decodes. The updater a camera-format
// change runs in the applets of this geometry.
void updateLineSensorWidthMaximum(PortContext& port);

inline constexpr CameraFormatUpdater kLineCameraFormatUpdaters[] = {updateLineSensorWidthMaximum};

extern const Feature kLineGeometryFeature;

}  // namespace px5::applet
