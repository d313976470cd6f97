// The applet instance every applet shares, driven by its constant tables
// (AppletTables): the port contexts with their cached-value blocks, the
// handler registry collected from the feature files, design-key slots
// resolved per port, the raw design-parameter accessors and the routing of
// the set and get switchboards to registered handlers. A family derives from
// it and adds only what really differs (named hooks).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "AppletTables.h"
#include "FgGwWrapperImpl.h"
#include "Handler.h"
#include "PortContext.h"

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

class AppletEngine : public FgGwWrapperImpl {
public:
    explicit AppletEngine(const AppletTables& tables);
    ~AppletEngine() override;

    const AppletTables& tables() const { return appletTables; }
    PortContext& portContext(std::int32_t port);

    // ---- Handler entry points (also for tests, without the switchboards)

    // Calls the registered setter of `id` on `port` with the value as the
    // caller holds it (type code). No port or no setter: -2070 thrown.
    void setHandler(std::int32_t port, std::int32_t id, const void* value, std::int32_t type,
                    bool throwOnError);
    void setHandler(std::int32_t port, std::int32_t id, std::int32_t value, bool throwOnError) {
        setHandler(port, id, &value, PX5_TYPE_INT, throwOnError);
    }
    void setHandler(std::int32_t port, std::int32_t id, double value, bool throwOnError) {
        setHandler(port, id, &value, PX5_TYPE_DOUBLE, throwOnError);
    }
    // Calls the registered getter; storage as the type code says.
    void getHandler(std::int32_t port, std::int32_t id, void* value, std::int32_t type);
    void getHandler(std::int32_t port, std::int32_t id, std::int32_t& value) {
        getHandler(port, id, &value, PX5_TYPE_INT);
    }
    void getHandler(std::int32_t port, std::int32_t id, double& value) {
        getHandler(port, id, &value, PX5_TYPE_DOUBLE);
    }
    // The registered row of `id`, or null.
    const HandlerRow* handlerRow(std::int32_t id) const;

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
    // What setters validate against (the same row or slice the description
    // tree shows); nothing when the applet describes no such parameter.
    virtual std::optional<ParameterLimits> parameterLimits(std::int32_t port,
                                                           std::int32_t sdkId) const;
    // The text route of a getter (owned copy for type 22, else the caller's buffer).
    void answerText(void* value, std::int32_t type, void (*getter)(PortContext&, char*),
                    PortContext& port);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

protected:
    // Registered handlers first; unknown ids answer as FgGwWrapperImpl does.
    void setPortParameter(std::int32_t port, std::int32_t id, const void* value, std::uint32_t dma,
                          std::int32_t type) override;
    void getPortParameter(std::int32_t port, std::int32_t id, void* value, std::uint32_t dma,
                          std::int32_t type) override;

private:
    struct KeyRange {
        const DesignKey* first;
        std::size_t count;
        std::size_t base;
    };

    void collectHandlers();
    void resolveKeySlots();

    const AppletTables& appletTables;
    std::vector<std::unique_ptr<PortContext>> ports;
    std::vector<HandlerRow> handlers;  // by id, ascending
    std::vector<KeyRange> keyRanges;
    std::size_t keyCount = 0;
};

}  // namespace px5::applet
