// The applet instance every applet family derives from: the members that every
// applet shares (parameter lock, inspection settings, registries, handed-out
// strings), the access front end (typed get, string release, name/id/index and
// event lookups) and the typed set front end. An applet fills in the
// applet-specific operations: its start-up after the inner handle (registries,
// design-parameter ids, catalogue, metadata, defaults), the per-port setters
// and getters, the configuration keys and the identity texts.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ErrorCodes.h"
#include "FgGwWrapper.h"
#include "InspectionConfigStore.h"
#include "SdkLibraryBinding.h"
#include "platform.h"

class FgGwWrapperImpl : public FgGwWrapper {
public:
    // Name maps look texts up without copying them (transparent comparison).
    using IdByName = std::map<std::string, int32_t, std::less<>>;
    using TextByName = std::map<std::string, std::string, std::less<>>;
    using MaskByName = std::map<std::string, uint64_t, std::less<>>;
    // SDK ids by name over texts that outlive it (an applet's constant table
    // or texts the instance keeps): one sorted array, given whole.
    class IdsByName {
    public:
        IdsByName() = default;
        IdsByName(std::initializer_list<std::pair<std::string_view, int32_t>> ids)
            : IdsByName(std::vector<std::pair<std::string_view, int32_t>>(ids)) {}
        // Of two entries of one name the later one stays.
        explicit IdsByName(std::vector<std::pair<std::string_view, int32_t>> ids);
        // The id of `name`, or null.
        const int32_t* find(std::string_view name) const;

    private:
        std::vector<std::pair<std::string_view, int32_t>> entries;  // by name
    };

    // The design's events by name and by mask. Never changed once made:
    // instances of one design may share them.
    struct EventRegistry {
        MaskByName maskByName;
        std::map<uint64_t, std::string> nameByMask;
    };

    // The parameter-description query: the buffer holds a parameter name.
    static constexpr int32_t kParameterDescriptionId = 24114;
    // Capacity of the scratch buffer that text getters write into for type 22.
    static constexpr size_t kTextResultCapacity = 655360;

    // `processCount` camera processes (ports); `gwParameterCount` slots of
    // design-parameter ids, all 0 until resolved.
    FgGwWrapperImpl(int32_t processCount, size_t gwParameterCount);
    ~FgGwWrapperImpl() override;

    // Slot 0: the logger "orva.wrapper." + the applet's fixed name.
    orva::tools::logging::Logger* getLogger() override;
    // Slots 3 to 6: not implemented by any applet.
    int32_t processChannelToDma(int32_t channel) override;
    int32_t mapDmaToFormat(int32_t dma) override;
    int32_t setDmaAlignment(int32_t dma, int32_t alignment) override;
    int32_t getDmaAlignment(int32_t dma) override;

    // Slots 9 to 15: typed set and get, string release, lookups, count.
    int32_t setParameterWithType(int32_t id, const void* value, uint32_t dma,
                                 int32_t type) override;
    int32_t getParameterWithType(int32_t id, void* value, uint32_t dma,
                                 int32_t type) noexcept override;
    int32_t freeParameterStringWithType(int32_t id, char* text, uint32_t dma,
                                        int32_t type) override;
    int32_t getParameterIdByName(const char* name) override;
    const char* getParameterName(int32_t index) override;
    int32_t getParameterId(int32_t index) override;
    int32_t getNrOfParameter() override;

    // The XML export reads the description tree that setters change: it
    // renders under parameterLock.
    int32_t getParameterInfoXML(AppletBoardRecord* record, int32_t port, char* buffer,
                                uint32_t* length) override;

    // Slots 28 and 29: the event registry.
    uint64_t getEventMask(const char* name) override;
    const char* getEventName(uint64_t mask) override;

    // Start-up after the inner handle exists (Std_entry): the applet builds
    // its registries, description trees and metadata and, unless bit 0 of
    // `flags` is set, applies its default values. A failure throws.
    virtual void runStartUpSteps(uint32_t flags) = 0;

    int32_t getProcessCount() const { return processCount; }
    const std::string& getAppletName() const { return appletName; }

protected:
    // Set switchboard: maps the DMA index to its port (-2070 when none) and
    // calls setPortParameter. Every failure leaves as a thrown int code.
    virtual void dispatchSetParameter(int32_t id, const void* value, uint32_t dma, int32_t type);
    // Get switchboard: answers FG_NR_OF_PROCESSES for any DMA index, maps the
    // DMA index to its port (-2070), answers the SDK-level ids from the SDK
    // library and the description query, and hands every other id to
    // getPortParameter. Called under parameterLock only.
    virtual void dispatchGetParameter(int32_t id, void* value, uint32_t dma, int32_t type);
    // The typed get's road under the parameter lock (getParameterWithType
    // takes it; an applet that answers some gets without the lock takes it
    // for the others).
    int32_t getParameterLocked(int32_t id, void* value, uint32_t dma, int32_t type) noexcept;
    // The outcome of a get answered without the lock: 0, recorded as the last
    // error (written only when it changes, so that readers on many threads
    // share it without taking turns at it).
    int32_t answeredWithoutLock() {
        if (lastErrors.get() != px5::error::kOk) lastErrors.set(px5::error::kOk);
        return px5::error::kOk;
    }
    // One port's setter and getter tables. The defaults serve no id: they log
    // the unknown id at level 4 and throw -2070.
    virtual void setPortParameter(int32_t port, int32_t id, const void* value, uint32_t dma,
                                  int32_t type);
    virtual void getPortParameter(int32_t port, int32_t id, void* value, uint32_t dma,
                                  int32_t type);

