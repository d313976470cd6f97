// The family tables of the dual base area applets: the base tables (Tavrin's)
// that each member's table file (Tavrin.cpp, Selvar.cpp, Dravos.cpp) edits.
#pragma once

#include "DualAreaEnumEntries.h"
#include "DualAreaEvents.h"
#include "DualAreaGwParameters.h"
#include "DualAreaIdentity.h"
#include "parameters/AreaScanSdkParameters.h"
