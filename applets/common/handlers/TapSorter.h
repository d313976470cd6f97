// The port's image buffer as the geometry programmings write it: the
// tap-geometry sorter, the line-address generator, the line interleaver and the
// memory window (the design's Buffer_0 block). Its design keys stand here once,
// and every geometry programming (the area sorter, the line sorter of each line
// configuration) writes through these helpers, each in its own order.
#pragma once

#include <cstdint>
#include <span>

#include "port/Handler.h"
#include "port/PortContext.h"
#include "px5/camera/LineTapGeometry.h"

namespace px5::applet {

enum class BufferKey : std::size_t {
    SensorWidth,
    TranslateVantagePoint,
    TapWidth,
    TapCount,
    DummyTaps,
    Resort4X2EEnable,
    TapOrder,
    ReferenceTapMirror,
    LineAddressTaps,
    OperationMode,
    InputFrameHeight,
    InterleaveLineLength,
    StartLine,
    StepLine,
    XLength,  // the memory window
    XOffset,
    YLength,
    YOffset,
    FirstSelect,  // ParallelResort_Select0 .. Select15
};

// The buffer's keys on one port, found once for the writes of a programming;
// each writer behaves as the function of its name below.
class BufferKeys {
public:
    explicit BufferKeys(const PortContext& port);
    bool has(BufferKey key) const;
    void word(BufferKey key, std::uint32_t value) const;
    void run(BufferKey key, std::int32_t elementType, const void* values,
             std::uint32_t count) const;
    void selects(std::span<const std::uint32_t> selects) const;

private:
    KeyRun keys;
};

// Whether the port's design has the buffer parameter.
bool hasBufferKey(const PortContext& port, BufferKey key);
// One 32-bit value (type code 2); a refused write throws the SDK library's code.
void writeBufferWord(PortContext& port, BufferKey key, std::uint32_t value);
// A run of 32-bit values from index 0 (type code 0x1000) with the run's element type.
void writeBufferRun(PortContext& port, BufferKey key, std::int32_t elementType, const void* values,
                    std::uint32_t count);
// ParallelResort_Select0 .. Select<n - 1>, in that order.
void writeResortSelects(PortContext& port, std::span<const std::uint32_t> selects);

// A line sorter's programming in the design's order: sensor width, vantage-point
// translation, tap width, tap count, the dummy-taps switch and the 4X2E resort
// switch (where the design has them; the resort stays off, since tap order and
// mirrors sort every geometry, 4X2E included), tap order, reference-tap mirror,
// the resort selects. The first refused write ends it and throws the SDK
// library's code.
void writeLineSorter(const BufferKeys& buffer, const camera::LineSorterPlan& plan);

// The buffer's keys; no handlers of their own.
extern const Feature kTapSorterFeature;

}  // namespace px5::applet