    // The description text of a parameter on a port, as the description
    // query answers it; nothing for a name without one. The default reads
    // parameterDescriptionByName; an applet with constant tables answers
    // from them instead.
    virtual std::optional<std::string_view> parameterDescription(int32_t port,
                                                                 std::string_view name) const;

    // The port that serves `dma`, or -1.
    int32_t portOfDma(uint32_t dma) const;
    // The text route of a getter: with type 22 the getter writes into the
    // scratch buffer and the caller receives an owned copy (kept in
    // liveParameterStrings); with any other type it writes into `value`. A
    // getter that throws leaves nothing allocated.
    template <typename Getter>
    void getTextValue(void* value, int32_t type, Getter&& getter) {
        if (type != PX5_TYPE_CHAR_PTR_PTR) {
            getter(static_cast<char*>(value));
            return;
        }
        char* scratch = textResultBuffer();
        scratch[0] = '\0';
        getter(scratch);
        scratch[kTextResultCapacity] = '\0';
        handOutText(scratch, value);
    }
    // The scratch buffer of kTextResultCapacity characters plus terminator.
    char* textResultBuffer();
    // Hands out an owned copy of `text` into the character-pointer cell at
    // `value` and remembers it until it is given back or the instance ends.
    void handOutText(std::string_view text, void* value);
    // "yes", "true", "on" or "1" in any letter case, the whole text; a null
    // text and anything else is off (environment and inspect.conf switches).
    static bool isSwitchedOn(const char* value);
    // Logs "trying to set/get unknown SDK parameter '<id>' on process <port>!".
    void warnUnknownParameter(bool set, int32_t id, int32_t port);
    // The description query of `port`: the name in `value` is replaced by its
    // description, or "-" (an owned copy for type 22).
    void answerDescription(int32_t port, void* value, int32_t type);

    std::atomic<orva::tools::logging::Logger*> appletLogger{nullptr};
    orva::templates::platform::CriticalSection parameterLock;
    InspectionConfigStore inspectionConfig;
    std::string appletName;
    std::set<char*> liveParameterStrings;
    std::unique_ptr<char[]> stringResultBuffer;
    std::vector<int32_t> gwParameterIds;
    std::map<int32_t, int32_t> processOfDma;
    IdsByName parameterIdByName;
    IdByName exposedGwParameterIdByName;
    // Each a NUL-terminated text that outlives the instance's use of it.
    std::vector<std::string_view> parameterNameByIndex;
    // Names made at start-up that the two above point into.
    std::deque<std::string> keptNames;
    std::vector<TextByName> parameterDescriptionByName;
    std::shared_ptr<const EventRegistry> eventRegistry;  // null: no events

private:
    // The typed get and set front ends: a null value is -2070; else the route
    // runs under parameterLock and its outcome is recorded as the last error
    // while the lock is held, so the last error always belongs to a completed
    // get or set.
    template <typename Design, typename Registers, typename Handlers>
    int32_t routeLocked(int32_t id, const void* value, Design&& design, Registers&& registers,
                        Handlers&& handlers) {
        if (value == nullptr) {
            return setLastError(px5::error::kInvalidParameter);
        }
        try {
            orva::templates::platform::CriticalSectionGuard guard(parameterLock);
            return setLastError(route(id, design, registers, handlers));
        } catch (...) {
            return setLastError(px5::error::codeOfCurrentException());
        }
    }
    // The route of a typed get or set: an id above kDesignIdBase goes to
    // `design` with the design parameter's id, one above kRegisterIdBase
    // (while direct register access is on) to `registers` with the register's
    // number, every other id to `handlers`; whatever is thrown becomes its code.
    template <typename Design, typename Registers, typename Handlers>
    int32_t route(int32_t id, Design&& design, Registers&& registers, Handlers&& handlers) {
        try {
            if (id > kDesignIdBase) {
                return design(id - kDesignIdBase);
            }
            if (directRegisterAccessEnabled && id > kRegisterIdBase) {
                return registers(static_cast<uint32_t>(id - kRegisterIdBase));
            }
            handlers();
            return px5::error::kOk;
        } catch (...) {
            return px5::error::codeOfCurrentException();
        }
    }
    int32_t readRegister(uint32_t registerId, void* value, int32_t type);
    int32_t writeRegister(uint32_t registerId, const void* value, int32_t type);
    // The text under `key` in `texts` with last error 0, or null with last
    // error -2070 when there is none.
    template <typename Texts, typename Key>
    const char* textUnder(const Texts& texts, const Key& key);
    // Frees `text` when the instance handed it out and it is still live.
    bool releaseLiveString(char* text);
    void freeLiveStrings() noexcept;

    const int32_t processCount;
    LastErrorHolder& lastErrors;  // the instance's last error (getLastErrorHolder)
};
