// The port's image buffer: its design keys and writers.
#include "TapSorter.h"

#include "port/PortContext.h"

namespace px5::applet {
namespace {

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

const DesignKey& keyOf(BufferKey key) {
    return kKeys[static_cast<std::size_t>(key)];
}

}  // namespace

bool hasBufferKey(const PortContext& port, BufferKey key) {
    return port.has(keyOf(key));
}

void writeBufferWord(PortContext& port, BufferKey key, std::uint32_t value) {
    port.writeValue(keyOf(key), value, PX5_TYPE_UINT);
}

void writeBufferRun(PortContext& port, BufferKey key, std::int32_t elementType, const void* values,
                    std::uint32_t count) {
    // The design reads the run; the record's pointer is not const.
    ParameterArrayAccess run{elementType, 0, count, const_cast<void*>(values)};
    port.write(keyOf(key), &run, PX5_TYPE_ARRAY_RUN);
}

void writeResortSelects(PortContext& port, std::span<const std::uint32_t> selects) {
    for (std::size_t k = 0; k < selects.size() && k < kSelectCount; ++k) {
        port.writeValue(kKeys[static_cast<std::size_t>(BufferKey::FirstSelect) + k], selects[k],
                        PX5_TYPE_UINT);
    }
}

void writeLineSorter(PortContext& port, const camera::LineSorterPlan& plan) {
    writeBufferWord(port, BufferKey::SensorWidth, plan.sorterWidth);
    writeBufferWord(port, BufferKey::TranslateVantagePoint, plan.translateVantagePoint);
    writeBufferWord(port, BufferKey::TapWidth, plan.tapWidth);
    writeBufferWord(port, BufferKey::TapCount, plan.tapCount);
    if (hasBufferKey(port, BufferKey::DummyTaps)) {
        writeBufferWord(port, BufferKey::DummyTaps, plan.dummyTaps);
    }
    if (hasBufferKey(port, BufferKey::Resort4X2EEnable)) {
        writeBufferWord(port, BufferKey::Resort4X2EEnable, 0);
    }
    writeBufferRun(port, BufferKey::TapOrder, PX5_TYPE_UINT, plan.tapOrder.data(),
                   plan.arrayLength);
    writeBufferRun(port, BufferKey::ReferenceTapMirror, PX5_TYPE_UINT, plan.tapMirror.data(),
                   plan.arrayLength);
    writeResortSelects(port, std::span(plan.selects).first(plan.selectCount));
}

constexpr Feature kTapSorterFeature{"TapSorter", {}, kKeys};

}  // namespace px5::applet
