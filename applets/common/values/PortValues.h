// The cached-value block of one camera port: one block per feature file,
// each defined in its feature's header, so that handler authors add fields
// without touching a shared file. Add a member here only for a new feature.
#pragma once

#include <tuple>

#include "handlers/AreaTrigger.h"
#include "handlers/BoardStatus.h"
#include "handlers/CameraLink.h"
#include "handlers/CameraSimulator.h"
#include "handlers/ColourFormat.h"
#include "handlers/Debug.h"
#include "handlers/GeometrySorter.h"
#include "handlers/LineTrigger.h"
#include "handlers/LookupTables.h"
#include "handlers/SignalOutputs.h"
#include "handlers/SignalRouting.h"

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
