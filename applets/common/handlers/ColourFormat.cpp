// Handlers of output format, bit alignment and shift, Bayer phase and white
// balance: rows and design keys.
#include "ColourFormat.h"

#include <algorithm>
#include <optional>
#include <span>

#include "CameraProfile.h"
#include "RecordDefaults.h"
#include "SdkLibraryBinding.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/PortHost.h"
#include "port/SetterConvention.h"
#include "px5/camera/BayerPhase.h"
#include "px5/camera/OutputFormat.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kFormatId = standardId("FG_FORMAT");
constexpr std::int32_t kPixelDepthId = standardId("FG_PIXELDEPTH");
constexpr std::int32_t kBitAlignmentId = standardId("FG_BITALIGNMENT");
constexpr std::int32_t kScalingRedId = standardId("FG_SCALINGFACTOR_RED");
constexpr std::int32_t kScalingBlueId = standardId("FG_SCALINGFACTOR_BLUE");
constexpr std::int32_t kBayerInitId = standardId("FG_BAYERINIT");
constexpr std::int32_t kScalingGreenId = standardId("FG_SCALINGFACTOR_GREEN");
constexpr std::int32_t kCustomBitShiftId = standardId("FG_CUSTOM_BIT_SHIFT_RIGHT");

enum Key : std::size_t {
    kDynamicShift,
    kSelectSource,
    kWhiteBayerInit,
    kBayerBayerInit,
    kRedCoefficient,
    kGreenCoefficient,
    kBlueCoefficient,
    kWhiteRedCoefficient,
    kWhiteGreenCoefficient,
    kWhiteBlueCoefficient,
};
constexpr DesignKey kKeys[] = {
    cameraKey("OutputFormat_DynamicShift_Shift_Value"),
    cameraKey("OutputFormat_FG_FORMAT_SelectSource"),
    cameraKey("Bayer_White_BayerInit"),
    cameraKey("Bayer_Bayer_BayerInit"),
    cameraKey("Bayer_White_RedCoefficient"),
    cameraKey("Bayer_White_GreenCoefficient"),
    cameraKey("Bayer_White_BlueCoefficient"),
    cameraKey("WhiteBalance_White_RedCoefficient"),
    cameraKey("WhiteBalance_White_GreenCoefficient"),
    cameraKey("WhiteBalance_White_BlueCoefficient"),
};

ColourFormatValues& cached(PortContext& port) {
    return port.values().colour;
}

// ---- Output format

void updateCustomShiftMaximum(PortContext& port) {
    const std::optional<std::uint32_t> bits = camera::outputFormatBits(cached(port).format);
    if (!bits) return;
    setNodeMaximum(port, kCustomBitShiftId, static_cast<std::int32_t>(*bits) - 1);
}

// A converter's trash switch, a design parameter the start-up step found by name:
// written on this port's DMA index; any failure is -2031.
void writeTrashSwitch(PortContext& port, std::int32_t id, std::uint32_t value) {
    const PortHost& engine = port.engine();
    const auto set = engine.getSdkFunctionTable().Fg_setParameterWithType;
    if (set == nullptr || set(engine.getSdkHandle(), id, &value, port.dma(), PX5_TYPE_UINT) != 0) {
        throw px5::error::kSdkUnavailable;
    }
}

// The output-format programming from the cached format, alignment and shift. The
// delivering input is found first, so that a format no input delivers is refused
// before any switch moves; then every converter's trash switch (open for the
// chosen format, closed for the others), the dynamic shift and the source
// selector. An applet whose design has no output-format stage only caches.
void programOutputFormat(PortContext& port) {
    if (!port.has(kKeys[kDynamicShift])) return;
    const ColourFormatValues& c = cached(port);
    const OutputFormatStage& stage = c.outputFormat;
    const std::span<const camera::OutputFormatInput> inputs(
        stage.inputs.data(), std::min<std::size_t>(stage.inputCount, stage.inputs.size()));
    const std::optional<camera::OutputFormatChoice> choice =
        camera::chooseOutputFormatInput(inputs, c.format);
    if (!choice) throw px5::error::kValueNotAccepted;
    for (const camera::OutputFormatInput& input : inputs) {
        if (input.hasTrashSwitch) {
            writeTrashSwitch(port, input.trashSwitchId, camera::trashValue(input, c.format));
        }
    }
    const std::int32_t custom = c.bitAlignment == camera::kCustomBitShift ? c.customBitShift : 0;
    const camera::DynamicShift shift = camera::dynamicShift(
        c.bitAlignment, custom, stage.maxBits, static_cast<std::int32_t>(choice->bitsPerComponent),
        cameraProfile(port).rightAlignCap);
    if (shift.error != 0) throw shift.error;
    port.writeValue(kKeys[kDynamicShift], shift.shift, PX5_TYPE_UINT);
    port.writeValue(kKeys[kSelectSource], choice->inputIndex, PX5_TYPE_UINT);
}

