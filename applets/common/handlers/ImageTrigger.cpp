// Handlers of the image trigger, flash and software trigger of a line-scan
// port, and the port's image-height window. The image-trigger mode decides
// how the endless line stream is cut into images (free run, external or
// software trigger, gated, multi-buffer, the camera's FVAL), which
// image-trigger nodes are writable and how the image height is programmed.
// The software trigger has no precondition: each accepted set writes one
// pulse request, whatever the mode and source.
#include <array>
#include <cstddef>

#include "ImageHeightWindow.h"
#include "LineTrigger.h"
#include "RecordDefaults.h"
#include "SimpleSetters.h"
#include "TriggerInputSources.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kModeId = standardId("FG_IMGTRIGGERMODE");
constexpr std::int32_t kOnId = standardId("FG_IMGTRIGGERON");
constexpr std::int32_t kSourceId = standardId("FG_IMGTRIGGERINSRC");
constexpr std::int32_t kPolarityId = standardId("FG_IMGTRIGGERINPOLARITY");
constexpr std::int32_t kDebouncingId = standardId("FG_IMGTRIGGERDEBOUNCING");
constexpr std::int32_t kAsyncHeightId = standardId("FG_IMGTRIGGER_ASYNC_HEIGHT");
constexpr std::int32_t kGateDelayId = standardId("FG_IMGTRIGGERGATEDELAY");
constexpr std::int32_t kBusyId = standardId("FG_IMGTRIGGER_IS_BUSY");
constexpr std::int32_t kFlashOnId = standardId("FG_FLASHON");
constexpr std::int32_t kFlashPolarityId = standardId("FG_FLASH_POLARITY");
constexpr std::int32_t kFlashDelayId = standardId("FG_STROBEPULSEDELAY");
constexpr std::int32_t kSendSoftwareTriggerId = standardId("FG_SENDSOFTWARETRIGGER");
constexpr std::int32_t kSetSoftwareTriggerId = standardId("FG_SETSOFTWARETRIGGER");

enum Key : std::size_t {
    kFvalMode,
    kFvalSelectSource,
    kTriggerMode,
    kMaxGatedHeight,
    kEnable,
    kSourceKind,
    kSourceSelect,
    kPolarity,
    kDebouncing,
    kGateDelay,
    kBusy,
    kFlashEnable,
    kFlashPolarity,
    kFlashDelay,
    kSoftwarePulse,
    kSoftwareLevel,
};
// clang-format off
constexpr DesignKey kKeys[] = {
    cameraKey("Camera_FvalMode"),
    cameraKey("Trigger_CameraFVALMode_SelectSource"),
    cameraKey("Trigger_Trigger_ImgTriggerMode"),
    cameraKey("Trigger_Trigger_MaxGatedHeight"),
    cameraKey("Trigger_Trigger_ImgTriggerEnable"),
    cameraKey("Trigger_Trigger_ImgTrgInSource"),
    cameraKey("Trigger_InputSignal_ImgTrgInSource_Input_Select"),
    cameraKey("Trigger_Trigger_ImgTrgInPolarity"),
    cameraKey("Trigger_Trigger_ImgTrgDebouncingTime"),
    cameraKey("Trigger_Trigger_ImgTrgDelay"),
    cameraKey("Trigger_Trigger_ImgTrgIsBusy"),
    cameraKey("Trigger_Trigger_FlashEnable"),
    cameraKey("Trigger_Trigger_FlashPolarity"),
    cameraKey("Trigger_Trigger_FlashDelay"),
    cameraKey("Trigger_Trigger_SoftwareTrgPulse"),
    cameraKey("Trigger_Trigger_SoftwareTrgInput"),
};
// clang-format on

