// What a handler receives: one camera port of one instance. It knows the
// port's number, DMA index, camera process and trigger camera, holds the
// port's cached-value block, turns port-relative design keys into this port's
// design parameters (slots resolved once at start-up, no name built on a
// write) and reaches the raw accessors, the port's description nodes and the
// applet's tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "boardapi/grablib5.h"
#include "boardapi/types.h"
#include "design/DesignKey.h"
#include "design/KeySlots.h"
#include "tables/AppletTables.h"
#include "values/BoardValues.h"
#include "values/PortValues.h"

namespace px5::applet {

class PortHost;
class PortContext;

// The keys of one feature's key table on one port, found with one lookup: for
// a programming that makes many design writes through the same table. Each
// access behaves as PortContext's with the key table[index]; a write of a key
// the design has goes straight to the SDK library's typed set, whose entry,
// inner handle and the slots' ids the run takes when it is made.
class KeyRun {
public:
    bool has(std::size_t index) const;
    void write(std::size_t index, const void* value, std::int32_t type,
               bool throwOnError = true) const {
        const std::size_t found = slot(index);
        if (designSet != nullptr && found < designCount && value != nullptr) {
            const std::int32_t result = designSet(designHandle, ids[found], value, dma, type);
            if (result != 0 && throwOnError) throw result;
            return;
        }
        writeOther(found, value, type, throwOnError);
    }
    template <typename T>
    void writeValue(std::size_t index, const T& value, std::int32_t type) const {
        write(index, &value, type, true);
    }

private:
    friend class PortContext;
    KeyRun(const PortContext& port, const std::size_t* slots, std::size_t count);
    std::size_t slot(std::size_t index) const { return index < count ? slots[index] : designCount; }
    // A write the run does not make itself (no such key, no value, no typed
    // set taken yet): PortContext's road.
    void writeOther(std::size_t found, const void* value, std::int32_t type,
                    bool throwOnError) const;

    const PortContext* port;
    const std::size_t* slots;  // the port's slots of the table's keys; null: none registered
    std::size_t count;
    std::size_t designCount;              // the design-parameter table's size: "no slot"
    Fg_setParameterWithType_t designSet;  // null: through PortContext
    Grablib5Handle* designHandle;
    const std::int32_t* ids;  // the resolved id of each slot
    std::uint32_t dma;
};

class PortContext {
public:
    PortContext(PortHost& host, std::int32_t port);

    std::int32_t port() const { return portNumber; }
    // The DMA index every design access and SDK forward of this port passes.
    std::uint32_t dma() const { return dmaIndex; }
    std::int32_t cameraProcess() const { return place.cameraProcess; }
    std::int32_t triggerProcess() const { return place.triggerProcess; }
    std::int32_t triggerCamera() const { return place.triggerCamera; }
    const KeyPlace& keyPlace() const { return place; }

    // The port's cached-value block: one block per feature (PortValues.h).
    PortValues& values() { return cache; }
    const PortValues& values() const { return cache; }
    // The instance's values that every port shares (BoardValues.h).
    BoardValues& board() const;

    const AppletTables& tables() const { return appletTables; }
    // The instance that holds the port (AppletEngine, seen as PortHost.h shows it).
    PortHost& engine() const { return owner; }

    // The slot of `key` on this port in the applet's design-parameter table;
    // the table's size when the applet does not use it. `key` must be an
    // element of a registered feature's key table.
    std::size_t slot(const DesignKey& key) const {
        const std::size_t index = positions != nullptr ? positions->find(&key) : KeyPositions::npos;
        return index != KeyPositions::npos ? keySlots[index] : designCount;
    }
    // The keys of `table` (a registered feature's key table, or a run of
    // one) on this port.
    KeyRun keys(std::span<const DesignKey> table) const;
    bool has(const DesignKey& key) const;
    // The design-parameter id resolved at start-up (below 1: not found).
    std::int32_t designId(const DesignKey& key) const;

    // Raw accessors on this port's design parameter: the SDK library's typed
    // set or get on the inner handle with the resolved id and this port's DMA
    // index. A missing value throws -2070; a non-zero SDK answer is thrown
    // when throwOnError is set, else dropped; a key the applet does not use
    // throws -2031.
    void write(const DesignKey& key, const void* value, std::int32_t type,
               bool throwOnError = true) const;
    void read(const DesignKey& key, void* value, std::int32_t type, bool throwOnError = true) const;
    template <typename T>
    void writeValue(const DesignKey& key, const T& value, std::int32_t type) const {
        write(key, &value, type, true);
    }

    // Forward to the SDK library under its own id (FG_TIMEOUT and the like):
    // a non-zero answer is thrown.
    void setSdk(std::int32_t sdkId, const void* value, std::int32_t type) const;
    void getSdk(std::int32_t sdkId, void* value, std::int32_t type) const;

    // This port's description node of an SDK id, or null.
    ParameterInfoNode* node(std::int32_t sdkId) const;
    // The applet's parameter record of an SDK id, or null.
    const SdkParameter* record(std::int32_t sdkId) const;

    // Called by the engine once the applet's design-parameter table is known:
    // the slot of each key by its position. Both lists are the table set's,
    // made once per process (KeySlots.h): the port keeps them, not copies.
    void resolveKeys(std::span<const std::size_t> slots, const KeyPositions& keyPositions) {
        keySlots = slots;
        positions = &keyPositions;
    }
    std::span<const std::size_t> resolvedKeys() const { return keySlots; }

private:
    friend class KeyRun;
    void writeSlot(std::size_t found, const void* value, std::int32_t type,
                   bool throwOnError) const;

    PortHost& owner;
    const AppletTables& appletTables;
    std::int32_t portNumber;
    std::uint32_t dmaIndex;
    KeyPlace place;
    PortValues cache;
    std::span<const std::size_t> keySlots;  // by engine-wide key index
    const KeyPositions* positions = nullptr;
    std::size_t designCount;  // the design-parameter table's size: "no slot"
};

}  // namespace px5::applet
