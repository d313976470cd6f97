// Handlers of the line trigger and ExSync of a line-scan port: the mode, the
// ExSync period, pulse width, delayed copy (ExSync2), enable and polarity, and
// the line-trigger input (source A, polarity, debouncing, downscale and
// phase). The mode decides which input and encoder nodes are writable; the
// mode, period and pulse width move the maxima of the pulse width and delay.
#include "LineTrigger.h"

#include <array>
#include <cstddef>

#include "LineTriggerLimits.h"
#include "RecordDefaults.h"
#include "SimpleSetters.h"
#include "TriggerInputSources.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

constexpr std::int32_t kModeId = standardId("FG_LINETRIGGERMODE");
constexpr std::int32_t kPeriodId = standardId("FG_LINEPERIODE");
constexpr std::int32_t kExposureId = standardId("FG_LINEEXPOSURE");
constexpr std::int32_t kDelayId = standardId("FG_LINETRIGGERDELAY");
constexpr std::int32_t kSourceId = standardId("FG_LINETRIGGERINSRC");
constexpr std::int32_t kInputPolarityId = standardId("FG_LINETRIGGERINPOLARITY");
constexpr std::int32_t kDebouncingId = standardId("FG_LINETRIGGERDEBOUNCING");
constexpr std::int32_t kDownscaleId = standardId("FG_LINE_DOWNSCALE");
constexpr std::int32_t kPhaseId = standardId("FG_LINE_DOWNSCALEINIT");
constexpr std::int32_t kExsyncOnId = standardId("FG_EXSYNCON");
constexpr std::int32_t kExsyncPolarityId = standardId("FG_EXSYNCPOLARITY");
constexpr std::int32_t kEncoderOnId = standardId("FG_SHAFTENCODERON");

enum Key : std::size_t {
    kMode,
    kPeriod,
    kExposure,
    kDelay,
    kSourceA,
    kSourceASelect,
    kInputPolarity,
    kDebouncing,
    kDebouncePrescale,
    kDownscale,
    kPhase,
    kExsyncOn,
    kExsyncPolarity,
};
// clang-format off
constexpr DesignKey kKeys[] = {
    cameraKey("Trigger_Trigger_LineTriggerMode"),
    cameraKey("Trigger_Trigger_ExsyncPeriod"),
    cameraKey("Trigger_Trigger_ExsyncExposure"),
    cameraKey("Trigger_Trigger_Exsync2Delay"),
    cameraKey("Trigger_Trigger_LineTrgInSourceA"),
    cameraKey("Trigger_InputSignal_LineTrgInSourceA_Input_Select"),
    cameraKey("Trigger_Trigger_LineTrgInPolarity"),
    cameraKey("Trigger_Trigger_LineTrgDebouncingTime"),
    // The input debounce of the shared trigger block: every port writes it.
    triggerKey("Trigger_Inputs_Debounce8_Prescale_Period"),
    cameraKey("Trigger_Trigger_LineTrgDownscaler"),
    cameraKey("Trigger_Trigger_LineTrgPhase"),
    cameraKey("Trigger_Trigger_ExsyncEnable"),
    cameraKey("Trigger_Trigger_ExsyncPolarity"),
};
// clang-format on

// A line-trigger mode: its design code and the access it gives the input
// nodes (and the encoder nodes while the encoder is on).
struct ModeRow {
    std::int32_t mode;
    std::uint32_t designCode;
    std::int32_t inputAccess;
    bool grabberControlled;
};
constexpr std::array<ModeRow, 4> kModes{{
    {1, 0, kReadOnly, true},    // GRABBER_CONTROLLED
    {2, 1, kReadWrite, false},  // ASYNC_TRIGGER
    {6, 2, kReadOnly, true},    // GRABBER_CONTROLLED_GATED
    {5, 3, kReadWrite, false},  // ASYNC_GATED
}};

// The line-trigger input nodes, in the order their access is set.
constexpr std::array<std::int32_t, 6> kInputNodes{
    kSourceId, kInputPolarityId, kDebouncingId, kDownscaleId, kPhaseId, kEncoderOnId,
};

// The pulse width's fixed limit: 131071 ticks of 8 ns.
constexpr double kMaxExposure = 1048.568;
constexpr double kMinExposure = 0.512;

LineTriggerValues& values(PortContext& port) {
    return port.values().lineTrigger;
}

const ModeRow* findMode(std::int32_t mode) {
    for (const ModeRow& row : kModes) {
        if (row.mode == mode) return &row;
    }
    return nullptr;
}

// The longest pulse width the cached mode and period allow: the period (at
// most the fixed limit) in the grabber-controlled modes, else the fixed limit.
double exposureLimit(const LineTriggerValues& cached) {
    const ModeRow* row = findMode(cached.lineTriggerMode);
    if (row == nullptr || !row->grabberControlled) return kMaxExposure;
    return cached.linePeriode < kMaxExposure ? cached.linePeriode : kMaxExposure;
}

// The input debounce prescale count of v µs: the time in 8 ns ticks divided
// by three, halves up.
std::int32_t debouncePrescale(double us) {
    return static_cast<std::int32_t>(us * 125 / 3 + 0.5);
}

// ---- Descriptor updaters

// The input nodes, and the encoder nodes while the encoder is on, follow the mode.
void updateInputAccess(PortContext& port) {
    const std::int32_t access = lineInputAccess(values(port));
    for (std::int32_t id : kInputNodes)
        setNodeAccess(port, id, access);
    if (values(port).shaftEncoderOn == 1) setEncoderNodesAccess(port, access);
}

