// Handlers of the shaft encoder of a line-scan port: the A/B filter that turns
// the line-trigger input (source A) and a second input (source B) into line
// triggers at single, double or fourfold resolution, with rollback
// compensation. One design parameter carries both switches: the filter's
// mode is 0 while the encoder is off. Switching the encoder decides whether
// the encoder nodes are writable.
#include <array>
#include <cstddef>

#include "LineTrigger.h"
#include "RecordDefaults.h"
#include "SimpleSetters.h"
#include "TriggerInputSources.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kOnId = standardId("FG_SHAFTENCODERON");
constexpr std::int32_t kModeId = standardId("FG_SHAFTENCODERMODE");
constexpr std::int32_t kSourceId = standardId("FG_SHAFTENCODERINSRC");
constexpr std::int32_t kLeadingId = standardId("FG_SHAFTENCODERLEADING");
constexpr std::int32_t kCompensationId = standardId("FG_SHAFTENCODER_COMPENSATION_ENABLE");
constexpr std::int32_t kCompensationCountId = standardId("FG_SHAFTENCODER_COMPENSATION_COUNT");

enum Key : std::size_t {
    kFilterMode,
    kSourceB,
    kSourceBSelect,
    kLeading,
    kCompensation,
    kCompensationCount,
};
constexpr DesignKey kKeys[] = {
    cameraKey("Trigger_Trigger_EncoderABMode"),
    cameraKey("Trigger_Trigger_LineTrgInSourceB"),
    cameraKey("Trigger_InputSignal_LineTrgInSourceB_Input_Select"),
    cameraKey("Trigger_Trigger_EncoderABLead"),
    cameraKey("Trigger_Trigger_EncoderCompensation"),
    cameraKey("Trigger_Trigger_EncoderCompensationCount"),
};

// The encoder nodes, in the order their access is set.
constexpr std::array<std::int32_t, 5> kEncoderNodes{
    kModeId, kSourceId, kLeadingId, kCompensationId, kCompensationCountId,
};

LineTriggerValues& values(PortContext& port) {
    return port.values().lineTrigger;
}

// The filter's mode as the design takes it: 0 while the encoder is off.
std::uint32_t filterMode(const LineTriggerValues& cached) {
    return cached.shaftEncoderOn == 1 ? static_cast<std::uint32_t>(cached.shaftEncoderMode) : 0u;
}

// Switched on, the encoder nodes take the access the line-trigger mode gave
// the encoder's own switch; switched off, they are read-only.
void updateEncoderAccess(PortContext& port) {
    std::int32_t access = kReadOnly;
    if (values(port).shaftEncoderOn == 1) {
        const ParameterInfoNode* own = port.node(kOnId);
        access = own != nullptr ? own->access : lineInputAccess(values(port));
    }
    setEncoderNodesAccess(port, access);
}

void setOn(PortContext& port, std::int32_t value, bool throwOnError) {
    const bool taken = applySetting(
        throwOnError, [&] { checkEnumeration(port, kOnId, value); }, values(port).shaftEncoderOn,
        value,
        [&] { port.writeValue(kKeys[kFilterMode], filterMode(values(port)), PX5_TYPE_UINT); });
    if (taken) runUpdaters(port, updateEncoderAccess);
}

// While the encoder is off the mode is only kept: it takes effect when the
// encoder is switched on.
void setMode(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kModeId, value); },
        values(port).shaftEncoderMode, value,
        [&] {
            if (values(port).shaftEncoderOn != 0) {
                port.writeValue(kKeys[kFilterMode], static_cast<std::uint32_t>(value),
                                PX5_TYPE_UINT);
            }
        });
}

// Source B: the line trigger takes input B, from the chosen input.
void setSource(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kSourceId, value); },
        values(port).shaftEncoderInSrc, value,
        [&] {
            port.writeValue(kKeys[kSourceB], std::uint32_t{1}, PX5_TYPE_UINT);
            port.writeValue(kKeys[kSourceBSelect], inputSelectOf(value), PX5_TYPE_UINT);
        });
}

// The count the design holds (it may count down as compensation proceeds).
void getCompensationCount(PortContext& port, std::int32_t& value) {
    port.read(kKeys[kCompensationCount], &value, PX5_TYPE_UINT);
}

void initPort(PortContext& port) {
    LineTriggerValues& cached = values(port);
    initialFromRecord(port, kOnId, cached.shaftEncoderOn);
    initialFromRecord(port, kModeId, cached.shaftEncoderMode);
    initialFromRecord(port, kSourceId, cached.shaftEncoderInSrc);
    initialFromRecord(port, kLeadingId, cached.shaftEncoderLeading);
    initialFromRecord(port, kCompensationId, cached.shaftEncoderCompensationEnable);
    initialFromRecord(port, kCompensationCountId, cached.shaftEncoderCompensationCount);
}

constexpr HandlerRow kRows[] = {
    handler<setOn, getCached<&LineTriggerValues::shaftEncoderOn>>(kOnId),
    handler<setMode, getCached<&LineTriggerValues::shaftEncoderMode>>(kModeId),
    handler<setSource, getCached<&LineTriggerValues::shaftEncoderInSrc>>(kSourceId),
    enumerationRow<kLeadingId, kKeys[kLeading], &LineTriggerValues::shaftEncoderLeading>(),
    enumerationRow<kCompensationId, kKeys[kCompensation],
                   &LineTriggerValues::shaftEncoderCompensationEnable>(),
    handler<setCountField<kCompensationCountId, kKeys[kCompensationCount],
                          &LineTriggerValues::shaftEncoderCompensationCount>,
            getCompensationCount>(kCompensationCountId),
};

}  // namespace

void setEncoderNodesAccess(PortContext& port, std::int32_t access) {
    for (std::int32_t id : kEncoderNodes)
        setNodeAccess(port, id, access);
}

constexpr Feature kShaftEncoderFeature{"ShaftEncoder", kRows, kKeys, initPort};

}  // namespace px5::applet
