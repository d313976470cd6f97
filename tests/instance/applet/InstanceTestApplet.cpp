// A small applet plug-in for the framework's instance tests: two camera
// ports, a handful of standard parameters, two events and a HAP image with
// two design parameters and registers of 16, 32, 40 and 64 bits.
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "AppletPlugin.h"
#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "InstanceTestApplet.h"
#include "ParameterInfoTree.h"
#include "logging.h"

namespace {

// Embedded as a raw string so its quotes and line breaks stay literal; appletIdentity reports its
// length without the terminating NUL. Design parameters 1 and 2 are the two port widths, the ids
// kDesignWidthPort0 and kDesignWidthPort1 in the header, and resolveGwParameterIds looks them up
// by name.
const char kHapImage[] = R"(PX5HAP 1
design InstanceTest
dmas 2
cams 2
appletid 40099
param 1 Device1_Process0_Width u32 rw 1024 min=1 max=65535
param 2 Device1_Process1_Width u32 rw 1024 min=1 max=65535
param 3 Device1_Process0_Model str ro "sim-camera"
event 0 CAM0_EVENT 1 process=0
event 1 CAM1_EVENT 1 process=1
register 1 Reg16 16 rw 0
register 2 Reg32 32 rw 0
register 3 Reg40 40 rw 0
register 4 Reg64 64 rw 0
register 1000000 RegTop 32 rw 0
end
)";

using namespace instance_test;

// The environment variable kFailVariable names a step that runs out of memory.
bool failureRequested(const char* step) {
    // The variable is read at the moment of each step, so a test can set it just before start();
    // when it is unset, no step fails.
    const char* value = std::getenv(kFailVariable);
    // Only an exact match counts: "create" fails createAppletWrapper alone, and "startup" fails
    // buildParameterAndEventRegistries alone.
    return value != nullptr && std::strcmp(value, step) == 0;
}

// Keeps one width per port locally and mirrors each change into that port's design parameter
// through the SDK; ids it does not handle fall through to FgGwWrapperImpl.
class InstanceTestWrapper final : public FgGwWrapperImpl {
public:
    InstanceTestWrapper() : FgGwWrapperImpl(kProcessCount, 2) {}

    // Configuration files are accepted without reading or writing anything.
    bool readParameters(Fg_ConfigFileParser&) override { return true; }
    void writeParameters(Fg_ConfigFileParser&) override {}
    const char* getVendorName() const override { return "Orvane GmbH"; }
    const char* getTypeName() const override { return kAppletName; }
    const char* getVersion() const override { return "0.1"; }
    int32_t getLoadAppletId() const override { return 0; }

    // Builds one "Image" category per port holding a single Width integer node with range
    // 1..65535, the same range setWidth enforces.
    void buildParameterTree() override {
        for (int32_t port = 0; port < kProcessCount; ++port) {
            ParameterInfoNode* category =
                getParameterInfoTree().addCategory(port, nullptr, "Image");
            ParameterInfoNode* width = getParameterInfoTree().addInteger(
                category, "Width", "FG_WIDTH", 1, 65535, 1, 7, 1, 1, nullptr, kWidthId, port);
            // Indexed by port and id, so the tree for ports 0 and 1 can be found; the exports test
            // expects port 2 to have none.
            parameterNodeIndex[port][kWidthId] = width;
        }
    }

    // The start-up after the inner handle: registries, design ids, trees,
    // the width the design starts with, and the default width.
    void runStartUpSteps(uint32_t flags) override {
        // Order matters: resolveGwParameterIds must fill gwParameterIds before readDesignWidth and
        // applyDefaultWidth use them. The journal then shows two id lookups, one typed get and two
        // typed sets.
        buildParameterAndEventRegistries();
        resolveGwParameterIds();
        buildParameterTree();
        readDesignWidth();
        // Bit 0 of the start flags skips the defaults; with 0x80000001 no typed set reaches the
        // SDK, and the local widths keep their initial 640.
        if ((flags & 1u) == 0) {
            applyDefaultWidth();
        }
    }

protected:
    void buildParameterAndEventRegistries() {
        // Throws only when the environment asks for "startup"; the start-up test expects -500,
        // with the inner handle freed and the image closed once.
        if (failureRequested("startup")) {
            throw std::bad_alloc();
        }
        // Pairs each DMA index with the process of the same index.
        processOfDma = {{0, 0}, {1, 1}};
        // Name-to-id lookups; the tests expect an unknown name to answer -2070.
        parameterIdByName = {{"FG_WIDTH", kWidthId},
                             {"FG_PIXELDEPTH", kPixelDepthId},
                             {"FG_APPLET_ID", kAppletIdTextId}};
        parameterNameByIndex = {"FG_WIDTH", "FG_PIXELDEPTH", "FG_APPLET_ID",
                                "DGWA_Device1_Process0_Width"};
        // Every port's description map gets the same width text.
        for (auto& descriptions : parameterDescriptionByName) {
            descriptions["FG_WIDTH"] = kWidthDescription;
        }
        // Built once as an immutable object that maps each event name to its mask and each mask
        // back to its name.
        eventRegistry = std::make_shared<const EventRegistry>(EventRegistry{
            {{"CAM0_EVENT", 1}, {"CAM1_EVENT", 2}}, {{1, "CAM0_EVENT"}, {2, "CAM1_EVENT"}}});
    }

