// The abstract applet instance that the board SDK library holds, and the base
// part shared by every applet: the binding to the SDK library and the HAP
// runtime, the description-node index, configuration-file header handling, the
// XML export, the (unsupported) shading operations and the event fallbacks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "NodesById.h"
#include "boardapi/grablib5.h"
#include "boardapi/plugin.h"
#include "boardapi/types.h"

#include "ParameterInfoBuilderXML.h"

namespace orva::tools::logging {
class Logger;
}

class Fg_ConfigFileParser;
class ParameterInfoTree;
class SdkLibraryBinding;
struct SdkFunctionTable;
class LastErrorHolder;

class FgGwWrapper {
public:
    // port -> SDK id -> description node (nodes belong to the tree).
    using ParameterNodeIndex = std::map<int32_t, NodesById>;

    // Start of the raw register ids (DRA_) and of the exposed design
    // parameters (DGWA_) in the SDK id space.
    static constexpr int32_t kRegisterIdBase = 1000000;
    static constexpr int32_t kDesignIdBase = 2000000;

    explicit FgGwWrapper(int32_t processCount);
    FgGwWrapper(const FgGwWrapper&) = delete;
    FgGwWrapper& operator=(const FgGwWrapper&) = delete;

    // Virtual operations, in slot order.
    virtual orva::tools::logging::Logger* getLogger();
    virtual bool readParameters(Fg_ConfigFileParser& parser) = 0;
    virtual void writeParameters(Fg_ConfigFileParser& parser) = 0;
    virtual int32_t processChannelToDma(int32_t channel) = 0;
    virtual int32_t mapDmaToFormat(int32_t dma) = 0;
    virtual int32_t setDmaAlignment(int32_t dma, int32_t alignment) = 0;
    virtual int32_t getDmaAlignment(int32_t dma) = 0;
    virtual ~FgGwWrapper();
    virtual void buildParameterTree() = 0;
    virtual int32_t setParameterWithType(int32_t id, const void* value, uint32_t dma,
                                         int32_t type) = 0;
    virtual int32_t getParameterWithType(int32_t id, void* value, uint32_t dma,
                                         int32_t type) noexcept = 0;
    virtual int32_t freeParameterStringWithType(int32_t id, char* text, uint32_t dma,
                                                int32_t type) = 0;
    virtual int32_t getParameterIdByName(const char* name) = 0;
    virtual const char* getParameterName(int32_t index) = 0;
    virtual int32_t getParameterId(int32_t index) = 0;
    virtual int32_t getNrOfParameter() = 0;
    virtual int32_t saveConfig(Grablib5Handle* handle, const char* path);
    virtual int32_t loadConfig(Grablib5Handle* handle, const char* path);
    virtual int32_t getParameterInfoXML(AppletBoardRecord* record, int32_t port, char* buffer,
                                        uint32_t* length);
    virtual ShadingHandle allocShading(int32_t a, int32_t b);
    virtual int32_t freeShading(ShadingHandle shading);
    virtual int32_t shadSetSubValueLine(ShadingHandle shading, int32_t a, int32_t b, float value);
    virtual int32_t shadSetMultValueLine(ShadingHandle shading, int32_t a, int32_t b, float value);
    virtual int32_t shadSetFixedPatternNoiseLine(ShadingHandle shading, int32_t a, int32_t b,
                                                 int32_t c);
    virtual int32_t shadGetMaxLine(ShadingHandle shading);
    virtual int32_t shadGetAccess(ShadingHandle shading);
    virtual int32_t shadFreeAccess(ShadingHandle shading);
    virtual int32_t shadWriteActLine(ShadingHandle shading, int32_t line);
    virtual uint64_t getEventMask(const char* name);
    virtual const char* getEventName(uint64_t mask);
    virtual const char* getVendorName() const = 0;
    virtual const char* getTypeName() const = 0;
    virtual const char* getVersion() const = 0;
    virtual int32_t getLoadAppletId() const = 0;

    // The first node of a port's description tree; null outside the tree.
    ParameterInfoNode* getParameterInfo(int32_t port) const;
    // Whether a port describes `id` as an array (a lookup table): a typed get
    // of one of its entries reads the entry's index from the caller's value.
    bool isArrayParameter(int32_t id) const noexcept;

    // Binding operations.
    int32_t loadSdkLibrary(const char* fileName);
    int32_t initSdkHandle(const char* hapName, uint32_t board, uint32_t hap, uint32_t flags);
    void setHandles(uint32_t board, uint32_t hap);
    const SdkFunctionTable& getSdkFunctionTable() const;
    Grablib5Handle* getSdkHandle() const;
    uint32_t getBoardHandle() const;
    uint32_t getHapHandle() const;
    ParameterInfoTree& getParameterInfoTree() const;
    LastErrorHolder& getLastErrorHolder() const;
    int32_t setLastError(int32_t code);
    int32_t getLastError() const;
    int32_t getLastSdkError() const;

    // Forwarders to the SDK library on the inner handle (no last error recorded).
    int32_t lookupGwParameterId(const char* name) const;
    int32_t getSdkParameterWithType(int32_t id, void* value, uint32_t dma, int32_t type) const;
    int32_t setSdkParameterWithType(int32_t id, const void* value, uint32_t dma,
                                    int32_t type) const;
    int32_t freeSdkParameterStringWithType(int32_t id, char* text, uint32_t dma,
                                           int32_t type) const;
    const ParameterInfoNode* getSdkParameterInfo() const;

    bool isDirectRegisterAccessEnabled() const { return directRegisterAccessEnabled; }

protected:
    // A version of what the description trees show beyond their structure
    // (the ranges and access that setters change): while it and the tree's
    // revision stay the same, a port's XML is handed out as last rendered.
    // 0, the default, renders the XML for every call.
    virtual uint64_t descriptionVersion() const { return 0; }

    orva::tools::logging::Logger* logger = nullptr;
    std::unique_ptr<SdkLibraryBinding> binding;
    ParameterNodeIndex parameterNodeIndex;
    bool directRegisterAccessEnabled = false;

private:
    // A port's XML as last rendered, and the versions it was rendered at.
    struct RenderedXml {
        uint64_t version = 0;  // 0: nothing kept
        uint64_t revision = 0;
        KeptParameterInfoXML document;
    };
    // The XML of `port`, rendered again unless the kept one still holds.
    const std::string& xmlOf(int32_t port);
    std::vector<RenderedXml> renderedXml;  // by port
};

// Fg_FreeGrabber and a failed Std_entry delete the instance without a
// handler: destroying it must never throw (an applet's destructor cannot
// loosen this, an override keeps the base's guarantee).
static_assert(std::is_nothrow_destructible_v<FgGwWrapper>);
