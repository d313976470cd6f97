// Handlers of lookup tables, the processing lookup table (offset, gain, gamma, invert) and the
// image selector. The port's cached values of these parameters live in LookupTableValues; the
// handler rows and design keys in LookupTables.cpp.
#pragma once

#include "Handler.h"

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct LookupTableValues {};

extern const Feature kLookupTablesFeature;

}  // namespace px5::applet
