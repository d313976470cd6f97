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
#include <vector>

#include "FgGwWrapperImpl.h"
#include "Switchboard.h"
#include "port/Handler.h"
#include "port/PortContext.h"
#include "tables/AppletTables.h"
#include "tree/DirectAccessSections.h"
#include "values/BoardValues.h"

namespace px5::applet {

// What the description tree shows of a parameter on one port: its integer
// or double range, or its enumeration slice. Setters validate against it.
struct ParameterLimits {
    enum class Kind : std::uint8_t { Integer, Double, Enumeration, Other };
    Kind kind = Kind::Other;
    std::int64_t min = 0;  // Integer: the 32-bit words as written in the row
    std::int64_t max = 0;
    double dmin = 0.0;  // Double
    double dmax = 0.0;
    std::span<const EnumEntry> entries{};  // Enumeration
};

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

class AppletEngine : public FgGwWrapperImpl {
public:
    explicit AppletEngine(const AppletTables& tables);
    ~AppletEngine() override;

    // Identity (constants of the tables).
    const char* getVendorName() const override;
    const char* getTypeName() const override;
    const char* getVersion() const override;
    std::int32_t getLoadAppletId() const override;

    // The port sections of a configuration file from the applet's key list
    // (Configuration.h), under the parameter lock.
    bool readParameters(Fg_ConfigFileParser& parser) override;
    void writeParameters(Fg_ConfigFileParser& parser) override;

    // Every port's tree: the applet's catalogue, then "Direct Register
    // Access" (while direct register access is on) and "Direct GW Access"
    // (when design parameters are exposed).
    void buildParameterTree() override;

    // The registers listed at start-up while direct register access is on.
    std::span<const RegisterDescription> getRegisters() const { return registers; }

    const AppletTables& tables() const { return appletTables; }
    PortContext& portContext(std::int32_t port);
    // The values both ports share (board-wide parameters).
    BoardValues& boardValues() { return board; }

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
    void getHandler(std::int32_t port, std::int32_t id, void* value, std::int32_t type);
    void getHandler(std::int32_t port, std::int32_t id, std::int32_t& value) {
        getHandler(port, id, &value, PX5_TYPE_UINT);
    }
    void getHandler(std::int32_t port, std::int32_t id, double& value) {
        getHandler(port, id, &value, PX5_TYPE_DOUBLE);
    }
    // The registered row of `id`, or null.
    const HandlerRow* handlerRow(std::int32_t id) const;
    // The switchboard rows every port shares (built at construction).
    const Switchboard& switchboard() const { return *switchRows; }

    // ---- Raw design-parameter accessors by slot

    // The writer of a W or RW slot hands `value` to the SDK library's typed
    // set on the inner handle under the slot's resolved id, the reader of an
    // R or RW slot fetches it through the typed get; `dma` and `type` pass
    // unchanged. A null value throws -2070 (throwOnError) or returns without
    // a call; a nonzero SDK answer is thrown unchanged when throwOnError is
    // set and dropped otherwise; a slot outside the table throws -2070.
    void writeGw(std::size_t slot, const void* value, std::uint32_t dma, std::int32_t type,
                 bool throwOnError) const;
    void readGw(std::size_t slot, void* value, std::uint32_t dma, std::int32_t type,
                bool throwOnError) const;
    // The resolved design-parameter ids, one per slot (below 1: not found).
    std::span<const std::int32_t> designParameterIds() const { return gwParameterIds; }

    // ---- For PortContext and the convention helpers

    // The engine-wide index of a registered key; npos when `key` belongs to
    // no feature of the applet.
    std::size_t keyIndex(const DesignKey& key) const;
    ParameterInfoNode* findNode(std::int32_t port, std::int32_t sdkId) const;
    // What setters validate against: the catalogue row or enumeration slice
    // the description tree shows; nothing when the catalogue has no such row.
    virtual std::optional<ParameterLimits> parameterLimits(std::int32_t port,
                                                           std::int32_t sdkId) const;
    // The text route of a getter (owned copy for type 22, else the caller's buffer).
    void answerText(void* value, std::int32_t type, void (*getter)(PortContext&, char*),
                    PortContext& port);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

protected:
    void buildParameterAndEventRegistries() override;
    void resolveGwParameterIds() override;
    // The design-metadata step (DesignMetadata.h) on the tables' profile,
    // with the features' start-of-design hooks.
    void initProcessMetadata() override;
    // Both ports' start-up defaults (AppletTables::defaults), port A first.
    void applyDefaultValues() override;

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

private:
    struct KeyRange {
        const DesignKey* first;
        std::size_t count;
        std::size_t base;
    };

    void markAllDesignParameters();
    void addRegisterNames();
    void addExposedDesignParameters();
    void buildIndexOrder();
    void buildEventMaps();
    void collectHandlers();
    void resolveKeySlots();
    // The port of a DMA index, or -1 (a table lookup).
    std::int32_t portOf(std::uint32_t dma) const {
        return dma < portByDma.size() ? portByDma[dma] : -1;
    }

    const AppletTables& appletTables;
    BoardValues board;
    std::vector<std::unique_ptr<PortContext>> ports;
    std::vector<HandlerRow> handlers;       // by id, ascending
    std::optional<Switchboard> switchRows;  // in place: one load less on every lookup
    std::vector<std::int32_t> portByDma;    // DMA index -> port, -1 none
    std::vector<KeyRange> keyRanges;
    std::size_t keyCount = 0;
};

}  // namespace px5::applet