void setFormat(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kFormatId, value); }, cached(port).format, value,
        [&] { programOutputFormat(port); });
    runUpdaters(port, updateCustomShiftMaximum);
}

void setBitAlignment(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kBitAlignmentId, value); },
        cached(port).bitAlignment, value, [&] { setFormat(port, cached(port).format, true); });
}

void setCustomBitShift(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError,
        [&] {
            const std::optional<std::uint32_t> bits = camera::outputFormatBits(cached(port).format);
            if (!bits) throw px5::error::kSdkUnavailable;
            checkIntegerBounds(std::int64_t{static_cast<std::uint32_t>(value)}, 0,
                               std::int64_t{*bits} - 1);
        },
        cached(port).customBitShift, value,
        [&] { setBitAlignment(port, cached(port).bitAlignment, true); });
}

// ---- Bayer start phase and white balance

bool hasBayerStage(const PortContext& port) {
    return port.has(kKeys[kWhiteBayerInit]);
}

// Computes and writes the start phase; the applied order changes only once both
// design parameters took it.
void updateBayerPhase(PortContext& port, std::int32_t order, std::int32_t vantagePoint) {
    const std::int32_t phase = camera::bayerStartPhase(
        order, static_cast<std::uint32_t>(vantagePoint), sensorRegion(port.values().geometry));
    port.writeValue(kKeys[kWhiteBayerInit], phase, PX5_TYPE_INT);
    port.writeValue(kKeys[kBayerBayerInit], phase, PX5_TYPE_INT);
    cached(port).appliedBayerOrder = order;
}

void setBayerInit(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kBayerInitId, value); }, cached(port).bayerInit,
        value, [&] { updateBayerPhase(port, value, port.values().geometry.vantagePoint); });
}

// A white-balance gain: 0 to 3.9990234375 as the row offers it (no NaN, no
// infinity), written unrounded to the Bayer stage's coefficient or, in a design
// without one, to the white-balance stage's.
template <std::int32_t Id, double ColourFormatValues::*Field, Key Bayer, Key White>
void setGain(PortContext& port, double value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkDoubleRange(port, Id, value); }, cached(port).*Field, value,
        [&] {
            port.writeValue(kKeys[port.has(kKeys[Bayer]) ? Bayer : White], value, PX5_TYPE_DOUBLE);
        });
}

using Colour = ColourFormatValues;

void initPort(PortContext& port) {
    ColourFormatValues& c = cached(port);
    initialFromRecord(port, kFormatId, c.format);
    initialFromRecord(port, kBitAlignmentId, c.bitAlignment);
    initialFromRecord(port, kCustomBitShiftId, c.customBitShift);
    initialFromRecord(port, kBayerInitId, c.bayerInit);
    initialFromRecord(port, kScalingRedId, c.scalingFactorRed);
    initialFromRecord(port, kScalingGreenId, c.scalingFactorGreen);
    initialFromRecord(port, kScalingBlueId, c.scalingFactorBlue);
}

constexpr HandlerRow kRows[] = {
    handler<setFormat, getCached<&Colour::format>>(kFormatId),
    handler<nullptr, getRecordConstant<kPixelDepthId>>(kPixelDepthId),
    handler<setBitAlignment, getCached<&Colour::bitAlignment>>(kBitAlignmentId),
    handler<
        setGain<kScalingRedId, &Colour::scalingFactorRed, kRedCoefficient, kWhiteRedCoefficient>,
        getCached<&Colour::scalingFactorRed>>(kScalingRedId),
    handler<setGain<kScalingBlueId, &Colour::scalingFactorBlue, kBlueCoefficient,
                    kWhiteBlueCoefficient>,
            getCached<&Colour::scalingFactorBlue>>(kScalingBlueId),
    handler<setBayerInit, getCached<&Colour::bayerInit>>(kBayerInitId),
    handler<setGain<kScalingGreenId, &Colour::scalingFactorGreen, kGreenCoefficient,
                    kWhiteGreenCoefficient>,
            getCached<&Colour::scalingFactorGreen>>(kScalingGreenId),
    handler<setCustomBitShift, getCached<&Colour::customBitShift>>(kCustomBitShiftId),
};

}  // namespace

void rerunBayerPhase(PortContext& port) {
    if (!hasBayerStage(port)) return;
    updateBayerPhase(port, cached(port).appliedBayerOrder, port.values().geometry.vantagePoint);
}

constexpr Feature kColourFormatFeature{"ColourFormat", kRows, kKeys, initPort};

}  // namespace px5::applet
