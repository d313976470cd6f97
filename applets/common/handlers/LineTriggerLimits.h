// Maxima of the line trigger's time descriptions that follow the line period:
// the exposure and the delay of the ExSync pulse. The line-trigger setters
// (mode, period, exposure) run them after a successful set; each swallows its
// errors through runUpdaters.
#pragma once

namespace px5::applet {

class PortContext;

// FG_LINEEXPOSURE: while the grabber times the lines (modes 1 and 6) the cached
// line period, at most the longest exposure the design counts (1048.568 µs);
// that longest exposure in every other mode. A period that is not above the
// smallest normal double gives that smallest value.
void updateLineExposureMaximum(PortContext& port);

// FG_LINETRIGGERDELAY: the cached line period, at least the smallest normal
// double.
void updateLineTriggerDelayMaximum(PortContext& port);

}  // namespace px5::applet
