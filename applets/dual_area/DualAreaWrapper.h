// The applet instance of the dual base area applets Tavrin (Bayer), Selvar
// (gray) and Dravos (RGB): one class for the three, driven by the variant's
// tables (design-parameter ids, standard parameters and descriptions, events,
// identity, catalogue).
//
// What it fills in of the shared engine: the registries (standard names, ids
// and index order, the DRA_ register entries while direct register access is
// on, the DGWA_ design-parameter entries chosen in inspect.conf or by
// ORVA_ENABLE_DGWA, the descriptions of both ports, the event masks), the
// resolution of the design-parameter ids, the raw design-parameter accessors,
// the parameter trees of both ports, the design-metadata step and the
// identity texts. The per-port setters and getters of the standard
// parameters, their start-up defaults and the configuration keys are not
// here yet: a set or get of a standard id answers as the engine does for an
// applet without handlers (-2070), a configuration load answers -5000 and a
// save writes the port sections only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "AppletEngine.h"
#include "DirectAccessSections.h"
#include "DualAreaAppletTables.h"
#include "DualAreaDesignMetadata.h"
#include "DualAreaEvents.h"
#include "DualAreaGwParameters.h"
#include "DualAreaVariant.h"
#include "TableDelta.h"

namespace px5::dual_area {

// The slot of a design parameter for which the variant has a writer (W or RW
// mark) or a reader (R or RW), checked when the program is built:
//     constexpr std::size_t slot = writerSlot(DualAreaVariant::Tavrin, "Device1_...");
consteval std::size_t accessorSlot(DualAreaVariant variant, std::string_view name, bool writer) {
    const std::size_t slot = gwSlot(variant, name);
    if (slot == gwParameters(variant).size()) detail::tableError("not a design parameter");
    const GwAccess access = gwParameters(variant)[slot].access;
    if (!(writer ? isWritable(access) : isReadable(access))) {
        detail::tableError("the applet has no accessor for this direction");
    }
    return slot;
}
consteval std::size_t writerSlot(DualAreaVariant variant, std::string_view name) {
    return accessorSlot(variant, name, true);
}
consteval std::size_t readerSlot(DualAreaVariant variant, std::string_view name) {
    return accessorSlot(variant, name, false);
}

// The HAP runtime's event descriptor of one index (cfgrun's signature).
using EventDescriptorQuery = const HapEventDescriptor*(BOARDAPI_CALL*)(uint32_t hap, int32_t index);

struct EventMaps {
    FgGwWrapperImpl::MaskByName maskByName;
    std::map<uint64_t, std::string> nameByMask;
    // The design event names of the rows the design lacks, in row order (a
    // row that appears twice is listed twice).
    std::vector<std::string_view> missing;
};

// The event maps of a design: its events are indices 0, 1, 2, ... (at most
// 64, the first index without a descriptor ends the list), index i has the
// mask 1 << i. Events of kind 1 are offered under their own names; then each
// SDK row takes the mask of the first event with the row's design name. A
// descriptor without a name offers nothing and matches no row.
EventMaps mapDesignEvents(EventDescriptorQuery query, uint32_t hap, std::span<const SdkEvent> rows);

class DualAreaWrapper : public px5::applet::AppletEngine {
public:
    static constexpr int32_t kPortCount = 2;

    explicit DualAreaWrapper(DualAreaVariant variant);

    DualAreaVariant getVariant() const { return variant; }

    // Identity (constants of the library).
    const char* getVendorName() const override;
    const char* getTypeName() const override;
    const char* getVersion() const override;
    int32_t getLoadAppletId() const override;

    // Configuration keys belong to the standard-parameter handlers: until
    // they exist no key is read (a load answers -5000) and a save writes the
    // section line of each port.
    bool readParameters(Fg_ConfigFileParser& parser) override;
    void writeParameters(Fg_ConfigFileParser& parser) override;

    // Both ports' trees: the fixed catalogue, then "Direct Register Access"
    // (while direct register access is on) and "Direct GW Access" (when
    // design parameters are exposed).
    void buildParameterTree() override;

    // The raw design-parameter accessors (writeGw, readGw) and the resolved
    // ids are the engine's; use writerSlot() and readerSlot() for the slot.

    // The catalogue row or enumeration slice a setter validates against.
    std::optional<px5::applet::ParameterLimits> parameterLimits(int32_t port,
                                                                int32_t sdkId) const override;

    const PortDesignState& getDesignState(int32_t port) const { return designState.at(port); }
    const TriggerOutputSelects& getTriggerOutputSelects() const { return triggerOutputSelects; }
    // The registers listed at start-up while direct register access is on.
    std::span<const RegisterDescription> getRegisters() const { return registers; }

protected:
    void buildParameterAndEventRegistries() override;
    void resolveGwParameterIds() override;
    void initProcessMetadata() override;
    // The start-up defaults are applied through the setters of the
    // standard-parameter handlers; without them there is nothing to apply.
    void applyDefaultValues() override;

    std::array<PortDesignState, kPortCount> designState;
    TriggerOutputSelects triggerOutputSelects;

private:
    void markAllDesignParameters();
    void addRegisterNames();
    void addExposedDesignParameters();
    void buildIndexOrder();
    void buildDescriptions();
    void buildEventMaps();

    const DualAreaVariant variant;
    std::vector<RegisterDescription> registers;
};

}  // namespace px5::dual_area
