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
#include <span>
#include <string_view>
#include <vector>

#include "DirectAccessSections.h"
#include "DualAreaDesignMetadata.h"
#include "DualAreaGwParameters.h"
#include "DualAreaVariant.h"
#include "FgGwWrapperImpl.h"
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

class DualAreaWrapper : public FgGwWrapperImpl {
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

    // Raw design-parameter accessors, one implementation for every slot of
    // the variant's table (gwParameters(variant)): the writer of a W or RW
    // slot hands `value` to the SDK library's typed set on the inner handle
    // under the slot's resolved id, the reader of an R or RW slot fetches it
    // through the typed get; `dma` and `type` pass unchanged. A null value
    // throws -2070 (throwOnError) or returns without a call; a nonzero SDK
    // answer (-12 when the SDK library lacks the entry) is thrown unchanged
    // when throwOnError is set and dropped otherwise. Use writerSlot() and
    // readerSlot() for the slot; a slot outside the table throws -2070.
    void writeGw(std::size_t slot, const void* value, uint32_t dma, int32_t type,
                 bool throwOnError) const;
    void readGw(std::size_t slot, void* value, uint32_t dma, int32_t type, bool throwOnError) const;

    // The resolved design-parameter ids, one per slot (below 1: not found).
    std::span<const int32_t> designParameterIds() const { return gwParameterIds; }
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
