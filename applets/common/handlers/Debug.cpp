// Handlers of the debug features: rows.
//
// Unlike the other features these do not use design keys resolved at
// start-up: a port's debug modules are listed by the design's metadata, and
// each access builds the design parameter's name from the selected module's
// path and looks it up by name at the time of the call. A name the design
// does not have, or a read or write the SDK library refuses, answers -2031.
#include "Debug.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "DebugNames.h"
#include "DesignNodeSearch.h"
#include "SdkLibraryBinding.h"
#include "TextRules.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/PortHost.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

using namespace px5::image_path;

constexpr std::int32_t kFileId = standardId("FG_DEBUGFILE");
constexpr std::int32_t kSourceId = standardId("FG_DEBUGSOURCE");
constexpr std::int32_t kInEnableId = standardId("FG_DEBUGINENABLE");
constexpr std::int32_t kInsertId = standardId("FG_DEBUGINSERT");
constexpr std::int32_t kOutEnableId = standardId("FG_DEBUGOUTENABLE");
constexpr std::int32_t kSourceNameId = standardId("FG_DEBUGSOURCENAME");
constexpr std::int32_t kOutXPosId = standardId("FG_DEBUGOUTXPOS");
constexpr std::int32_t kOutYPosId = standardId("FG_DEBUGOUTYPOS");
constexpr std::int32_t kOutPixelId = standardId("FG_DEBUGOUTPIXEL");
constexpr std::int32_t kWritePixelId = standardId("FG_DEBUGWRITEPIXEL");
constexpr std::int32_t kWriteFlagId = standardId("FG_DEBUGWRITEFLAG");
constexpr std::int32_t kReadyId = standardId("FG_DEBUGREADY");
constexpr std::int32_t kSaveConfigId = standardId("FG_DEBUGSAVECONFIG");

// Texts the design hands out (the module count, the debug file) are taken
// up to this size, terminator included.
constexpr std::size_t kDesignTextCapacity = 256;

DebugValues& debug(PortContext& port) {
    return port.values().debug;
}

// ---- The SDK library on the inner handle, by design-parameter name

PortHost& engineOf(PortContext& port) {
    PortHost& engine = port.engine();
    if (engine.getSdkHandle() == nullptr) throw px5::error::kNotSettable;
    return engine;
}

std::int32_t designIdOf(PortContext& port, const std::string& name) {
    const std::int32_t id = engineOf(port).lookupGwParameterId(name.c_str());
    if (id < 1) throw px5::error::kSdkUnavailable;
    return id;
}

// A text of the design, taken as a text the SDK library allocates and given
// back at once, so that no length of the design's can overrun a buffer here.
std::string readDesignText(PortContext& port, std::int32_t id) {
    PortHost& engine = engineOf(port);
    char* text = nullptr;
    if (engine.getSdkParameterWithType(id, &text, port.dma(), PX5_TYPE_CHAR_PTR_PTR) != 0 ||
        text == nullptr) {
        throw px5::error::kSdkUnavailable;
    }
    std::string copy(text, strnlen(text, kDesignTextCapacity - 1));
    engine.freeSdkParameterStringWithType(id, text, port.dma(), PX5_TYPE_CHAR_PTR_PTR);
    return copy;
}

// ---- The selected module

// The selected module; -2031 before any name is built when the port has no
// module at the selected index (a design without debug modules still has
// source 0 selected).
const DebugModule& selectedModule(PortContext& port) {
    const auto index = static_cast<std::uint32_t>(debug(port).source);
    if (index >= static_cast<std::uint32_t>(debug(port).moduleCount)) {
        throw px5::error::kSdkUnavailable;
    }
    return debug(port).modules[index];
}

bool monitors(PortContext& port) {
    return selectedModule(port).kind == kMonitoringModule;
}

std::int32_t itemId(PortContext& port, DebugItem item) {
    return designIdOf(
        port, debugParameterName(port.cameraProcess(), selectedModule(port).path.data(), item));
}

