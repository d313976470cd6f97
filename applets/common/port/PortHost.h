// The applet instance as its ports see it: the table set, the values both
// ports share, the design keys' slots, the raw design-parameter accessors,
// the ports' description nodes, the limits setters validate against, the
// text route of getters and the other handlers of the instance. The engine
// (AppletEngine) is the one instance; it derives from this class and fills
// in what needs its registries. The SDK binding (the forwards to the SDK
// library on the inner handle) comes from the framework's instance classes.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "FgGwWrapperImpl.h"
#include "boardapi/types.h"
#include "design/DesignKey.h"
#include "port/Handler.h"
#include "rows/IdTable.h"
#include "rows/TableRows.h"
#include "tables/AppletTables.h"
#include "values/BoardValues.h"

namespace px5::applet {

class PortContext;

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

class PortHost : public FgGwWrapperImpl {
public:
    const AppletTables& tables() const { return appletTables; }
    // The values both ports share (board-wide parameters).
    BoardValues& boardValues() { return board; }

    // ---- Raw design-parameter accessors by slot

    // The writer of a W or RW slot hands `value` to the SDK library's typed
    // set on the inner handle under the slot's resolved id, the reader of an
    // R or RW slot fetches it through the typed get; `dma` and `type` pass
    // unchanged. A null value throws -2070 (throwOnError) or returns without
    // a call; a nonzero SDK answer is thrown unchanged when throwOnError is
    // set and dropped otherwise; a slot outside the table throws -2070.
    // Every design write of start-up, a set and a load comes here (inline:
    // a set makes up to some thirty of them): the SDK library's typed set
    // taken once the ids are resolved (holdSdkSet).
    void writeGw(std::size_t slot, const void* value, std::uint32_t dma, std::int32_t type,
                 bool throwOnError) const {
        if (slot >= gwParameterIds.size()) {
            if (throwOnError) throw px5::error::kInvalidParameter;
            return;
        }
        writeSlot(slot, value, dma, type, throwOnError);
    }
    // writeGw of a slot inside the table (a slot a design key resolved to).
    void writeSlot(std::size_t slot, const void* value, std::uint32_t dma, std::int32_t type,
                   bool throwOnError) const {
        assert(slot < gwParameterIds.size() &&
               isWritable(appletTables.designParameters[slot].access));
        if (value == nullptr) {
            if (throwOnError) throw px5::error::kInvalidParameter;
            return;
        }
        const std::int32_t id = gwParameterIds[slot];
        const std::int32_t result = designSet != nullptr
                                        ? designSet(designHandle, id, value, dma, type)
                                        : setSdkParameterWithType(id, value, dma, type);
        if (result != 0 && throwOnError) throw result;
    }
    void readGw(std::size_t slot, void* value, std::uint32_t dma, std::int32_t type,
                bool throwOnError) const {
        assert(slot >= gwParameterIds.size() ||
               isReadable(appletTables.designParameters[slot].access));
        callDesign(slot, value, throwOnError,
                   [&](std::int32_t id) { return getSdkParameterWithType(id, value, dma, type); });
    }
    // The SDK library's typed set that writeSlot calls and the inner handle
    // it is called with (null until the ids are resolved).
    Fg_setParameterWithType_t designSetEntry() const { return designSet; }
    Grablib5Handle* designSetHandle() const { return designHandle; }
    // The resolved design-parameter ids, one per slot (below 1: not found).
    std::span<const std::int32_t> designParameterIds() const { return gwParameterIds; }

    // ---- For PortContext and the convention helpers

    // This port's description node of an SDK id, or null.
    ParameterInfoNode* findNode(std::int32_t port, std::int32_t sdkId) const {
        if (port < 0 || static_cast<std::size_t>(port) >= nodeTables.size()) return nullptr;
        ParameterInfoNode* const* found = nodeTables[static_cast<std::size_t>(port)].find(sdkId);
        return found != nullptr ? *found : nullptr;
    }
    // Moves on each time the description nodes are indexed (0: not yet): a
    // node found at one count stays this port's node of its id until the
    // count moves (the nodes never move once the tree is built).
    std::uint32_t nodeIndexCount() const { return nodeIndexes; }
    // What setters validate against: the catalogue row or enumeration slice
    // the description tree shows; nothing when the catalogue has no such row.
    virtual std::optional<ParameterLimits> parameterLimits(std::int32_t port,
                                                           std::int32_t sdkId) const = 0;
    // The text route of a getter (owned copy for type 22, else the caller's buffer).
    void answerText(void* value, std::int32_t type, void (*getter)(PortContext&, char*),
                    PortContext& port);

    // ---- The instance's other handlers

    // The registered row of `id`, or null.
    virtual const HandlerRow* handlerRow(std::int32_t id) const = 0;
    // The applet's parameter record of `id` (the first, as
    // tables().standardParameter(id) finds it, without a search through the
    // records), or null.
    virtual const SdkParameter* standardRecord(std::int32_t id) const = 0;
    // Calls the registered getter of `id` on `port`; storage as the type
    // code says. No port or no getter: -2070 thrown.
    virtual void getHandler(std::int32_t port, std::int32_t id, void* value, std::int32_t type) = 0;
    void getHandler(std::int32_t port, std::int32_t id, std::int32_t& value) {
        getHandler(port, id, &value, PX5_TYPE_INT);
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

protected:
    explicit PortHost(const AppletTables& tables);
    ~PortHost() override;

    // Once every port's tree is built: parameterNodeIndex as the tables
    // findNode reads (every set looks nodes up).
    void indexNodes();
    // Once the inner handle exists: the SDK library's typed set that every
    // design write calls (as setSdkParameterWithType would).
    void holdSdkSet();

    const AppletTables& appletTables;
    BoardValues board;

private:
    // The raw accessors' common road: no call without a value, the SDK
    // library's answer thrown unchanged or dropped.
    template <typename Call>
    void callDesign(std::size_t slot, const void* value, bool throwOnError, Call&& call) const {
        if (slot >= gwParameterIds.size() || value == nullptr) {
            if (throwOnError) throw px5::error::kInvalidParameter;
            return;
        }
        const std::int32_t result = call(gwParameterIds[slot]);
        if (result != 0 && throwOnError) throw result;
    }

    std::vector<IdTable<ParameterInfoNode*>> nodeTables;  // one port's nodes by SDK id, by port
    std::uint32_t nodeIndexes = 0;
    Fg_setParameterWithType_t designSet = nullptr;
    Grablib5Handle* designHandle = nullptr;
};

}  // namespace px5::applet
