// The cached-value block of one camera port: one block per feature file,
// each defined in its own header beside this one (CameraLinkValues.h for
// handlers/CameraLink.cpp), so that handler authors add fields without
// touching a shared file. Add a member here only for a new feature.
#pragma once

#include <tuple>

#include "AreaTriggerValues.h"
#include "BoardStatusValues.h"
#include "CameraLinkValues.h"
#include "ColourFormatValues.h"
#include "DebugValues.h"
#include "GeometryValues.h"
#include "LineTriggerValues.h"
#include "LookupTableValues.h"
#include "OutputValues.h"
#include "SignalRoutingValues.h"
#include "SimulatorValues.h"

namespace px5::applet {

struct PortValues {
    CameraLinkValues cameraLink;
    GeometryValues geometry;
    ColourFormatValues colour;
    SimulatorValues simulator;
    LookupTableValues lookupTables;
    AreaTriggerValues areaTrigger;
    LineTriggerValues lineTrigger;
    OutputValues outputs;
    SignalRoutingValues signalRouting;
    DebugValues debug;
    BoardStatusValues board;
};

// The block of type `Block` in `values` (each block type stands once above).
template <typename Block>
Block& blockOf(PortValues& values) {
    return std::get<Block&>(std::tie(values.cameraLink, values.geometry, values.colour,
                                     values.simulator, values.lookupTables, values.areaTrigger,
                                     values.lineTrigger, values.outputs, values.signalRouting,
                                     values.debug, values.board));
}

}  // namespace px5::applet
