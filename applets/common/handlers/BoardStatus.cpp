// Handlers of image timeout, applet identity, DMA status, system monitor and
// board status, buffer fill level: rows and design keys.
//
// The board-wide design parameters (system monitor, applet properties) exist
// once; every port reads the same ones, with its own DMA index.
#include "BoardStatus.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "RecordDefaults.h"
#include "SdkLibraryBinding.h"
#include "TextRules.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/PortHost.h"
#include "port/SetterConvention.h"
#include "px5/camera/CameraStatus.h"

namespace px5::applet {
namespace {

using px5::image_path::copyText;

constexpr std::int32_t kTimeoutId = standardId("FG_TIMEOUT");
constexpr std::int32_t kAppletIdId = standardId("FG_APPLET_ID");
constexpr std::int32_t kBuildTimeId = standardId("FG_APPLET_BUILD_TIME");
constexpr std::int32_t kAppletVersionId = standardId("FG_APPLET_VERSION");
constexpr std::int32_t kAppletRevisionId = standardId("FG_APPLET_REVISION");
constexpr std::int32_t kDmaStatusId = standardId("FG_DMASTATUS");
constexpr std::int32_t kHapFileId = standardId("FG_HAP_FILE");
constexpr std::int32_t kFillLevelId = standardId("FG_FILLLEVEL");
constexpr std::int32_t kOverflowId = standardId("FG_OVERFLOW");
constexpr std::int32_t kAlternativeBoardId = standardId("FG_ALTERNATIVE_BOARD_DETECTION");

// Indices into kKeys. kFirstMonitorKey is where the system-monitor keys begin, one per
// kMonitorRows entry in the same order.
enum Key : std::size_t {
    kAppletUid,
    kBuildTime,
    kAlternativeBoard,
    kOverflowOccurred,
    kFillLevelA,
    kFillLevelB,
    kFillLevelC,
    kFillLevelD,
    kFirstMonitorKey,
};

// One system-monitor parameter: read straight from its board-status design
// parameter with the type the design gives it.
struct MonitorRow {
    std::int32_t id;
    // The type code handed to the design read, whatever type code the caller asked with.
    std::int32_t type;
};
// clang-format off
constexpr MonitorRow kMonitorRows[] = {
    {standardId("FG_SYSTEMMONITOR_FPGA_TEMPERATURE"), PX5_TYPE_DOUBLE},  // Celsius
    {standardId("FG_SYSTEMMONITOR_FPGA_VCC_INT"), PX5_TYPE_DOUBLE},  // V
    {standardId("FG_SYSTEMMONITOR_FPGA_VCC_AUX"), PX5_TYPE_DOUBLE},  // V
    {standardId("FG_SYSTEMMONITOR_FPGA_VCC_BRAM"), PX5_TYPE_DOUBLE},  // V
    {standardId("FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH"), PX5_TYPE_UINT},  // lanes
    {standardId("FG_SYSTEMMONITOR_CURRENT_LINK_SPEED"), PX5_TYPE_DOUBLE},  // GB/s
    {standardId("FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE"), PX5_TYPE_UINT},
    {standardId("FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE"), PX5_TYPE_UINT},
    {standardId("FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE"), PX5_TYPE_UINT},  // byte
    {standardId("FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT"), PX5_TYPE_UINT},
    {standardId("FG_SYSTEMMONITOR_POCL_STATE_PORT_A"), PX5_TYPE_UINT},
    {standardId("FG_SYSTEMMONITOR_POCL_STATE_PORT_B"), PX5_TYPE_UINT},
    {standardId("FG_SYSTEMMONITOR_FPGA_DNA"), PX5_TYPE_UINT64},
};
// Board keys name one parameter that every port shares, while camera keys resolve per port.
constexpr DesignKey kKeys[] = {
    boardKey("Process0_AppletProperties_AppletUid"),
    boardKey("Process0_AppletProperties_BuildTime"),
    boardKey("Process0_BoardStatus_AlternativeBoardDetection"),
    cameraKey("Overflow_OverflowOccurred"),
    cameraKey("Buffer_0_DRAM_A_0_FillLevel"),
    cameraKey("Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel"),
    cameraKey("Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel"),
    cameraKey("Buffer_0_DRAM_A_0_DRAM_A_3_FillLevel"),
    // In the order of kMonitorRows.
    boardKey("Process0_BoardStatus_FpgaTemperature"),
    boardKey("Process0_BoardStatus_FpgaVccInt"),
    boardKey("Process0_BoardStatus_FpgaVccAux"),
    boardKey("Process0_BoardStatus_FpgaVccBram"),
    boardKey("Process0_BoardStatus_PcieCurrentLinkWidth"),
    boardKey("Process0_BoardStatus_PcieCurrentLinkSpeed"),
    boardKey("Process0_BoardStatus_PcieLinkGen2Capable"),
    boardKey("Process0_BoardStatus_PcieLinkPartnerGen2Capable"),
    boardKey("Process0_BoardStatus_PcieTrainedPayloadSize"),
    boardKey("Process0_BoardStatus_ExtensionConnectorPresent"),
    boardKey("Process0_BoardStatus_PoCLStatePortA"),
    boardKey("Process0_BoardStatus_PoCLStatePortB"),
    boardKey("Process0_BoardStatus_FpgaDNA"),
};
// clang-format on
static_assert(std::size(kKeys) == kFirstMonitorKey + std::size(kMonitorRows));

// FG_TIMEOUT: 2 to 2147483646 seconds, handed to the SDK library under its own
// id; nothing goes to the design.
void setTimeout(PortContext& port, std::int32_t value, bool throwOnError) {
    // The range check treats the value as unsigned. The accepted value is cached and passed to the
    // SDK library under the timeout id.
    applySetting(
        throwOnError, [&] { checkIntegerRange(port, kTimeoutId, value, Signedness::Unsigned); },
        port.values().board.timeout, value,
        [&] { port.setSdk(kTimeoutId, &value, PX5_TYPE_UINT); });
}

// Answered from the identity tables, with no design or SDK read.
void getHapFile(PortContext& port, char* text) {
    copyText(port.tables().identity.hapFileName, text);
}

// A design text: fetched as a copy the SDK library allocates, so that its length
// is known whatever the design holds, copied into the getter's buffer with the
// bound every text getter keeps, and given back to the library.
void readDesignText(PortContext& port, Key key, char* out) {
    // The pointer starts null, so a read that stores nothing gives an empty text and the
    // unique_ptr never calls the release.
    char* text = nullptr;
    port.read(kKeys[key], &text, PX5_TYPE_CHAR_PTR_PTR);
    const PortHost& engine = port.engine();
    // The release frees the copy under the same design id and DMA index it was read with. It is
    // skipped when the SDK function table has no free entry.
    const auto release = [&](char* owned) {
        if (const auto free = engine.getSdkFunctionTable().Fg_freeParameterStringWithType) {
            free(engine.getSdkHandle(), port.designId(kKeys[key]), owned, port.dma(),
                 PX5_TYPE_CHAR_PTR_PTR);
        }
    };
    // The owner frees the library's copy even when copyText throws.
    const std::unique_ptr<char, decltype(release)> owned(text, release);
    copyText(text != nullptr ? std::string_view(text) : std::string_view(), out);
}

void getAppletUid(PortContext& port, char* text) {
    readDesignText(port, kAppletUid, text);
}
void getBuildTime(PortContext& port, char* text) {
    readDesignText(port, kBuildTime, text);
}

// Asked from the SDK library under the DMA status id, not from the design.
void getDmaStatus(PortContext& port, std::int32_t& value) {
    std::int32_t status = 0;
    port.getSdk(kDmaStatusId, &status, PX5_TYPE_UINT);
    value = status;
}

// Starts at 0, so a read that stores nothing yields 0.
std::uint32_t readWord(PortContext& port, Key key) {
    std::uint32_t word = 0;
    port.read(kKeys[key], &word, PX5_TYPE_UINT);
    return word;
}

void getFillLevel(PortContext& port, std::int32_t& value) {
    value = static_cast<std::int32_t>(readFillLevel(port));
}
void getOverflow(PortContext& port, std::int32_t& value) {
    value = static_cast<std::int32_t>(readOverflow(port));
}

// When alternativeBoardFlag returns no value, the getter throws kSdkUnavailable instead of
// answering.
void getAlternativeBoard(PortContext& port, std::int32_t& value) {
    const std::optional<std::int32_t> flag =
        camera::alternativeBoardFlag(readWord(port, kAlternativeBoard));
    if (!flag) throw px5::error::kSdkUnavailable;
    value = *flag;
}

// A null buffer is refused with kInvalidParameter. The caller's type code is ignored, so a double
// row always writes 8 bytes. For example, Row 0 reads key kFirstMonitorKey + 0, the FPGA
// temperature, as a double.
template <std::size_t Row>
void getMonitorValue(PortContext& port, void* value, std::int32_t) {
    if (value == nullptr) throw px5::error::kInvalidParameter;
    port.read(kKeys[kFirstMonitorKey + Row], value, kMonitorRows[Row].type);
}

// One HandlerRow per monitor row, with a null setter, expanded at compile time through the index
// sequence.
template <std::size_t... Rows>
constexpr auto monitorHandlers(std::index_sequence<Rows...>) {
    return std::array<HandlerRow, sizeof...(Rows)>{
        HandlerRow{kMonitorRows[Rows].id, nullptr, getMonitorValue<Rows>}...};
}
constexpr auto kMonitorHandlers =
    monitorHandlers(std::make_index_sequence<std::size(kMonitorRows)>());

void initPort(PortContext& port) {
    initialFromRecord(port, kTimeoutId, port.values().board.timeout);
}

// The ten board-status rows, each with its own getter. Only the timeout has a setter.
constexpr std::array<HandlerRow, 10> kOwnRows = {
    handler<setTimeout, getCached<&BoardStatusValues::timeout>>(kTimeoutId),
    handler<nullptr, getAppletUid>(kAppletIdId),
    handler<nullptr, getBuildTime>(kBuildTimeId),
    handler<nullptr, getRecordConstant<kAppletVersionId>>(kAppletVersionId),
    handler<nullptr, getRecordConstant<kAppletRevisionId>>(kAppletRevisionId),
    handler<nullptr, getDmaStatus>(kDmaStatusId),
    handler<nullptr, getHapFile>(kHapFileId),
    handler<nullptr, getFillLevel>(kFillLevelId),
    handler<nullptr, getOverflow>(kOverflowId),
    handler<nullptr, getAlternativeBoard>(kAlternativeBoardId),
};
// The own rows come first, then the thirteen monitor rows: twenty-three entries in all, filled at
// compile time.
constexpr auto kRows = [] {
    std::array<HandlerRow, kOwnRows.size() + kMonitorHandlers.size()> rows{};
    std::copy(kOwnRows.begin(), kOwnRows.end(), rows.begin());
    std::copy(kMonitorHandlers.begin(), kMonitorHandlers.end(), rows.begin() + kOwnRows.size());
    return rows;
}();

}  // namespace

// The overflow flag comes from the port's own camera key.
std::uint32_t readOverflow(PortContext& port) {
    return readWord(port, kOverflowOccurred);
}

std::uint32_t readFillLevel(PortContext& port) {
    // An overflow flag of 1 reports 100 at once, without reading any bank. Otherwise bank A is
    // always read, and banks B to D only when the port's design has their keys. A two-bank design,
    // for example, combines A and B through portFillLevel.
    if (readOverflow(port) == 1) return 100;
    // The fullest of the port's memory banks: one, two or four, as many as
    // the design reports fill levels for.
    std::uint32_t level = readWord(port, kFillLevelA);
    for (const Key bank : {kFillLevelB, kFillLevelC, kFillLevelD}) {
        if (port.has(kKeys[bank])) level = camera::portFillLevel(level, readWord(port, bank));
    }
    return level;
}

// The feature's init routine only seeds the cached timeout.
constexpr Feature kBoardStatusFeature{"BoardStatus", kRows, kKeys, initPort};

}  // namespace px5::applet