// An image-trigger mode: its four design values and the access of the input
// nodes and of the asynchronous-height node (its window: ImageHeightWindow.h).
struct ModeRow {
    std::int32_t mode;
    std::uint32_t fvalMode;
    std::uint32_t fvalSelectSource;
    std::uint32_t triggerMode;
    std::uint32_t maxGatedHeight;
    std::int32_t inputAccess;
    std::int32_t asyncHeightAccess;
};
// clang-format off
constexpr std::array<ModeRow, 6> kModes{{
    {0, 1, 0, 0, 0, kReadOnly,  kReadOnly},   // FREE_RUN
    {2, 1, 0, 1, 0, kReadWrite, kReadOnly},   // ASYNC_TRIGGER
    {kImageTriggerAsyncMultiframe, 1, 0, 1, 0, kReadWrite, kReadWrite},
    {5, 1, 0, 2, 0, kReadWrite, kReadOnly},   // ASYNC_GATED
    {6, 1, 0, 2, 1, kReadWrite, kReadOnly},   // ASYNC_GATED_MULTIFRAME
    {9, 0, 1, 0, 0, kReadOnly,  kReadOnly},   // CAMERA_FVAL_MULTIFRAME
}};
// clang-format on

// The image-trigger input nodes, in the order their access is set.
constexpr std::array<std::int32_t, 4> kInputNodes{
    kSourceId,
    kPolarityId,
    kGateDelayId,
    kDebouncingId,
};

// Image trigger sources: an input, or the software trigger (-1).
constexpr std::int32_t kSoftwareSource = -1;
constexpr std::uint32_t kInputSourceKind = 2;
constexpr std::uint32_t kSoftwareSourceKind = 4;

LineTriggerValues& values(PortContext& port) {
    return port.values().lineTrigger;
}

const ModeRow& modeRow(std::int32_t mode) {
    for (const ModeRow& row : kModes) {
        if (row.mode == mode) return row;
    }
    throw px5::error::kValueNotAccepted;
}

// The nodes the cached mode makes writable.
void updateModeAccess(PortContext& port) {
    const ModeRow& row = modeRow(values(port).imgTriggerMode);
    for (std::int32_t id : kInputNodes)
        setNodeAccess(port, id, row.inputAccess);
    setNodeAccess(port, kAsyncHeightId, row.asyncHeightAccess);
}

void setMode(PortContext& port, std::int32_t value, bool throwOnError) {
    const bool taken = applySetting(
        throwOnError, [&] { checkEnumeration(port, kModeId, value); }, values(port).imgTriggerMode,
        value,
        [&] {
            const ModeRow& row = modeRow(value);
            port.writeValue(kKeys[kFvalMode], row.fvalMode, PX5_TYPE_UINT);
            port.writeValue(kKeys[kFvalSelectSource], row.fvalSelectSource, PX5_TYPE_UINT);
            port.writeValue(kKeys[kTriggerMode], row.triggerMode, PX5_TYPE_UINT);
            port.writeValue(kKeys[kMaxGatedHeight], row.maxGatedHeight, PX5_TYPE_UINT);
            programImageHeightWindow(port);
        });
    if (taken) runUpdaters(port, updateModeAccess);
}

// Kept in every mode; in the asynchronous multi-buffer mode it is the
// trigger's window length at once (the y offset written around it).
void setAsyncHeight(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkIntegerRange(port, kAsyncHeightId, value, Signedness::Unsigned); },
        values(port).imgTriggerAsyncHeight, static_cast<std::uint32_t>(value),
        [&] {
            if (values(port).imgTriggerMode != kImageTriggerAsyncMultiframe) return;
            writeTriggerWindow(port, static_cast<std::uint32_t>(port.values().geometry.yOffset),
                               static_cast<std::uint32_t>(value));
        });
}

void setSource(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kSourceId, value); },
        values(port).imgTriggerInSrc, value,
        [&] {
            const bool software = value == kSoftwareSource;
            port.writeValue(kKeys[kSourceKind], software ? kSoftwareSourceKind : kInputSourceKind,
                            PX5_TYPE_UINT);
            port.writeValue(kKeys[kSourceSelect], software ? 0u : inputSelectOf(value),
                            PX5_TYPE_UINT);
        });
}