    void resolveGwParameterIds() {
        // Without a loaded SDK library these lookups answer -12, and that value is stored as the
        // id.
        gwParameterIds[0] = lookupGwParameterId("Device1_Process0_Width");
        gwParameterIds[1] = lookupGwParameterId("Device1_Process1_Width");
    }

    void readDesignWidth() {
        uint32_t width = 0;
        // designWidthAtStart changes only when the read succeeds; on failure it keeps its initial
        // 0.
        if (getSdkParameterWithType(gwParameterIds[0], &width, 0, PX5_TYPE_INT) == 0) {
            designWidthAtStart = width;
        }
    }

    void applyDefaultWidth() {
        for (int32_t port = 0; port < kProcessCount; ++port) {
            try {
                // An int error code from one port is swallowed, so the other port is still tried
                // and start-up goes on. Other exception types, such as std::bad_alloc, still
                // propagate.
                setWidth(port, kDefaultWidth);
            } catch (int) {
            }
        }
    }

    void setPortParameter(int32_t port, int32_t id, const void* value, uint32_t dma,
                          int32_t type) override {
        switch (id) {
            case kWidthId:
                // The value is read as a 32-bit unsigned integer, whatever `type` says.
                setWidth(port, *static_cast<const uint32_t*>(value));
                return;
            case kPixelDepthId:
                // The pixel depth is read-only: the attempt is logged as a warning and answered
                // with kNotSettable.
                ORVA_LOG(getLogger(), orva::tools::logging::kLevelWarning,
                         "trying to set read-only SDK parameter 'FG_PIXELDEPTH' on process "
                             << port << "!");
                throw px5::error::kNotSettable;
            case kThrowsLogicErrorId:
                // Not an int code; the exports test expects the export to turn it into -12 and to
                // release its lock.
                throw std::logic_error("not an error code");
            default:
                FgGwWrapperImpl::setPortParameter(port, id, value, dma, type);
        }
    }

    void getPortParameter(int32_t port, int32_t id, void* value, uint32_t dma,
                          int32_t type) override {
        switch (id) {
            case kWidthId:
                // Copies four bytes only. The 64-bit export clears the whole cell first, so an
                // INT64 read still sees exactly 640.
                std::memcpy(value, &width[port], sizeof(uint32_t));
                return;
            case kPixelDepthId: {
                const uint32_t depth = 8;
                std::memcpy(value, &depth, sizeof(depth));
                return;
            }
            case kAppletIdTextId:
                // The lambda copies kAppletIdText, with its NUL, into the buffer that getTextValue
                // provides.
                getTextValue(value, type, [](char* buffer) { std::strcpy(buffer, kAppletIdText); });
                return;
            default:
                FgGwWrapperImpl::getPortParameter(port, id, value, dma, type);
        }
    }

private:
    void setWidth(int32_t port, uint32_t value) {
        // Rejected before any SDK call. For example, a width of 0 throws kValueNotAccepted, which
        // the concurrency test expects as -6000.
        if (value < 1 || value > 65535) {
            throw px5::error::kValueNotAccepted;
        }
        // The local value is updated first and restored if the design refuses. For example, with
        // width 640, a set to 100 that the SDK answers with -5 puts 640 back and throws -5, so a
        // later get never reports a refused width.
        const uint32_t previous = width[port];
        width[port] = value;
        const int32_t result =
            setSdkParameterWithType(gwParameterIds[port], &value, port, PX5_TYPE_INT);
        if (result != 0) {
            width[port] = previous;
            throw result;
        }
    }

    // Both ports start at kDefaultWidth, so a get returns 640 even when bit 0 of the flags skipped
    // applyDefaultWidth.
    uint32_t width[kProcessCount] = {kDefaultWidth, kDefaultWidth};
    uint32_t designWidthAtStart = 0;
};

}  // namespace

const AppletIdentity& appletIdentity() noexcept {
    // A function-local static, built once on first call; the size subtracts the NUL that sizeof
    // counts.
    static const AppletIdentity identity{kAppletName, kHapName, kProcessCount, kHapImage,
                                         static_cast<uint32_t>(sizeof(kHapImage) - 1)};
    return identity;
}

FgGwWrapperImpl* createAppletWrapper() {
    // The start-up test expects -500 here and an empty journal, so the wrapper is created before
    // any image is opened.
    if (failureRequested("create")) {
        throw std::bad_alloc();
    }
    return new InstanceTestWrapper();
}

PX5_LINK_APPLET_EXPORTS();

// Ignores every argument and answers kInvalidParameter.
PX5_EXPORT int32_t BOARDAPI_CALL Info(int32_t, uint32_t, int32_t, int32_t*, const char**) {
    return px5::error::kInvalidParameter;
}