void writeItem(PortContext& port, DebugItem item, const void* value, std::int32_t type) {
    const std::int32_t id = itemId(port, item);
    if (engineOf(port).setSdkParameterWithType(id, value, port.dma(), type) != 0) {
        throw px5::error::kSdkUnavailable;
    }
}

std::uint32_t readWord(PortContext& port, DebugItem item) {
    const std::int32_t id = itemId(port, item);
    std::uint32_t value = 0;
    if (engineOf(port).getSdkParameterWithType(id, &value, port.dma(), PX5_TYPE_UINT) != 0) {
        throw px5::error::kSdkUnavailable;
    }
    return value;
}

void writeWord(PortContext& port, DebugItem item, std::uint32_t value) {
    writeItem(port, item, &value, PX5_TYPE_UINT);
}

// The switches as the design holds them: bit 0 input, bit 1 output (an
// injecting module has no output: 0).
std::uint32_t inputSwitch(PortContext& port) {
    return readWord(port, DebugItem::OperationMode) & 1u;
}
std::uint32_t outputSwitch(PortContext& port) {
    if (!monitors(port)) return 0;
    return (readWord(port, DebugItem::OperationMode) >> 1) & 1u;
}

// ---- FG_DEBUGSOURCE

// The largest pixel value the design declares for the selected monitoring
// module; 0 for an injecting module or when the design declares none.
void updateOutPixelLimit(PortContext& port) {
    std::int32_t maximum = 0;
    if (monitors(port)) {
        const std::int32_t id = itemId(port, DebugItem::PixelValue);
        const ParameterInfoNode* node =
            findParameterInfoNode(engineOf(port).getSdkParameterInfo(), id);
        if (node == nullptr) throw px5::error::kSdkUnavailable;
        if (node->u.integer.max != 0) maximum = node->u.integer.max;
    }
    setNodeMaximum(port, kOutPixelId, maximum);
}

// The module count the design reports now (a failed read: -2031), never more
// than the modules the port's table holds from start-up.
std::int32_t moduleCount(PortContext& port) {
    const std::string name = debugEntriesName(port.cameraProcess());
    const std::int32_t reported = debugEntryCountOf(readDesignText(port, designIdOf(port, name)));
    return std::min(reported, debug(port).moduleCount);
}

void setSource(PortContext& port, std::int32_t value, bool throwOnError) {
    const bool taken = applySetting(
        throwOnError,
        [&] {
            const auto index = static_cast<std::uint32_t>(value);
            if (index >= static_cast<std::uint32_t>(moduleCount(port))) {
                throw px5::error::kValueNotAccepted;
            }
        },
        debug(port).source, value,
        [&] {
            const std::int32_t kind = selectedModule(port).kind;
            if (kind != kInjectingModule && kind != kMonitoringModule) {
                throw px5::error::kSdkUnavailable;
            }
            setNodeAccess(port, kOutEnableId, kind == kMonitoringModule ? kReadWrite : kReadOnly);
        });
    if (taken) runUpdaters(port, updateOutPixelLimit);
}

void getSourceName(PortContext& port, char* out) {
    const std::array<char, DebugModule::kTextSize>& name = selectedModule(port).name;
    const std::size_t length = strnlen(name.data(), name.size() - 1);
    std::memcpy(out, name.data(), length);
    out[length] = '\0';
}

// ---- Switches

void setInEnable(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kInEnableId, value); }, debug(port).inEnable,
        value,
        [&] {
            const std::uint32_t output = outputSwitch(port);
            writeWord(port, DebugItem::OperationMode,
                      debugOperationMode(static_cast<std::uint32_t>(value), output));
        });
}

void getInEnable(PortContext& port, std::int32_t& out) {
    out = static_cast<std::int32_t>(inputSwitch(port));
}

void setOutEnable(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kOutEnableId, value); }, debug(port).outEnable,
        value,
        [&] {
            if (!monitors(port)) return;
            const std::uint32_t input = inputSwitch(port);
            writeWord(port, DebugItem::OperationMode,
                      debugOperationMode(input, static_cast<std::uint32_t>(value)));
        });
}

void getOutEnable(PortContext& port, std::int32_t& out) {
    out = static_cast<std::int32_t>(outputSwitch(port));
}

