// The tables of the dual base area applets Tavrin (Bayer), Selvar (gray) and
// Dravos (RGB), selected by DualAreaVariant.
#pragma once

#include "DualAreaEnumEntries.h"
#include "DualAreaEvents.h"
#include "DualAreaGwParameters.h"
#include "DualAreaIdentity.h"
#include "DualAreaSdkParameters.h"
#include "DualAreaVariant.h"
