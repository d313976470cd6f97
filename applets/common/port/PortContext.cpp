// One port of an instance as its handlers see it.
#include "PortContext.h"

#include <cassert>

#include "ErrorCodes.h"
#include "PortHost.h"

namespace px5::applet {
namespace {

// The DMA index the layout routes to `port`; the port number when none does.
std::uint32_t dmaOfPort(const AppletTables& tables, std::int32_t port) {
    // The first route naming this port wins; with dmaMap {port 1 → dma 0}, port 1 uses DMA 0 while
    // port 2, having no route, uses DMA 2.
    for (const DmaRoute& route : tables.layout.dmaMap) {
        if (route.port == port) return static_cast<std::uint32_t>(route.dma);
    }
    return static_cast<std::uint32_t>(port);
}

KeyPlace placeOfPort(const AppletTables& tables, std::int32_t port) {
    // The port number must be a valid index into the layout's port rows; the camera process and
    // trigger camera are per port, the trigger process is shared by the layout.
    const PortRow& row = tables.layout.ports[static_cast<std::size_t>(port)];
    return {row.cameraProcess, tables.layout.triggerProcess, row.triggerCamera};
}

}  // namespace

// The DMA index, key place and design-parameter count are worked out once here, so each later read
// or write reuses them.
PortContext::PortContext(PortHost& host, std::int32_t port)
    : owner(host),
      appletTables(host.tables()),
      portNumber(port),
      dmaIndex(dmaOfPort(host.tables(), port)),
      place(placeOfPort(host.tables(), port)),
      designCount(host.tables().designParameters.size()) {}

BoardValues& PortContext::board() const {
    return owner.boardValues();
}

bool PortContext::has(const DesignKey& key) const {
    // A slot at or past the design-parameter count means the key has no design parameter on this
    // port.
    return slot(key) < designCount;
}

std::int32_t PortContext::designId(const DesignKey& key) const {
    const std::size_t found = slot(key);
    const auto ids = owner.designParameterIds();
    // A slot outside the host's id list answers 0 rather than throwing.
    return found < ids.size() ? ids[found] : 0;
}

KeyRun PortContext::keys(std::span<const DesignKey> table) const {
    const std::size_t index =
        positions != nullptr && !table.empty() ? positions->find(table.data()) : KeyPositions::npos;
    // No resolved positions, an empty table or a table not found gives an empty run.
    if (index == KeyPositions::npos) return {*this, nullptr, 0};
    // The keys of one table have consecutive positions.
    assert(positions->find(&table.back()) == index + table.size() - 1);
    // A table found at position 4 with 3 keys yields the slots at positions 4, 5 and 6.
    return {*this, keySlots.data() + index, table.size()};
}

inline void PortContext::writeSlot(std::size_t found, const void* value, std::int32_t type,
                                   bool throwOnError) const {
    // An unresolved slot throws kSdkUnavailable before the host is called.
    if (found >= designCount) throw px5::error::kSdkUnavailable;
    owner.writeSlot(found, value, dmaIndex, type, throwOnError);
}

void PortContext::write(const DesignKey& key, const void* value, std::int32_t type,
                        bool throwOnError) const {
    writeSlot(slot(key), value, type, throwOnError);
}

// The run caches the host's design set, handle and id list so its own writes skip the per-call
// lookups.
KeyRun::KeyRun(const PortContext& port, const std::size_t* slots, std::size_t count)
    : port(&port),
      slots(slots),
      count(count),
      designCount(port.designCount),
      designSet(port.owner.designSetEntry()),
      designHandle(port.owner.designSetHandle()),
      ids(port.owner.designParameterIds().data()),
      dma(port.dmaIndex) {
    // A write the run makes itself must be one writeSlot would make.
    assert(port.owner.designParameterIds().size() == designCount || designSet == nullptr);
}

bool KeyRun::has(std::size_t index) const {
    return slot(index) < designCount;
}

void KeyRun::writeOther(std::size_t found, const void* value, std::int32_t type,
                        bool throwOnError) const {
    // Writes the run cannot make itself go through the port, keeping the same slot check.
    port->writeSlot(found, value, type, throwOnError);
}

void PortContext::read(const DesignKey& key, void* value, std::int32_t type,
                       bool throwOnError) const {
    const std::size_t found = slot(key);
    if (found >= designCount) throw px5::error::kSdkUnavailable;
    owner.readGw(found, value, dmaIndex, type, throwOnError);
}

void PortContext::setSdk(std::int32_t sdkId, const void* value, std::int32_t type) const {
    // A null value throws before reaching the host; any nonzero host result is thrown unchanged as
    // the error code.
    if (value == nullptr) throw px5::error::kInvalidParameter;
    const std::int32_t result = owner.setSdkParameterWithType(sdkId, value, dmaIndex, type);
    if (result != 0) throw result;
}

void PortContext::getSdk(std::int32_t sdkId, void* value, std::int32_t type) const {
    if (value == nullptr) throw px5::error::kInvalidParameter;
    const std::int32_t result = owner.getSdkParameterWithType(sdkId, value, dmaIndex, type);
    if (result != 0) throw result;
}

ParameterInfoNode* PortContext::node(std::int32_t sdkId) const {
    return owner.findNode(portNumber, sdkId);
}

const SdkParameter* PortContext::record(std::int32_t sdkId) const {
    return owner.standardRecord(sdkId);
}

void detail::getText(PortContext& port, void* value, std::int32_t type,
                     void (*getter)(PortContext&, char*)) {
    // Text answers go through the engine's answerText, which calls the getter with this port.
    port.engine().answerText(value, type, getter, port);
}

}  // namespace px5::applet
