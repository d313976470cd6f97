// The applet instance every applet shares, driven by its constant tables
// (AppletTables): the port contexts with their cached-value blocks, the
// handler registry collected from the feature files, design-key slots
// resolved per port, the raw design-parameter accessors and the routing of
// the set and get switchboards to registered handlers. A family derives from
// it and adds only what really differs (named hooks); a family whose
// differences are all in its tables uses the engine as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FgGwWrapperImpl.h"
#include "PublishedValues.h"
#include "Switchboard.h"
#include "port/Handler.h"
#include "port/PortContext.h"
#include "port/PortHost.h"
#include "tables/AppletTables.h"
#include "tree/CatalogueBuilder.h"
#include "tree/DirectAccessSections.h"

namespace px5::applet {

// The HAP runtime's event descriptor of one index (cfgrun's signature).
using EventDescriptorQuery = const HapEventDescriptor*(BOARDAPI_CALL*)(std::uint32_t hap,
                                                                       std::int32_t index);

struct EventMaps {
    FgGwWrapperImpl::MaskByName maskByName;
    std::map<std::uint64_t, std::string> nameByMask;
    // The design event names of the rows the design lacks, in row order (a
    // row that appears twice is listed twice).
    std::vector<std::string_view> missing;
};

// The event maps of a design: its events are indices 0, 1, 2, ... (at most
// 64, the first index without a descriptor ends the list), index i has the
// mask 1 << i. Events of kind 1 are offered under their own names; then each
// SDK row takes the mask of the first event with the row's design name. A
// descriptor without a name offers nothing and matches no row.
EventMaps mapDesignEvents(EventDescriptorQuery query, std::uint32_t hap,
                          std::span<const SdkEvent> rows);

class AppletEngine : public PortHost {
public:
    explicit AppletEngine(const AppletTables& tables);
    ~AppletEngine() override;

    // Identity (constants of the tables).
    const char* getVendorName() const override;
    const char* getTypeName() const override;
    const char* getVersion() const override;
    std::int32_t getLoadAppletId() const override;

    // The port sections of a configuration file from the applet's key list,
    // under the parameter lock (configuration/Configuration.h; defined there).
    bool readParameters(Fg_ConfigFileParser& parser) override;
    void writeParameters(Fg_ConfigFileParser& parser) override;

    // Every port's tree: the applet's catalogue, then "Direct Register
    // Access" (while direct register access is on) and "Direct GW Access"
    // (when design parameters are exposed).
    void buildParameterTree() override;

    // Start-up after the inner handle exists, in order: registries, design
    // parameter ids, every port's tree, design metadata and, unless bit 0 of
    // `flags` is set, the default values.
    void runStartUpSteps(std::uint32_t flags) override;

    // The registers listed at start-up while direct register access is on.
    std::span<const RegisterDescription> getRegisters() const { return registers; }

    PortContext& portContext(std::int32_t port);

    // The typed get: a cached getter's answer taken at the current version of
    // the values is handed out without the parameter lock
    // (PublishedValues.h); every other get takes the locked road.
    std::int32_t getParameterWithType(std::int32_t id, void* value, std::uint32_t dma,
                                      std::int32_t type) noexcept final {
        if (value != nullptr && published->read(id, dma, type, value)) {
            return answeredWithoutLock();
        }
        return getParameterLocked(id, value, dma, type);
    }

    // ---- Handler entry points (also for tests, without the switchboards)

    // Calls the registered setter of `id` on `port` with the value as the
    // caller holds it (type code). No port or no setter: -2070 thrown.
    void setHandler(std::int32_t port, std::int32_t id, const void* value, std::int32_t type,
                    bool throwOnError);
    void setHandler(std::int32_t port, std::int32_t id, std::int32_t value, bool throwOnError) {
        setHandler(port, id, &value, PX5_TYPE_UINT, throwOnError);
    }
    void setHandler(std::int32_t port, std::int32_t id, double value, bool throwOnError) {
        setHandler(port, id, &value, PX5_TYPE_DOUBLE, throwOnError);
    }
    // Calls the registered getter; storage as the type code says.
    void getHandler(std::int32_t port, std::int32_t id, void* value, std::int32_t type) override;
    void getHandler(std::int32_t port, std::int32_t id, std::int32_t& value) {
        getHandler(port, id, &value, PX5_TYPE_UINT);
    }
    void getHandler(std::int32_t port, std::int32_t id, double& value) {
        getHandler(port, id, &value, PX5_TYPE_DOUBLE);
    }
    // The registered row of `id`, or null.
    const HandlerRow* handlerRow(std::int32_t id) const override;
    // The record of the switchboard row of `id` (rows follow the records).
    const SdkParameter* standardRecord(std::int32_t id) const override;
    // The switchboard rows every port shares (built at construction).
    const Switchboard& switchboard() const { return *switchRows; }
    // The same rows of any instance of `tables`, made once per process.
    static const Switchboard& switchboardOf(const AppletTables& tables);

    // The catalogue row or enumeration slice the description tree shows.
    std::optional<ParameterLimits> parameterLimits(std::int32_t port,
                                                   std::int32_t sdkId) const override;

protected:
    // The start-up steps.
    virtual void buildParameterAndEventRegistries();
    virtual void resolveGwParameterIds();
    // The design-metadata step (DesignMetadata.h) on the tables' profile,
    // with the features' start-of-design hooks.
    virtual void initProcessMetadata();
    // Both ports' start-up defaults (AppletTables::defaults), port A first.
    virtual void applyDefaultValues();

    std::optional<std::string_view> parameterDescription(std::int32_t port,
                                                         std::string_view name) const override;

    std::vector<RegisterDescription> registers;

    // The switchboards over the switchboard rows: a DMA index without a port
    // answers -2070 silently, an id the ports do not know -2070 with its
    // warning, a read-only id -12 with its warning (set), a caller's type
    // code that cannot carry the parameter's form its refusal code.
    void dispatchSetParameter(std::int32_t id, const void* value, std::uint32_t dma,
                              std::int32_t type) override;
    void dispatchGetParameter(std::int32_t id, void* value, std::uint32_t dma,
                              std::int32_t type) override;
    // What the trees show changes only with the ports' values.
    std::uint64_t descriptionVersion() const override { return published->current(); }

private:
    void markAllDesignParameters();
    void addRegisterNames(std::vector<std::pair<std::string_view, std::int32_t>>& ids);
    void addExposedDesignParameters();
    void buildIndexOrder();
    void buildEventMaps();
    void resolveKeySlots();
    // The index of a switchboard row.
    std::size_t rowIndex(const SwitchRow& row) const {
        return static_cast<std::size_t>(&row - switchRows->rows().data());
    }
    // The port of a DMA index, or -1 (a table lookup).
    std::int32_t portOf(std::uint32_t dma) const {
        return dma < portByDma.size() ? portByDma[dma] : -1;
    }

    std::vector<std::unique_ptr<PortContext>> ports;
    struct HandlerTable;
    const HandlerTable& handlerTable;          // the table set's, once per process
    const Switchboard* switchRows;             // handlerTable's
    std::span<const std::int32_t> portByDma;   // DMA index -> port, -1 none; handlerTable's
    std::optional<PublishedValues> published;  // in place, as switchRows
    const CatalogueIndex& catalogue;           // the table set's, once per process
};

}  // namespace px5::applet
