// Handlers of lookup tables, the processing lookup table (offset, gain, gamma, invert) and the
// image selector: rows and design keys (none yet).
#include "LookupTables.h"

namespace px5::applet {

constexpr Feature kLookupTablesFeature{"LookupTables", {}, {}};

}  // namespace px5::applet