void setDebouncing(PortContext& port, double value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkDoubleRange(port, kDebouncingId, value); },
        values(port).imgTriggerDebouncing, value,
        [&] { port.writeValue(kKeys[kDebouncing], value, PX5_TYPE_DOUBLE); });
}

// One pulse request per accepted set; no state is read and nothing waits.
void setSendSoftwareTrigger(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kSendSoftwareTriggerId, value); },
        values(port).sendSoftwareTrigger, value,
        [&] { port.writeValue(kKeys[kSoftwarePulse], std::uint32_t{1}, PX5_TYPE_UINT); });
}

void getBusy(PortContext& port, std::int32_t& value) {
    port.read(kKeys[kBusy], &value, PX5_TYPE_UINT);
}

void initPort(PortContext& port) {
    LineTriggerValues& cached = values(port);
    initialFromRecord(port, kModeId, cached.imgTriggerMode);
    initialFromRecord(port, kOnId, cached.imgTriggerOn);
    initialFromRecord(port, kFlashOnId, cached.flashOn);
    initialFromRecord(port, kAsyncHeightId, cached.imgTriggerAsyncHeight);
    initialFromRecord(port, kSourceId, cached.imgTriggerInSrc);
    initialFromRecord(port, kPolarityId, cached.imgTriggerInPolarity);
    initialFromRecord(port, kGateDelayId, cached.imgTriggerGateDelay);
    initialFromRecord(port, kDebouncingId, cached.imgTriggerDebouncing);
    initialFromRecord(port, kFlashPolarityId, cached.flashPolarity);
    initialFromRecord(port, kFlashDelayId, cached.strobePulseDelay);
    initialFromRecord(port, kSendSoftwareTriggerId, cached.sendSoftwareTrigger);
    initialFromRecord(port, kSetSoftwareTriggerId, cached.setSoftwareTrigger);
}

constexpr HandlerRow kRows[] = {
    handler<setMode, getCached<&LineTriggerValues::imgTriggerMode>>(kModeId),
    enumerationRow<kOnId, kKeys[kEnable], &LineTriggerValues::imgTriggerOn>(),
    handler<setSource, getCached<&LineTriggerValues::imgTriggerInSrc>>(kSourceId),
    enumerationRow<kPolarityId, kKeys[kPolarity], &LineTriggerValues::imgTriggerInPolarity>(),
    handler<setDebouncing, getCached<&LineTriggerValues::imgTriggerDebouncing>>(kDebouncingId),
    handler<setAsyncHeight, getCached<&LineTriggerValues::imgTriggerAsyncHeight>>(kAsyncHeightId),
    countRow<kGateDelayId, kKeys[kGateDelay], &LineTriggerValues::imgTriggerGateDelay>(),
    handler<nullptr, getBusy>(kBusyId),
    enumerationRow<kFlashOnId, kKeys[kFlashEnable], &LineTriggerValues::flashOn>(),
    invertedPolarityRow<kFlashPolarityId, kKeys[kFlashPolarity],
                        &LineTriggerValues::flashPolarity>(),
    countRow<kFlashDelayId, kKeys[kFlashDelay], &LineTriggerValues::strobePulseDelay>(),
    handler<setSendSoftwareTrigger, getCached<&LineTriggerValues::sendSoftwareTrigger>>(
        kSendSoftwareTriggerId),
    // A software gate for the gated modes: FG_LOW or FG_HIGH, written as it is.
    enumerationRow<kSetSoftwareTriggerId, kKeys[kSoftwareLevel],
                   &LineTriggerValues::setSoftwareTrigger>(),
};

}  // namespace

constexpr Feature kImageTriggerFeature{"ImageTrigger", kRows, kKeys, initPort};

}  // namespace px5::applet
