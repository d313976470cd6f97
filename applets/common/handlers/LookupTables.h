// Handlers of the lookup tables (their entries, type, files and the processing
// values they are built from) and of the image selector. The port's cached
// values live in LookupTableValues; the handler rows and design keys in
// LookupTables.cpp, the table computations in LutChannel.h and GammaLut.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "port/Handler.h"
#include "values/LookupTableValues.h"

namespace px5::applet {

extern const Feature kLookupTablesFeature;

}  // namespace px5::applet
