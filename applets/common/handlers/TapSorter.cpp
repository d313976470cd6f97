// The port's image buffer: its design keys and writers.
#include "TapSorter.h"

#include "port/PortContext.h"

namespace px5::applet {
namespace {

// Ties the number of select keys in kKeys to the camera layer's limit; the static_assert below
// checks the table's length against BufferKey.
constexpr std::size_t kSelectCount = camera::kMaxResortSelects;

// clang-format off
constexpr DesignKey kKeys[] = {
    cameraKey("Buffer_0_TapGeometrySorter_SensorWidth"),
    cameraKey("Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_TapWidth"),
    cameraKey("Buffer_0_TapGeometrySorter_TapCount"),
    cameraKey("Buffer_0_TapGeometrySorter_DummyTaps"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_TapOrder"),
    cameraKey("Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field"),
    cameraKey("Buffer_0_LineAddrGen_Taps"),
    cameraKey("Buffer_0_DRAM_A_0_OperationMode"),
    cameraKey("Buffer_0_DRAM_A_0_InputFrameHeight"),
    cameraKey("Buffer_0_InterleaveLines_LineLength"),
    cameraKey("Buffer_0_LineAddrGen_StartLine"),
    cameraKey("Buffer_0_LineAddrGen_StepLine"),
    cameraKey("Buffer_0_DRAM_A_0_XLength"),
    cameraKey("Buffer_0_DRAM_A_0_XOffset"),
    cameraKey("Buffer_0_DRAM_A_0_YLength"),
    cameraKey("Buffer_0_DRAM_A_0_YOffset"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value"),
    cameraKey("Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value"),
};
// clang-format on
static_assert(std::size(kKeys) == static_cast<std::size_t>(BufferKey::FirstSelect) + kSelectCount);

// A BufferKey's value is its index in kKeys, so the enumerators must follow the table's order,
// with the selects last from FirstSelect.
std::size_t indexOf(BufferKey key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

// Built from the port on each construction; the free functions below build one per call, while
// writeLineSorter takes one already built for its many writes.
BufferKeys::BufferKeys(const PortContext& port) : keys(port.keys(kKeys)) {}

// A design without a key answers false, which lets writers skip keys that only some designs have.
bool BufferKeys::has(BufferKey key) const {
    return keys.has(indexOf(key));
}

void BufferKeys::word(BufferKey key, std::uint32_t value) const {
    keys.writeValue(indexOf(key), value, PX5_TYPE_UINT);
}

void BufferKeys::run(BufferKey key, std::int32_t elementType, const void* values,
                     std::uint32_t count) const {
    // The design reads the run; the record's pointer is not const.
    ParameterArrayAccess run{elementType, 0, count, const_cast<void*>(values)};
    // The record carries count elements of elementType at values, which must stay readable for the
    // duration of this write.
    keys.write(indexOf(key), &run, PX5_TYPE_ARRAY_RUN);
}

void BufferKeys::selects(std::span<const std::uint32_t> selects) const {
    // Writes at most kSelectCount selects in order from FirstSelect; extra entries are dropped,
    // and a shorter span leaves the remaining select keys unwritten.
    for (std::size_t k = 0; k < selects.size() && k < kSelectCount; ++k) {
        keys.writeValue(indexOf(BufferKey::FirstSelect) + k, selects[k], PX5_TYPE_UINT);
    }
}

// Each of these wrappers builds a BufferKeys for its single call.
bool hasBufferKey(const PortContext& port, BufferKey key) {
    return BufferKeys(port).has(key);
}

void writeBufferWord(PortContext& port, BufferKey key, std::uint32_t value) {
    BufferKeys(port).word(key, value);
}

void writeBufferRun(PortContext& port, BufferKey key, std::int32_t elementType, const void* values,
                    std::uint32_t count) {
    BufferKeys(port).run(key, elementType, values, count);
}

void writeResortSelects(PortContext& port, std::span<const std::uint32_t> selects) {
    BufferKeys(port).selects(selects);
}

// Programs the tap sorter from one plan: the geometry words, then the optional keys, then the tap
// order and mirror runs of arrayLength entries, then the first selectCount selects; selectCount
// must not exceed the size of plan.selects for first() to be valid.
void writeLineSorter(const BufferKeys& buffer, const camera::LineSorterPlan& plan) {
    buffer.word(BufferKey::SensorWidth, plan.sorterWidth);
    buffer.word(BufferKey::TranslateVantagePoint, plan.translateVantagePoint);
    buffer.word(BufferKey::TapWidth, plan.tapWidth);
    buffer.word(BufferKey::TapCount, plan.tapCount);
    // Dummy taps and the 4X2E resort enable exist only in some designs; where the enable is
    // present, the 4X2E resort is switched off.
    if (buffer.has(BufferKey::DummyTaps)) buffer.word(BufferKey::DummyTaps, plan.dummyTaps);
    if (buffer.has(BufferKey::Resort4X2EEnable)) buffer.word(BufferKey::Resort4X2EEnable, 0);
    buffer.run(BufferKey::TapOrder, PX5_TYPE_UINT, plan.tapOrder.data(), plan.arrayLength);
    buffer.run(BufferKey::ReferenceTapMirror, PX5_TYPE_UINT, plan.tapMirror.data(),
               plan.arrayLength);
    buffer.selects(std::span(plan.selects).first(plan.selectCount));
}

// The tap-sorter feature over the same key table the writers use.
constexpr Feature kTapSorterFeature{"TapSorter", {}, kKeys};

}  // namespace px5::applet
