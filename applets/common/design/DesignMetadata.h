// The design-metadata start-up step every applet runs once, after its
// parameter catalogue and before the start-up defaults. For port 0, then
// port 1, ...: the port's design description goes into its cached-value block
// (DesignDescription.h), the maximum of its pixel-frequency descriptor is
// lowered to what the design's simulator can do, and the applet's features
// put their part of the port's design into its start state (the area trigger
// clears and releases the port's pulse-form generators and holds its trigger
// generator's queue pulse cleared). What the step does differently per applet
// is its DesignMetadataProfile. The first text that cannot be read or is
// malformed, and the first error code a start step throws, end the whole
// step silently and keep what was set so far.
#pragma once

#include <cstdint>

#include "DesignDescription.h"
#include "boardapi/types.h"
#include "rows/TableRows.h"

namespace px5::applet {

// What the step needs of the instance: the engine (AppletEngine), or a test double.
class DesignMetadataHost : public DesignTextSource {
public:
    virtual std::int32_t portCount() = 0;
    // The port's cached-value block, which the step fills.
    virtual PortValues& portValues(std::int32_t port) = 0;
    // The port's description node of an SDK id, or null.
    virtual ParameterInfoNode* findNode(std::int32_t port, std::int32_t sdkId) = 0;
    // The applet's features bring their part of the port's design into its
    // start state; a failed design write throws the SDK library's code.
    virtual void startPortDesign(std::int32_t port) = 0;
};

void runDesignMetadataStep(DesignMetadataHost& host, const DesignMetadataProfile& profile);

}  // namespace px5::applet