// ---- Injection

void setInsert(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kInsertId, value); }, debug(port).insert, value,
        [&] { writeWord(port, DebugItem::Insert, 1); });
}

void setWritePixel(PortContext& port, std::int64_t value, bool throwOnError) {
    applySetting(
        throwOnError,
        [&] {
            if (static_cast<std::uint64_t>(value) > kDebugMaxWritePixel) {
                throw px5::error::kValueNotAccepted;
            }
        },
        debug(port).writePixel, value,
        [&] { writeItem(port, DebugItem::WritePixel, &value, PX5_TYPE_UINT64); });
}

void setWriteFlag(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kWriteFlagId, value); }, debug(port).writeFlag,
        value, [&] { writeWord(port, DebugItem::WriteFlag, static_cast<std::uint32_t>(value)); });
}

void getReady(PortContext& port, std::int32_t& out) {
    out = static_cast<std::int32_t>(readWord(port, DebugItem::ReadyForInjection));
}

// ---- Output monitor (monitoring modules; 0 for an injecting one)

template <DebugItem Item>
void getMonitored(PortContext& port, std::int32_t& out) {
    out = monitors(port) ? static_cast<std::int32_t>(readWord(port, Item)) : 0;
}

// ---- Texts

void setFile(PortContext& port, const char* path, bool throwOnError) {
    applyTextSetting<kFileId>(throwOnError, debug(port).file, path, [&](const std::string& stored) {
        writeItem(port, DebugItem::DebugFile, stored.c_str(), PX5_TYPE_CHAR_PTR);
    });
}

void getFile(PortContext& port, char* out) {
    const std::string name = debugParameterName(
        port.cameraProcess(), selectedModule(port).path.data(), DebugItem::DebugFile);
    copyText(readDesignText(port, designIdOf(port, name)), out);
}

// The SDK library writes the inner handle's configuration into the named
// file; its failure is the setter's failure.
void setSaveConfig(PortContext& port, const char* path, bool throwOnError) {
    applyTextSetting<kSaveConfigId>(
        throwOnError, debug(port).saveConfig, path, [&](const std::string& stored) {
            PortHost& engine = engineOf(port);
            const auto save = engine.getSdkFunctionTable().Fg_saveConfig;
            if (save == nullptr) throw px5::error::kNotSettable;
            if (const std::int32_t result = save(engine.getSdkHandle(), stored.c_str())) {
                throw result;
            }
        });
}

constexpr HandlerRow kRows[] = {
    handler<setFile, getFile>(kFileId),
    handler<setSource, getCached<&DebugValues::source>>(kSourceId),
    handler<setInEnable, getInEnable>(kInEnableId),
    handler<setInsert, getCached<&DebugValues::insert>>(kInsertId),
    handler<setOutEnable, getOutEnable>(kOutEnableId),
    handler<nullptr, getSourceName>(kSourceNameId),
    handler<nullptr, getMonitored<DebugItem::XPosition>>(kOutXPosId),
    handler<nullptr, getMonitored<DebugItem::YPosition>>(kOutYPosId),
    handler<nullptr, getMonitored<DebugItem::PixelValue>>(kOutPixelId),
    handler<setWritePixel, getCached<&DebugValues::writePixel>>(kWritePixelId),
    handler<setWriteFlag, getCached<&DebugValues::writeFlag>>(kWriteFlagId),
    handler<nullptr, getReady>(kReadyId),
    handler<setSaveConfig, getCachedText<&DebugValues::saveConfig>>(kSaveConfigId),
};

// The rows with the cached debug file.
constexpr auto kCachedFileRows = [] {
    std::array<HandlerRow, std::size(kRows)> rows{};
    std::copy(std::begin(kRows), std::end(kRows), rows.begin());
    rows[0] = handler<setFile, getCachedText<&DebugValues::file>>(kFileId);
    return rows;
}();
static_assert(kRows[0].id == kFileId);

}  // namespace

constexpr Feature kDebugFeature{"Debug", kRows, {}};
constexpr Feature kDebugCachedFileFeature{"Debug", kCachedFileRows, {}};

}  // namespace px5::applet