// ---- Setters

void setMode(PortContext& port, std::int32_t value, bool throwOnError) {
    const bool taken = applySetting(
        throwOnError, [&] { checkEnumeration(port, kModeId, value); }, values(port).lineTriggerMode,
        value,
        [&] {
            const ModeRow* row = findMode(value);
            if (row == nullptr) throw px5::error::kValueNotAccepted;
            port.writeValue(kKeys[kMode], row->designCode, PX5_TYPE_UINT);
        });
    if (taken) runUpdaters(port, updateInputAccess, updateLineExposureMaximum);
}

// A period below the cached pulse width is taken: the width is checked when
// it is set, and only its maximum follows the period.
void setPeriod(PortContext& port, double value, bool throwOnError) {
    const bool taken = applySetting(
        throwOnError, [&] { checkDoubleRange(port, kPeriodId, value); }, values(port).linePeriode,
        value, [&] { port.writeValue(kKeys[kPeriod], value, PX5_TYPE_DOUBLE); });
    if (taken) runUpdaters(port, updateLineExposureMaximum, updateLineTriggerDelayMaximum);
}

void setExposure(PortContext& port, double value, bool throwOnError) {
    const bool taken = applySetting(
        throwOnError, [&] { checkDoubleBounds(value, kMinExposure, exposureLimit(values(port))); },
        values(port).lineExposure, value,
        [&] { port.writeValue(kKeys[kExposure], value, PX5_TYPE_DOUBLE); });
    if (taken) runUpdaters(port, updateLineExposureMaximum);
}

// The delay of ExSync2: up to the cached period.
void setDelay(PortContext& port, double value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkDoubleBounds(value, 0.0, values(port).linePeriode); },
        values(port).lineTriggerDelay, value,
        [&] { port.writeValue(kKeys[kDelay], value, PX5_TYPE_DOUBLE); });
}

// Source A: the line trigger takes input A, from the chosen input.
void setSource(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kSourceId, value); },
        values(port).lineTriggerInSrc, value,
        [&] {
            port.writeValue(kKeys[kSourceA], std::uint32_t{0}, PX5_TYPE_UINT);
            port.writeValue(kKeys[kSourceASelect], inputSelectOf(value), PX5_TYPE_UINT);
        });
}

// The port's debouncing time, then the prescale count of the input debounce
// that every port shares (the last port set decides it).
void setDebouncing(PortContext& port, double value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkDoubleRange(port, kDebouncingId, value); },
        values(port).lineTriggerDebouncing, value,
        [&] {
            port.writeValue(kKeys[kDebouncing], value, PX5_TYPE_DOUBLE);
            port.writeValue(kKeys[kDebouncePrescale], debouncePrescale(value), PX5_TYPE_UINT);
        });
}

void initPort(PortContext& port) {
    LineTriggerValues& cached = values(port);
    initialFromRecord(port, kModeId, cached.lineTriggerMode);
    initialFromRecord(port, kExsyncOnId, cached.exsyncOn);
    initialFromRecord(port, kSourceId, cached.lineTriggerInSrc);
    initialFromRecord(port, kInputPolarityId, cached.lineTriggerInPolarity);
    initialFromRecord(port, kDebouncingId, cached.lineTriggerDebouncing);
    initialFromRecord(port, kDownscaleId, cached.lineDownscale);
    initialFromRecord(port, kPhaseId, cached.lineDownscaleInit);
    initialFromRecord(port, kPeriodId, cached.linePeriode);
    initialFromRecord(port, kExposureId, cached.lineExposure);
    initialFromRecord(port, kExsyncPolarityId, cached.exsyncPolarity);
    initialFromRecord(port, kDelayId, cached.lineTriggerDelay);
}

constexpr HandlerRow kRows[] = {
    handler<setMode, getCached<&LineTriggerValues::lineTriggerMode>>(kModeId),
    handler<setPeriod, getCached<&LineTriggerValues::linePeriode>>(kPeriodId),
    handler<setExposure, getCached<&LineTriggerValues::lineExposure>>(kExposureId),
    handler<setDelay, getCached<&LineTriggerValues::lineTriggerDelay>>(kDelayId),
    handler<setSource, getCached<&LineTriggerValues::lineTriggerInSrc>>(kSourceId),
    enumerationRow<kInputPolarityId, kKeys[kInputPolarity],
                   &LineTriggerValues::lineTriggerInPolarity>(),
    handler<setDebouncing, getCached<&LineTriggerValues::lineTriggerDebouncing>>(kDebouncingId),
    countRow<kDownscaleId, kKeys[kDownscale], &LineTriggerValues::lineDownscale>(),
    countRow<kPhaseId, kKeys[kPhase], &LineTriggerValues::lineDownscaleInit>(),
    enumerationRow<kExsyncOnId, kKeys[kExsyncOn], &LineTriggerValues::exsyncOn>(),
    invertedPolarityRow<kExsyncPolarityId, kKeys[kExsyncPolarity],
                        &LineTriggerValues::exsyncPolarity>(),
};

}  // namespace

std::int32_t lineInputAccess(const LineTriggerValues& cached) {
    const ModeRow* row = findMode(cached.lineTriggerMode);
    return row != nullptr ? row->inputAccess : kReadOnly;
}

constexpr Feature kLineTriggerFeature{"LineTrigger", kRows, kKeys, initPort};

}  // namespace px5::applet
